#pragma once

#include "jobobserver.h"

// What the command line's exit status tells a script.
enum TExitStatus {
    ExitDone = 0,
    ExitDataError = 1,  // a failed run, an invalid chunk set, chunks that do not match their list
    ExitUsageError = 2, // the command is wrong: arguments, sizes, missing inputs, output in the way
    ExitSystemError = 3, // the system failed: no space, read-only, no permission, an I/O error
    ExitStopped = 130,   // SIGINT or SIGTERM
};

// The status of a job's outcome; a refusal's depends on what was refused.
inline int ExitStatusOf(TJobOutcome outcome, TExitStatus whenRefused)
{
    switch (outcome) {
    case TJobOutcome::Done:
        return ExitDone;
    case TJobOutcome::Stopped:
        return ExitStopped;
    case TJobOutcome::Failed:
        return ExitDataError;
    case TJobOutcome::SystemFailed:
        return ExitSystemError;
    case TJobOutcome::Refused:
        break;
    }
    return whenRefused;
}
