#include "mainform.h"

#include "jobrefusals.h"
#include "protectjob.h"

#include <QSpinBox>

#include <algorithm>

void TMainForm::AddRecoveryClick()
{
    if (IsBusy())
        return;
    // Nothing to ask about without parts.
    if (FParts.isEmpty()) {
        FDialogs->Error(NoPartsRefusal());
        return;
    }
    const int count = FDialogs->RecoveryCount(std::max(edRecovery->value(), 1));
    if (count < 1)
        return;
    FKeptOnStop = tr("The chunks stay as they were.");
    StartJob([request = TProtectRequest{FParts, QString(), count}](
                 TCopier &copier,
                 TJobObserver &observer) { return RunProtect(request, copier, observer); },
             TJobView::TShownRows::Afresh);
}
