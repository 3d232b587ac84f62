#pragma once

#include "recoveryset.h"
#include "recoveryverify.h"

#include "checksumlist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The recovery set in folder whose files are all chunks of baseName and include every one of
// names; none when there is no such set. Recovery files that cannot be used are passed over.
std::optional<TRecoverySet> FindRecoveryFor(const QString &folder, const QString &baseName,
                                            const QStringList &names);

// The recovery set beside the chunks at paths (chunks of one name in one folder) as a checksum
// list: each chunk's MD5 and length. None where no set protects them.
std::optional<QList<TChecksumEntry>> RecoveryEntriesFor(const QStringList &paths);

// The log line that says what the set can do for the damage a verify found.
QString RecoveryVerdictText(const TVerifyReport &report);
