#include "partarguments.h"

#include "checksumlist.h"
#include "fileservices.h"
#include "folderlisting.h"
#include "pathnames.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>

namespace {

// The folder's files in the window's order, checksum lists left out: a combine or verify finds
// the list beside the parts by itself.
QString ReadFolder(const QString &folder, TPartArguments &result)
{
    std::vector<std::filesystem::path> files;
    try {
        files = RegularFilesIn(FsPath(folder));
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    QStringList unreadableNames;
    const QString prefix = WithTrailingSeparator(folder);
    for (const std::filesystem::path &file : files) {
        const QString name = QtPath(file.filename());
        if (!HasTextualName(file.filename()))
            unreadableNames.append(name);
        else if (!IsChecksumListName(name) && !IsRecoveryFileName(name))
            result.Parts.append(prefix + name);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(
        result.Parts.begin(), result.Parts.end(),
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    if (!unreadableNames.isEmpty())
        result.Notes.append(QStringLiteral("Skipped %1 file(s) whose names are not valid UTF-8: %2")
                                .arg(QString::number(unreadableNames.size()),
                                     unreadableNames.join(QStringLiteral(", "))));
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
