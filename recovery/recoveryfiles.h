#pragma once

// The recovery files of a folder: their names, finding them, removing them, and writing them
// under a temporary name first.

#include "filestream.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Every "*.par2" regular file of the folder, sorted by name.
std::vector<std::filesystem::path> FindRecoveryFiles(const std::filesystem::path &folder);

// Deletes "<stem>.par2" and "<stem>.vol*.par2" in the folder (a new split replaces an old
// one); other files stay. Throws EFileError when one cannot be removed.
void RemoveRecoveryFiles(const std::filesystem::path &folder, std::string_view stem);

// "<stem>.vol<first>+<count>.par2", both numbers with at least width digits.
std::string VolumeFileName(std::string_view stem, std::uint32_t firstExponent, std::uint32_t count,
                           int width);

// One volume file: recovery slices FirstExponent to FirstExponent + Count - 1.
struct TVolumeFile
{
    std::string Name;
    std::uint32_t FirstExponent = 0;
    std::uint32_t Count = 0;
};

// The volume files of recoveryCount recovery slices that rebuild chunksToRebuild chunks: one or a
// few (at most 8), each holding the slices for a share of the chunks, their numbers padded to
// the digits of recoveryCount.
std::vector<TVolumeFile> VolumeFiles(std::string_view stem, std::uint32_t recoveryCount,
                                     std::uint32_t chunksToRebuild);

// A path from a UTF-8 file name, on every system.
std::filesystem::path PathOfUtf8(const std::filesystem::path &folder, std::string_view name);

// Beside path, unique to this process and to path's name, never taken for a chunk or a recovery
// file: ".quillmere-<process>-<number>.tmp", the form IsTemporaryFileName knows. It is short, so
// it fits wherever path's name fits.
std::filesystem::path TemporaryPathFor(const std::filesystem::path &path);

// Renames a finished temporary file over its final name.
// Throws EFileError "Unable to create file "<path>": <reason>".
void RenameOver(const std::filesystem::path &temporary, const std::filesystem::path &path);

// Temporary files that are removed unless kept: the cleanup of a failed or stopped write.
class TTemporaryFiles
{
public:
    TTemporaryFiles() = default;
    TTemporaryFiles(const TTemporaryFiles &) = delete;
    TTemporaryFiles &operator=(const TTemporaryFiles &) = delete;
    ~TTemporaryFiles();
    const std::filesystem::path &Add(std::filesystem::path path);
    // Creates the temporary file of path (TemporaryPathFor) and adds it; its errors name path,
    // the file the user will see.
    TFileStream Create(const std::filesystem::path &path);
    void Keep() { FPaths.clear(); }

private:
    std::vector<std::filesystem::path> FPaths;
};
