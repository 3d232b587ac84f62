#include "mainform.h"

#include "copier.h"
#include "jobview.h"
#include "repairjob.h"
#include "verifyjob.h"

void TMainForm::VerifyClick()
{
    if (FBusy || FJobActive)
        return;
    TJobView view(*this);
    RunVerify(TVerifyRequest{FParts, QString()}, *FCopier, view);
}

void TMainForm::RepairClick()
{
    if (FBusy)
        return;
    TJobView view(*this);
    RunRepair(TRepairRequest{FParts}, *FCopier, view);
    RefreshParts();
}
