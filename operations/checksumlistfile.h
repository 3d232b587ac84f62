#pragma once

#include "checksumlist.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A checksum list found beside a chunk set, read and matched against it.
struct TFoundList
{
    QString Name;
    TListMatch Match;
};

// The entries of the checksum list at path. Throws on a list that cannot be read.
QList<TChecksumEntry> ReadChecksumListFile(const QString &path);

// The first list found beside the first of the parts, given in joining order; none when there
// is none. Throws on a list that cannot be read.
std::optional<TFoundList> FindChecksumList(const QStringList &ordered);

// A checksum list found by FindChecksumLists.
struct TFoundChecksumList
{
    QString Name;
    QString Path;
    TListMatch Match;
    QString Refusal; // why it was not read (too large); Match is empty then
};

// The checksum lists of a chunk set, given in joining order, beside its first part: each of
// ChecksumListCandidates that exists; where none does, every other "*.md5" there that names
// chunks of the set. Each is read in steps of at most 1 MiB, with betweenSteps called after
// every step, and none beyond what a list of the set can need. Throws on a list that cannot be
// read or that changes while it is read.
std::vector<TFoundChecksumList> FindChecksumLists(const QStringList &ordered,
                                                  const std::function<void()> &betweenSteps);
