#include "filestream.h"

#include "reservednames.h"
#include "systemtext.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::string PathText(const std::filesystem::path &path)
{
#ifdef _WIN32
    // A Windows path holds UTF-16 in wchar_t, which has the width of char16_t there, so the cast
    // changes only the type. A POSIX path may be any bytes, UTF-8 or not, which is why it goes
    // through ValidUtf8.
    const std::wstring &text = path.native();
    return Utf8OfUtf16(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.data()), text.size()));
#else
    return ValidUtf8(path.native());
#endif
}

EFileError FileActionError(TFileAction action, const std::filesystem::path &path,
                           const TMessageText &reason, bool systemFault)
{
    // Whole sentences, so that each reads naturally once translated.
    const TMessageText pattern = [action] {
        switch (action) {
        case TFileAction::Open:
            return TMessageText("FileErrors", "Unable to open file \"%1\": %2");
        case TFileAction::Read:
            return TMessageText("FileErrors", "Unable to read file \"%1\": %2");
        case TFileAction::Create:
            return TMessageText("FileErrors", "Unable to create file \"%1\": %2");
        case TFileAction::Write:
            return TMessageText("FileErrors", "Unable to write file \"%1\": %2");
        case TFileAction::CreateFolder:
            return TMessageText("FileErrors", "Unable to create folder \"%1\": %2");
        case TFileAction::Delete:
            break;
        }
        return TMessageText("FileErrors", "Unable to delete file \"%1\": %2");
    }();
    return EFileError(pattern.Arg(PathText(path)).Arg(reason), reason, systemFault, action);
}

bool IsReadFault(const std::exception &error)
{
    const auto *fileError = dynamic_cast<const EFileError *>(&error);
    return fileError && fileError->Action() == TFileAction::Read;
}

namespace {

#ifdef _WIN32
// Marks a stream that owns nothing, which Close skips. It is const, not constexpr, because
// INVALID_HANDLE_VALUE is made by a cast to a pointer.
const HANDLE noHandle = INVALID_HANDLE_VALUE;
#else
constexpr int noHandle = -1;
#endif

// Reasons that lie with the system wherever they come: a full or read-only file system, missing
// rights, a file larger than the file system takes.
bool IsSystemFaultCode()
{
#ifdef _WIN32
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return true;
    default:
        return false;
    }
#else
    return errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC ||
           errno == EDQUOT || errno == EFBIG;
#endif
}

[[noreturn]] void Fail(TFileAction action, const std::filesystem::path &path)
{
    // Taken first: building the rest of the message may overwrite the error code.
    const bool systemFault = IsSystemFaultCode() || action == TFileAction::Create ||
                             action == TFileAction::Write || action == TFileAction::Delete ||
                             action == TFileAction::CreateFolder;
    const std::string reason = LastSystemErrorText();
    throw FileActionError(action, path, TMessageText::Verbatim(reason), systemFault);
}

// A write that the system took without an error and without a byte.
[[noreturn]] void FailWriteNothing(const std::filesystem::path &path)
{
    throw FileActionError(TFileAction::Write, path,
                          TMessageText("FileErrors", "the system took none of the bytes"), true);
}

[[noreturn]] void Refuse(const std::filesystem::path &path, const TMessageText &reason,
                         TFileAction action = TFileAction::Open)
{
    throw FileActionError(action, path, reason);
}

const TMessageText notRegular = TMessageText("FileErrors", "not a regular file");

} // namespace

TFileStream::TFileStream(THandle handle, std::filesystem::path path)
    : FHandle(handle), FPath(std::move(path))
{
}

// The source is left with noHandle, so its destructor closes nothing, and with an empty read-ahead
// window, so its bounds never refer to the buffer that has moved here.
TFileStream::TFileStream(TFileStream &&other) noexcept
    : FHandle(std::exchange(other.FHandle, noHandle)), FPath(std::move(other.FPath)),
      FStateAtOpen(other.FStateAtOpen), FAhead(std::move(other.FAhead)),
      FAheadStart(std::exchange(other.FAheadStart, 0)), FAheadEnd(std::exchange(other.FAheadEnd, 0))
{
}

