#include "jobview.h"

#include "dialogs.h"
#include "mainform.h"
#include "resumequestion.h"

#include <QProgressBar>

TJobView::TJobView(TMainForm &form, TShownRows shown) : FForm(form), FShownRows(shown) {}

void TJobView::Refuse(const QString &message)
{
    KeepError(message);
}

bool TJobView::Confirm(TQuestion kind, const QString &question)
{
    FForm.FlushFeedback();
    if (kind == TQuestion::Resume)
        return FForm.FDialogs->ConfirmOr(question, StartAgainAnswer());
    // The repair offer names the fault it would mend: a box about that fault would say it twice.
    if (kind == TQuestion::Repair)
        FEndingError.clear();
    // Enter must not replace a file, chunks or recovery files, join a part that may be cut short,
    // or fill a disk.
    const bool risky = kind == TQuestion::Overwrite || kind == TQuestion::UnevenPart ||
                       kind == TQuestion::LowSpace || kind == TQuestion::ReplaceChunks ||
                       kind == TQuestion::ReplaceRecovery;
    const bool yes = FForm.FDialogs->Confirm(question, risky ? TDialogs::TDefaultAnswer::No
                                                             : TDialogs::TDefaultAnswer::Yes);
    if (kind == TQuestion::Repair)
        (yes ? FRepairAccepted : FRepairDeclined) = true;
    return yes;
}

void TJobView::RunStarted()
{
    FForm.StartResultRows(FShownRows);
    FForm.SetBusy(true);
    FForm.pbProgress->setValue(0);
}

void TJobView::Log(const QString &text)
{
    FForm.QueueLog(text);
}

void TJobView::Status(const QString &text)
{
    FForm.FlushFeedback();
    FForm.SetStatus(text);
}

void TJobView::Progress(qint64 done, qint64 total)
{
    FForm.ShowProgress(done, total);
}

void TJobView::ItemFinished(const TJobItem &item)
{
    FForm.QueueRow(item);
}

void TJobView::RunFailed(const QString &message)
{
    KeepError(message);
}

void TJobView::RunEnded()
{
    FForm.FlushFeedback();
    FForm.SetBusy(false);
}

bool TJobView::StopRequested()
{
    return FForm.StopRequested();
}

void TJobView::KeepError(const QString &message)
{
    FForm.FlushFeedback();
    if (!FRepairDeclined)
        FEndingError = message;
}
