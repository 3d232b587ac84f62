#include "folderparts.h"

#include "atomicfile.h"
#include "checksumlist.h"
#include "chunknames.h"
#include "fileservices.h"
#include "pathnames.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

QString SkippedText(const TSkippedFile &file)
{
    // One arg call fills both places, so a file name that itself contains "%2" stays as it is;
    // chained calls would replace it.
    return QCoreApplication::translate("FolderParts", "Skipped %1: %2.")
        .arg(file.Name, file.Reason);
}

QString PartRefusal(const std::filesystem::path &path, TEntryKind kind, const QString &name)
{
    QString base;
    qint64 number = 0;
    // Comes before the kind is looked at, so a pipe without a chunk name gives no reason here and
    // FolderParts drops it silently.
    if (!ParseChunkName(name, base, number))
        return QString();
    switch (kind) {
    case TEntryKind::RegularFile: {
        const std::string failure = ReadFailure(path);
        return failure.empty() ? QString()
                               : QCoreApplication::translate("FolderParts", "it cannot be read: %1")
                                     .arg(QString::fromStdString(failure));
    }
    case TEntryKind::Folder:
        return QString();
    case TEntryKind::Pipe:
        return QCoreApplication::translate("FolderParts", "a pipe, not a regular file");
    case TEntryKind::Device:
        return QCoreApplication::translate("FolderParts", "a device, not a regular file");
    case TEntryKind::Socket:
        return QCoreApplication::translate("FolderParts", "a socket, not a regular file");
    case TEntryKind::MissingTarget:
        return QCoreApplication::translate("FolderParts", "a link to a file that does not exist");
    case TEntryKind::Other:
        break;
    }
    // Reached for TEntryKind::Other, and for a kind that has no case above.
    return QCoreApplication::translate("FolderParts", "not a regular file");
}

TFolderParts FolderParts(const QString &folder)
{
    const std::vector<TFolderEntry> entries = FolderEntries(FsPath(folder));
    TFolderParts found;
    found.Parts.reserve(qsizetype(entries.size()));
    const QString prefix = WithTrailingSeparator(folder);
    // The same collator picks LeftOutExample and sorts both lists, so the example is the first
    // name in that same order.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const TFolderEntry &entry : entries) {
        const std::filesystem::path fileName = entry.Path.filename();
        // Subfolders are neither listed nor searched; a file being written by a run is no part.
        if (entry.Kind == TEntryKind::Folder || IsTemporaryFileName(fileName))
            continue;
        const QString name = QtPath(fileName);
        // Must precede the checks by name: the converted text differs from the real name, so a
        // path built from it would not reach this file.
        if (!HasTextualName(fileName)) {
            found.Skipped.append(
                {name, QCoreApplication::translate("FolderParts", "its name is not valid UTF-8")});
            continue;
        }
        // The order of the tests matters. A refused chunk name is reported first; then other
        // non-regular files, checksum lists and recovery files drop out silently; only then is a
        // name taken as a part or counted. Each counted file may replace the example: "b.txt"
        // followed by "a.txt" gives a count of 2 and the example "a.txt".
        const QString reason = PartRefusal(entry.Path, entry.Kind, name);
        if (!reason.isEmpty())
            found.Skipped.append({name, reason});
        else if (entry.Kind != TEntryKind::RegularFile || IsChecksumListName(name) ||
                 IsRecoveryFileName(name))
            continue;
        else if (LooksLikeChunkName(name))
            found.Parts.append(prefix + name);
        else if (found.LeftOutCount++ == 0 || collator.compare(name, found.LeftOutExample) < 0)
            found.LeftOutExample = name;
    }
    // RunCombine accepts parts in any order and joins them by chunk number, so this order is for
    // whoever reads the list.
    std::sort(
        found.Parts.begin(), found.Parts.end(),
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    std::sort(found.Skipped.begin(), found.Skipped.end(),
              [&collator](const TSkippedFile &a, const TSkippedFile &b) {
                  return collator.compare(a.Name, b.Name) < 0;
              });
    return found;
}

QString LeftOutText(const TFolderParts &found)
{
    if (found.LeftOutCount == 0)
        return QString();
    return QCoreApplication::translate("FolderParts",
                                       "Left out %n file(s) not named like chunks, such as %1.",
                                       nullptr, int(found.LeftOutCount))
        .arg(found.LeftOutExample);
}

TFolderParts ChunkSetOf(const QString &path)
{
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(path), base, number);
    TFolderParts set = FolderParts(FolderOfPath(path));
    // Files without chunk names say nothing about this set; with the count at 0, LeftOutText
    // returns an empty text.
    set.LeftOutCount = 0;
    set.LeftOutExample.clear();
    // Base names compared as the set's check compares them: ignoring case.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto otherSet = [&](const QString &name) {
        QString otherBase;
        qint64 otherNumber = 0;
        ParseChunkName(name, otherBase, otherNumber);
        // Equal names settle it without the collator. Otherwise case is ignored, so "Movie.001"
        // and "movie.002" count as one set.
        return otherBase != base && collator.compare(otherBase, base) != 0;
    };
    // Parts holds full paths and needs the name cut out, while Skipped already holds bare names.
    set.Parts.removeIf([&](const QString &part) { return otherSet(FileNamePart(part)); });
    set.Skipped.removeIf([&](const TSkippedFile &file) { return otherSet(file.Name); });
    // The chunk itself, whatever the listing made of it: the combine names what is wrong.
    if (!set.Parts.contains(path))
        set.Parts.prepend(path);
    // A chunk that FolderParts refused, such as an unreadable one, is now at the front of Parts
    // and still in Skipped with its reason.
    return set;
}

QString ChunkSetAddedText(qsizetype added, const QString &chunk)
{
    return QCoreApplication::translate("FolderParts", "Added %n chunk(s) of the set of %1 from %2",
                                       nullptr, int(added))
        .arg(FileNamePart(chunk), FolderOfPath(chunk));
}
