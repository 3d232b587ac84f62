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
#include <initializer_list>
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
    // After a return of false, name holds the part decoded so far and must not be used. The
    // characters a, backslash, n, b become a, LF, b.
    name.clear();
    name.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) != '\\') {
            name += escaped.at(i);
            continue;
        }
        // Steps to the character after the backslash; a backslash at the very end has none and
        // makes the name invalid.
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

// Undoes md5sum's escapes where the line starts with a backslash; false for an escape md5sum
// never writes.
bool NameField(QByteArrayView field, bool escaped, QByteArray &name)
{
    if (escaped)
        return Unescape(field, name);
    name = field.toByteArray();
    return true;
}

// A mark inside a line belongs to the name: decoded as it stands, then checked.
QString DecodedName(const QByteArray &name)
{
    QString decoded =
        QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
            .decode(name);
    while (decoded.startsWith(QStringLiteral("./")))
        decoded.remove(0, 2);
    return decoded;
}

std::optional<TDigestKind> KindOfLength(qsizetype digits, TDigestKind longKind)
{
    switch (digits) {
    case 32:
        return TDigestKind::Md5;
    case 40:
        return TDigestKind::Sha1;
    case 64:
        return TDigestKind::Sha256;
    case 128:
        return longKind;
    default:
        return std::nullopt;
    }
}

bool AllHex(QByteArrayView digits)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), IsHexDigit);
}

std::optional<TChecksumEntry> Entry(QByteArrayView digits, TDigestKind kind, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return TChecksumEntry{QString::fromLatin1(digits).toLower(), name, kind};
}

// "<hex>  <name>" or "<hex> *<name>", escaped where the line starts with a backslash.
std::optional<TChecksumEntry> SumsLine(QByteArrayView line, TDigestKind longKind)
{
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line = line.sliced(1);
    const qsizetype digits = line.indexOf(' ');
    if (digits <= 0 || line.size() < digits + 3 ||
        (line.at(digits + 1) != ' ' && line.at(digits + 1) != '*'))
        return std::nullopt;
    const QByteArrayView digest = line.first(digits);
    const std::optional<TDigestKind> kind = KindOfLength(digits, longKind);
    QByteArray name;
    if (!kind || !AllHex(digest) || !NameField(line.sliced(digits + 2), escaped, name))
        return std::nullopt;
    return Entry(digest, *kind, DecodedName(name));
}

// "SHA256 (<name>) = <hex>", as --tag writes it.
std::optional<TChecksumEntry> TaggedLine(QByteArrayView line)
{
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line = line.sliced(1);
    static const std::pair<QByteArrayView, TDigestKind> tags[] = {
        {"MD5 (", TDigestKind::Md5},         {"SHA1 (", TDigestKind::Sha1},
        {"SHA256 (", TDigestKind::Sha256},   {"SHA512 (", TDigestKind::Sha512},
        {"BLAKE2b (", TDigestKind::Blake2b}, {"BLAKE2b-512 (", TDigestKind::Blake2b},
    };
    for (const auto &[tag, kind] : tags) {
        if (!line.startsWith(tag))
            continue;
        const qsizetype close = line.lastIndexOf(") = ");
        if (close < tag.size())
            return std::nullopt;
        const QByteArrayView digest = line.sliced(close + 4);
        QByteArray name;
        // 128 digits are BLAKE2b only under its own tag: a SHA-1 line of 128 is no line.
        const TDigestKind longKind =
            kind == TDigestKind::Blake2b ? TDigestKind::Blake2b : TDigestKind::Sha512;
        if (KindOfLength(digest.size(), longKind) != kind || !AllHex(digest) ||
            !NameField(line.sliced(tag.size(), close - tag.size()), escaped, name))
            return std::nullopt;
        return Entry(digest, kind, DecodedName(name));
    }
    return std::nullopt;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// "<name> <8 hex digits>"; lines starting with ";" are comments.
std::optional<TChecksumEntry> SfvLine(QByteArrayView line)
{
    if (line.startsWith(';'))
        return std::nullopt;
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    constexpr qsizetype crcDigits = 8;
    if (line.size() < crcDigits + 2)
        return std::nullopt;
    const QByteArrayView digest = line.last(crcDigits);
    QByteArrayView field = line.first(line.size() - crcDigits);
    if (!AllHex(digest) || !IsBlank(field.back()))
        return std::nullopt;
    while (!field.isEmpty() && IsBlank(field.back()))
        field.chop(1);
    return Entry(digest, TDigestKind::Crc32, DecodedName(field.toByteArray()));
}

// One "key=value" line of a file manager's ".crc" into record; false for any other line.
bool WholeFileCrcLine(QByteArrayView line, TChecksumEntry &record)
{
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return false;
    const QByteArray key = line.first(equals).trimmed().toByteArray().toLower();
    const QByteArrayView value = line.sliced(equals + 1);
    if (key == "filename") {
        record.FileName = DecodedName(value.toByteArray());
        record.Kind = TDigestKind::Crc32;
        return true;
    }
    if (key == "size") {
        bool ok = false;
        const qint64 size = value.trimmed().toLongLong(&ok);
        record.Size = ok && size >= 0 ? size : -1;
        return true;
    }
    if (key == "crc32") {
        const QByteArrayView digest = value.trimmed();
        record.Digest = digest.size() == 8 && AllHex(digest)
                            ? QString::fromLatin1(digest).toLower()
                            : QString();
        record.Kind = TDigestKind::Crc32;
        return true;
    }
    return false;
}

bool EndsWithAny(const QString &name, std::initializer_list<const char *> suffixes)
{
    return std::any_of(suffixes.begin(), suffixes.end(), [&name](const char *suffix) {
        return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    });
}

bool IsBlake2ListName(const QString &name)
{
    return EndsWithAny(name, {".b2", ".b2sum", ".blake2", ".blake2b", "B2SUMS", "BLAKE2SUMS"});
}

// Names shown in a message before the rest is only counted.
constexpr qsizetype maxNamesShown = 5;

QString NamesText(const QStringList &names)
{
    // Passes on the full count beside the shortened list: of 8 names 5 are shown and 3 are
    // counted.
    return ShortListText(names.mid(0, maxNamesShown), names.size());
}

} // namespace

