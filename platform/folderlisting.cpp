/*
 * Lists folders and tells what kind of thing a path is, with links followed. Both listing
 * functions run through ListFolder, which turns a failed listing into an EFileError, whereas
 * trouble with a single entry only affects how that entry is classed or whether it is taken.
 * ReadFailure stands apart: it tries to open a path and gives the system's reason if that fails.
 */
#include "folderlisting.h"

#include "filestream.h"
#include "systemtext.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The first status follows links, the second does not. A link to a folder is thus a Folder; a link
// whose target is gone has not_found and symlink, giving MissingTarget, while an entry that has
// itself vanished has not_found twice, giving Other.
TEntryKind KindOf(std::filesystem::file_status status, std::filesystem::file_status linkStatus)
{
    using std::filesystem::file_type;
    switch (status.type()) {
    case file_type::regular:
        return TEntryKind::RegularFile;
    case file_type::directory:
        return TEntryKind::Folder;
    case file_type::fifo:
        return TEntryKind::Pipe;
    case file_type::block:
    case file_type::character:
        return TEntryKind::Device;
    case file_type::socket:
        return TEntryKind::Socket;
    case file_type::not_found:
        return linkStatus.type() == file_type::symlink ? TEntryKind::MissingTarget
                                                       : TEntryKind::Other;
    default:
        return TEntryKind::Other;
    }
}

} // namespace

namespace {

// Calls take with each entry of the folder as it is listed.
template <class Take> void ListFolder(const std::filesystem::path &folder, Take take)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
        take(*entries);
    // A failed increment also ends the loop, so the error is tested after it. Entries listed
    // before the failure have already been passed to take.
    if (error)
        throw EFileError(TMessageText("FileErrors", "Unable to list folder \"%1\": %2")
                             .Arg(PathText(folder))
                             .Arg(error.message()));
}

} // namespace

std::vector<TFolderEntry> FolderEntries(const std::filesystem::path &folder)
{
    std::vector<TFolderEntry> found;
    ListFolder(folder, [&found](const std::filesystem::directory_entry &entry) {
        std::error_code unknown; // an entry gone meanwhile is no file
        found.push_back(
            {entry.path(), KindOf(entry.status(unknown), entry.symlink_status(unknown))});
    });
    return found;
}

std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder)
{
    // A null filter takes every name.
    return RegularFilesIn(folder, nullptr);
}

std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder,
                                                  const TNameFilter &wanted)
{
    std::vector<std::filesystem::path> files;
    ListFolder(folder, [&](const std::filesystem::directory_entry &entry) {
        std::error_code unknown;
        // The name is tested first, so an entry the filter turns down costs no look at the file
        // itself. Links to regular files count, and an entry whose status cannot be read is left
        // out.
        if ((!wanted || wanted(entry.path().filename())) && entry.is_regular_file(unknown))
            files.push_back(entry.path());
    });
    return files;
}

TEntryKind EntryKindOf(const std::filesystem::path &path)
{
    std::error_code unknown;
    return KindOf(std::filesystem::status(path, unknown),
                  std::filesystem::symlink_status(path, unknown));
}

std::string ReadFailure(const std::filesystem::path &path)
{
#ifdef _WIN32
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastSystemErrorText();
    CloseHandle(handle);
#else
    // Non-blocking, so that a pipe that took the file's place cannot hold the caller.
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (handle < 0)
        return LastSystemErrorText();
    ::close(handle);
#endif
    // An empty text means that the file could be opened just now.
    return std::string();
}
