#include "checksumlistfile.h"

#include "chunknames.h"
#include "fileservices.h"
#include "filestream.h"
#include "folderlisting.h"
#include "pathnames.h"

#include <QCollator>

#include <algorithm>

QList<TChecksumEntry> ReadChecksumListFile(const QString &path)
{
    TFileStream file = TFileStream::OpenRead(FsPath(path));
    QByteArray text(file.SizeAtOpen(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < text.size()) {
        const std::size_t step = file.Read(text.data() + got, std::size_t(text.size() - got));
        if (step == 0)
            break;
        got += qsizetype(step);
    }
    file.CheckUnchanged(got);
    return ParseChecksumList(text);
}

std::optional<TFoundList> FindChecksumList(const QStringList &ordered)
{
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(ordered.constFirst());
    for (const QString &name : ChecksumListCandidates(base)) {
        const QString path = folder.isEmpty() ? name : WithTrailingSeparator(folder) + name;
        if (!IsExistingFile(path))
            continue;
        return TFoundList{name, MatchChecksumList(ReadChecksumListFile(path), ordered)};
    }
    return std::nullopt;
}

namespace {

constexpr std::size_t readStep = 1024 * 1024;

TListMatch ReadAndMatch(const QString &path, const QStringList &ordered,
                        const std::function<void()> &betweenSteps)
{
    TFileStream file = TFileStream::OpenRead(FsPath(path));
    std::vector<char> buffer(std::min<std::size_t>(readStep, std::size_t(file.SizeAtOpen()) + 1));
    TChecksumListParser parser;
    TChecksumListMatcher matcher(ordered);
    std::int64_t total = 0;
    // Never past the size at the open: a list that grows meanwhile changed while it was read.
    while (total <= file.SizeAtOpen()) {
        const std::size_t got = file.Read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        total += std::int64_t(got);
        parser.Feed(QByteArrayView(buffer.data(), qsizetype(got)));
        matcher.Add(parser.TakeEntries());
        if (betweenSteps)
            betweenSteps();
    }
    file.CheckUnchanged(total);
    parser.Finish();
    matcher.Add(parser.TakeEntries());
    return matcher.Result();
}

TFoundChecksumList Found(const QString &folder, const QString &name, const QStringList &ordered,
                         const std::function<void()> &betweenSteps)
{
    TFoundChecksumList list{name, folder.isEmpty() ? name : WithTrailingSeparator(folder) + name,
                            {}, {}};
    list.Refusal = ChecksumListSizeRefusal(FileSizeOf(list.Path), ordered.size(), name);
    if (list.Refusal.isEmpty())
        list.Match = ReadAndMatch(list.Path, ordered, betweenSteps);
    return list;
}

} // namespace

std::vector<TFoundChecksumList> FindChecksumLists(const QStringList &ordered,
                                                  const std::function<void()> &betweenSteps)
{
    std::vector<TFoundChecksumList> lists;
    if (ordered.isEmpty())
        return lists;
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(ordered.constFirst());
    const QStringList candidates = ChecksumListCandidates(base);
    for (const QString &name : candidates) {
        if (IsExistingFile(folder.isEmpty() ? name : WithTrailingSeparator(folder) + name))
            lists.push_back(Found(folder, name, ordered, betweenSteps));
    }
    if (!lists.empty())
        return lists;

    // A list under another name, such as "md5sum x.bin.* > sums.md5" writes.
    QStringList others;
    const QString listedFolder = folder.isEmpty() ? QStringLiteral(".") : folder;
    for (const TFolderEntry &entry : FolderEntries(FsPath(listedFolder))) {
        const QString name = QtPath(entry.Path.filename());
        if (entry.Kind == TEntryKind::RegularFile && IsChecksumListName(name) &&
            HasTextualName(entry.Path.filename()))
            others.append(name);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(others.begin(), others.end(),
              [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    for (const QString &name : std::as_const(others)) {
        // One too large to be this set's list is someone else's.
        TFoundChecksumList list = Found(folder, name, ordered, betweenSteps);
        if (list.Refusal.isEmpty() && list.Match.NamesChunks)
            lists.push_back(std::move(list));
    }
    return lists;
}
