#pragma once

#include "jobobserver.h"

class TMainForm;

// A job's events shown in the window, on the window's thread: rows, log, status, progress and
// busy state, its questions as the window's dialogs. A refusal or failure is kept for the one
// error box the window shows once the job has ended.
class TJobView : public TJobObserver
{
public:
    // What the table of a combine's parts shows when a run starts.
    enum class TShownRows {
        Afresh,  // the parts list as it is
        AsShown, // the verdicts of the last run too, for a repair to complete
    };

    // One view per job, alive while it exists.
    explicit TJobView(TMainForm &form, TShownRows shown = TShownRows::Afresh);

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
    // What the error box at the end of the job says; empty for none.
    const QString &EndingError() const { return FEndingError; }

private:
    void KeepError(const QString &message);

    TMainForm &FForm;
    TShownRows FShownRows;
    bool FRepairAccepted = false;
    // The repair question named the fault and was declined: no box repeats it.
    bool FRepairDeclined = false;
    QString FEndingError;
};
