#include "fileidentity.h"

#ifdef _WIN32
#include <cstring>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#ifdef _WIN32

std::optional<TFileIdentity> IdentityOfHandle(void *handle)
{
    // The 128-bit id with the 64-bit serial number is unique on ReFS too; the older call is
    // for file systems that do not answer it.
    FILE_ID_INFO id;
    if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        std::uint64_t halves[2];
        static_assert(sizeof halves == sizeof id.FileId.Identifier);
        std::memcpy(halves, id.FileId.Identifier, sizeof halves);
        return TFileIdentity{id.VolumeSerialNumber, halves[0], halves[1]};
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return TFileIdentity{info.dwVolumeSerialNumber,
                         (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0};
}

std::optional<TFileIdentity> IdentityOf(const std::filesystem::path &path)
{
    // No access rights asked: this opens files that others hold without sharing, and folders.
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<TFileIdentity> identity = IdentityOfHandle(handle);
    CloseHandle(handle);
    return identity;
}

#else

std::optional<TFileIdentity> IdentityOfHandle(int handle)
{
    struct stat info;
    if (::fstat(handle, &info) != 0)
        return std::nullopt;
    return TFileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), 0};
}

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
