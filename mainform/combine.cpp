#include "mainform.h"

#include "combinejob.h"
#include "copier.h"
#include "fileservices.h"
#include "jobview.h"
#include "pathnames.h"

#include <QLineEdit>

void TMainForm::DoCombine()
{
    const TCombineRequest request{FParts, TrimmedInput(edOutFile->text())};
    FLastOutputFolder = FolderOfPath(AbsolutePath(request.Output));
    FKeptOnStop = tr("The bytes written so far are kept as %1.partial.").arg(request.Output);
    TJobView view(*this);
    RunCombine(request, *FCopier, view);
    if (view.RepairAccepted())
        ListRebuiltChunks();
}
