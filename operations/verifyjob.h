#pragma once

#include "jobobserver.h"

#include <QString>
#include <QStringList>

class TCopier;

struct TVerifyRequest
{
    QStringList Parts; // chunks of one original file, gaps allowed
    QString List;      // the checksum list to check against; empty: the one beside the parts
};

// Checks every chunk that a checksum list names and that is present (selected, or beside the
// list) against the list, without writing anything; where no list lies beside the chunks, against
// the MD5s that recovery files beside them hold: one log line per chunk ("<name>: OK",
// "FAILED", "MISSING" or "NOT LISTED") and a summary. Done only when every listed chunk is there
// and matches.
TJobOutcome RunVerify(const TVerifyRequest &request, TCopier &copier, TJobObserver &observer);
