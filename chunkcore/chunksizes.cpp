#include "chunksizes.h"

#include "chunkplan.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <exception>

qint64 ChunkSizeFromText(const QString &text, int unitIndex)
{
    QLocale locale;
    // Without this option "1,000" would pass as a thousand in an English locale; now it is
    // refused.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!ok || !(number > 0))
        throw EInvalidChunkInput(
            QCoreApplication::translate("ChunkSizes", "Enter a valid chunk size."));
    // KB multiplies once, MB twice and any other index three times: 1.5 MB gives 1572864.
    double bytes = number * 1024;
    if (unitIndex != KiloBytes)
        bytes *= 1024;
    if (unitIndex != KiloBytes && unitIndex != MegaBytes)
        bytes *= 1024;
    // A tiny entry can round to 0. ComputeChunkSize takes 0, like the -1 below, as no size given
    // and throws.
    const double rounded = std::nearbyint(bytes); // ties to even
    // 2^63: anything from there on does not fit and counts as no size at all.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0)
        return -1;
    return qint64(rounded);
}

qint64 ChunkCountFromText(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const qint64 count = locale.toLongLong(text, &ok);
    if (!ok || count < 1)
        throw EInvalidChunkInput(
            QCoreApplication::translate("ChunkSizes", "Enter a valid number of chunks."));
    return count;
}

// The sizes count in units of 1024 and the limits in plain bytes: 4095 MB is 4293918720, just
// under 4294967295, and 17 MB is 17825792, which base64 turns into about 23.8 million.
QList<TChunkSizePreset> ChunkSizePresets()
{
    // Each size leaves room below the limit: a file system's own records on a disc, and on
    // e-mail the base64 encoding, which grows an attachment by a third plus line breaks.
    return {
        {QCoreApplication::translate("ChunkSizes", "FAT32 drive (largest file 4 GB)"),
         QStringLiteral("4095"), MegaBytes, Q_INT64_C(4294967295)},
        {QCoreApplication::translate("ChunkSizes", "E-mail attachment (25 MB limit)"),
         QStringLiteral("17"), MegaBytes, Q_INT64_C(25000000)},
        {QCoreApplication::translate("ChunkSizes", "CD (700 MB)"), QStringLiteral("700"), MegaBytes,
         Q_INT64_C(737280000)},
        {QCoreApplication::translate("ChunkSizes", "DVD (4.7 GB)"), QStringLiteral("4470"),
         MegaBytes, Q_INT64_C(4700372992)},
        {QCoreApplication::translate("ChunkSizes", "Blu-ray (25 GB)"), QStringLiteral("23800"),
         MegaBytes, Q_INT64_C(25025314816)},
    };
}

qint64 PreviewChunkSize(const TSplitPreviewInput &input)
{
    // The input not in use goes in as 0, because ComputeChunkSize demands exactly one positive
    // value. The text of the other field is not parsed, so a bad entry there does no harm.
    return input.BySize
               ? ComputeChunkSize(input.SourceSize,
                                  ChunkSizeFromText(input.SizeText, input.UnitIndex), 0)
               : ComputeChunkSize(input.SourceSize, 0, ChunkCountFromText(input.CountText));
}

QString SplitPreviewText(const TSplitPreviewInput &input)
{
    if (!input.SourceChosen)
        return QCoreApplication::translate("ChunkSizes",
                                           "Choose a source file to see the chunks a split makes.");
    if (input.SourceSize < 0)
        return QCoreApplication::translate("ChunkSizes", "The source file does not exist.");
    qint64 chunkSize = 0;
    try {
        chunkSize = PreviewChunkSize(input);
    } catch (const std::exception &refusal) {
        return QString::fromUtf8(refusal.what());
    }
    const qint64 count = PlannedChunkCount(input.SourceSize, chunkSize);
    const qint64 last = input.SourceSize - (count - 1) * chunkSize;
    const qint64 full = last == chunkSize ? count : count - 1;
    const QString source = FormatSize(input.SourceSize);
    QString text;
    if (full == 0)
        text = QCoreApplication::translate("ChunkSizes", "Source %1: 1 chunk(s) of %2.")
                   .arg(source, FormatSize(last));
    else if (full == count)
        text = QCoreApplication::translate("ChunkSizes", "Source %1: %n chunk(s) of %2.", nullptr,
                                           int(count))
                   .arg(source, FormatSize(chunkSize));
    else
        text = QCoreApplication::translate(
                   "ChunkSizes", "Source %1: %n chunk(s) of %2, the last %3.", nullptr, int(count))
                   .arg(source, FormatSize(chunkSize), FormatSize(last));
    if (count > 999)
        text += QLatin1Char(' ') + QCoreApplication::translate("ChunkSizes", "Names go past .999.");
    return text;
}
