#include "mainform.h"

#include "combinejob.h"
#include "copier.h"
#include "fileservices.h"
#include "jobview.h"

#include <QLineEdit>

void TMainForm::DoCombine()
{
    TJobView view(*this);
    RunCombine(TCombineRequest{FParts, TrimmedInput(edOutFile->text())}, *FCopier, view);
}
