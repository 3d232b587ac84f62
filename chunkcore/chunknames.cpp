#include "chunknames.h"

#include "chunkplan.h"
#include "pathnames.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>
#include <set>

namespace {

const QString lineBreak = QStringLiteral("\n");

// Shows at most this many missing numbers; a stray huge extension must not make a huge message.
constexpr qint64 maxMissingShown = 100;

// Joins items by line breaks, drops blanks and control characters at the very end and indents
// every following line by two spaces.
QString IndentedList(const QStringList &items)
{
    // The first line gets no indent here; callers put the two spaces before it themselves.
    QString text = items.join(lineBreak);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= 32)
        --end;
    text.truncate(end);
    return text.replace(lineBreak, lineBreak + QStringLiteral("  "));
}

// Distinct base names ignoring case, in ascending case-insensitive order; of names that differ
// only in case the first one met is kept.
class TBaseNameSet
{
public:
    void Add(const QString &name)
    {
        // Exact repeats are the common case (every chunk of one file) and skip the collator.
        if (!FSeen.contains(name)) {
            // FSeen tells names apart by case while FNames does not, so "A" and "a" are both in
            // FSeen but count as one base name.
            FSeen.insert(name);
            FNames.insert(name);
        }
    }

    qsizetype Count() const { return qsizetype(FNames.size()); }
    QStringList Names() const { return QStringList(FNames.begin(), FNames.end()); }

private:
    struct TCaseInsensitiveLess
    {
        QCollator collator = CaseInsensitiveCollator();
        bool operator()(const QString &a, const QString &b) const
        {
            return collator.compare(a, b) < 0;
        }
    };

    static QCollator CaseInsensitiveCollator()
    {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        return collator;
    }

    QSet<QString> FSeen;
    std::set<QString, TCaseInsensitiveLess> FNames;
};

// Expects a list that is not empty, sorted, free of duplicates and without numbers below 1. Only
// then is the highest number minus the count the number of gaps: 1, 2, 5 gives 5 - 3 = 2, namely 3
// and 4.
QString MissingNumbersText(const QList<TPartRec> &sorted)
{
    const qint64 highest = sorted.back().Number;
    const qint64 missingCount = highest - sorted.size();
    QStringList shown;
    qint64 expected = 1;
    for (const TPartRec &part : sorted) {
        // Walks through the gap before each part. The limit stops it early, so chunks 1 and
        // 999999999 cost 100 steps and not almost a billion; the rest appears only in the count.
        for (; expected < part.Number && shown.size() < maxMissingShown; ++expected)
            shown << ChunkExtension(expected);
        if (shown.size() >= maxMissingShown)
            break;
        expected = part.Number + 1;
    }
    return ShortListText(shown, missingCount);
}

} // namespace

QString ShortListText(const QStringList &shown, qint64 total)
{
    QString text = shown.join(QStringLiteral(", "));
    // total counts the shown items too. 5 shown of 8 adds "3 more"; with equal numbers nothing is
    // added.
    if (total > shown.size())
        text +=
            QCoreApplication::translate("ChunkSet", ", ... and %1 more").arg(total - shown.size());
    return text;
}

bool ParseChunkName(const QString &name, QString &base, qint64 &number)
{
    // Both results are reset first, so after a refusal base is empty and number is 0.
    base.clear();
    number = 0;
    const qsizetype dot = name.lastIndexOf(u'.');
    // Refuses names without a dot, with nothing before it (".001") or nothing after it ("a.").
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    qint64 value = 0;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // Only ASCII digits count; signs, blanks and digits of other scripts make the name no
        // chunk.
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c - u'0';
        // Tests for overflow before multiplying. 9223372036854775807 is still accepted, while one
        // more is refused at its last digit.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    base = name.left(dot);
    // Leading zeros have no effect, so "a.1" and "a.001" both give 1.
    number = value;
    return true;
}

bool LooksLikeChunkName(const QString &name)
{
    QString base;
    qint64 number = 0;
    // The difference is the number of digits after the dot: "a.001" has 3 and passes, "v1.2" has 1
    // and does not.
    return ParseChunkName(name, base, number) && name.size() - base.size() - 1 >= 3;
}

