#pragma once

#include "pathnames.h"

#include <QString>
#include <QStringList>

#include <optional>

// The names of the files a split writes, which follow its chunk name: the chunks
// "<chunk name>.001", ..., the recovery files "<chunk name>-recovery.par2" and ".vol*.par2", and
// the checksum list, which is cut to fit by itself (ChecksumListName).

// Why chunkName cannot name chunks: empty, "." or "..", or holding a path separator. Empty when
// it can.
QString ChunkNameRefusal(const QString &chunkName, const TPathRules &rules = TPathRules::Native());

// The longest name among the chunks and recovery files of a chunk name, where it is longer than
// the platform allows.
struct TChunkNameTooLong
{
    QString LongestName;
    qsizetype Length = 0;
};

// Where a split of sourceSize bytes in chunks of chunkSize named chunkName, with recovery files
// for recoveryChunks chunks, would write a name too long: the longest of its chunks' names (the
// highest number's) and its recovery files' names. None when every name fits; recovery files
// that cannot be made for other reasons are left to the split to refuse.
std::optional<TChunkNameTooLong>
FindChunkNameTooLong(const QString &chunkName, qint64 sourceSize, qint64 chunkSize,
                     int recoveryChunks, const TPathRules &rules = TPathRules::Native());

// The longest of names, where it is longer than the platform allows.
std::optional<TChunkNameTooLong> FindNameTooLong(const QStringList &names,
                                                 const TPathRules &rules = TPathRules::Native());

// "Choose a shorter chunk name: '<longest name>' would be <length> bytes, ...": the advice first,
// so that the window's one preview line shows it whole.
QString ChunkNameTooLongMessage(const TChunkNameTooLong &tooLong,
                                const TPathRules &rules = TPathRules::Native());
