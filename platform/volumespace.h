#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// What the file system that holds a folder can still take.
struct TVolumeSpace
{
    std::uint64_t FreeBytes = 0; // what this user may still write there
    std::filesystem::path Root;  // where the file system is reached: "/media/usb", "E:\"
    bool FatFileSizes = false;   // a FAT file system: no file of 4 GiB or more
};

// The largest file a FAT file system stores: 4 GiB less one byte.
constexpr std::uint64_t fatLargestFile = 0xFFFFFFFFu;

// The file system of folder, or of the nearest folder above it that exists (for one about to be
// made); none where the system does not tell.
std::optional<TVolumeSpace> VolumeSpaceOf(const std::filesystem::path &folder);
