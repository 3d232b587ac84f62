#include "mainform.h"

#include "chunkplan.h"
#include "chunksizes.h"
#include "fileservices.h"
#include "splitjob.h"
#include "translatedmessage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

void TMainForm::DoSplit()
{
    TSplitRequest request;
    request.Source = TrimmedInput(edSource->text());
    request.OutDir = TrimmedInput(edOutDir->text());
    const QString chunkName = TrimmedInput(edChunkName->text());
    if (!chunkName.isEmpty())
        request.ChunkName = chunkName;
    try {
        if (rbBySize->isChecked())
            request.ChunkSize =
                ChunkSizeFromText(TrimmedInput(edChunkSize->text()), cbSizeUnit->currentIndex());
        else
            request.ChunkCount = ChunkCountFromText(TrimmedInput(edChunkCount->text()));
    } catch (const EInvalidChunkInput &error) {
        request.ChunkRefusal = ErrorText(error);
    }
    request.RecoveryChunks = edRecovery->value();
    FLastOutputFolder = AbsolutePath(SplitOutputFolder(request));
    FKeptOnStop = tr("The chunks written so far are kept.");
    StartJob([request](TCopier &copier,
                       TJobObserver &observer) { return RunSplit(request, copier, observer); },
             TJobView::TShownRows::Afresh);
}
