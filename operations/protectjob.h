#pragma once

#include "jobobserver.h"

#include <QString>
#include <QStringList>

class TCopier;

struct TProtectRequest
{
    QStringList Parts; // the chunks of one original file, a complete set; empty: those List names
    QString List;      // the checksum list to check them against; empty: the one beside them
    int RecoveryChunks = 0; // how many chunks, lost or damaged in any mix, the files can rebuild
};

// Writes recovery files for a chunk set that already exists, as a split with recovery data
// writes them: "<chunk name>-recovery.par2" and its volumes beside the chunks. Where a checksum
// list lies beside them (or is given), the chunks are first verified against it and a mismatch
// ends the job; without one the chunks' own MD5s describe them. Recovery files that already
// protect the chunks are replaced only when the observer agrees (TQuestion::ReplaceRecovery).
TJobOutcome RunProtect(const TProtectRequest &request, TCopier &copier, TJobObserver &observer);

// The last sentence of the question whether to replace recovery files, which the command line
// answers with its own advice.
QString ReplaceRecoveryQuestionEnd();
