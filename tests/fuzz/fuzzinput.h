#pragma once

// Helpers shared by the fuzz targets: a scratch folder per process and the input cut into the
// pieces a target needs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// A folder of this process under the system's temporary folder, emptied on every call.
std::filesystem::path FreshScratchFolder(std::string_view target);

void WriteBytes(const std::filesystem::path &path, const std::uint8_t *data, std::size_t size);

// The input as text, one line per element of a list.
std::string_view AsText(const std::uint8_t *data, std::size_t size);

// A property of the code under test that the input broke: named, then a crash for libFuzzer.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
