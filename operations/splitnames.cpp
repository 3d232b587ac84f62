#include "splitnames.h"

#include "chunkplan.h"
#include "splitrecovery.h"

#include <QStringList>

#include <exception>

QString ChunkNameRefusal(const QString &chunkName, const TPathRules &rules)
{
    if (chunkName.isEmpty())
        return QStringLiteral("Enter a chunk name.");
    if (chunkName == u"." || chunkName == u"..")
        return QStringLiteral("The chunk name '%1' must be a file name: '.' and '..' name folders.")
            .arg(chunkName);
    if (rules.FileNamePart(chunkName) != chunkName)
        return QStringLiteral("The chunk name '%1' must be a file name without a folder: it may "
                              "not contain %2.")
            .arg(chunkName,
                 rules.IsWindows() ? QStringLiteral("'\\', '/' or ':'") : QStringLiteral("'/'"));
    return QString();
}

std::optional<TChunkNameTooLong> FindChunkNameTooLong(const QString &chunkName, qint64 sourceSize,
                                                      qint64 chunkSize, int recoveryChunks,
                                                      const TPathRules &rules)
{
    const qint64 count = PlannedChunkCount(sourceSize, chunkSize);
    QStringList names{ChunkFileName(chunkName, count)};
    if (recoveryChunks > 0) {
        try {
            names += RecoveryFileNames(chunkName, sourceSize, chunkSize, recoveryChunks);
        } catch (const std::exception &) {
            // No recovery files: the split refuses them with its own reason.
        }
    }
    TChunkNameTooLong longest;
    for (const QString &name : std::as_const(names)) {
        const qsizetype length = rules.NameLength(name);
        if (length > longest.Length) {
            longest.LongestName = name;
            longest.Length = length;
        }
    }
    if (longest.Length <= TPathRules::MaxNameLength)
        return std::nullopt;
    return longest;
}

QString ChunkNameTooLongMessage(const TChunkNameTooLong &tooLong, const TPathRules &rules)
{
    const QString unit = rules.IsWindows() ? QStringLiteral("characters") : QStringLiteral("bytes");
    return QStringLiteral("Choose a shorter chunk name: '%1' would be %2 %3, and file names may be "
                          "at most %4 %3.")
        .arg(tooLong.LongestName, QString::number(tooLong.Length), unit,
             QString::number(TPathRules::MaxNameLength));
}
