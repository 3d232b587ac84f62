#pragma once

#include "md5stitched.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class TByteDigest;
class TFileStream;
class TMd5Digest;

// Feeds one digest, or several stitched streams, on a second thread and, given a target, writes
// the same bytes there, so that this work overlaps with what the caller does meanwhile. The
// caller must leave the bytes unchanged, and the digests and target untouched, until Wait() has
// returned.
class TDigestThread
{
public:
    TDigestThread();
    ~TDigestThread();
    TDigestThread(const TDigestThread &) = delete;
    TDigestThread &operator=(const TDigestThread &) = delete;

    void BeginUpdate(TMd5Digest &digest, const void *data, std::size_t size,
                     TFileStream *target = nullptr);
    // The feeds are copied; the streams and their bytes must stay. The other digests take the
    // size bytes at data, after the stitched streams.
    void BeginStitched(std::span<const TMd5Feed> feeds, std::span<TByteDigest *const> others = {},
                       const void *data = nullptr, std::size_t size = 0);
    // Waits for the update begun last; rethrows an error it raised.
    void Wait();

private:
    void Run();

    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FPending = false;
    TMd5Digest *FDigest = nullptr; // or else the feeds
    std::vector<TMd5Feed> FFeeds;
    std::vector<TByteDigest *> FOthers;
    const void *FData = nullptr;
    std::size_t FSize = 0;
    TFileStream *FTarget = nullptr;
    std::exception_ptr FError;
    bool FStopping = false;
    std::thread FThread; // last: starts once the members above exist
};
