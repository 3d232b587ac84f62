#pragma once

#include "jobobserver.h"

#include <QString>
#include <QStringList>

class TCopier;

struct TCombineRequest
{
    QStringList Parts; // as the user listed them, in any order
    QString Output;
};

// Checks that the parts are one complete chunk set (and agree with its checksum list, where one
// lies beside them), joins them in chunk-number order into the output and verifies the result.
TJobOutcome RunCombine(const TCombineRequest &request, TCopier &copier, TJobObserver &observer);

// The last sentence of the question about a part of uneven size, which the command line answers
// with its own advice.
QString UnevenPartQuestionEnd();
