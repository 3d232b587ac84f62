#include "checksumlistfile.h"

#include "chunknames.h"
#include "fileservices.h"
#include "filestream.h"
#include "folderlisting.h"
#include "pathnames.h"

#include <QCollator>

#include <algorithm>
#include <functional>

namespace {

constexpr std::size_t readStep = 1024 * 1024;

// Feeds the file to the parser in steps, never past its size at the open: a list that grows
// meanwhile changed while it was read.
void ReadInSteps(const QString &path, TChecksumListParser &parser,
                 const std::function<void()> &afterStep)
{
    TFileStream file = TFileStream::OpenRead(FsPath(path));
    // One byte more than the size leaves room to notice growth: a 100-byte list gets 101 bytes,
    // and a read that fills them makes total 101 and ends the loop. An empty file still gets a
    // buffer of one byte.
    std::vector<char> buffer(std::min<std::size_t>(readStep, std::size_t(file.SizeAtOpen()) + 1));
    std::int64_t total = 0;
    while (total <= file.SizeAtOpen()) {
        const std::size_t got = file.Read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        total += std::int64_t(got);
        parser.Feed(QByteArrayView(buffer.data(), qsizetype(got)));
        afterStep();
    }
    // Runs before Finish, so a list that changed is rejected before its last entries are
    // completed.
    file.CheckUnchanged(total);
    parser.Finish();
}

TFoundList Found(const QString &folder, const QString &name, const QStringList &ordered)
{
    TFoundList list{name, folder.isEmpty() ? name : WithTrailingSeparator(folder) + name, {}, {}};
    list.Refusal = ChecksumListSizeRefusal(FileSizeOf(list.Path), ordered.size(), name);
    if (!list.Refusal.isEmpty())
        return list;
    TChecksumListParser parser(name);
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    TChecksumListMatcher matcher(ordered, SamePathName(name, ChecksumListName(base)));
    ReadInSteps(list.Path, parser, [&] { matcher.Add(parser.TakeEntries()); });
    matcher.Add(parser.TakeEntries());
    list.Match = matcher.Result();
    return list;
}

// A file whose name no tool gives its lists, yet suggests one: "<base>.sums", "checksums.txt".
bool MayHoldChecksums(const QString &name, const QString &base)
{
    static const char *const hints[] = {"sum", "hash", "digest", "checksum"};
    // Nor the original file, or what a combine left of it, joined beside its chunks.
    if (IsRecoveryFileName(name) || LooksLikeChunkName(name) ||
        name.compare(base, Qt::CaseInsensitive) == 0 ||
        name.endsWith(QStringLiteral(".partial"), Qt::CaseInsensitive))
        return false;
    if (name.startsWith(base, Qt::CaseInsensitive) ||
        name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return true;
    return std::any_of(std::begin(hints), std::end(hints), [&name](const char *hint) {
        return name.contains(QLatin1String(hint), Qt::CaseInsensitive);
    });
}

} // namespace

QList<TChecksumEntry> ReadChecksumListFile(const QString &path)
{
    TChecksumListParser parser(FileNamePart(path));
    QList<TChecksumEntry> entries;
    ReadInSteps(path, parser, [&] { entries += parser.TakeEntries(); });
    return entries + parser.TakeEntries();
}

std::vector<TFoundList> FindChecksumLists(const QStringList &ordered)
{
    std::vector<TFoundList> lists;
    if (ordered.isEmpty())
        return lists;
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(ordered.constFirst());
    for (const QString &name : ChecksumListCandidates(base)) {
        if (IsExistingFile(folder.isEmpty() ? name : WithTrailingSeparator(folder) + name))
            lists.push_back(Found(folder, name, ordered));
    }
    const bool ownListFound = !lists.empty();

    // A list under another name, such as "md5sum x.bin.* > sums.md5" writes, and the lists of
    // other tools. Files that no tool names a list are read where their name suggests one.
    QStringList others;
    for (const TFolderEntry &entry :
         FolderEntries(FsPath(folder.isEmpty() ? QStringLiteral(".") : folder))) {
        const QString name = QtPath(entry.Path.filename());
        if (entry.Kind != TEntryKind::RegularFile || !HasTextualName(entry.Path.filename()))
            continue;
        const bool md5List = name.endsWith(QStringLiteral(".md5"), Qt::CaseInsensitive);
        if (md5List ? !ownListFound && !ChecksumListCandidates(base).contains(name)
                    : IsChecksumListName(name) || MayHoldChecksums(name, base))
            others.append(name);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(others.begin(), others.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    for (const QString &name : std::as_const(others)) {
        // One too large to be this set's list is someone else's, and so is one read only for its
        // name's hint that cannot be read, such as notes another program is writing.
        TFoundList list;
        try {
            list = Found(folder, name, ordered);
        } catch (const EFileError &) {
            if (IsChecksumListName(name))
                throw;
            continue;
        }
        if (list.Refusal.isEmpty() &&
            (list.Match.NamesChunks ||
             (!list.Match.WholeDigest.isEmpty() && ListFormatOf(name) != TListFormat::Unknown)))
            lists.push_back(std::move(list));
    }
    return lists;
}

QString SuggestedOutputName(const QStringList &parts)
{
    QStringList ordered;
    QString why;
    if (ValidateChunkSet(parts, ordered, why)) {
        try {
            for (const TFoundList &list : FindChecksumLists(ordered)) {
                const QString &name = list.Match.WholeName;
                if (!name.isEmpty() && FileNamePart(name) == name && name != u"." && name != u"..")
                    return name;
            }
        } catch (const std::exception &) {
            // The combine reports it; a suggestion does without.
        }
    }
    return DefaultOutputName(parts);
}
