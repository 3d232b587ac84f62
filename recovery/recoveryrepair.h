#pragma once

#include "messagetext.h"
#include "recoveryprogress.h"
#include "recoveryset.h"
#include "recoveryverify.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A rebuilt file that could not take its name (the damaged file there could not be replaced):
// it lies beside it under the name Beside.
struct TLeftBeside
{
    std::string Name;
    std::string Beside;
    TMessageText Reason; // why the rename failed
};

struct TRepairResult
{
    std::vector<std::string> Rebuilt;    // names of the files rebuilt, in the set's order
    std::vector<TLeftBeside> LeftBeside; // of those, the ones beside their name
};

// "<name>.repaired": where a rebuilt file stays when it cannot replace the damaged one.
std::string RepairedBesideName(const std::string &name);

inline constexpr std::uint64_t DefaultRepairMemoryBudget = 192ull << 20;

// Rebuilds the missing and damaged files of report (from VerifyRecoverySet on the same folder)
// in place. Each is written to a temporary file in the folder, checked against its MD5 and
// slice checksums, and only when every one checks out are they renamed over the originals.
// Memory stays within memoryBudget for any slice size (the slices are solved in stripes).
// Throws ERecoveryError when the damage exceeds what the recovery data can rebuild, when no
// combination of its recovery slices solves it, or when a rebuilt file does not check out
// (the files then changed since they were verified): in every case nothing was changed. A
// rebuilt file whose rename over the original fails stays as RepairedBesideName, in LeftBeside.
// Also EFileError and ERecoveryStopped, likewise without a change.
TRepairResult RepairRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TVerifyReport &report, const TRecoveryProgress &progress = {},
                                const TRecoveryStop &stop = {},
                                std::uint64_t memoryBudget = DefaultRepairMemoryBudget);

// The text of the refusal when report needs more slices than the set has.
TMessageText TooMuchDamageText(const TVerifyReport &report);
