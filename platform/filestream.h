#pragma once

#include "fileidentity.h"
#include "messagetext.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

enum class TFileAction { Open, Read, Create, Write, Delete, CreateFolder };

// A file error whose message names the file and gives the system's reason.
class EFileError : public EWordedError
{
public:
    using EWordedError::EWordedError;
    EFileError(const TMessageText &text, const TMessageText &reason, bool systemFault = false,
               std::optional<TFileAction> action = std::nullopt)
        : EWordedError(text), FReason(std::make_shared<const TMessageText>(reason)),
          FSystemFault(systemFault), FAction(action)
    {
    }

    // Why the action failed, for an error made by FileActionError; null for others.
    const TMessageText *Reason() const noexcept { return FReason.get(); }

    // The system could not do what was asked (no space, a read-only file system, no permission,
    // a failed write), as against files that are missing or wrong.
    bool SystemFault() const noexcept { return FSystemFault; }

    // What failed, for an error made by FileActionError: a failed read of a file that opened is
    // damage of its bytes, where other failures are not.
    std::optional<TFileAction> Action() const noexcept { return FAction; }

private:
    std::shared_ptr<const TMessageText> FReason; // shared: copying an exception must not throw
    bool FSystemFault = false;
    std::optional<TFileAction> FAction;
};

// The error is a failed read of a file's bytes (as an unreadable sector gives it).
bool IsReadFault(const std::exception &error);

// The path as UTF-8 text for a message.
std::string PathText(const std::filesystem::path &path);

// "Unable to <action> file "<path>": <reason>"; "Unable to create folder "<path>": <reason>".
EFileError FileActionError(TFileAction action, const std::filesystem::path &path,
                           const TMessageText &reason, bool systemFault = false);

// Creates the folder with every missing folder above it; nothing where it exists.
// "Unable to create folder "<path>": <reason>", a system fault.
void CreateFolders(const std::filesystem::path &path);

// A file opened for one copy: read with writing denied to others, or created anew.
// Every failure throws EFileError; a read of 0 bytes means the end of the data, never a failure.
class TFileStream
{
public:
    // Opens an existing regular file (links followed) for reading; others may read it but not
    // write it. A pipe, device or socket is refused without waiting on it, and so, where the
    // system can tell, is a file that another program holds open for writing.
    // "Unable to open file "<path>": <reason>"
    static TFileStream OpenRead(const std::filesystem::path &path);

    // Creates the file, emptying one that exists; not shared while open.
    // "Unable to create file "<path>": <reason>"
    static TFileStream Create(const std::filesystem::path &path);
    // Creates the file only where nothing of that name exists, not even a broken link;
    // nothing where something does. Fails like Create.
    static std::optional<TFileStream> CreateNew(const std::filesystem::path &path);

    // Opens an existing file for writing, keeps its first keep bytes and writes after them.
    // Fails like Create.
    static TFileStream OpenToContinue(const std::filesystem::path &path, std::uint64_t keep);

    // The process's standard input or output as it is (a pipe, a terminal, a file), errors
    // named after name. Closing the stream leaves the standard stream open.
    static TFileStream StandardInput(const std::filesystem::path &name);
    static TFileStream StandardOutput(const std::filesystem::path &name);

    TFileStream(TFileStream &&other) noexcept;
    TFileStream &operator=(TFileStream &&other) noexcept;
    TFileStream(const TFileStream &) = delete;
    TFileStream &operator=(const TFileStream &) = delete;
    ~TFileStream();

    // Up to size bytes; 0 at the end of the data. "Unable to read file "<path>": <reason>"
    std::size_t Read(void *buffer, std::size_t size);

    // True where a Read would give 0: at the end of the data. Reads ahead to tell, for a pipe
    // too; the bytes read stay for the next Read.
    bool IsAtEnd();

    // All size bytes or "Unable to write file "<path>": <reason>".
    void WriteAll(const void *buffer, std::size_t size);

    // Positional forms for files read or written out of order. ReadAt gives fewer bytes than
    // asked only at the end of the data; neither moves the position Read and WriteAll use on
    // POSIX (on Windows they do: do not mix the two on one file).
    std::size_t ReadAt(std::uint64_t offset, void *buffer, std::size_t size);
    void WriteAllAt(std::uint64_t offset, const void *buffer, std::size_t size);

    // Puts what was written on the disk before the call returns; fails like a write.
    void Flush();

    // Closes now rather than at destruction; a close that loses data throws like a write.
    void Close();

    TFileIdentity Identity() const;

    // Errors from now on name path: the file this one is written for under a temporary name.
    void NameErrorsAfter(const std::filesystem::path &path) { FPath = path; }

    // The size of a file opened for reading, as it was at the open.
    std::int64_t SizeAtOpen() const { return FStateAtOpen.Size; }

    // For a file opened for reading: throws "File "<path>" changed while it was read." when its
    // size or modification time now differ from the open, or bytesRead is not its size then.
    void CheckUnchanged(std::int64_t bytesRead) const;

    // The same error unless the file had expectedSize at the open: it changed since it was
    // looked at.
    void CheckSizeAtOpen(std::int64_t expectedSize) const;

private:
#ifdef _WIN32
    using THandle = void *;
#else
    using THandle = int;
#endif
    TFileStream(THandle handle, std::filesystem::path path);
    // One read of the system's, however much it gives.
    std::size_t ReadSome(void *buffer, std::size_t size);
    // Refuses what cannot be read as a regular file; remembers the state to check against.
    void BeginReading();

    struct TState
    {
        std::int64_t Size = -1;
        std::int64_t Modified = 0; // in the system's own units
        friend bool operator==(const TState &, const TState &) = default;
    };
    TState CurrentState() const;
    [[noreturn]] void FailChanged() const;

    THandle FHandle;
    std::filesystem::path FPath;
    TState FStateAtOpen;
    // Small reads are served from one larger read: a split into many small chunks would
    // otherwise cost a system call per chunk.
    std::unique_ptr<char[]> FAhead;
    std::size_t FAheadStart = 0;
    std::size_t FAheadEnd = 0;
};
