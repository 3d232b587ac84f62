#pragma once

#include "checksumlist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A checksum list found beside a chunk set, read and matched against it.
struct TFoundList
{
    QString Name;
    QString Path;
    TListMatch Match;
    QString Refusal;           // why it was not read (too large for the set); Match is empty then
    bool FromRecovery = false; // the recovery files' description of the set, not a list
};

// The entries of the checksum list at path. Throws on a list that cannot be read.
QList<TChecksumEntry> ReadChecksumListFile(const QString &path);

// The checksum lists of a chunk set, given in joining order, beside its first part: each of
// ChecksumListCandidates that exists; where none does, every other "*.md5" there that names
// chunks of the set; and every list of another tool there (by its name, or by its text where
// the name suggests one) that names chunks of the set or its original file. Each is read in steps
// of at most 1 MiB, and none larger than a list of the set can be is read at all. Throws on a list
// that cannot be read or that changes while it is read.
std::vector<TFoundList> FindChecksumLists(const QStringList &ordered);

// The output name a combine of the parts suggests: the original file's name where a checksum
// list beside them gives it as a plain file name (a set whose chunks were named otherwise joins
// back under its source's name), otherwise DefaultOutputName. A list that cannot be read is
// passed over.
QString SuggestedOutputName(const QStringList &parts);
