#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

// A file error whose message names the file and gives the system's reason (UTF-8).
class EFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file opened for one copy: read with writing denied to others, or created anew.
// Every failure throws EFileError; a read of 0 bytes means the end of the data, never a failure.
class TFileStream
{
public:
    // Opens an existing file for reading; others may read it but not write it.
    // "Unable to open file "<path>": <reason>"
    static TFileStream OpenRead(const std::filesystem::path &path);

    // Creates the file, emptying one that exists; not shared while open.
    // "Unable to create file "<path>": <reason>"
    static TFileStream Create(const std::filesystem::path &path);

    TFileStream(TFileStream &&other) noexcept;
    TFileStream &operator=(TFileStream &&other) noexcept;
    TFileStream(const TFileStream &) = delete;
    TFileStream &operator=(const TFileStream &) = delete;
    ~TFileStream();

    // Up to size bytes; 0 at the end of the data. "Unable to read file "<path>": <reason>"
    std::size_t Read(void *buffer, std::size_t size);

    // All size bytes or "Stream write error".
    void WriteAll(const void *buffer, std::size_t size);

    // Closes now rather than at destruction; a close that loses data throws like a write.
    void Close();

private:
#ifdef _WIN32
    using THandle = void *;
#else
    using THandle = int;
#endif
    TFileStream(THandle handle, std::filesystem::path path);

    THandle FHandle;
    std::filesystem::path FPath;
};

// True when both paths name one existing file (same device and file id), links followed.
bool SameExistingFile(const std::filesystem::path &a, const std::filesystem::path &b);
