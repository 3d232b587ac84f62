#include "fileidentity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#ifdef _WIN32

std::optional<TFileIdentity> IdentityOf(const std::filesystem::path &path)
{
    // No access rights asked: this opens files that others hold without sharing, and folders.
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return TFileIdentity{info.dwVolumeSerialNumber,
                         (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0};
}

#else

std::optional<TFileIdentity> IdentityOf(const std::filesystem::path &path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return TFileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), 0};
}

#endif

bool SameExistingFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    const std::optional<TFileIdentity> first = IdentityOf(a);
    return first && first == IdentityOf(b);
}
