#include "folderlisting.h"

#include "filestream.h"

#include <system_error>

std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    std::vector<std::filesystem::path> files;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code unknown; // a broken link or an entry gone meanwhile is no file
        if (entries->is_regular_file(unknown))
            files.push_back(entries->path());
    }
    if (error) {
        throw EFileError("Unable to list folder \"" + PathText(folder) + "\": " + error.message());
    }
    return files;
}
