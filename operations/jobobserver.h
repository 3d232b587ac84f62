#pragma once

#include "jobitem.h"

#include <QString>
#include <QtGlobal>

#include <exception>

// How a job ended.
enum class TJobOutcome {
    Refused, // the inputs were refused before anything was written
    Done,
    Stopped,
    Failed,       // the data is wrong: an invalid set, a mismatch, a part missing or unreadable
    SystemFailed, // the system could not write: no space, read-only, no permission, an I/O error
};

// What a job may ask before it starts.
enum class TQuestion {
    ManyChunks,      // more than 999 chunks
    Overwrite,       // the output exists
    Repair,          // chunks are missing or damaged and recovery data can rebuild them
    UnevenPart,      // a part but the last differs in size from the first: it may be cut short
    LowSpace,        // what the run writes looks larger than the free space of its file system
    ReplaceChunks,   // chunks of the name a split writes are in its folder
    ReplaceRecovery, // recovery files protect the chunks to protect already
    Resume,          // a stopped run left its bytes: go on from them (No starts again)
};

// What a job tells its client, and what it asks. A job checks its inputs first, then runs: it is
// one run, or, for a combine that repairs first, a repair run followed by a combine run (or a
// failed combine run, the repair offer, a repair run and a new combine run). Every run is one
// RunStarted, its log, status, rows and progress, at most one RunFailed, and one RunEnded, on
// every path. Questions and refusals (Confirm, Refuse) come only outside runs: in the checks, and
// the repair offer between the runs of a combine. Progress comes after every buffer step; a job
// reports Progress(total, total) of its own only for a run that is done. StopRequested is asked
// between chunks or parts.
class TJobObserver
{
public:
    virtual ~TJobObserver() = default;

    // Nothing was changed; message is for the user.
    virtual void Refuse(const QString &message) = 0;
    // Only true goes on.
    virtual bool Confirm(TQuestion kind, const QString &question) = 0;

    virtual void RunStarted() = 0;
    virtual void Log(const QString &text) = 0;
    virtual void Status(const QString &text) = 0;
    virtual void Progress(qint64 done, qint64 total) = 0;
    virtual void ItemFinished(const TJobItem &item) = 0;
    // After the "ERROR: " line and the status "Error.".
    virtual void RunFailed(const QString &message) = 0;
    virtual void RunEnded() = 0;

    virtual bool StopRequested() = 0;
    // The window names verdicts (OK, FAILED, ...) in the user's language; the command line keeps
    // the English words, which scripts read.
    virtual bool TranslatesVerdicts() const { return false; }
};

// Asked once more after the last chunk or part: a stop asked for during it ends the run as
// stopped all the same.
bool StopRequestedDuringTheLast(TJobObserver &observer);

// A run that failed with message: its "ERROR: " log line, the status "Error." and RunFailed.
// A detail (what is left of the run) follows as a log line of its own and in the message.
void ReportFailure(TJobObserver &observer, const QString &message, const QString &detail = {});

// How a run that met this error ends: SystemFailed for what the system refused to write,
// Failed for the rest.
TJobOutcome FailureOutcome(const std::exception &error);
