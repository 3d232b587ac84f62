/*
 * Passes bytes from a feeding thread to one worker through a bounded queue, with a single mutex
 * and condition variable for both directions. Feed copies outside the lock and the worker runs
 * FWork outside it, so neither holds up the other. Used buffers go back through FSpare to save
 * allocations.
 */
#include "feedqueue.h"

#include <algorithm>
#include <cstring>
#include <utility>

// maxPiece must be above 0 and no larger than maxQueued, or Feed may never return.
TFeedQueue::TFeedQueue(TWork work, std::size_t maxPiece, std::size_t maxQueued)
    : FWork(std::move(work)), FMaxPiece(maxPiece), FMaxQueued(maxQueued),
      FWorker([this] { Work(); })
{
}

TFeedQueue::~TFeedQueue()
{
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    FWorker.join();
}

void TFeedQueue::Work()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FChanged.wait(lock, [&] { return !FQueue.empty() || FStopping; });
        // Stopping counts only once the queue is empty, so the destructor lets queued pieces be
        // worked first.
        if (FQueue.empty())
            return;
        FBusy = true;
        // The reference survives the unlock: push_back on a deque leaves references to its
        // elements valid.
        std::vector<std::uint8_t> &piece = FQueue.front();
        lock.unlock();
        try {
            if (!FFailed)
                FWork(piece.data(), piece.size());
        } catch (...) {
            lock.lock();
            FError = std::current_exception();
            FFailed = true;
            lock.unlock();
        }
        lock.lock();
        FQueued -= piece.size();
        FSpare.push_back(std::move(piece));
        FQueue.pop_front();
        FBusy = false;
        FChanged.notify_all();
    }
}

void TFeedQueue::WaitIdle()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FQueue.empty() && !FBusy; });
    // The exchange hands the error out once; FFailed stays set.
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
}

void TFeedQueue::Feed(const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    while (size > 0) {
        const std::size_t pieceSize = std::min(size, FMaxPiece);
        std::vector<std::uint8_t> piece;
        {
            std::unique_lock lock(FMutex);
            // One feeding thread is assumed: between this check and the push FQueued can then only
            // shrink.
            FChanged.wait(lock, [&] { return FQueued + pieceSize <= FMaxQueued || FError; });
            if (FError)
                std::rethrow_exception(std::exchange(FError, nullptr));
            if (!FSpare.empty()) {
                piece = std::move(FSpare.back());
                FSpare.pop_back();
            }
        }
        piece.resize(pieceSize);
        std::memcpy(piece.data(), bytes, pieceSize);
        {
            std::lock_guard lock(FMutex);
            FQueued += pieceSize;
            FQueue.push_back(std::move(piece));
        }
        FChanged.notify_all();
        bytes += pieceSize;
        size -= pieceSize;
    }
}
