#include "partarguments.h"

#include "checksumlist.h"
#include "chunknames.h"
#include "console.h"
#include "exitstatus.h"
#include "fileservices.h"
#include "folderparts.h"
#include "pathnames.h"
#include "translatedmessage.h"
#include "verbparser.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The folder's parts as the window's "Add folder" takes them; what it skips goes to the log.
QString ReadFolder(const QString &folder, TPartArguments &result)
{
    TFolderParts found;
    try {
        found = FolderParts(folder);
    } catch (const std::exception &error) {
        // The exception ends here as a returned text, so the caller reports it like any other
        // refusal, and result is still unchanged.
        return ErrorText(error);
    }
    result.Parts = found.Parts;
    for (const TSkippedFile &file : std::as_const(found.Skipped))
        result.Notes.append(SkippedText(file));
    if (const QString leftOut = LeftOutText(found); !leftOut.isEmpty())
        result.Notes.append(leftOut);
    // A folder without parts is refused, so a folder that is accepted leaves at least one entry in
    // Parts.
    if (result.Parts.isEmpty())
        return QCoreApplication::translate("CommandLine", "%1: no part files in this folder")
            .arg(folder);
    return QString();
}

// One chunk stands for its set, as opening it in the window does.
QString ReadChunkSet(const QString &chunk, TPartArguments &result)
{
    TFolderParts found;
    try {
        found = ChunkSetOf(chunk);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    result.Parts = found.Parts;
    // A set of one chunk adds nothing to what was named, so the note needs at least two.
    if (result.Parts.size() > 1)
        result.Notes.append(ChunkSetAddedText(result.Parts.size(), chunk));
    for (const TSkippedFile &file : std::as_const(found.Skipped))
        result.Notes.append(SkippedText(file));
    return QString();
}

// Empty when the arguments name existing files or one folder with files in it; otherwise the
// usage error.
QString ReadPartArguments(const QStringList &arguments, TPartArguments &result)
{
    // All arguments are checked before result is touched, so one missing file among many leaves no
    // half-filled lists.
    for (const QString &argument : arguments) {
        const QFileInfo info(argument);
        if (!info.exists())
            return NoSuchFileText(argument);
        if (info.isDir() && arguments.size() > 1)
            return QCoreApplication::translate("CommandLine",
                                               "%1 is a folder: give one folder or the part files")
                .arg(argument);
    }
    if (arguments.size() == 1 && QFileInfo(arguments.constFirst()).isDir())
        return ReadFolder(arguments.constFirst(), result);
    // Only a lone chunk name stands for its set: "a.001" brings in the chunks that belong to it,
    // while "a.001 a.002" means just those two.
    if (arguments.size() == 1 && LooksLikeChunkName(FileNamePart(arguments.constFirst())))
        return ReadChunkSet(AbsolutePath(arguments.constFirst()), result);
    for (const QString &argument : arguments)
        (IsChecksumListName(FileNamePart(argument)) ? result.Lists : result.Parts).append(argument);
    return QString();
}

} // namespace

bool ReadVerbParts(const TVerbParser &parser, const QString &nothingGiven, TPartArguments &result,
                   int &exitStatus)
{
    const QStringList given = parser.Positional();
    if (given.isEmpty()) {
        exitStatus = parser.UsageError(nothingGiven);
        return false;
    }
    const QString refusal = ReadPartArguments(given, result);
    if (!refusal.isEmpty()) {
        // A path that cannot be used gets its message alone, without the --help hint that
        // UsageError adds; the status is the same.
        PrintError(refusal);
        exitStatus = ExitUsageError;
        return false;
    }
    return true;
}

bool ReadVerbPartsAndList(const TVerbParser &parser, const QString &nothingGiven,
                          TPartArguments &result, int &exitStatus)
{
    if (!ReadVerbParts(parser, nothingGiven, result, exitStatus))
        return false;
    if (result.Lists.size() <= 1)
        return true;
    PrintError(QCoreApplication::translate("CommandLine", "more than one checksum list: give one"));
    exitStatus = ExitUsageError;
    return false;
}

QStringList AbsoluteParts(const TPartArguments &inputs)
{
    QStringList parts;
    for (const QString &part : inputs.Parts)
        parts.append(AbsolutePath(part));
    return parts;
}

QString AbsoluteList(const TPartArguments &inputs)
{
    return inputs.Lists.isEmpty() ? QString() : AbsolutePath(inputs.Lists.constFirst());
}