QString OneLine(const QString &message)
{
    QStringList lines;
    for (const QString &line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (const QString text = line.trimmed(); !text.isEmpty())
            lines << text;
    return lines.join(QLatin1Char(' '));
}

QString DefaultOutputName(const QStringList &parts)
{
    qint64 best = std::numeric_limits<qint64>::max();
    QString result;
    for (const QString &part : parts) {
        QString base;
        qint64 number = 0;
        // The lowest number decides the name. On a tie the first part wins, and names that are no
        // chunks are skipped.
        if (ParseChunkName(FileNamePart(part), base, number) && number < best) {
            result = base;
            best = number;
        }
    }
    return result.isEmpty() ? QStringLiteral("combined.out") : result;
}

void SortParts(QList<TPartRec> &records)
{
    // A stable sort keeps parts with equal numbers in the order of selection, so the duplicate
    // message names them in that order.
    std::stable_sort(records.begin(), records.end(),
                     [](const TPartRec &a, const TPartRec &b) { return a.Number < b.Number; });
}

bool ValidateChunkSet(const QStringList &parts, QStringList &ordered, QString &message)
{
    message.clear();
    ordered.clear();
    if (parts.isEmpty()) {
        message = QCoreApplication::translate("ChunkSet", "No part files were selected.");
        return false;
    }

    QList<TPartRec> chunks;
    chunks.reserve(parts.size());
    QStringList notChunks;
    TBaseNameSet baseNames;
    for (const QString &part : parts) {
        TPartRec rec;
        rec.FileName = FileNamePart(part);
        if (ParseChunkName(rec.FileName, rec.BaseName, rec.Number)) {
            rec.FullPath = part;
            baseNames.Add(rec.BaseName);
            chunks.append(std::move(rec));
        } else {
            notChunks.append(rec.FileName);
        }
    }

    // From here on chunks cannot be empty, since parts was not and each one parsed. The calls of
    // front and back below rely on that.
    if (!notChunks.isEmpty()) {
        message = QCoreApplication::translate(
                      "ChunkSet", "These selected file(s) are not numbered chunks and don't belong "
                                  "to the set:") +
                  lineBreak + lineBreak + QStringLiteral("  ") + IndentedList(notChunks) +
                  lineBreak + lineBreak +
                  QCoreApplication::translate("ChunkSet", "Remove them and try again.");
        return false;
    }
    if (baseNames.Count() > 1) {
        message = QCoreApplication::translate(
                      "ChunkSet", "The selected chunks belong to more than one original file:") +
                  lineBreak + lineBreak + QStringLiteral("  ") + IndentedList(baseNames.Names()) +
                  lineBreak + lineBreak +
                  QCoreApplication::translate("ChunkSet", "Combine one set at a time.");
        return false;
    }

    // Brings equal numbers next to each other, so comparing neighbours finds every duplicate.
    SortParts(chunks);
    for (qsizetype i = 1; i < chunks.size(); ++i) {
        if (chunks.at(i).Number == chunks.at(i - 1).Number) {
            message =
                QCoreApplication::translate("ChunkSet", "Duplicate chunk number %1 was selected:")
                    .arg(ChunkExtension(chunks.at(i).Number)) +
                lineBreak + lineBreak + QStringLiteral("  ") + chunks.at(i - 1).FileName +
                lineBreak + QStringLiteral("  ") + chunks.at(i).FileName;
            return false;
        }
    }
    // Also catches a chunk numbered 0, as "a.000" parses as valid.
    if (chunks.front().Number != 1) {
        message = QCoreApplication::translate(
                      "ChunkSet", "The chunk sequence must start at .001, but the lowest chunk "
                                  "found is %1.")
                      .arg(ChunkExtension(chunks.front().Number)) +
                  lineBreak + lineBreak +
                  QCoreApplication::translate("ChunkSet", "The first part (.001) is missing.");
        return false;
    }
    const qint64 highest = chunks.back().Number;
    // The numbers are distinct and start at 1, so the set is complete exactly when the highest
    // equals the count. 1, 2, 4 has 3 chunks but highest 4, so one is missing.
    if (highest != chunks.size()) {
        message =
            QCoreApplication::translate(
                "ChunkSet", "The chunk set is incomplete. Expected .001 through %1 (%2 parts) "
                            "but these are missing:")
                .arg(ChunkExtension(highest))
                .arg(highest) +
            lineBreak + lineBreak + QStringLiteral("  ") + MissingNumbersText(chunks);
        return false;
    }

    ordered.reserve(chunks.size());
    for (const TPartRec &rec : chunks)
        ordered.append(rec.FullPath);
    return true;
}
