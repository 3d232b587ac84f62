#include "atomicfile.h"

#include "filestream.h"
#include "systemtext.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

const std::string temporaryPrefix = ".quillmere-";
const std::string temporarySuffix = ".tmp";

[[noreturn]] void FailReplace(const std::filesystem::path &path, const TMessageText &reason,
                              bool systemFault = true)
{
    throw FileActionError(TFileAction::Create, path, reason, systemFault);
}

} // namespace

std::filesystem::path TemporaryPathBeside(const std::filesystem::path &path)
{
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(::getpid());
#endif
    // Shared by all threads of the process: the atomic count keeps their names apart, and the
    // process id does so between processes.
    static std::atomic<unsigned long> count{0};
    for (;;) {
        const std::filesystem::path temporary =
            path.parent_path() / (temporaryPrefix + std::to_string(process) + '-' +
                                  std::to_string(++count) + temporarySuffix);
        std::error_code unknown; // what cannot be looked at fails later, when it is created
        // Looks at the name itself and not through a link, so a link that leads nowhere also
        // counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(temporary, unknown)))
            return temporary;
    }
}

bool IsTemporaryFileName(const std::filesystem::path &name)
{
    using TText = std::filesystem::path::string_type;
    const TText text = name.filename().native();
    const TText prefix = std::filesystem::path(temporaryPrefix).native();
    const TText suffix = std::filesystem::path(temporarySuffix).native();
    // The length test also keeps the subtraction below from wrapping around when prefix and suffix
    // leave no middle.
    if (text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix))
        return false;
    const TText middle = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    const std::size_t dash = middle.find('-');
    const auto digits = [](const TText &part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](auto c) { return c >= '0' && c <= '9'; });
    };
    // The middle "4321-7" passes; "4321", "4321-" and "4321-7-2" do not, the last because its
    // second part holds a dash.
    return dash != TText::npos && digits(middle.substr(0, dash)) && digits(middle.substr(dash + 1));
}

TFileStream CreateTemporaryFor(const std::filesystem::path &path, std::filesystem::path &temporary)
{
    temporary = TemporaryPathBeside(path);
    try {
        TFileStream stream = TFileStream::Create(temporary);
        stream.NameErrorsAfter(path);
        return stream;
    } catch (const EFileError &error) {
        // The temporary name means nothing to the user; the reason is the same for path.
        if (!error.Reason())
            throw;
        FailReplace(path, *error.Reason(), error.SystemFault());
    }
}

std::filesystem::path FollowLinks(const std::filesystem::path &path)
{
    constexpr int mostLinks = 40; // as the system allows in one lookup
    std::filesystem::path current = path;
    for (int step = 0; step < mostLinks; ++step) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)))
            return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            return current;
        // A relative target counts from the link's folder: "/a/link" pointing to "../b/file" gives
        // "/a/../b/file".
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    // Too many links, or a circle of them: the path is given back as it came.
    return path;
}

void MoveOver(const std::filesystem::path &temporary, const std::filesystem::path &path)
{
    std::error_code absent;
    const std::filesystem::file_status replaced = std::filesystem::status(path, absent);
    // The new file takes over the permissions of the one it replaces. A failure to set them is
    // ignored, as the content matters more.
    if (std::filesystem::is_regular_file(replaced))
        std::filesystem::permissions(temporary, replaced.permissions(), absent);
#ifdef _WIN32
    if (!MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        FailReplace(path, TMessageText::Verbatim(LastSystemErrorText()));
#else
    // The error text is read straight after the failed call, before another call can overwrite the
    // system's error code.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        FailReplace(path, TMessageText::Verbatim(LastSystemErrorText()));
#endif
}

TAtomicFileWriter::TAtomicFileWriter(std::filesystem::path path) : FPath(std::move(path)) {}

TAtomicFileWriter::~TAtomicFileWriter()
{
    // Closed before the removal, because Windows may refuse to delete an open file. After a
    // successful Commit the name is empty and nothing is removed.
    FFile.reset();
    std::error_code ignored;
    if (!FTemporary.empty())
        std::filesystem::remove(FTemporary, ignored);
}

void TAtomicFileWriter::Append(std::string_view bytes)
{
    constexpr std::size_t gathered = 64 * 1024;
    FPending.append(bytes);
    // Small pieces are gathered into larger writes: after 40 KiB nothing is written yet, and 30
    // KiB more writes all 70 KiB.
    if (FPending.size() >= gathered)
        WritePending();
}

void TAtomicFileWriter::WritePending()
{
    // The temporary file is created at the first write, so a writer dropped before that leaves
    // nothing on disk.
    if (!FFile)
        FFile = std::make_unique<TFileStream>(CreateTemporaryFor(FPath, FTemporary));
    FFile->WriteAll(FPending.data(), FPending.size());
    FPending.clear();
}

void TAtomicFileWriter::Commit()
{
    // Runs even with nothing pending, so that committing no bytes still creates an empty file to
    // move.
    WritePending();
    FFile->Flush();
    FFile->Close();
    MoveOver(FTemporary, FPath);
    // Cleared only after the move succeeded; if it throws, the destructor still knows which file
    // to delete.
    FTemporary.clear();
}

void WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes)
{
    TAtomicFileWriter writer(path);
    writer.Append(bytes);
    writer.Commit();
}