TFileStream &TFileStream::operator=(TFileStream &&other) noexcept
{
    if (this != &other) {
        // The old file must be closed before its handle is overwritten, or it would leak. Being
        // noexcept, the assignment swallows a failed close; call Close() first where lost data
        // must be noticed.
        try {
            Close();
        } catch (...) {
        }
        FHandle = std::exchange(other.FHandle, noHandle);
        FPath = std::move(other.FPath);
        FStateAtOpen = other.FStateAtOpen;
        FAhead = std::move(other.FAhead);
        FAheadStart = std::exchange(other.FAheadStart, 0);
        FAheadEnd = std::exchange(other.FAheadEnd, 0);
    }
    return *this;
}

// May give less than size before the end of the data, so callers must loop until it returns 0.
// Example: with reads of 1000 bytes in a large file, the first one fills the window with 262144
// bytes and 262 reads take 262000 of them; the next gets only the 144 left, and the one after it
// fills the window again.
std::size_t TFileStream::Read(void *buffer, std::size_t size)
{
    constexpr std::size_t aheadSize = 256 * 1024;
    constexpr std::size_t smallRead = 64 * 1024;
    if (FAheadStart == FAheadEnd) {
        // Large reads skip the extra copy, but only once the window is empty: bytes already read
        // ahead come first in the file and must be handed out first.
        if (size >= smallRead || size == 0)
            return ReadSome(buffer, size);
        if (!FAhead)
            FAhead = std::make_unique<char[]>(aheadSize);
        FAheadStart = 0;
        FAheadEnd = ReadSome(FAhead.get(), aheadSize);
    }
    const std::size_t taken = std::min(size, FAheadEnd - FAheadStart);
    std::memcpy(buffer, FAhead.get() + FAheadStart, taken);
    FAheadStart += taken;
    return taken;
}

bool TFileStream::IsAtEnd()
{
    constexpr std::size_t aheadSize = 256 * 1024;
    if (FAheadStart == FAheadEnd) {
        if (!FAhead)
            FAhead = std::make_unique<char[]>(aheadSize);
        FAheadStart = 0;
        FAheadEnd = ReadSome(FAhead.get(), aheadSize);
    }
    return FAheadStart == FAheadEnd;
}

TFileStream::~TFileStream()
{
    // An exception must not leave a destructor, so a failed close goes unnoticed here. Whoever
    // writes a file should call Close() to learn of it.
    try {
        Close();
    } catch (...) {
    }
}

#ifdef _WIN32

TFileStream TFileStream::OpenRead(const std::filesystem::path &path)
{
    // Sharing for reading only makes the open fail while another program has the file open for
    // writing, and keeps new writers out until the handle is closed.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened as a file: access denied, which would hide the reason.
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            Refuse(path, notRegular);
        // GetFileAttributesW may have replaced the code of the failed open, and Fail reads
        // whatever code is current.
        SetLastError(error);
        Fail(TFileAction::Open, path);
    }
    // The stream owns the handle before BeginReading runs, so a refusal there closes it during
    // unwinding.
    TFileStream stream(handle, path);
    stream.BeginReading();
    return stream;
}

void TFileStream::BeginReading()
{
    // Share modes already keep writers out while the file is open.
    if (GetFileType(FHandle) != FILE_TYPE_DISK)
        Refuse(FPath, notRegular);
    FStateAtOpen = CurrentState();
}

TFileStream::TState TFileStream::CurrentState() const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(FHandle, &info))
        Fail(TFileAction::Read, FPath);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        Refuse(FPath, notRegular);
    // Windows gives both values as 32-bit halves: a high half of 1 and a low half of 0 make a size
    // of 4294967296. The time is only compared for equality, so its unit does not matter.
    return {std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
            std::int64_t((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                         info.ftLastWriteTime.dwLowDateTime)};
}

