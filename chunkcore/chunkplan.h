#pragma once

#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Input that the chunk plan or the split's checks refuse; the message is meant for the user.
class EInvalidChunkInput : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit EInvalidChunkInput(const QString &message);
};

// "5119 bytes": an exact size, in the user's language.
QString ByteCountText(qint64 size);

// bytes (1024 or more) in the largest unit from KB to TB that leaves less than 1024 of them.
struct TScaledSize
{
    double Value;
    const char *Unit;
};
TScaledSize ScaledSize(double bytes);

// "KB", "MB", "GB" or "TB" as the user's language writes it ("Ko", "Mo", … in French).
QString UnitText(const char *unit);

// A number from QString::number with the default locale's decimal separator for its ".". Only
// the separator is regional: QLocale::toString would also bring the locale's digits.
QString WithLocalDecimalPoint(QString number);

// "1023 bytes", "1.50 KB", ... with the decimal separator of the default locale.
QString FormatSize(qint64 size);

// Chunk size in bytes when exactly one of chunkSize and chunkCount is positive.
// Throws EInvalidChunkInput for a request that cannot be honoured.
qint64 ComputeChunkSize(qint64 fileSize, qint64 chunkSize, qint64 chunkCount);

// How many chunks of chunkSize (positive) a file of fileSize bytes makes; the last may be shorter.
qint64 PlannedChunkCount(qint64 fileSize, qint64 chunkSize);

// ".001", ".042", ".1000": a dot and the number with at least three digits.
QString ChunkExtension(qint64 number);

// baseName followed by ChunkExtension(number).
QString ChunkFileName(const QString &baseName, qint64 number);
