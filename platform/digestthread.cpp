#include "digestthread.h"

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
        FDigest = &digest;
        FData = data;
        FSize = size;
        FTarget = target;
    }
    FChanged.notify_all();
}

void TDigestThread::Wait()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FDigest == nullptr; });
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
}

void TDigestThread::Run()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FChanged.wait(lock, [this] { return FStopping || FDigest != nullptr; });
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
            digest->Update(data, size);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        FError = error;
        FDigest = nullptr;
        FChanged.notify_all();
    }
}