TFileStream TFileStream::Create(const std::filesystem::path &path)
{
    // Checked before the open: opening a device may already do something (a serial port).
    if (IsReservedFileName(path))
        Refuse(path, TMessageText("FileErrors", "the name is reserved for a device by Windows"),
               TFileAction::Create);
    // CreateFile refuses to replace a hidden or system file unless given that file's attributes.
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    const DWORD existing = GetFileAttributesW(path.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && !(existing & FILE_ATTRIBUTE_DIRECTORY) &&
        (existing & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        attributes = existing & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        Fail(TFileAction::Create, path);
    TFileStream stream(handle, path);
    // A device reached under another name (a pipe, "\\.\COM1") would take the data and keep none.
    if (GetFileType(handle) != FILE_TYPE_DISK)
        Refuse(path, notRegular, TFileAction::Create);
    return stream;
}

std::optional<TFileStream> TFileStream::CreateNew(const std::filesystem::path &path)
{
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return Create(path);
}

void CreateFolders(const std::filesystem::path &path)
{
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path current = path; !current.empty();) {
        const DWORD attributes = GetFileAttributesW(current.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (current == path && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
                SetLastError(ERROR_ALREADY_EXISTS);
                Fail(TFileAction::CreateFolder, path);
            }
            break;
        }
        missing.push_back(current);
        std::filesystem::path parent = current.parent_path();
        if (parent == current)
            break;
        current = std::move(parent);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (!CreateDirectoryW(folder->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            Fail(TFileAction::CreateFolder, path);
    }
}

TFileStream TFileStream::OpenToContinue(const std::filesystem::path &path, std::uint64_t keep)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        Fail(TFileAction::Create, path);
    TFileStream stream(handle, path);
    if (GetFileType(handle) != FILE_TYPE_DISK)
        Refuse(path, notRegular, TFileAction::Create);
    LARGE_INTEGER at;
    at.QuadPart = LONGLONG(keep);
    if (!SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) || !SetEndOfFile(handle))
        Fail(TFileAction::Write, path);
    return stream;
}

namespace {

HANDLE DuplicateOf(DWORD standard, const std::filesystem::path &name)
{
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (!DuplicateHandle(GetCurrentProcess(), GetStdHandle(standard), GetCurrentProcess(), &copy,
                         0, FALSE, DUPLICATE_SAME_ACCESS))
        Fail(TFileAction::Open, name);
    return copy;
}

} // namespace

TFileStream TFileStream::StandardInput(const std::filesystem::path &name)
{
    return TFileStream(DuplicateOf(STD_INPUT_HANDLE, name), name);
}

TFileStream TFileStream::StandardOutput(const std::filesystem::path &name)
{
    return TFileStream(DuplicateOf(STD_OUTPUT_HANDLE, name), name);
}

std::size_t TFileStream::ReadSome(void *buffer, std::size_t size)
{
    DWORD done = 0;
    const DWORD wanted = size > 0x7fffffffu ? 0x7fffffffu : DWORD(size);
    if (!ReadFile(FHandle, buffer, wanted, &done, nullptr)) {
        // How a pipe ends once its writer closed it.
        if (GetLastError() == ERROR_BROKEN_PIPE)
            return 0;
        Fail(TFileAction::Read, FPath);
    }
    return done;
}

void TFileStream::WriteAll(const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        DWORD done = 0;
        const DWORD wanted = size > 0x7fffffffu ? 0x7fffffffu : DWORD(size);
        if (!WriteFile(FHandle, data, wanted, &done, nullptr))
            Fail(TFileAction::Write, FPath);
        if (done == 0)
            FailWriteNothing(FPath);
        data += done;
        size -= done;
    }
}

std::size_t TFileStream::ReadAt(std::uint64_t offset, void *buffer, std::size_t size)
{
    char *data = static_cast<char *>(buffer);
    std::size_t total = 0;
    while (total < size) {
        // On a handle opened for synchronous use, the OVERLAPPED only supplies the position. The
        // 64-bit offset is split into halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
        OVERLAPPED at{};
        at.Offset = DWORD(offset + total);
        at.OffsetHigh = DWORD((offset + total) >> 32);
        DWORD done = 0;
        const std::size_t left = size - total;
        const DWORD wanted = left > 0x7fffffffu ? 0x7fffffffu : DWORD(left);
        if (!ReadFile(FHandle, data + total, wanted, &done, &at)) {
            // With an explicit position, a read starting at or past the end fails with this code
            // rather than giving 0 bytes. It is the end of the data, not an error.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            Fail(TFileAction::Read, FPath);
        }
        if (done == 0)
            break;
        total += done;
    }
    return total;
}

void TFileStream::WriteAllAt(std::uint64_t offset, const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        OVERLAPPED at{};
        at.Offset = DWORD(offset);
        at.OffsetHigh = DWORD(offset >> 32);
        DWORD done = 0;
        const DWORD wanted = size > 0x7fffffffu ? 0x7fffffffu : DWORD(size);
        if (!WriteFile(FHandle, data, wanted, &done, &at))
            Fail(TFileAction::Write, FPath);
        if (done == 0)
            FailWriteNothing(FPath);
        data += done;
        offset += done;
        size -= done;
    }
}