QString ChecksumListName(const QString &sourceName, const TPathRules &rules)
{
    const QString suffix = QStringLiteral("-parts.md5");
    const QString name = sourceName + suffix;
    if (rules.NameFits(name))
        return name;
    // The hash covers the whole source name, so two long names that are cut to the same beginning
    // still get different list names.
    const QString tag =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(sourceName.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    // Cut whole characters, never half of a surrogate pair.
    QString cut = sourceName;
    // Tag and suffix take 19 characters, so a limit of 255 characters would leave 236 for the
    // name. The test for an empty cut ends the loop even if tag and suffix alone do not fit.
    while (!cut.isEmpty() && !rules.NameFits(cut + tag + suffix))
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut + tag + suffix;
}

QString DigestKindName(TDigestKind kind)
{
    switch (kind) {
    case TDigestKind::Md5:
        return QStringLiteral("md5");
    case TDigestKind::Sha1:
        return QStringLiteral("sha1");
    case TDigestKind::Sha256:
        return QStringLiteral("sha256");
    case TDigestKind::Sha512:
        return QStringLiteral("sha512");
    case TDigestKind::Blake2b:
        return QStringLiteral("blake2b");
    case TDigestKind::Crc32:
        return QStringLiteral("crc32");
    }
    return QString();
}

TListFormat ListFormatOf(const QString &fileName)
{
    if (EndsWithAny(fileName, {".sfv"}))
        return TListFormat::Sfv;
    if (EndsWithAny(fileName, {".crc"}))
        return TListFormat::WholeFileCrc;
    if (EndsWithAny(fileName, {".md5", ".md5sum", ".sha1", ".sha1sum", ".sha256", ".sha256sum",
                               ".sha512", ".sha512sum", "MD5SUMS", "SHA1SUMS", "SHA256SUMS",
                               "SHA512SUMS"}) ||
        IsBlake2ListName(fileName))
        return TListFormat::Sums;
    return TListFormat::Unknown;
}

bool IsChecksumListName(const QString &fileName)
{
    return ListFormatOf(fileName) != TListFormat::Unknown;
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
        // Backslashes come first; done later, this would also double the ones that the next two
        // lines add.
        name.replace("\\", "\\\\");
        name.replace("\n", "\\n");
        name.replace("\r", "\\r");
    }
    return (escaped ? QByteArrayLiteral("\\") : QByteArray()) + digest.toLatin1() + "  " + name +
           '\n';
}

TChecksumListParser::TChecksumListParser(const QString &listName)
    : FFormat(ListFormatOf(listName)),
      FLongKind(IsBlake2ListName(listName) ? TDigestKind::Blake2b : TDigestKind::Sha512)
{
}

void TChecksumListParser::Feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        // A line may be spread over several calls. Its pieces gather in FLine and are parsed only
        // when the LF arrives, or in Finish.
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        // Tested before appending, so FLine never grows beyond the limit: 800 bytes held and 5
        // more drop the line. The flag then discards all further pieces up to the next LF.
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
        // Cleared after any line, even a skipped one, so a byte-order mark counts only at the very
        // start of the list.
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
    if (!FWholeFile.FileName.isEmpty() && !FWholeFile.Digest.isEmpty())
        Take(std::exchange(FWholeFile, {}));
}

QList<TChecksumEntry> TChecksumListParser::TakeEntries()
{
    // Leaves FEntries empty, so the next call returns only what was parsed in between.
    return std::exchange(FEntries, {});
}

