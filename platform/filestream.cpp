#include "filestream.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string Utf8(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32
const HANDLE noHandle = INVALID_HANDLE_VALUE;

std::string SystemReason()
{
    const DWORD code = GetLastError();
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return Utf8(std::filesystem::path(text));
}
#else
constexpr int noHandle = -1;

std::string SystemReason()
{
    return std::strerror(errno);
}
#endif

[[noreturn]] void Fail(const char *what, const std::filesystem::path &path)
{
    // Taken first: building the rest of the message may overwrite the error code.
    const std::string reason = SystemReason();
    throw EFileError(std::string("Unable to ") + what + " file \"" + Utf8(path) + "\": " + reason);
}

[[noreturn]] void FailWrite()
{
    throw EFileError("Stream write error");
}

} // namespace

TFileStream::TFileStream(THandle handle, std::filesystem::path path)
    : FHandle(handle), FPath(std::move(path))
{
}

TFileStream::TFileStream(TFileStream &&other) noexcept
    : FHandle(std::exchange(other.FHandle, noHandle)), FPath(std::move(other.FPath))
{
}

TFileStream &TFileStream::operator=(TFileStream &&other) noexcept
{
    if (this != &other) {
        try {
            Close();
        } catch (...) {
        }
        FHandle = std::exchange(other.FHandle, noHandle);
        FPath = std::move(other.FPath);
    }
    return *this;
}

TFileStream::~TFileStream()
{
    try {
        Close();
    } catch (...) {
    }
}

#ifdef _WIN32

TFileStream TFileStream::OpenRead(const std::filesystem::path &path)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        Fail("open", path);
    return TFileStream(handle, path);
}

TFileStream TFileStream::Create(const std::filesystem::path &path)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        Fail("create", path);
    return TFileStream(handle, path);
}

std::size_t TFileStream::Read(void *buffer, std::size_t size)
{
    DWORD done = 0;
    const DWORD wanted = size > 0x7fffffffu ? 0x7fffffffu : DWORD(size);
    if (!ReadFile(FHandle, buffer, wanted, &done, nullptr))
        Fail("read", FPath);
    return done;
}

void TFileStream::WriteAll(const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        DWORD done = 0;
        const DWORD wanted = size > 0x7fffffffu ? 0x7fffffffu : DWORD(size);
        if (!WriteFile(FHandle, data, wanted, &done, nullptr) || done == 0)
            FailWrite();
        data += done;
        size -= done;
    }
}

void TFileStream::Close()
{
    if (FHandle != INVALID_HANDLE_VALUE)
        CloseHandle(std::exchange(FHandle, INVALID_HANDLE_VALUE));
}

#else

TFileStream TFileStream::OpenRead(const std::filesystem::path &path)
{
    int handle;
    do {
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0)
        Fail("open", path);
    return TFileStream(handle, path);
}

TFileStream TFileStream::Create(const std::filesystem::path &path)
{
    int handle;
    do {
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0)
        Fail("create", path);
    return TFileStream(handle, path);
}

std::size_t TFileStream::Read(void *buffer, std::size_t size)
{
    ssize_t done;
    do {
        done = ::read(FHandle, buffer, size);
    } while (done < 0 && errno == EINTR);
    if (done < 0)
        Fail("read", FPath);
    return std::size_t(done);
}

void TFileStream::WriteAll(const void *buffer, std::size_t size)
{
    const char *data = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t done = ::write(FHandle, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            FailWrite();
        data += done;
        size -= std::size_t(done);
    }
}

void TFileStream::Close()
{
    if (FHandle == noHandle)
        return;
    // The descriptor is gone whatever close() answers; retrying could close another file.
    // Any failure but an interruption may have lost written data (EIO, ENOSPC, EDQUOT).
    if (::close(std::exchange(FHandle, noHandle)) != 0 && errno != EINTR)
        FailWrite();
}

#endif

bool SameExistingFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
#ifdef _WIN32
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
#else
    // Not std::filesystem::equivalent: libstdc++ answers false for a device or a pipe compared
    // with itself.
    struct stat first;
    struct stat second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#endif
}
