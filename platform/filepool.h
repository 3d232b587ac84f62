#pragma once

#include "md5stitched.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

// One file of a pooled read. A thread of the pool opens it, reads it step by step into the
// thread's own buffer and advances its MD5 streams side by side with those of the thread's other
// files; the rest of the work on each step follows on the same thread. Every call but the
// pool's Finished callback comes from that thread.
class TPooledFile
{
public:
    virtual ~TPooledFile() = default;
    // False where there is nothing to read: the file is done at once.
    virtual bool Open() = 0;
    // Up to size bytes; 0 at the end.
    virtual std::size_t Read(std::uint8_t *buffer, std::size_t size) = 0;
    // The MD5 streams to advance over the bytes just read.
    virtual void AddFeeds(const std::uint8_t *data, std::size_t size,
                          std::vector<TMd5Feed> &feeds) = 0;
    // The same bytes once the streams took them: CRCs, digests of other kinds.
    virtual void Fed(const std::uint8_t *data, std::size_t size) { (void)data, (void)size; }
    // After the last read.
    virtual void Finish() {}
};

struct TPoolCallbacks
{
    // Each file once it is done, in the order of the files, on the calling thread; error is what
    // one of its calls threw, null where none did.
    std::function<void(std::size_t index, std::exception_ptr error)> Finished;
    // The bytes read so far of all files, on the calling thread now and then.
    std::function<void(std::uint64_t done)> Progress;
    // Polled on the calling thread; true stops the threads between steps.
    std::function<bool()> Stop;
};

// The threads the machine runs at once (std::thread::hardware_concurrency, at least 1).
std::size_t MachineThreads();

// Where the disk under path says it is rotational: there parallel reads cost seeks. A virtual
// disk (virtio) says so by default, whatever lies behind it, and is not taken at its word.
bool IsOnRotationalDisk(const std::filesystem::path &path);

// The threads for reading files files at once from where they lie: the machine's, at most one
// per file, one on a rotational disk.
std::size_t PoolThreads(std::size_t files, const std::filesystem::path &where);

// Reads every file on at most threads threads, each advancing up to four files side by side when
// there are more files than threads; a fixed buffer per thread. Returns false where Stop asked
// to stop. What Finished or Progress throws stops the threads and is rethrown.
bool RunPooled(std::span<TPooledFile *const> files, std::size_t threads,
               const TPoolCallbacks &callbacks);
