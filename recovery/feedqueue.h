#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Bytes handed over to a worker thread: Feed copies them into pieces and returns, the worker
// takes the pieces in order. A queue of pieces lets the worker fall behind for a while and catch
// up; Feed waits only when the queue is full. After the worker's first error the pieces are only
// dropped, and the error comes back from the next Feed or WaitIdle.
class TFeedQueue
{
public:
    using TWork = std::function<void(const std::uint8_t *data, std::size_t size)>;

    TFeedQueue(TWork work, std::size_t maxPiece, std::size_t maxQueued);
    ~TFeedQueue();
    TFeedQueue(const TFeedQueue &) = delete;
    TFeedQueue &operator=(const TFeedQueue &) = delete;

    void Feed(const void *data, std::size_t size);
    // Waits until the worker took every piece; rethrows what it raised.
    void WaitIdle();

private:
    void Work();

    TWork FWork;
    std::size_t FMaxPiece;
    std::size_t FMaxQueued;
    std::deque<std::vector<std::uint8_t>> FQueue;
    std::vector<std::vector<std::uint8_t>> FSpare;
    std::size_t FQueued = 0; // bytes in FQueue
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FBusy = false;   // the worker has the front piece
    bool FFailed = false; // the pieces after a failure are only dropped
    bool FStopping = false;
    std::exception_ptr FError;
    std::thread FWorker; // last: starts once the members above exist
};
