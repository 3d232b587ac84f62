#pragma once

#include "folderparts.h"

#include <QString>

// True for a name of a file that describes a chunk set instead of being one of its parts: a
// checksum list ("*.md5") or a recovery file ("*.par2").
bool DescribesChunkSet(const QString &fileName);

// The chunk set that the checksum list or recovery file at path names, as ChunkSetOf finds it
// in the folder the file lies in: every chunk of that original file there, named in it or not.
// A recovery volume ("<stem>.vol<n>+<m>.par2") is read through the index file "<stem>.par2"
// beside it where there is one: the same description without the recovery data. Throws when
// the file cannot be read, holds no usable recovery data, names no chunks, or none of the
// chunks it names is there.
TFolderParts DescribedChunkSet(const QString &path);
