#include "mainform.h"

#include "repairjob.h"
#include "verifyjob.h"

#include <QFileInfo>

void TMainForm::VerifyClick()
{
    if (IsBusy())
        return;
    FKeptOnStop.clear(); // a verify writes nothing
    StartJob(
        [request = TVerifyRequest{FParts, QString()}](TCopier &copier, TJobObserver &observer) {
            return RunVerify(request, copier, observer);
        },
        TJobView::TShownRows::Afresh);
}

void TMainForm::RepairClick()
{
    if (IsBusy())
        return;
    FKeptOnStop = tr("The chunks stay as they were.");
    StartJob(
        [request = TRepairRequest{FParts}](TCopier &copier, TJobObserver &observer) {
            return RunRepair(request, copier, observer);
        },
        TJobView::TShownRows::AsShown,
        [this](TJobOutcome outcome, const TJobView &) {
            if (outcome == TJobOutcome::Done)
                ListRebuiltChunks();
        });
}

// Asks for the recoverable chunks again and keeps those that now exist as files; the count is
// refreshed only when AppendParts reports more than zero.
void TMainForm::ListRebuiltChunks()
{
    QStringList rebuilt;
    for (const QString &chunk : RecoverableChunks(FParts))
        if (QFileInfo(chunk).isFile())
            rebuilt.append(chunk);
    if (AppendParts(rebuilt) > 0)
        ShowPartCount();
}
