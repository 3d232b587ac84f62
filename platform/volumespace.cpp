#include "volumespace.h"

#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#endif

namespace {

std::filesystem::path NearestExisting(const std::filesystem::path &folder)
{
    std::error_code unknown;
    std::filesystem::path current = std::filesystem::absolute(folder, unknown);
    if (unknown)
        current = folder;
    while (!std::filesystem::exists(current, unknown) && current.has_relative_path())
        current = current.parent_path();
    return current;
}

} // namespace

#ifdef _WIN32

std::optional<TVolumeSpace> VolumeSpaceOf(const std::filesystem::path &folder)
{
    const std::filesystem::path existing = NearestExisting(folder);
    std::vector<wchar_t> root(existing.native().size() + 2);
    if (!GetVolumePathNameW(existing.c_str(), root.data(), DWORD(root.size())))
        return std::nullopt;
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(existing.c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    TVolumeSpace space;
    space.FreeBytes = available.QuadPart;
    space.Root = std::filesystem::path(root.data());
    wchar_t fileSystem[MAX_PATH + 1] = {};
    if (GetVolumeInformationW(root.data(), nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                              MAX_PATH + 1)) {
        const std::wstring name = fileSystem;
        space.FatFileSizes =
            name == L"FAT32" || name == L"FAT" || name == L"FAT16" || name == L"FAT12";
    }
    return space;
}

#else

std::optional<TVolumeSpace> VolumeSpaceOf(const std::filesystem::path &folder)
{
    const std::filesystem::path existing = NearestExisting(folder);
    struct statvfs volume;
    struct statfs kind;
    struct stat info;
    if (::statvfs(existing.c_str(), &volume) != 0 || ::statfs(existing.c_str(), &kind) != 0 ||
        ::stat(existing.c_str(), &info) != 0)
        return std::nullopt;
    TVolumeSpace space;
    space.FreeBytes = std::uint64_t(volume.f_bavail) * std::uint64_t(volume.f_frsize);
    constexpr long msdosMagic = 0x4d44; // vfat and msdos, FAT12 to FAT32
    space.FatFileSizes = long(kind.f_type) == msdosMagic;
    // The mount point: the last folder upwards on the same device.
    std::error_code unknown;
    std::filesystem::path root = std::filesystem::canonical(existing, unknown);
    if (unknown)
        root = existing;
    while (root.has_relative_path()) {
        struct stat above;
        const std::filesystem::path parent = root.parent_path();
        if (::stat(parent.c_str(), &above) != 0 || above.st_dev != info.st_dev)
            break;
        root = parent;
    }
    space.Root = root;
    return space;
}

#endif
