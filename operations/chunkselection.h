#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Chunk files of one original file by number, gaps allowed (a selection to verify or repair);
// empty with message set when the paths are not that.
QMap<qint64, QString> ChunksByNumber(const QStringList &paths, QString &message);
