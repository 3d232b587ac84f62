#include "mainform.h"

#include <QSettings>
#include <QSplitter>

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
const QString splitterKey = QStringLiteral("window/tableAndLog");
} // namespace

void TMainForm::ReadSettings()
{
    const QSettings settings;
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray split = settings.value(splitterKey).toByteArray();
    if (!split.isEmpty())
        FTableLogSplitter->restoreState(split);
}

void TMainForm::WriteSettings()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(splitterKey, FTableLogSplitter->saveState());
}
