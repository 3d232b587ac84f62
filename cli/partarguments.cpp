#include "partarguments.h"

#include "checksumlist.h"
#include "folderparts.h"
#include "pathnames.h"

#include <QFileInfo>

namespace {

// The folder's parts as the window's "Add folder" takes them; what it skips goes to the log.
QString ReadFolder(const QString &folder, TPartArguments &result)
{
    TFolderParts found;
    try {
        found = FolderParts(folder);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    result.Parts = found.Parts;
    for (const TSkippedFile &file : std::as_const(found.Skipped))
        result.Notes.append(SkippedText(file));
    if (result.Parts.isEmpty())
        return QStringLiteral("%1: no part files in this folder").arg(folder);
    return QString();
}

} // namespace

QString ReadPartArguments(const QStringList &arguments, TPartArguments &result)
{
    for (const QString &argument : arguments) {
        const QFileInfo info(argument);
        if (!info.exists())
            return QStringLiteral("%1: no such file or folder").arg(argument);
        if (info.isDir() && arguments.size() > 1)
            return QStringLiteral("%1 is a folder: give one folder or the part files")
                .arg(argument);
    }
    if (arguments.size() == 1 && QFileInfo(arguments.constFirst()).isDir())
        return ReadFolder(arguments.constFirst(), result);
    for (const QString &argument : arguments)
        (IsChecksumListName(FileNamePart(argument)) ? result.Lists : result.Parts).append(argument);
    return QString();
}
