#include "splitnames.h"

#include "chunkplan.h"
#include "splitrecovery.h"

#include <QCoreApplication>
#include <QStringList>

#include <exception>

QString ChunkNameRefusal(const QString &chunkName, const TPathRules &rules)
{
    if (chunkName.isEmpty())
        return QCoreApplication::translate("Split", "Enter a chunk name.");
    if (chunkName == u"." || chunkName == u"..")
        return QCoreApplication::translate(
                   "Split", "The chunk name '%1' must be a file name: '.' and '..' name folders.")
            .arg(chunkName);
    // A name that is its own file name part holds no separator; the rules decide what separates,
    // so a backslash or colon can be refused on one platform and allowed on the other.
    if (rules.FileNamePart(chunkName) != chunkName)
        return (rules.IsWindows()
                    ? QCoreApplication::translate("Split",
                                                  "The chunk name '%1' must be a file name "
                                                  "without a folder: it may not contain '\\', "
                                                  "'/' or ':'.")
                    : QCoreApplication::translate("Split",
                                                  "The chunk name '%1' must be a file name "
                                                  "without a folder: it may not contain '/'."))
            .arg(chunkName);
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
    return FindNameTooLong(names, rules);
}

std::optional<TChunkNameTooLong> FindNameTooLong(const QStringList &names, const TPathRules &rules)
{
    TChunkNameTooLong longest;
    for (const QString &name : names) {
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
    const QString text =
        rules.IsWindows()
            ? QCoreApplication::translate("Split", "Choose a shorter chunk name: '%1' would be %2 "
                                                   "characters, and file names may be at most %3 "
                                                   "characters.")
            : QCoreApplication::translate("Split",
                                          "Choose a shorter chunk name: '%1' would be %2 "
                                          "bytes, and file names may be at most %3 bytes.");
    // One call fills all three places, so a "%2" inside the user's chunk name stays as typed.
    return text.arg(tooLong.LongestName, QString::number(tooLong.Length),
                    QString::number(TPathRules::MaxNameLength));
}
