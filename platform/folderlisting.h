#pragma once

#include <filesystem>
#include <vector>

// The regular files of one folder (links followed; no pipes, devices, sockets, folders or
// broken links), as full paths in no particular order. Hidden files are included.
// Throws EFileError "Unable to list folder "<folder>": <reason>".
std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder);
