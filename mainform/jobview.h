#pragma once

#include "jobobserver.h"

class TMainForm;

// A job's events shown in the window: rows, log, status, progress and busy state, its questions
// and refusals as the window's dialogs.
class TJobView : public TJobObserver
{
public:
    // What the table of a combine's parts shows when a run starts.
    enum class TShownRows {
        Afresh,   // the parts list as it is
        AsShown,  // the verdicts of the last run too, for a repair to complete
    };

    // One view per job, alive while it runs.
    explicit TJobView(TMainForm &form, TShownRows shown = TShownRows::Afresh);
    ~TJobView() override;

    bool TranslatesVerdicts() const override { return true; }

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

    // The user agreed to have missing or damaged chunks rebuilt.
    bool RepairAccepted() const { return FRepairAccepted; }

private:
    TMainForm &FForm;
    TShownRows FShownRows;
    bool FRepairAccepted = false;
};
