#include "chunkplan.h"

#include <QCoreApplication>
#include <QLocale>

EInvalidChunkInput::EInvalidChunkInput(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString ByteCountText(qint64 size)
{
    return QCoreApplication::translate("ChunkPlan", "%1 bytes").arg(size);
}

TScaledSize ScaledSize(double bytes)
{
    static const char *const units[] = {
        QT_TRANSLATE_NOOP("Units", "KB"), QT_TRANSLATE_NOOP("Units", "MB"),
        QT_TRANSLATE_NOOP("Units", "GB"), QT_TRANSLATE_NOOP("Units", "TB")};
    double value = bytes / 1024.0;
    int unit = 0;
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return {value, units[unit]};
}

QString UnitText(const char *unit)
{
    return QCoreApplication::translate("Units", unit);
}

QString WithLocalDecimalPoint(QString number)
{
    return number.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString FormatSize(qint64 size)
{
    if (size < 1024)
        return ByteCountText(size);
    const auto [value, unit] = ScaledSize(double(size));
    return WithLocalDecimalPoint(QString::number(value, 'f', 2)) + QLatin1Char(' ') +
           UnitText(unit);
}

qint64 ComputeChunkSize(qint64 fileSize, qint64 chunkSize, qint64 chunkCount)
{
    // Equal truth values mean that neither or both were given; zero and negative values count as
    // not given.
    if ((chunkSize > 0) == (chunkCount > 0))
        throw EInvalidChunkInput(QCoreApplication::translate(
            "ChunkPlan", "Specify exactly one of chunk size or chunk count."));
    if (fileSize <= 0)
        throw EInvalidChunkInput(
            QCoreApplication::translate("ChunkPlan", "The input file is empty; nothing to split."));
    if (chunkSize > 0)
        return chunkSize;
    // With at least one byte per chunk the result is never 0. 10 bytes in 4 chunks give 2 + 1 = 3,
    // and the chunks hold 3, 3, 3 and 1.
    if (fileSize < chunkCount)
        throw EInvalidChunkInput(
            QCoreApplication::translate("ChunkPlan", "Cannot create %1 chunks from a %2-byte file.")
                .arg(chunkCount)
                .arg(fileSize));
    // fileSize / chunkCount rounded up, without the overflow of fileSize + chunkCount - 1.
    return fileSize / chunkCount + (fileSize % chunkCount != 0 ? 1 : 0);
}

qint64 PlannedChunkCount(qint64 fileSize, qint64 chunkSize)
{
    return fileSize / chunkSize + (fileSize % chunkSize != 0 ? 1 : 0);
}

QString ChunkExtension(qint64 number)
{
    return QLatin1Char('.') + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString ChunkFileName(const QString &baseName, qint64 number)
{
    return baseName + ChunkExtension(number);
}
