#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TFileStream;

// A new, unused name in the folder of path for writing a file that is then renamed to path.
// It is short, so it fits wherever a name fits, and it has no "<name>.<digits>" form, so it is
// never taken for a chunk: ".quillmere-<process>-<count>.tmp".
std::filesystem::path TemporaryPathBeside(const std::filesystem::path &path);

// True for a name that TemporaryPathBeside gives (in any process): a file being written, or
// one left by a run that was killed, never a part.
bool IsTemporaryFileName(const std::filesystem::path &name);

// Creates a new file under a temporary name beside path (TemporaryPathBeside) and tells that
// name. A failure is reported for path, as creating path itself would be:
// "Unable to create file "<path>": <reason>"; so are the file's own errors, "Unable to write file
// "<path>": <reason>".
TFileStream CreateTemporaryFor(const std::filesystem::path &path, std::filesystem::path &temporary);

// Renames the closed temporary file over path, replacing a file there, whose permission bits the
// new file takes. "Unable to create file "<path>": <reason>"; the temporary file is left for the
// caller.
void MoveOver(const std::filesystem::path &temporary, const std::filesystem::path &path);

// The file that writing to path reaches: path with the symbolic links of its last component
// followed, also to a target that does not exist yet. Replacing that file leaves the links as
// they are. A loop of links gives the path as it is, for its creation to fail.
std::filesystem::path FollowLinks(const std::filesystem::path &path);

// Writes a file piece by piece under a temporary name beside path and renames that over path at
// Commit, so a reader sees the old file or the whole new one, never a part; without a Commit
// the temporary file is removed. Pieces are gathered before they are written, and the file is
// created only with the first write. Append and Commit throw EFileError.
class TAtomicFileWriter
{
public:
    explicit TAtomicFileWriter(std::filesystem::path path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter &) = delete;
    TAtomicFileWriter &operator=(const TAtomicFileWriter &) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    void WritePending();

    std::filesystem::path FPath;
    std::filesystem::path FTemporary;
    std::unique_ptr<TFileStream> FFile;
    std::string FPending;
};

// Writes the file under a temporary name beside it and renames that over path, so a reader
// sees the old file or the whole new one, never a part. Throws EFileError; the temporary file
// is removed on failure.
void WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes);
