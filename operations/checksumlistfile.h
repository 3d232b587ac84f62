#pragma once

#include "checksumlist.h"

#include <QString>
#include <QStringList>

#include <optional>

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
