#pragma once

#include "jobobserver.h"
#include "resumequestion.h"

#include <QString>
#include <QStringList>

class TCopier;

struct TCombineRequest
{
    QStringList Parts; // as the user listed them, in any order
    QString Output;    // with ToStandardOutput, the name messages give it
    bool ToStandardOutput = false;
    // Into standard output, a pipe or a device, with checksums beside the parts: every part is
    // checked before the first byte goes out. Without, a mismatch is found only after the bytes
    // before it went out.
    bool VerifyFirst = true;
    // What to do with the "<output>.partial" a stopped combine left.
    TResumeChoice Resume = TResumeChoice::Ask;
};

// Checks that the parts are one complete chunk set (and agree with its checksum list, where one
// lies beside them), joins them in chunk-number order into the output and verifies the result.
TJobOutcome RunCombine(const TCombineRequest &request, TCopier &copier, TJobObserver &observer);

// The last sentence of the question about a part of uneven size, which the command line answers
// with its own advice.
QString UnevenPartQuestionEnd();

// The name of standard output in a combine's messages.
QString StandardOutputName();
