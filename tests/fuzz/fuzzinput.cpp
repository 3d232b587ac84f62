#include "fuzzinput.h"

#include <fstream>
#include <unistd.h>

std::filesystem::path FreshScratchFolder(std::string_view target)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quillmere-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteBytes(const std::filesystem::path &path, const std::uint8_t *data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), std::streamsize(size));
}

std::string_view AsText(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}
