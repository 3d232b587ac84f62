#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>

class TFileStream;
class TMd5Digest;

// Feeds one digest on a second thread and, given a target, writes the same bytes there, so that
// this work overlaps with what the caller does meanwhile. The caller must leave the buffer
// unchanged, and the digest and target untouched, until Wait() has returned.
class TDigestThread
{
public:
    TDigestThread();
    ~TDigestThread();
    TDigestThread(const TDigestThread &) = delete;
    TDigestThread &operator=(const TDigestThread &) = delete;

    void BeginUpdate(TMd5Digest &digest, const void *data, std::size_t size,
                     TFileStream *target = nullptr);
    // Waits for the update begun last; rethrows an error it raised.
    void Wait();

private:
    void Run();

    std::mutex FMutex;
    std::condition_variable FChanged;
    TMd5Digest *FDigest = nullptr; // the pending update, while not null
    const void *FData = nullptr;
    std::size_t FSize = 0;
    TFileStream *FTarget = nullptr;
    std::exception_ptr FError;
    bool FStopping = false;
    std::thread FThread; // last: starts once the members above exist
};
