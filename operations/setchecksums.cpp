#include "setchecksums.h"

#include "chunknames.h"
#include "fileservices.h"
#include "par2packets.h"
#include "pathnames.h"
#include "recoverylookup.h"

#include <QCoreApplication>

namespace {

// The recovery files' description of the chunks as a list: each chunk's length and MD5.
std::optional<TFoundList> RecoveryDescription(const QStringList &ordered)
{
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(AbsolutePath(ordered.constFirst()));
    QStringList names;
    for (const QString &path : ordered)
        names << FileNamePart(path);
    std::optional<TRecoverySet> set;
    try {
        set = FindRecoveryFor(folder, base, names);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (!set)
        return std::nullopt;
    QList<TChecksumEntry> entries;
    for (const TProtectedFile &file : set->Files)
        entries.append({QString::fromStdString(par2::HexOf(file.Md5)),
                        QString::fromStdString(file.Name), TDigestKind::Md5, qint64(file.Length)});
    TChecksumListMatcher matcher(ordered);
    matcher.Add(entries);
    TFoundList list;
    list.Name = QCoreApplication::translate("SetChecksums", "the recovery files");
    list.Match = matcher.Result();
    list.FromRecovery = true;
    return list;
}

} // namespace

std::vector<TFoundList> FindSetChecksums(const QStringList &ordered)
{
    std::vector<TFoundList> found = FindChecksumLists(ordered);
    if (ordered.isEmpty())
        return found;
    if (std::optional<TFoundList> recovery = RecoveryDescription(ordered))
        found.push_back(std::move(*recovery));
    return found;
}
