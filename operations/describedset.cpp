/*
 * Finds the chunk set that a checksum list or recovery file describes. DescribedChunkSet gets the
 * listed names from NamesIn, lets the first one that parses as a chunk name fix the set's base
 * name, and passes the first chunk of that base found in the same folder to ChunkSetOf. The listed
 * names serve only to find that one chunk; the parts returned come from the folder.
 */
#include "describedset.h"

#include "checksumlist.h"
#include "checksumlistfile.h"
#include "chunknames.h"
#include "fileservices.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "recoveryset.h"
#include "translatedmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The file names a checksum list or recovery file gives, in its order.
QStringList NamesIn(const QString &path)
{
    QStringList names;
    if (IsChecksumListName(FileNamePart(path))) {
        for (const TChecksumEntry &entry : ReadChecksumListFile(path))
            names.append(entry.FileName);
        return names;
    }
    // For "a.vol03+04.par2" the capture is "a", so the index looked for is "a.par2" in the same
    // folder.
    static const QRegularExpression volume(QStringLiteral("^(.+)\\.vol\\d+\\+\\d+\\.par2$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString read = path;
    if (const QRegularExpressionMatch match = volume.match(FileNamePart(path)); match.hasMatch()) {
        const QString index =
            WithTrailingSeparator(FolderOfPath(path)) + match.captured(1) + QStringLiteral(".par2");
        if (IsExistingFile(index))
            read = index;
    }
    const std::filesystem::path file = FsPath(read);
    std::vector<TRecoverySet> sets;
    try {
        sets = ReadRecoverySets({&file, 1});
    } catch (const ERecoveryError &error) {
        // Names the file that was read, which may be the index and not the volume the caller
        // passed.
        throw std::runtime_error((QDir::toNativeSeparators(read) + QStringLiteral(": ") +
                                  ErrorText(error))
                                     .toStdString());
    }
    for (const TRecoverySet &set : sets)
        for (const TProtectedFile &protectedFile : set.Files)
            names.append(QString::fromStdString(protectedFile.Name));
    return names;
}

} // namespace

bool DescribesChunkSet(const QString &fileName)
{
    return IsChecksumListName(fileName) || IsRecoveryFileName(fileName);
}

TFolderParts DescribedChunkSet(const QString &path)
{
    const QString folder = WithTrailingSeparator(FolderOfPath(path));
    QString setBase;
    bool named = false;
    // The set is the first chunk's, as a verify against the list takes it.
    for (const QString &name : NamesIn(path)) {
        QString base;
        qint64 number = 0;
        // A name with a folder in it is passed over, so the lookup below stays in the list's own
        // folder.
        if (!ParseChunkName(name, base, number) || FileNamePart(name) != name)
            continue;
        // The base is fixed even if that chunk is missing. With "a.001" and "b.001" listed and
        // only "b.001" present, the search fails and does not switch to the set of b.
        if (!named) {
            setBase = base;
            named = true;
        } else if (base.compare(setBase, Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (IsExistingFile(folder + name))
            return ChunkSetOf(folder + name);
    }
    const QString shown = FileNamePart(path);
    // Tells a list without chunk names from one whose chunks are absent.
    if (!named)
        throw std::runtime_error(QCoreApplication::translate("ChunkSet", "%1 names no chunk files.")
                                     .arg(shown)
                                     .toStdString());
    throw std::runtime_error(
        QCoreApplication::translate("ChunkSet", "None of the chunks that %1 names is in %2.")
            .arg(shown, FolderOfPath(path))
            .toStdString());
}
