#include "mainform.h"

#include "tablelogsplitter.h"

#include <QSettings>
#include <QSpinBox>

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
const QString logHeightKey = QStringLiteral("window/logHeight");
const QString recoveryChunksKey = QStringLiteral("split/recoveryChunks");
} // namespace

void TMainForm::ReadSettings()
{
    const QSettings settings;
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const int logHeight = settings.value(logHeightKey, 0).toInt();
    if (logHeight > 0)
        FTableLogSplitter->SetLogHeight(logHeight);
    edRecovery->setValue(settings.value(recoveryChunksKey, 0).toInt());
}

void TMainForm::WriteSettings()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(logHeightKey, FTableLogSplitter->LogHeight());
    settings.setValue(recoveryChunksKey, edRecovery->value());
}
