#pragma once

#include "recoveryprogress.h"
#include "recoveryset.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

enum class TFileCondition {
    Complete,
    Damaged, // there, but truncated, extended or with changed bytes
    Missing,
};

struct TFileVerdict
{
    std::string Name;
    TFileCondition Condition = TFileCondition::Missing;
    std::uint64_t SliceCount = 0;
    // Slices at their place in the file whose checksums match; GoodSlice per slice.
    std::uint64_t GoodSlices = 0;
    std::vector<bool> GoodSlice;
};

struct TVerifyReport
{
    std::vector<TFileVerdict> Files; // in the set's order
    std::uint64_t SlicesNeeded = 0;  // slices of missing and damaged files to rebuild
    std::uint64_t RecoverySlicesAvailable = 0;

    bool AllComplete() const;
    std::uint64_t FilesToRebuild() const;
    // Enough recovery slices for what is missing or damaged, and no more than one repair
    // solves. (A repair can still meet a combination of slices the format cannot solve; it
    // says so then.)
    bool CanRepair() const;
};

// Reads every file of the set in folder and checks it against the recovery data. A file that
// cannot be opened for another reason than its absence throws EFileError; stop throws
// ERecoveryStopped.
TVerifyReport VerifyRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TRecoveryProgress &progress = {},
                                const TRecoveryStop &stop = {});

// Files of the set checked the same way, each at its path, several at once.
std::vector<TFileVerdict> VerifyProtectedFiles(const TRecoverySet &set,
                                               std::span<const TProtectedFile *const> files,
                                               std::span<const std::filesystem::path> paths,
                                               const TRecoveryProgress &progress = {},
                                               const TRecoveryStop &stop = {});

// One file of the set checked the same way, at path.
TFileVerdict VerifyProtectedFile(const TRecoverySet &set, const TProtectedFile &file,
                                 const std::filesystem::path &path,
                                 const TRecoveryProgress &progress = {},
                                 const TRecoveryStop &stop = {});
