#pragma once

#include "checksumlistfile.h"

#include <QStringList>

#include <vector>

// Everything beside a chunk set, given in joining order (gaps allowed), that says what its parts
// and its original file should be: the checksum lists of FindChecksumLists, then the recovery
// files' description of the chunks (length and MD5 of each) where recovery files protect them.
// Combine, verify and repair all take the set's checksums from here.
std::vector<TFoundList> FindSetChecksums(const QStringList &ordered);
