#pragma once

#include "jobobserver.h"

#include <QStringList>

class TCopier;

struct TRepairRequest
{
    QStringList Parts; // chunks of one original file, gaps allowed
};

// Rebuilds the missing and damaged chunks of the parts' original file in place from the recovery
// files beside them, and checks the rebuilt chunks against the checksum list where there is
// one. Changes nothing when the damage is more than the recovery data can rebuild.
TJobOutcome RunRepair(const TRepairRequest &request, TCopier &copier, TJobObserver &observer);

// Every chunk that recovery files beside the parts protect, present or not, in number order;
// empty when there are none for these parts. Reads only the recovery files.
QStringList RecoverableChunks(const QStringList &parts);
