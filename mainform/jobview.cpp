#include "jobview.h"

#include "dialogs.h"
#include "mainform.h"

#include <QProgressBar>

TJobView::TJobView(TMainForm &form, TShownRows shown) : FForm(form), FShownRows(shown)
{
    FForm.FJobActive = true;
}

TJobView::~TJobView()
{
    FForm.FJobActive = false;
}

void TJobView::Refuse(const QString &message)
{
    FForm.FlushFeedback();
    FForm.FDialogs->Error(message);
}

bool TJobView::Confirm(TQuestion kind, const QString &question)
{
    FForm.FlushFeedback();
    // Enter must not replace a file or chunks, join a part that may be cut short, or fill a disk.
    const bool risky = kind == TQuestion::Overwrite || kind == TQuestion::UnevenPart ||
                       kind == TQuestion::LowSpace || kind == TQuestion::ReplaceChunks;
    const bool yes = FForm.FDialogs->Confirm(question, risky ? TDialogs::TDefaultAnswer::No
                                                             : TDialogs::TDefaultAnswer::Yes);
    FRepairAccepted = FRepairAccepted || (kind == TQuestion::Repair && yes);
    return yes;
}

void TJobView::RunStarted()
{
    FForm.StartResultRows(FShownRows);
    FForm.FStopRequested = false;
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
    FForm.PumpEvents();
}

void TJobView::ItemFinished(const TJobItem &item)
{
    FForm.QueueRow(item);
}

void TJobView::RunFailed(const QString &message)
{
    FForm.FlushFeedback();
    FForm.FDialogs->Error(message);
}

void TJobView::RunEnded()
{
    FForm.FlushFeedback();
    FForm.SetBusy(false);
}

bool TJobView::StopRequested()
{
    return FForm.FStopRequested;
}
