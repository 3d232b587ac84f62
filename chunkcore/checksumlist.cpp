#include "checksumlist.h"

#include "chunknames.h"
#include "pathnames.h"

#include <QCollator>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// False for an escape md5sum never writes.
bool Unescape(const QByteArray &escaped, QByteArray &name)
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
    QString text = names.mid(0, maxNamesShown).join(QStringLiteral(", "));
    if (names.size() > maxNamesShown)
        text += QStringLiteral(", ... and %1 more").arg(names.size() - maxNamesShown);
    return text;
}

} // namespace

QString ChecksumListName(const QString &sourceName)
{
    return sourceName + QStringLiteral("-parts.md5");
}

bool IsChecksumListName(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".md5"), Qt::CaseInsensitive);
}

QStringList ChecksumListCandidates(const QString &baseName)
{
    return {ChecksumListName(baseName), baseName + QStringLiteral(".md5")};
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

QList<TChecksumEntry> ParseChecksumList(const QByteArray &text)
{
    QList<TChecksumEntry> entries;
    QByteArray name;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const bool escaped = line.startsWith('\\');
        if (escaped)
            line.remove(0, 1);
        constexpr qsizetype digestLength = 32;
        if (line.size() < digestLength + 3 || line.at(digestLength) != ' ' ||
            (line.at(digestLength + 1) != ' ' && line.at(digestLength + 1) != '*'))
            continue;
        const QByteArray digest = line.left(digestLength);
        if (!std::all_of(digest.begin(), digest.end(), IsHexDigit))
            continue;
        const QByteArray field = line.mid(digestLength + 2);
        if (escaped) {
            if (!Unescape(field, name))
                continue;
        } else {
            name = field;
        }
        entries.append({QString::fromLatin1(digest).toLower(), QString::fromUtf8(name)});
    }
    return entries;
}

TListMatch MatchChecksumList(const QList<TChecksumEntry> &entries, const QStringList &ordered)
{
    TListMatch match;
    if (ordered.isEmpty())
        return match;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QString setBase;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), setBase, number);

    QMap<qint64, const TChecksumEntry *> listed; // by number; the first line of a number counts
    QString base;
    for (const TChecksumEntry &entry : entries) {
        if (ParseChunkName(entry.FileName, base, number) && collator.compare(base, setBase) == 0) {
            if (!listed.contains(number))
                listed.insert(number, &entry);
        } else if (match.WholeDigest.isEmpty() && collator.compare(entry.FileName, setBase) == 0) {
            match.WholeDigest = entry.Digest;
        }
    }
    match.NamesChunks = !listed.isEmpty();

    QSet<qint64> chosen;
    for (const QString &part : ordered) {
        const QString name = FileNamePart(part);
        ParseChunkName(name, base, number);
        chosen.insert(number);
        const TChecksumEntry *entry = listed.value(number);
        match.PartDigests.append(entry ? entry->Digest : QString());
        if (match.NamesChunks && !entry)
            match.ChosenNotListed.append(name);
    }
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (!chosen.contains(it.key()))
            match.ListedNotChosen.append(it.value()->FileName);
    }
    return match;
}

QString ListMismatchMessage(const TListMatch &match, const QString &listName)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString message =
        QStringLiteral("The selected parts do not match the checksum list %1:").arg(listName) +
        lineBreak;
    if (!match.ListedNotChosen.isEmpty())
        message += lineBreak + QStringLiteral("  listed but not selected: ") +
                   NamesText(match.ListedNotChosen);
    if (!match.ChosenNotListed.isEmpty())
        message += lineBreak + QStringLiteral("  selected but not listed: ") +
                   NamesText(match.ChosenNotListed);
    return message + lineBreak + lineBreak +
           QStringLiteral("Select exactly the chunks that the list names, or remove chunks left "
                          "from an earlier split, and try again.");
}
