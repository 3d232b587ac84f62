#include "mainform.h"

#include "tablelogsplitter.h"

#include <QSettings>

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
const QString logHeightKey = QStringLiteral("window/logHeight");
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
}

void TMainForm::WriteSettings()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(logHeightKey, FTableLogSplitter->LogHeight());
}
