#pragma once

#include <filesystem>
#include <string_view>

// True when Windows takes the file name (one path component) for a device rather than a file:
// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 (also with the digits ¹ ² ³), CONIN$ and CONOUT$, in
// any case, judged by the part before the first dot with trailing dots and blanks ignored
// ("nul", "Nul.txt", "COM1 .bin", "lpt²"). Writing to such a name stores nothing.
bool IsWindowsDeviceName(std::u16string_view fileName);

// The rule above where the system has it: for the last component of path on Windows; never
// elsewhere, where these are ordinary names.
bool IsReservedFileName(const std::filesystem::path &path);
