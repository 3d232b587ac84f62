#include "mainform.h"

#include "dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void TMainForm::ApplyMode()
{
    const bool split = rbSplit->isChecked();
    FSplitShown = split;
    pnlSplit->setVisible(split);
    pnlCombine->setVisible(!split);
    if (split) {
        btnRun->setText(QStringLiteral("Sp&lit"));
        ClearTable();
        ApplyChunkBy();
    } else {
        btnRun->setText(QStringLiteral("Co&mbine"));
        RefreshParts();
    }
}

void TMainForm::ApplyChunkBy()
{
    const bool bySize = rbBySize->isChecked();
    edChunkSize->setEnabled(bySize);
    cbSizeUnit->setEnabled(bySize);
    edChunkCount->setEnabled(!bySize);
}

void TMainForm::ModeClick()
{
    if (!FBusy)
        ApplyMode();
}

void TMainForm::ChunkByClick()
{
    ApplyChunkBy();
}

void TMainForm::RunClick()
{
    if (FBusy || FJobActive)
        return;
    if (rbSplit->isChecked())
        DoSplit();
    else
        DoCombine();
    // A function chosen while the run was busy is shown now, so the button says what it runs.
    if (FSplitShown != rbSplit->isChecked())
        ApplyMode();
}

void TMainForm::StopClick()
{
    FStopRequested = true;
    SetStatus(QStringLiteral("Stopping..."));
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    if (!FBusy)
        return;
    canClose = FDialogs->Confirm(QStringLiteral("An operation is running. Quit anyway?"));
    if (canClose)
        FStopRequested = true;
}

void TMainForm::FormClose()
{
    QCoreApplication::quit();
}
