#include "digestthread.h"

#include "bytedigest.h"
#include "filestream.h"
#include "md5digest.h"

#include <utility>

TDigestThread::TDigestThread() : FThread([this] { Run(); }) {}

TDigestThread::~TDigestThread()
{
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    FThread.join();
}

void TDigestThread::BeginUpdate(TMd5Digest &digest, const void *data, std::size_t size,
                                TFileStream *target)
{
    {
        std::lock_guard lock(FMutex);
        FPending = true;
        FDigest = &digest;
        FData = data;
        FSize = size;
        FTarget = target;
        FOthers.clear();
    }
    FChanged.notify_all();
}

void TDigestThread::BeginStitched(std::span<const TMd5Feed> feeds,
                                  std::span<TByteDigest *const> others, const void *data,
                                  std::size_t size)
{
    {
        std::lock_guard lock(FMutex);
        FPending = true;
        FDigest = nullptr;
        FFeeds.assign(feeds.begin(), feeds.end());
        FTarget = nullptr;
        FOthers.assign(others.begin(), others.end());
        FData = data;
        FSize = size;
    }
    FChanged.notify_all();
}

void TDigestThread::Wait()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return !FPending; });
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
}

void TDigestThread::Run()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FChanged.wait(lock, [this] { return FStopping || FPending; });
        if (FStopping)
            return;
        TMd5Digest *digest = FDigest;
        const void *data = FData;
        const std::size_t size = FSize;
        TFileStream *const target = FTarget;
        lock.unlock();
        std::exception_ptr error;
        try {
            if (target)
                target->WriteAll(data, size);
            if (digest)
                digest->Update(data, size);
            else
                Md5UpdateStitched(FFeeds);
            for (TByteDigest *other : FOthers)
                other->Update(data, size);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        FError = error;
        FPending = false;
        FChanged.notify_all();
    }
}
