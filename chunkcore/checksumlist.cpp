#include "checksumlist.h"

#include "chunknames.h"
#include "chunkplan.h"
#include "pathnames.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// False for an escape md5sum never writes.
bool Unescape(QByteArrayView escaped, QByteArray &name)
{
    name.clear();
    name.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) != '\\') {
            name += escaped.at(i);
            continue;
        }
        if (++i == escaped.size())
            return false;
        switch (escaped.at(i)) {
        case '\\':
            name += '\\';
            break;
        case 'n':
            name += '\n';
            break;
        case 'r':
            name += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Names shown in a message before the rest is only counted.
constexpr qsizetype maxNamesShown = 5;

QString NamesText(const QStringList &names)
{
    return ShortListText(names.mid(0, maxNamesShown), names.size());
}

} // namespace

QString ChecksumListName(const QString &sourceName, const TPathRules &rules)
{
    const QString suffix = QStringLiteral("-parts.md5");
    const QString name = sourceName + suffix;
    if (rules.NameFits(name))
        return name;
    const QString tag =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(sourceName.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    // Cut whole characters, never half of a surrogate pair.
    QString cut = sourceName;
    while (!cut.isEmpty() && !rules.NameFits(cut + tag + suffix))
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut + tag + suffix;
}

bool IsChecksumListName(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".md5"), Qt::CaseInsensitive);
}

bool IsRecoveryFileName(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".par2"), Qt::CaseInsensitive);
}

QStringList ChecksumListCandidates(const QString &baseName, const TPathRules &rules)
{
    return {ChecksumListName(baseName, rules), baseName + QStringLiteral(".md5")};
}

QByteArray ChecksumLine(const QString &digest, const QString &fileName)
{
    QByteArray name = fileName.toUtf8();
    const bool escaped = name.contains('\\') || name.contains('\n') || name.contains('\r');
    if (escaped) {
        name.replace("\\", "\\\\");
        name.replace("\n", "\\n");
        name.replace("\r", "\\r");
    }
    return (escaped ? QByteArrayLiteral("\\") : QByteArray()) + digest.toLatin1() + "  " + name +
           '\n';
}

void TChecksumListParser::Feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        if (!FLineTooLong && FLine.size() + piece.size() > MaxChecksumLineBytes) {
            FLineTooLong = true;
            FLine.clear();
        }
        if (!FLineTooLong)
            FLine.append(piece);
        if (end < 0)
            return;
        if (!FLineTooLong)
            ParseLine(FLine);
        FLine.clear();
        FLineTooLong = false;
        FFirstLine = false;
        bytes = bytes.sliced(end + 1);
    }
}

void TChecksumListParser::Finish()
{
    if (!FLineTooLong && !FLine.isEmpty())
        ParseLine(FLine);
    FLine.clear();
    FLineTooLong = false;
}

QList<TChecksumEntry> TChecksumListParser::TakeEntries()
{
    return std::exchange(FEntries, {});
}