void TChecksumListParser::Take(TChecksumEntry entry)
{
    if (!FKind)
        FKind = entry.Kind;
    if (entry.Kind == *FKind)
        FEntries.append(std::move(entry));
}

void TChecksumListParser::ParseLine(QByteArrayView line)
{
    if (FFirstLine && line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    if (line.endsWith('\r'))
        line.chop(1);
    if (FFormat == TListFormat::Unknown || FFormat == TListFormat::Sums) {
        if (std::optional<TChecksumEntry> entry = SumsLine(line, FLongKind)) {
            Take(std::move(*entry));
            return;
        }
        if (std::optional<TChecksumEntry> entry = TaggedLine(line)) {
            Take(std::move(*entry));
            return;
        }
    }
    if (FFormat == TListFormat::Unknown || FFormat == TListFormat::WholeFileCrc) {
        if (WholeFileCrcLine(line, FWholeFile))
            return;
    }
    if (FFormat == TListFormat::Unknown || FFormat == TListFormat::Sfv) {
        if (std::optional<TChecksumEntry> entry = SfvLine(line))
            Take(std::move(*entry));
    }
}

QList<TChecksumEntry> ParseChecksumList(QByteArrayView text, const QString &listName)
{
    TChecksumListParser parser(listName);
    parser.Feed(text);
    parser.Finish();
    return parser.TakeEntries();
}

TChecksumListMatcher::TChecksumListMatcher(const QStringList &ordered, bool ownList)
    : FOrdered(ordered), FCollator(QLocale()), FOwnList(ownList)
{
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    qint64 number = 0;
    // The first part gives the base name for the whole set, which is why the set must be validated
    // before. With no parts FSetBase stays empty and Add ignores all entries.
    if (!ordered.isEmpty())
        ParseChunkName(FileNamePart(ordered.constFirst()), FSetBase, number);
}

void TChecksumListMatcher::ListedAgain(const TChecksumEntry &first, const QString &digest)
{
    // A repeated line with the same digest is harmless. Only the first contradiction is kept.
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
        if (!FKind)
            FKind = entry.Kind;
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
    match.Kind = FKind.value_or(TDigestKind::Md5);
    match.WholeDigest = whole.Digest;
    match.WholeSize = whole.Size;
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
        match.PartSizes.append(found ? listed->Size : -1);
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

QString ListMismatchMessage(const TListMatch &match, const QString &listName, bool fromRecovery)
{
    const QString lineBreak = QStringLiteral("\n");
    // Each list ends its sentence, also where the lines are joined into one.
    QString message =
        (fromRecovery
             ? QCoreApplication::translate("ChecksumList",
                                           "The selected parts do not match the recovery files:")
             : QCoreApplication::translate("ChecksumList",
                                           "The selected parts do not match the checksum list %1:")
                   .arg(listName)) +
        lineBreak;
    if (!match.ListedNotChosen.isEmpty())
        message += lineBreak + QStringLiteral("  ") +
                   QCoreApplication::translate("ChecksumList", "listed but not selected: %1")
                       .arg(NamesText(match.ListedNotChosen)) +
                   QLatin1Char('.');
    if (!match.ChosenNotListed.isEmpty())
        message += lineBreak + QStringLiteral("  ") +
                   QCoreApplication::translate("ChecksumList", "selected but not listed: %1")
                       .arg(NamesText(match.ChosenNotListed)) +
                   QLatin1Char('.');
    return message + lineBreak + lineBreak +
           QCoreApplication::translate(
               "ChecksumList",
               "Select exactly the chunks that the list names, or remove chunks left "
               "from an earlier split, and try again.");
}

QString ListConflictMessage(const TListConflict &conflict, const QString &listName)
{
    // All four values go into one arg call, which replaces them in a single pass, so a "%2" inside
    // a file name is left as it is.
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
    // Tested by division before the multiplication below, which could overflow for huge counts;
    // those get the largest qint64 as their limit.
    if (parts >= (std::numeric_limits<qint64>::max() - room) / MaxChecksumLineBytes - 1)
        return std::numeric_limits<qint64>::max();
    // For 11 parts this is 12 * 804 + 1048576 = 1058224 bytes. A negative count is treated as 0.
    return (parts + 1) * MaxChecksumLineBytes + room;
}

QString ChecksumListSizeRefusal(qint64 listBytes, qint64 partCount, const QString &listName)
{
    const qint64 limit = ChecksumListByteLimit(partCount);
    if (listBytes <= limit)
        return QString();
    return QCoreApplication::translate(
               "ChecksumList",
               "The checksum list %1 is %2, larger than any list of %n part(s) can be "
               "(%3 at most); it was not read. Remove or rename it and try again.",
               nullptr, int(partCount))
        .arg(listName, FormatSize(listBytes), FormatSize(limit));
}
