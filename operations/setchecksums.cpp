#include "setchecksums.h"

#include "fileservices.h"
#include "recoverylookup.h"

#include <QCoreApplication>

namespace {

// The recovery files' description of the chunks as a list: each chunk's length and MD5.
std::optional<TFoundList> RecoveryDescription(const QStringList &ordered)
{
    std::optional<QList<TChecksumEntry>> entries;
    try {
        entries = RecoveryEntriesFor(ordered);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (!entries)
        return std::nullopt;
    TChecksumListMatcher matcher(ordered);
    matcher.Add(*entries);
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
