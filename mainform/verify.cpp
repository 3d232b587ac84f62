#include "mainform.h"

#include "copier.h"
#include "jobview.h"
#include "verifyjob.h"

void TMainForm::VerifyClick()
{
    if (FBusy || FJobActive)
        return;
    TJobView view(*this);
    RunVerify(TVerifyRequest{FParts, QString()}, *FCopier, view);
}
