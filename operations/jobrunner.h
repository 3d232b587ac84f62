#pragma once

#include "jobobserver.h"

#include <QObject>

#include <functional>
#include <memory>

class TCopier;

// Runs one job at a time on a thread of its own, beside the event loop of the thread that starts
// it. The job's observer calls reach the client's observer on that thread, in their order, with
// log lines, rows and progress in batches; a question waits there for the client's answer while
// the job waits for it. Stop is a flag the job reads between its steps.
class TJobRunner : public QObject
{
    Q_OBJECT

public:
    using TJob = std::function<TJobOutcome(TCopier &copier, TJobObserver &observer)>;
    // Runs on the client's thread after the client has been shown a progress step; the job waits
    // for it to return.
    using TStepHook = std::function<void(qint64 done, qint64 total)>;

    explicit TJobRunner(QObject *parent = nullptr);
    // A job still running is asked to stop, its questions are answered No, and it is waited for.
    ~TJobRunner() override;

    // Starts job with client as its observer; client must live until Finished. False, and
    // nothing started, while another job exists.
    bool Start(TJob job, TJobObserver &client);
    // From Start until Finished.
    bool IsRunning() const;
    void RequestStop();
    // Asked for during the current or the last job.
    bool StopRequested() const;
    // For the next job only.
    void SetStepHook(TStepHook hook);

signals:
    // After the client has received every call of the job.
    void Finished(TJobOutcome outcome);

private:
    class TChannel;
    class TQueuedObserver;

    // Hands the calls the job has queued to the client; ends the job once it has returned.
    void Deliver();

    std::unique_ptr<TCopier> FCopier;
    std::unique_ptr<TChannel> FChannel; // while a job exists
    bool FStopRequested = false;
    TStepHook FNextStepHook;
};
