#pragma once

// Reading recovery files, which are untrusted input: every packet is checked against its MD5,
// damaged packets and garbage between them are skipped, and no length or count read from a
// file sizes an allocation or a read beyond that file's own size and the format's limits.

#include "par2packets.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// One protected file of a set, as the recovery files describe it.
struct TProtectedFile
{
    par2::TMd5 FileId{};
    std::string Name; // a plain file name (checked), UTF-8
    std::uint64_t Length = 0;
    par2::TMd5 Md5{};
    std::vector<par2::TSliceChecksum> Slices;
    std::uint32_t FirstSlice = 0; // index of its first slice in the set's order
};

// Where one recovery slice's data lies.
struct TRecoverySliceLocation
{
    std::filesystem::path File;
    std::uint64_t DataOffset = 0; // SliceSize bytes from there
    std::uint32_t Exponent = 0;
};

struct TRecoverySet
{
    par2::TMd5 SetId{};
    std::uint64_t SliceSize = 0;
    std::vector<TProtectedFile> Files;                  // in the order of the main packet
    std::vector<TRecoverySliceLocation> RecoverySlices; // one per exponent, by exponent
    std::string Creator;

    std::uint32_t InputSliceCount() const;
    // True when the set protects exactly these file names.
    bool Protects(std::span<const std::string> names) const;
};

// Every complete recovery set found in the files, kept apart by set ID (ordered by it).
// Unreadable files, garbage and damaged packets are skipped. A set that names a file that is
// not a plain file name ("../x", "/etc/x", "a/b") or whose packets contradict each other is
// refused. Throws ERecoveryError when no usable set remains, with the reason of a refusal
// where there was one.
std::vector<TRecoverySet> ReadRecoverySets(std::span<const std::filesystem::path> paths);

// The set among sets that protects exactly these names; null when none does.
const TRecoverySet *RecoverySetFor(std::span<const TRecoverySet> sets,
                                   std::span<const std::string> names);
