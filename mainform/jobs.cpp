#include "mainform.h"

#include <QProgressBar>
#include <QRadioButton>

void TMainForm::StartJob(TJobRunner::TJob job, TJobView::TShownRows shown, TAfterJob after)
{
    if (IsBusy())
        return;
    FJobView = std::make_unique<TJobView>(*this, shown);
    FAfterJob = std::move(after);
    FRunner->Start(std::move(job), *FJobView);
}

void TMainForm::EndJob(TJobOutcome outcome)
{
    FlushFeedback();
    const std::unique_ptr<TJobView> view = std::move(FJobView);
    const TAfterJob after = std::exchange(FAfterJob, {});
    // A job that met an error nobody expected may not have ended its run.
    if (FBusy)
        SetBusy(false);
    // A full bar means done.
    if (outcome != TJobOutcome::Done && outcome != TJobOutcome::Refused &&
        pbProgress->value() == pbProgress->maximum())
        pbProgress->setValue(pbProgress->maximum() - 1);
    if (after)
        after(outcome, *view);
    // A function chosen during the job is shown now, so that the button says what it runs.
    if (FSplitShown != rbSplit->isChecked())
        ApplyMode();
    if (!view->EndingError().isEmpty())
        FDialogs->Error(view->EndingError());
    emit JobEnded();
}

QString TMainForm::OpenRefusal() const
{
    return IsBusy() ? tr("Files cannot be opened while a split or combine runs.") : QString();
}
