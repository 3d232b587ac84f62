/*
 * Shows what the present split input would produce, and offers common chunk sizes in a menu.
 * BuildSplitPreview connects the input fields to UpdateSplitPreview, which reads them afresh on
 * each change, so no state is kept between updates. The base text comes from SplitPreviewText; a
 * name refusal or an over-long name replaces it, and the size of recovery data is appended to it.
 * Choosing a preset only sets fields, and their signals bring the preview up to date.
 */
#include "mainform.h"

#include "chunkplan.h"
#include "chunksizes.h"
#include "fileservices.h"
#include "pathnames.h"
#include "splitnames.h"
#include "splitrecovery.h"
#include "translatedmessage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <exception>

namespace {
// A name of hundreds of bytes would leave no room for the rest of the warning; the tooltip has
// it whole.
constexpr int shownNameCharacters = 16;
} // namespace

// Needs pnlSplit and cbSizeUnit to exist: the first is the button's parent, and the second
// supplies the unit names in the menu.
QWidget *TMainForm::BuildSizePresets(int width, int height)
{
    auto *presets = new QToolButton(pnlSplit);
    presets->setObjectName(QStringLiteral("btnSizePresets"));
    presets->setText(QStringLiteral("\u2026"));
    presets->setToolTip(tr("Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray"));
    presets->setAccessibleName(tr("Chunk size presets"));
    presets->setPopupMode(QToolButton::InstantPopup);
    // Never narrower than its own text, where a large font makes that wider than the design.
    presets->setMinimumSize(QSize(width, height).expandedTo(presets->sizeHint()));
    auto *menu = new QMenu(presets);
    menu->setObjectName(QStringLiteral("mnuSizePresets"));
    for (const TChunkSizePreset &preset : ChunkSizePresets()) {
        // QMenu sets text after a tab in its shortcut column, so the sizes line up to the right of
        // the captions.
        QAction *action =
            menu->addAction(preset.Caption + QLatin1Char('\t') + preset.SizeText +
                            QLatin1Char(' ') + cbSizeUnit->itemText(preset.UnitIndex));
        // A preset is a choice of size, also when the split was set to a number of chunks.
        connect(action, &QAction::triggered, this, [this, preset] {
            // preset is captured by value, so the action does not depend on the list returned by
            // ChunkSizePresets.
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
    for (QLineEdit *edit : {edSource, edChunkName, edChunkSize, edChunkCount})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::UpdateSplitPreview);
    connect(edRecovery, &QSpinBox::valueChanged, this, &TMainForm::UpdateSplitPreview);
    connect(cbSizeUnit, &QComboBox::currentIndexChanged, this, &TMainForm::UpdateSplitPreview);
    connect(rbBySize, &QRadioButton::toggled, this, &TMainForm::UpdateSplitPreview);
    // The signals fire on changes only; this call fills the label for the values already there.
    UpdateSplitPreview();
}

void TMainForm::UpdateSplitPreview()
{
    TSplitPreviewInput input;
    const QString source = TrimmedInput(edSource->text());
    input.SourceChosen = !source.isEmpty();
    // -1 marks a size that is not known, for no source or one that is not an existing file; an
    // empty file gives 0 and still counts as known.
    input.SourceSize = input.SourceChosen && IsExistingFile(source) ? FileSizeOf(source) : -1;
    input.BySize = rbBySize->isChecked();
    input.SizeText = TrimmedInput(edChunkSize->text());
    input.UnitIndex = cbSizeUnit->currentIndex();
    input.CountText = TrimmedInput(edChunkCount->text());
    QString text = SplitPreviewText(input);
    QString shown = text;
    qint64 chunkSize = 0;
    if (input.SourceSize >= 0) {
        try {
            chunkSize = PreviewChunkSize(input);
        } catch (const std::exception &) {
            // The preview text says why.
        }
    }
    // Stays 0 without a source size or when the input is refused, and then the name and recovery
    // checks below are skipped.
    if (chunkSize > 0) {
        QString chunkName = TrimmedInput(edChunkName->text());
        // With an empty name field, the source's own file name is checked.
        if (chunkName.isEmpty())
            chunkName = FileNamePart(source);
        const QString refusal = ChunkNameRefusal(chunkName);
        if (!refusal.isEmpty()) {
            text = shown = refusal;
        } else if (const std::optional<TChunkNameTooLong> tooLong = FindChunkNameTooLong(
                       chunkName, input.SourceSize, chunkSize, edRecovery->value())) {
            text = ChunkNameTooLongMessage(*tooLong);
            TChunkNameTooLong elided = *tooLong;
            elided.LongestName =
                fontMetrics().elidedText(elided.LongestName, Qt::ElideMiddle,
                                         shownNameCharacters * fontMetrics().averageCharWidth());
            shown = ChunkNameTooLongMessage(elided);
        } else if (edRecovery->value() > 0) {
            try {
                const QString recovery = FormatSize(
                    RecoveryDataSize(input.SourceSize, chunkSize, edRecovery->value()));
                // The full stop moves to the end: "A." with "5 MB" becomes "A + 5 MB recovery
                // data."
                if (text.endsWith(u'.'))
                    text.chop(1);
                text = shown = tr("%1 + %2 recovery data.").arg(text, recovery);
            } catch (const std::exception &error) {
                // Said now, not only when Split is pressed.
                text = shown = ErrorText(error);
            }
        }
    }
    lblSplitPreview->setText(shown);
    lblSplitPreview->setToolTip(text);
}
