#include "mainform.h"

#include "combinejob.h"
#include "fileservices.h"
#include "pathnames.h"

#include <QLineEdit>

void TMainForm::DoCombine()
{
    const TCombineRequest request{FParts, TrimmedInput(edOutFile->text())};
    FLastOutputFolder = FolderOfPath(AbsolutePath(request.Output));
    FKeptOnStop = tr("The bytes written so far are kept as %1.partial.").arg(request.Output);
    StartJob([request](TCopier &copier,
                       TJobObserver &observer) { return RunCombine(request, copier, observer); },
             TJobView::TShownRows::Afresh,
             [this](TJobOutcome, const TJobView &view) {
                 if (view.RepairAccepted())
                     ListRebuiltChunks();
             });
}
