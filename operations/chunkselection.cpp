/*
 * Sorts a selection of chunk paths into a map by chunk number, stopping at the first path that
 * does not fit. An empty paths list also gives an empty map, but leaves message as it was, so the
 * caller must not take an empty result alone as a refusal.
 */
#include "chunkselection.h"

#include "chunknames.h"
#include "chunkplan.h"
#include "pathnames.h"

#include <QCoreApplication>

QMap<qint64, QString> ChunksByNumber(const QStringList &paths, QString &message)
{
    QMap<qint64, QString> chunks;
    QString firstBase;
    for (const QString &path : paths) {
        QString base;
        qint64 number = 0;
        if (!ParseChunkName(FileNamePart(path), base, number)) {
            message = QCoreApplication::translate(
                          "ChunkSet", "'%1' is not a chunk file (no numeric extension).")
                          .arg(FileNamePart(path));
            return {};
        }
        // The first path sets the base name; the others are compared without regard to case.
        if (firstBase.isEmpty())
            firstBase = base;
        else if (base.compare(firstBase, Qt::CaseInsensitive) != 0) {
            message = QCoreApplication::translate(
                          "ChunkSet", "The files are chunks of more than one original file ('%1' "
                                      "and '%2').")
                          .arg(firstBase, base);
            return {};
        }
        // Without this test, insert would replace the earlier path.
        if (chunks.contains(number)) {
            message = QCoreApplication::translate("ChunkSet", "Chunk %1 is given twice.")
                          .arg(ChunkExtension(number));
            return {};
        }
        chunks.insert(number, path);
    }
    return chunks;
}
