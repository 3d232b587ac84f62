#pragma once

#include "messagetext.h"
#include "recoveryprogress.h"
#include "recoveryset.h"
#include "recoveryverify.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TRepairResult
{
    std::vector<std::string> Rebuilt; // names of the files rebuilt, in the set's order
};

inline constexpr std::uint64_t DefaultRepairMemoryBudget = 192ull << 20;

// Rebuilds the missing and damaged files of report (from VerifyRecoverySet on the same folder)
// in place. Each is written to a temporary file in the folder, checked against its MD5 and
// slice checksums, and only when every one checks out are they renamed over the originals.
// Memory stays within memoryBudget for any slice size (the slices are solved in stripes).
// Throws ERecoveryError when the damage exceeds what the recovery data can rebuild, when no
// combination of its recovery slices solves it, or when a rebuilt file does not check out
// (the files then changed since they were verified): in every case nothing was changed.
// Also EFileError and ERecoveryStopped, likewise without a change.
TRepairResult RepairRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TVerifyReport &report, const TRecoveryProgress &progress = {},
                                const TRecoveryStop &stop = {},
                                std::uint64_t memoryBudget = DefaultRepairMemoryBudget);

// The text of the refusal when report needs more slices than the set has.
TMessageText TooMuchDamageText(const TVerifyReport &report);
