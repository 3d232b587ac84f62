#include "mainform.h"

#include <QSettings>

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
}

void TMainForm::ReadSettings()
{
    const QByteArray geometry = QSettings().value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void TMainForm::WriteSettings()
{
    QSettings().setValue(geometryKey, saveGeometry());
}
