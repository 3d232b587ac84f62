#pragma once

#include <filesystem>
#include <string_view>

// Writes the file under a temporary name beside it and renames that over path, so a reader
// sees the old file or the whole new one, never a part. Throws EFileError; the temporary file
// is removed on failure.
void WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes);
