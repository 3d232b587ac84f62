#include "mainform.h"

#include "dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

void TMainForm::ApplyMode()
{
    const bool split = rbSplit->isChecked();
    FSplitShown = split;
    // Hidden first, so that the panel shown is laid out alone.
    (split ? pnlCombine : pnlSplit)->hide();
    (split ? pnlSplit : pnlCombine)->show();
    // Where the options take only the height they need, the panel shown decides it.
    FClientScroll->updateGeometry();
    if (split) {
        btnRun->setText(tr("Sp&lit"));
        ClearTable();
        ApplyChunkBy();
    } else {
        btnRun->setText(tr("Co&mbine"));
        RefreshParts();
    }
    // The other panel may need more or less height than the window has.
    if (FRunBar)
        FitRunBar();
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
    if (!IsBusy())
        ApplyMode();
}

void TMainForm::ChunkByClick()
{
    ApplyChunkBy();
}

void TMainForm::RunClick()
{
    if (IsBusy())
        return;
    if (rbSplit->isChecked())
        DoSplit();
    else
        DoCombine();
}

void TMainForm::StopClick()
{
    FRunner->RequestStop();
    SetStatus(tr("Stopping..."));
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    if (!FBusy)
        return;
    // Enter must not give up the work of a run.
    canClose = FDialogs->Confirm(
        FKeptOnStop.isEmpty() ? tr("An operation is running. Quit anyway?")
                              : tr("An operation is running. %1 Quit anyway?").arg(FKeptOnStop),
        TDialogs::TDefaultAnswer::No);
    if (canClose)
        FRunner->RequestStop();
}

void TMainForm::FormClose()
{
    QCoreApplication::quit();
}
