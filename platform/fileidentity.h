#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// What the system knows a file by, whatever path or link reached it: device and inode on POSIX,
// volume serial number and file index on Windows.
struct TFileIdentity
{
    std::uint64_t Volume = 0;
    std::uint64_t File = 0;
    std::uint64_t FileHigh = 0; // the upper half of a 128-bit file id, where the system has one

    friend bool operator==(const TFileIdentity &, const TFileIdentity &) = default;
};

// The identity of the file at path, links followed; none when it cannot be found or asked.
std::optional<TFileIdentity> IdentityOf(const std::filesystem::path &path);

// The identity of an open file: a HANDLE on Windows, a file descriptor elsewhere. TFileStream's
// Identity() and IdentityOf() both come from here, so they compare with each other.
#ifdef _WIN32
std::optional<TFileIdentity> IdentityOfHandle(void *handle);
#else
std::optional<TFileIdentity> IdentityOfHandle(int handle);
#endif

// True when both paths reach one existing file, however each is spelt (links, "\\?\" prefixes,
// a second drive letter for the same folder).
bool SameExistingFile(const std::filesystem::path &a, const std::filesystem::path &b);
