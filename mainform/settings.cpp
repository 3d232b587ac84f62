/*
 * Keeps the form's window layout and split options between runs in the application's default
 * QSettings store. ReadSettings and WriteSettings share one set of keys and mirror each other
 * field by field, so a field added to one needs its counterpart in the other. Reading treats an
 * absent or unusable value as a reason to leave the widget alone or to fall back to a plain
 * default.
 */
#include "mainform.h"

#include "tablelogsplitter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

namespace {
// Both functions go through these constants; a changed string leaves values stored earlier unread.
const QString geometryKey = QStringLiteral("window/geometry");
const QString logHeightKey = QStringLiteral("window/logHeight");
const QString recoveryChunksKey = QStringLiteral("split/recoveryChunks");
const QString chunkSizeKey = QStringLiteral("split/chunkSize");
const QString sizeUnitKey = QStringLiteral("split/sizeUnit");
const QString byCountKey = QStringLiteral("split/byCount");
const QString chunkCountKey = QStringLiteral("split/chunkCount");
const QString outputFolderKey = QStringLiteral("split/outputFolder");
const QString combineModeKey = QStringLiteral("window/combine");
} // namespace

void TMainForm::ReadSettings()
{
    const QSettings settings;
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const int logHeight = settings.value(logHeightKey, 0).toInt();
    // 0 stands for no stored height, so the height given to the splitter's constructor stays in
    // force.
    if (logHeight > 0)
        FTableLogSplitter->SetLogHeight(logHeight);
    edRecovery->setValue(settings.value(recoveryChunksKey, 0).toInt());
    // The options of the last run; a first start keeps the layout's own.
    if (settings.contains(chunkSizeKey))
        edChunkSize->setText(settings.value(chunkSizeKey).toString());
    // An absent key reads as -1 and fails the range test, as does an index past the end: with
    // three units, 0 to 2 are taken and 3 is ignored.
    if (const int unit = settings.value(sizeUnitKey, -1).toInt();
        unit >= 0 && unit < cbSizeUnit->count())
        cbSizeUnit->setCurrentIndex(unit);
    if (settings.contains(chunkCountKey))
        edChunkCount->setText(settings.value(chunkCountKey).toString());
    (settings.value(byCountKey, false).toBool() ? rbByCount : rbBySize)->setChecked(true);
    edOutDir->setText(settings.value(outputFolderKey).toString());
    (settings.value(combineModeKey, false).toBool() ? rbCombine : rbSplit)->setChecked(true);
}

void TMainForm::WriteSettings()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(logHeightKey, FTableLogSplitter->LogHeight());
    settings.setValue(recoveryChunksKey, edRecovery->value());
    settings.setValue(chunkSizeKey, edChunkSize->text());
    settings.setValue(sizeUnitKey, cbSizeUnit->currentIndex());
    settings.setValue(byCountKey, rbByCount->isChecked());
    settings.setValue(chunkCountKey, edChunkCount->text());
    // A folder the user chose, not the one a source brought with it.
    settings.setValue(outputFolderKey,
                      edOutDir->text() == FOutDirFromSource ? QString() : edOutDir->text());
    settings.setValue(combineModeKey, rbCombine->isChecked());
}
