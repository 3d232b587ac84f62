#include "mainform.h"

#include "copier.h"
#include "jobview.h"
#include "repairjob.h"
#include "verifyjob.h"

#include <QFileInfo>

void TMainForm::VerifyClick()
{
    if (FBusy || FJobActive)
        return;
    FKeptOnStop.clear(); // a verify writes nothing
    TJobView view(*this);
    RunVerify(TVerifyRequest{FParts, QString()}, *FCopier, view);
}

void TMainForm::RepairClick()
{
    if (FBusy)
        return;
    FKeptOnStop = tr("The chunks stay as they were.");
    TJobView view(*this, TJobView::TShownRows::AsShown);
    if (RunRepair(TRepairRequest{FParts}, *FCopier, view) == TJobOutcome::Done)
        ListRebuiltChunks();
}

void TMainForm::ListRebuiltChunks()
{
    QStringList rebuilt;
    for (const QString &chunk : RecoverableChunks(FParts))
        if (QFileInfo(chunk).isFile())
            rebuilt.append(chunk);
    if (AppendParts(rebuilt) > 0)
        ShowPartCount();
}
