#include "unrepresentablename.h"

#include "fileservices.h"
#include "folderlisting.h"
#include "pathnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

const QChar replacement = QChar(0xFFFD);

// True when folder holds an entry that is shown as name but has another name on the disk.
bool HoldsUnrepresentableName(const QString &folder, const QString &name)
{
    try {
        for (const TFolderEntry &entry : FolderEntries(FsPath(folder))) {
            const std::filesystem::path fileName = entry.Path.filename();
            if (!HasTextualName(fileName) && QtPath(fileName) == name)
                return true;
        }
    } catch (const std::exception &) {
        // A folder that cannot be listed is reported when it is used.
    }
    return false;
}

} // namespace

QString UnrepresentableNameMessage(const QString &path)
{
    if (!path.contains(replacement))
        return QString();
    // From the name up through its folders: the first one that holds such a name.
    QString rest = AbsolutePath(path);
    while (!rest.isEmpty()) {
        const QString folder = FolderOfPath(rest);
        const QString name = FileNamePart(rest);
        if (folder == rest || name.isEmpty())
            break;
        if (name.contains(replacement) && QFileInfo(folder).isDir() &&
            HoldsUnrepresentableName(folder, name))
            return QCoreApplication::translate(
                       "FileNames", "The name of '%1' in %2 is not valid UTF-8: it cannot be "
                                    "represented as text, so Quillmere cannot reach it by that "
                                    "name. Rename it and try again.")
                .arg(name, QDir::toNativeSeparators(folder));
        rest = folder;
    }
    return QString();
}
