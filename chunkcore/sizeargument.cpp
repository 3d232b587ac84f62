#include "sizeargument.h"

#include "chunkplan.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// The unit's multiple for a suffix; 0 for an unknown one.
qint64 UnitMultiple(const QString &suffix)
{
    const QString unit = suffix.toUpper();
    if (unit.isEmpty())
        return 1;
    // Also as the user's language writes the unit: "700Mo" in French.
    const auto is = [&unit](QStringView letter, const char *name) {
        return unit == letter || unit == QLatin1String(name) || unit == UnitText(name).toUpper();
    };
    if (is(u"K", "KB"))
        return 1024;
    if (is(u"M", "MB"))
        return 1024 * 1024;
    if (is(u"G", "GB"))
        return 1024 * 1024 * 1024;
    return 0;
}

// Marked as not returning, so callers can go on after it as if the check had passed.
[[noreturn]] void RefuseSize(const QString &text, const QString &why)
{
    throw EInvalidChunkInput(
        QCoreApplication::translate("SizeArgument", "invalid chunk size '%1': %2").arg(text, why));
}

} // namespace

qint64 ChunkSizeFromArgument(const QString &text)
{
    if (text.compare(u"fat32", Qt::CaseInsensitive) == 0)
        return fat32ChunkSize;
    // Digits with at most one point, then letters: no sign, exponent, blanks or grouping.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)([A-Za-z]*)$"));
    const QRegularExpressionMatch match = form.match(text);
    const qint64 multiple = match.hasMatch() ? UnitMultiple(match.captured(2)) : 0;
    // A decimal comma, as the window takes it in many languages.
    if (multiple == 0 && text.count(u',') == 1) {
        const QString withPoint = QString(text).replace(u',', u'.');
        if (const QRegularExpressionMatch pointed = form.match(withPoint);
            pointed.hasMatch() && UnitMultiple(pointed.captured(2)) > 1)
            RefuseSize(text, QCoreApplication::translate("SizeArgument",
                                                         "write decimals with a point, as in %1")
                                 .arg(withPoint));
    }
    if (multiple == 0)
        RefuseSize(text, QCoreApplication::translate(
                             "SizeArgument",
                             "give bytes, or a number with K, M or G (1024-based), or fat32"));
    const QString number = match.captured(1);
    qint64 bytes = 0;
    if (multiple == 1) {
        if (number.contains(u'.'))
            RefuseSize(text, QCoreApplication::translate(
                                 "SizeArgument", "bytes come whole; give a unit for a fraction"));
        bool fits = false;
        bytes = number.toLongLong(&fits);
        if (!fits)
            RefuseSize(text, QCoreApplication::translate("SizeArgument", "too large"));
    } else {
        const double rounded =
            std::nearbyint(number.toDouble() * double(multiple)); // as the window
        // 2^63 and beyond does not fit.
        if (rounded >= 9223372036854775808.0)
            RefuseSize(text, QCoreApplication::translate("SizeArgument", "too large"));
        bytes = qint64(rounded);
    }
    if (bytes < 1)
        RefuseSize(text,
                   QCoreApplication::translate("SizeArgument", "a chunk holds at least 1 byte"));
    return bytes;
}

qint64 ChunkCountFromArgument(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    // The pattern is needed because toLongLong alone would also take a sign or surrounding blanks,
    // as in "+5". Without a match ok stays false, and an overflow sets it to false.
    const qint64 count = digits.match(text).hasMatch() ? text.toLongLong(&ok) : 0;
    if (!ok || count < 1)
        throw EInvalidChunkInput(
            QCoreApplication::translate(
                "SizeArgument", "invalid number of chunks '%1': give a whole number of at least 1")
                .arg(text));
    return count;
}
