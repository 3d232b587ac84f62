#include "mainform.h"

#include "chunksizes.h"
#include "fileservices.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

QWidget *TMainForm::BuildSizePresets(int width, int height)
{
    auto *presets = new QToolButton(pnlSplit);
    presets->setObjectName(QStringLiteral("btnSizePresets"));
    presets->setText(QStringLiteral("\u2026"));
    presets->setToolTip(QStringLiteral("Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray"));
    presets->setAccessibleName(QStringLiteral("Chunk size presets"));
    presets->setPopupMode(QToolButton::InstantPopup);
    presets->setMinimumSize(width, height);
    auto *menu = new QMenu(presets);
    menu->setObjectName(QStringLiteral("mnuSizePresets"));
    for (const TChunkSizePreset &preset : ChunkSizePresets()) {
        QAction *action =
            menu->addAction(preset.Caption + QLatin1Char('\t') + preset.SizeText +
                            QLatin1Char(' ') + cbSizeUnit->itemText(preset.UnitIndex));
        // A preset is a choice of size, also when the split was set to a number of chunks.
        connect(action, &QAction::triggered, this, [this, preset] {
            rbBySize->setChecked(true);
            edChunkSize->setText(preset.SizeText);
            cbSizeUnit->setCurrentIndex(preset.UnitIndex);
        });
    }
    presets->setMenu(menu);
    return presets;
}

void TMainForm::BuildSplitPreview()
{
    for (QLineEdit *edit : {edSource, edChunkSize, edChunkCount})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::UpdateSplitPreview);
    connect(cbSizeUnit, &QComboBox::currentIndexChanged, this, &TMainForm::UpdateSplitPreview);
    connect(rbBySize, &QRadioButton::toggled, this, &TMainForm::UpdateSplitPreview);
    UpdateSplitPreview();
}

void TMainForm::UpdateSplitPreview()
{
    TSplitPreviewInput input;
    const QString source = TrimmedInput(edSource->text());
    input.SourceChosen = !source.isEmpty();
    input.SourceSize = input.SourceChosen && IsExistingFile(source) ? FileSizeOf(source) : -1;
    input.BySize = rbBySize->isChecked();
    input.SizeText = TrimmedInput(edChunkSize->text());
    input.UnitIndex = cbSizeUnit->currentIndex();
    input.CountText = TrimmedInput(edChunkCount->text());
    const QString text = SplitPreviewText(input);
    lblSplitPreview->setText(text);
    lblSplitPreview->setToolTip(text);
}