void TFileStream::Flush()
{
    if (!FlushFileBuffers(FHandle))
        Fail(TFileAction::Write, FPath);
}

void TFileStream::Close()
{
    // The handle is gone whatever CloseHandle answers; a failure may have lost written data.
    if (FHandle != INVALID_HANDLE_VALUE &&
        !CloseHandle(std::exchange(FHandle, INVALID_HANDLE_VALUE)))
        Fail(TFileAction::Write, FPath);
}

#else

TFileStream TFileStream::OpenRead(const std::filesystem::path &path)
{
    int handle;
    do {
        // Non-blocking, so that a pipe without a writer cannot hold the open forever.
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0)
        Fail(TFileAction::Open, path);
    TFileStream stream(handle, path);
    stream.BeginReading();
    return stream;
}

// The type is asked of the open descriptor, not the path, so what is checked is what will be read.
// Blocking mode returns only once pipes and devices are ruled out. The state recorded last is the
// baseline for CheckUnchanged.
void TFileStream::BeginReading()
{
    struct stat info;
    if (::fstat(FHandle, &info) != 0)
        Fail(TFileAction::Open, FPath);
    if (!S_ISREG(info.st_mode))
        Refuse(FPath, notRegular);
    ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
#ifdef F_SETLEASE
    // A read lease is refused while anyone holds the file open for writing. It is given back at
    // once: a lease held while another program opens the file would stall that program.
    // Without the right to a lease (not the file's owner) the change check still applies.
    if (::fcntl(FHandle, F_SETLEASE, F_RDLCK) == 0)
        ::fcntl(FHandle, F_SETLEASE, F_UNLCK);
    else if (errno == EAGAIN)
        Refuse(FPath, TMessageText("FileErrors", "another program has it open for writing"));
#endif
    FStateAtOpen = CurrentState();
}

TFileStream::TState TFileStream::CurrentState() const
{
    struct stat info;
    if (::fstat(FHandle, &info) != 0)
        Fail(TFileAction::Read, FPath);
    // Seconds and nanoseconds are joined into one number, so that two changes within the same
    // second still differ: 1 s and 5 ns give 1000000005.
    return {std::int64_t(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

TFileStream TFileStream::Create(const std::filesystem::path &path)
{
    int handle;
    do {
        // Not blocking: a pipe nobody reads fails at once instead of hanging the caller.
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0)
        Fail(TFileAction::Create, path);
    TFileStream stream(handle, path);
    // Blocking mode is restored for the writes: WriteAll repeats only after EINTR, so an EAGAIN
    // from a full pipe would count as a write error.
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        Fail(TFileAction::Create, path);
    return stream;
}

void CreateFolders(const std::filesystem::path &path)
{
    // From the nearest folder that exists down, so that the reason is the one of the first
    // folder that could not be made (a read-only file system, not "No such file or directory").
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path current = path; !current.empty();) {
        struct stat info;
        if (::stat(current.c_str(), &info) == 0) {
            if (current == path && !S_ISDIR(info.st_mode)) {
                errno = EEXIST;
                Fail(TFileAction::CreateFolder, path);
            }
            break;
        }
        missing.push_back(current);
        std::filesystem::path parent = current.parent_path();
        if (parent == current)
            break;
        current = std::move(parent);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0777) != 0 && errno != EEXIST)
            Fail(TFileAction::CreateFolder, path);
    }
}

std::optional<TFileStream> TFileStream::CreateNew(const std::filesystem::path &path)
{
    int handle;
    do {
        // O_EXCL makes the test and the creation one step, so two processes cannot both create the
        // file. It does not follow a link in the last component, so even a broken link gives
        // EEXIST.
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0 && errno == EEXIST)
        return std::nullopt;
    if (handle < 0)
        Fail(TFileAction::Create, path);
    return TFileStream(handle, path);
}

