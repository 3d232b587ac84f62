#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What an entry of a folder is, links followed, as far as reading it as a part goes.
enum class TEntryKind { RegularFile, Folder, Pipe, Device, Socket, MissingTarget, Other };

struct TFolderEntry
{
    std::filesystem::path Path;
    TEntryKind Kind = TEntryKind::Other;
};

// Every entry of one folder, hidden ones included, as full paths in no particular order.
// Throws EFileError "Unable to list folder "<folder>": <reason>".
std::vector<TFolderEntry> FolderEntries(const std::filesystem::path &folder);

// The regular files of one folder (links followed; no pipes, devices, sockets, folders or
// broken links), as full paths in no particular order. Throws like FolderEntries.
std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder);

// The same, of the files whose names wanted accepts; names are looked at first, so that a
// large folder costs no look at each of its files.
using TNameFilter = std::function<bool(const std::filesystem::path &name)>;
std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder,
                                                  const TNameFilter &wanted);

// What one path is, the way FolderEntries tells it.
TEntryKind EntryKindOf(const std::filesystem::path &path);

// Empty when the file can be opened for reading now; otherwise the system's reason.
std::string ReadFailure(const std::filesystem::path &path);