void TChecksumListParser::ParseLine(QByteArrayView line)
{
    if (FFirstLine && line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    if (line.endsWith('\r'))
        line.chop(1);
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line = line.sliced(1);
    constexpr qsizetype digestLength = 32;
    if (line.size() < digestLength + 3 || line.at(digestLength) != ' ' ||
        (line.at(digestLength + 1) != ' ' && line.at(digestLength + 1) != '*'))
        return;
    const QByteArrayView digest = line.first(digestLength);
    if (!std::all_of(digest.begin(), digest.end(), IsHexDigit))
        return;
    const QByteArrayView field = line.sliced(digestLength + 2);
    QByteArray name;
    if (escaped) {
        if (!Unescape(field, name))
            return;
    } else {
        name = field.toByteArray();
    }
    // A mark inside a line belongs to the name: decoded as it stands, then checked.
    QString decoded =
        QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
            .decode(name);
    while (decoded.startsWith(QStringLiteral("./")))
        decoded.remove(0, 2);
    if (decoded.isEmpty())
        return;
    FEntries.append({QString::fromLatin1(digest).toLower(), decoded});
}

QList<TChecksumEntry> ParseChecksumList(QByteArrayView text)
{
    TChecksumListParser parser;
    parser.Feed(text);
    parser.Finish();
    return parser.TakeEntries();
}

TChecksumListMatcher::TChecksumListMatcher(const QStringList &ordered, bool ownList)
    : FOrdered(ordered), FCollator(QLocale()), FOwnList(ownList)
{
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    qint64 number = 0;
    if (!ordered.isEmpty())
        ParseChunkName(FileNamePart(ordered.constFirst()), FSetBase, number);
}

void TChecksumListMatcher::ListedAgain(const TChecksumEntry &first, const QString &digest)
{
    if (!FConflict && digest != first.Digest)
        FConflict = TListConflict{first.FileName, first.Digest, digest};
}

void TChecksumListMatcher::Add(const QList<TChecksumEntry> &entries)
{
    if (FSetBase.isEmpty())
        return;
    QString base;
    qint64 number = 0;
    for (const TChecksumEntry &entry : entries) {
        if (ParseChunkName(entry.FileName, base, number) &&
            FCollator.compare(base, FSetBase) == 0) {
            const auto listed = FChunks.constFind(number);
            if (listed == FChunks.cend())
                FChunks.insert(number, entry);
            else
                ListedAgain(*listed, entry.Digest);
        } else if (FCollator.compare(entry.FileName, FSetBase) == 0) {
            if (FWhole.Digest.isEmpty())
                FWhole = entry;
            else
                ListedAgain(FWhole, entry.Digest);
        } else if (FOtherCount++ == 0) {
            FOther = entry;
        }
    }
}

TListMatch TChecksumListMatcher::Result() const
{
    TListMatch match;
    if (FOrdered.isEmpty())
        return match;
    match.NamesChunks = !FChunks.isEmpty();
    const TChecksumEntry &whole =
        FWhole.Digest.isEmpty() && FOwnList && FOtherCount == 1 ? FOther : FWhole;
    match.WholeDigest = whole.Digest;
    match.WholeName = whole.FileName;
    match.Conflict = FConflict;
    QSet<qint64> chosen;
    QString base;
    qint64 number = 0;
    for (const QString &part : FOrdered) {
        const QString name = FileNamePart(part);
        ParseChunkName(name, base, number);
        chosen.insert(number);
        const auto listed = FChunks.constFind(number);
        const bool found = listed != FChunks.cend();
        match.PartDigests.append(found ? listed->Digest : QString());
        if (match.NamesChunks && !found)
            match.ChosenNotListed.append(name);
    }
    for (auto it = FChunks.cbegin(); it != FChunks.cend(); ++it) {
        if (!chosen.contains(it.key()))
            match.ListedNotChosen.append(it->FileName);
    }
    return match;
}

TListMatch MatchChecksumList(const QList<TChecksumEntry> &entries, const QStringList &ordered)
{
    TChecksumListMatcher matcher(ordered);
    matcher.Add(entries);
    return matcher.Result();
}

QString ListMismatchMessage(const TListMatch &match, const QString &listName)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString message = QCoreApplication::translate(
                          "ChecksumList", "The selected parts do not match the checksum list %1:")
                          .arg(listName) +
                      lineBreak;
    if (!match.ListedNotChosen.isEmpty())
        message += lineBreak + QStringLiteral("  ") +
                   QCoreApplication::translate("ChecksumList", "listed but not selected: %1")
                       .arg(NamesText(match.ListedNotChosen));
    if (!match.ChosenNotListed.isEmpty())
        message += lineBreak + QStringLiteral("  ") +
                   QCoreApplication::translate("ChecksumList", "selected but not listed: %1")
                       .arg(NamesText(match.ChosenNotListed));
    return message + lineBreak + lineBreak +
           QCoreApplication::translate(
               "ChecksumList",
               "Select exactly the chunks that the list names, or remove chunks left "
               "from an earlier split, and try again.");
}

QString ListConflictMessage(const TListConflict &conflict, const QString &listName)
{
    return QCoreApplication::translate(
               "ChecksumList",
               "The checksum list %1 lists %2 twice with different checksums: %3 and "
               "%4. Correct or remove the list and try again.")
        .arg(listName, conflict.FileName, conflict.FirstDigest, conflict.SecondDigest);
}

qint64 ChecksumListByteLimit(qint64 partCount)
{
    constexpr qint64 room = 1024 * 1024;
    const qint64 parts = std::max<qint64>(partCount, 0);
    if (parts >= (std::numeric_limits<qint64>::max() - room) / MaxChecksumLineBytes - 1)
        return std::numeric_limits<qint64>::max();
    return (parts + 1) * MaxChecksumLineBytes + room;
}

QString ChecksumListSizeRefusal(qint64 listBytes, qint64 partCount, const QString &listName)
{
    const qint64 limit = ChecksumListByteLimit(partCount);
    if (listBytes <= limit)
        return QString();
    return QCoreApplication::translate(
               "ChecksumList",
               "The checksum list %1 is %2, larger than any list of %3 part(s) can be "
               "(%4 at most); it was not read. Remove or rename it and try again.")
        .arg(listName, FormatSize(listBytes), QString::number(partCount), FormatSize(limit));
}
