#pragma once

#include <filesystem>

// PAR2 packets written and read back, malformed ones refused, and recovery files made,
// verified and repaired in a folder: positional reads and writes, renames over a damaged file.
void CheckRecoveryFiles(const std::filesystem::path &root);
