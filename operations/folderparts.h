#pragma once

#include "folderlisting.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>

// A file left out of the parts, and why.
struct TSkippedFile
{
    QString Name;
    QString Reason;
};

// "Skipped <name>: <reason>."
QString SkippedText(const TSkippedFile &file);

// Why a chunk-named file of this kind cannot be a part; empty when it can, and for any other
// name, since such a file belongs to no set and the combine says so.
QString PartRefusal(const std::filesystem::path &path, TEntryKind kind, const QString &name);

struct TFolderParts
{
    QStringList Parts; // full paths, in the order of their names as people sort them
    QList<TSkippedFile> Skipped;
    // The other files, not named like chunks: how many, and the first of them in that order.
    qsizetype LeftOutCount = 0;
    QString LeftOutExample;
};

// The parts of one folder as "Add folder" takes them: its regular files (links followed) named
// like chunks ("<name>.<3 or more digits>"); the other files, such as the source beside its
// chunks or a joined file, are left out, and checksum lists, recovery files and files a run is
// writing without a word. Subfolders are not searched. Chunk-named files that cannot be parts,
// and names that are not valid UTF-8, are skipped with the reason. Throws EFileError when the
// folder cannot be listed.
TFolderParts FolderParts(const QString &folder);

// "Left out <n> file(s) not named like chunks, such as <name>."; empty when none was.
QString LeftOutText(const TFolderParts &found);

// The chunks of the set that the chunk at path belongs to, as FolderParts finds them in its
// folder: path itself among them, whatever the folder holds. Throws EFileError as FolderParts.
TFolderParts ChunkSetOf(const QString &path);

// "Added <n> chunk(s) of the set of <chunk> from <folder>"
QString ChunkSetAddedText(qsizetype added, const QString &chunk);