TFileStream TFileStream::OpenToContinue(const std::filesystem::path &path, std::uint64_t keep)
{
    int handle;
    do {
        // Not blocking: a pipe of that name must not hold the open until someone reads it.
        handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0 && errno == ENXIO)
        Refuse(path, notRegular, TFileAction::Create);
    if (handle < 0)
        Fail(TFileAction::Create, path);
    TFileStream stream(handle, path);
    struct stat info;
    if (::fstat(handle, &info) != 0)
        Fail(TFileAction::Create, path);
    if (!S_ISREG(info.st_mode))
        Refuse(path, notRegular, TFileAction::Create);
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        Fail(TFileAction::Create, path);
    if (::ftruncate(handle, off_t(keep)) != 0 || ::lseek(handle, off_t(keep), SEEK_SET) < 0)
        Fail(TFileAction::Write, path);
    return stream;
}

namespace {

int DuplicateOf(int standard, const std::filesystem::path &name)
{
    const int copy = ::fcntl(standard, F_DUPFD_CLOEXEC, 3);
    if (copy < 0)
        Fail(TFileAction::Open, name);
    return copy;
}

} // namespace

TFileStream TFileStream::StandardInput(const std::filesystem::path &name)
{
    return TFileStream(DuplicateOf(STDIN_FILENO, name), name);
}

TFileStream TFileStream::StandardOutput(const std::filesystem::path &name)
{
    return TFileStream(DuplicateOf(STDOUT_FILENO, name), name);
}

std::size_t TFileStream::ReadSome(void *buffer, std::size_t size)
{
    ssize_t done;
    do {
        done = ::read(FHandle, buffer, size);
    } while (done < 0 && errno == EINTR);
    if (done < 0)
        Fail(TFileAction::Read, FPath);
    return std::size_t(done);
}

void TFileStream::WriteAll(const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t done = ::write(FHandle, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            Fail(TFileAction::Write, FPath);
        if (done == 0)
            FailWriteNothing(FPath);
        data += done;
        size -= std::size_t(done);
    }
}

// Repeats until size is reached or pread gives 0. In a file of 100 bytes, 20 bytes asked at offset
// 90 take two calls, giving 10 and then 0, and the result is 10.
std::size_t TFileStream::ReadAt(std::uint64_t offset, void *buffer, std::size_t size)
{
    char *data = static_cast<char *>(buffer);
    std::size_t total = 0;
    while (total < size) {
        // One call moves at most about 2 GiB on Linux.
        const ssize_t done = ::pread(FHandle, data + total, size - total, off_t(offset + total));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            Fail(TFileAction::Read, FPath);
        if (done == 0)
            break;
        total += std::size_t(done);
    }
    return total;
}

void TFileStream::WriteAllAt(std::uint64_t offset, const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t done = ::pwrite(FHandle, data, size, off_t(offset));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            Fail(TFileAction::Write, FPath);
        if (done == 0)
            FailWriteNothing(FPath);
        data += done;
        offset += std::uint64_t(done);
        size -= std::size_t(done);
    }
}

void TFileStream::Flush()
{
    if (::fsync(FHandle) != 0)
        Fail(TFileAction::Write, FPath);
}

void TFileStream::Close()
{
    if (FHandle == noHandle)
        return;
    // The descriptor is gone whatever close() answers; retrying could close another file.
    // Any failure but an interruption may have lost written data (EIO, ENOSPC, EDQUOT).
    if (::close(std::exchange(FHandle, noHandle)) != 0 && errno != EINTR)
        Fail(TFileAction::Write, FPath);
}

#endif

TFileIdentity TFileStream::Identity() const
{
    // Asked of the handle, so it describes the file that is open even if its path has since been
    // renamed or replaced.
    const std::optional<TFileIdentity> identity = IdentityOfHandle(FHandle);
    if (!identity)
        Fail(TFileAction::Read, FPath);
    return *identity;
}

void TFileStream::CheckUnchanged(std::int64_t bytesRead) const
{
    // The stream must still be open, as CurrentState asks the handle. The count catches a copy
    // that ended early or late, the state a file altered since: 100 bytes read of a file that had
    // 100 at the open still fail if it has grown to 120.
    if (bytesRead != FStateAtOpen.Size || !(CurrentState() == FStateAtOpen))
        FailChanged();
}

void TFileStream::CheckSizeAtOpen(std::int64_t expectedSize) const
{
    // Uses only the recorded size, with no system call, so it can reject a file before any of it
    // is read.
    if (expectedSize != FStateAtOpen.Size)
        FailChanged();
}

void TFileStream::FailChanged() const
{
    throw EFileError(
        TMessageText("FileErrors", "File \"%1\" changed while it was read.").Arg(PathText(FPath)));
}
