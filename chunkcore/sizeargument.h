#pragma once

#include <QString>
#include <QtGlobal>

// Chunk sizes and counts as a script writes them on the command line: the same in every locale.

// The largest chunk a FAT32 drive takes that the window's FAT32 preset also gives: 4095 MB.
constexpr qint64 fat32ChunkSize = Q_INT64_C(4095) * 1024 * 1024;

// "1048576" (bytes), "100K", "100KB", "1.5M", "700MB", "2G", "4GB" (units 1024-based, any
// letter case, "." as the decimal point, rounded to whole bytes) or "fat32".
// Throws EInvalidChunkInput for anything else, for zero and for sizes beyond 64 bits.
qint64 ChunkSizeFromArgument(const QString &text);

// A whole number of chunks of at least 1. Throws EInvalidChunkInput otherwise.
qint64 ChunkCountFromArgument(const QString &text);
