#include "recoveryfiles.h"

#include "filestream.h"
#include "folderlisting.h"

#include <algorithm>
#include <functional>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// "One or a few" volume files: each holds the slices for a share of the chunks to rebuild.
constexpr std::uint32_t maxVolumeFiles = 8;

std::string NameOf(const std::filesystem::path &path)
{
    // The bytes are copied one by one because u8string has its own character type; path.string()
    // would use the code page on Windows.
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // The size test comes first, as the subtraction would wrap around for a shorter text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Padded(std::uint32_t number, int width)
{
    std::string text = std::to_string(number);
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), '0');
    return text;
}

} // namespace

std::vector<std::filesystem::path> FindRecoveryFiles(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> found = RegularFilesIn(
        folder, [](const std::filesystem::path &name) { return EndsWith(NameOf(name), ".par2"); });
    std::sort(found.begin(), found.end());
    return found;
}

void RemoveRecoveryFiles(const std::filesystem::path &folder, std::string_view stem)
{
    const std::string index = std::string(stem) + ".par2";
    const std::string volumes = std::string(stem) + ".vol";
    for (const std::filesystem::path &path : FindRecoveryFiles(folder)) {
        const std::string name = NameOf(path);
        if (name != index && !name.starts_with(volumes))
            continue;
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            throw FileActionError(TFileAction::Delete, path,
                                  TMessageText::Verbatim(error.message()), true);
    }
}

std::string VolumeFileName(std::string_view stem, std::uint32_t firstExponent, std::uint32_t count,
                           int width)
{
    return std::string(stem) + ".vol" + Padded(firstExponent, width) + "+" + Padded(count, width) +
           ".par2";
}

std::vector<TVolumeFile> VolumeFiles(std::string_view stem, std::uint32_t recoveryCount,
                                     std::uint32_t chunksToRebuild)
{
    // Ten chunks from 40 slices: perChunk is 4 and fileCount 8, so the first two files take two
    // chunks (8 slices) and the other six take one (4 slices). The names start ".vol00+08",
    // ".vol08+08", ".vol16+04".
    const std::uint32_t chunks = std::max<std::uint32_t>(1, chunksToRebuild);
    const std::uint32_t perChunk = recoveryCount / chunks;
    const std::uint32_t fileCount = std::min(chunks, maxVolumeFiles);
    const int width = int(std::to_string(recoveryCount).size());
    std::vector<TVolumeFile> volumes;
    std::uint32_t first = 0;
    for (std::uint32_t v = 0; v < fileCount; ++v) {
        const std::uint32_t share = chunks / fileCount + (v < chunks % fileCount ? 1 : 0);
        // The last file takes what is left, so the counts add up to recoveryCount even where the
        // division had a remainder.
        const std::uint32_t count = v + 1 == fileCount ? recoveryCount - first : share * perChunk;
        volumes.push_back({VolumeFileName(stem, first, count, width), first, count});
        first += count;
    }
    return volumes;
}

std::filesystem::path PathOfUtf8(const std::filesystem::path &folder, std::string_view name)
{
    return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path &path)
{
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(::getpid());
#endif
    // Not "<name>.tmp": that is too long where the name itself is near the limit.
    const std::size_t name =
        std::hash<std::filesystem::path::string_type>{}(path.filename().native());
    // The same path gives the same name again within a process, and CheckAndReplace relies on this
    // to find its files. Staying in the same folder keeps the later rename on one volume.
    return path.parent_path() /
           (".quillmere-" + std::to_string(process) + '-' + std::to_string(name) + ".tmp");
}

void RenameOver(const std::filesystem::path &temporary, const std::filesystem::path &path)
{
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        throw FileActionError(TFileAction::Create, path, TMessageText::Verbatim(error.message()),
                              true);
}

TTemporaryFiles::~TTemporaryFiles()
{
    for (const std::filesystem::path &path : FPaths) {
        // A destructor must not throw, so failures are dropped.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

const std::filesystem::path &TTemporaryFiles::Add(std::filesystem::path path)
{
    FPaths.push_back(std::move(path));
    // The reference holds until the next Add, which may move the vector's contents.
    return FPaths.back();
}

TFileStream TTemporaryFiles::Create(const std::filesystem::path &path)
{
    try {
        TFileStream stream = TFileStream::Create(Add(TemporaryPathFor(path)));
        stream.NameErrorsAfter(path);
        return stream;
    } catch (const EFileError &error) {
        if (!error.Reason())
            throw;
        throw FileActionError(TFileAction::Create, path, *error.Reason(), error.SystemFault());
    }
}
