#pragma once

#include "jobobserver.h"

class TMainForm;

// A job's events shown in the window: rows, log, status, progress and busy state, its questions
// and refusals as the window's dialogs.
class TJobView : public TJobObserver
{
public:
    explicit TJobView(TMainForm &form) : FForm(form) {}

    void Refuse(const QString &message) override;
    bool Confirm(TQuestion kind, const QString &question) override;
    void RunStarted() override;
    void Log(const QString &text) override;
    void Status(const QString &text) override;
    void Progress(qint64 done, qint64 total) override;
    void ItemFinished(const TJobItem &item) override;
    void RunFailed(const QString &message) override;
    void RunEnded() override;
    bool StopRequested() override;

private:
    TMainForm &FForm;
};
