#include "atomicfile.h"

#include "filestream.h"
#include "systemtext.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Unique to this process; no chunk name pattern "<name>.<digits>" can match it.
std::filesystem::path TemporaryPath(const std::filesystem::path &path)
{
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(::getpid());
#endif
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(process);
    return temporary;
}

[[noreturn]] void FailReplace(const std::filesystem::path &path, const std::string &reason)
{
    throw EFileError("Unable to create file \"" + PathText(path) + "\": " + reason);
}

} // namespace

void WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes)
{
    const std::filesystem::path temporary = TemporaryPath(path);
    try {
        TFileStream file = TFileStream::Create(temporary);
        file.WriteAll(bytes.data(), bytes.size());
        file.Flush();
        file.Close();
#ifdef _WIN32
        if (!MoveFileExW(temporary.c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            FailReplace(path, LastSystemErrorText());
#else
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            FailReplace(path, LastSystemErrorText());
#endif
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}
