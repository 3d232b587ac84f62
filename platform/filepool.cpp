#include "filepool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

constexpr std::size_t threadBuffer = 1 << 20;
constexpr std::size_t mostSideBySide = md5::MaxStitched;
constexpr auto progressInterval = std::chrono::milliseconds(20);

} // namespace

std::size_t MachineThreads()
{
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

bool IsOnRotationalDisk(const std::filesystem::path &path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    std::error_code error;
    const std::filesystem::path device =
        std::filesystem::canonical("/sys/dev/block/" + std::to_string(major(info.st_dev)) + ':' +
                                       std::to_string(minor(info.st_dev)),
                                   error);
    if (error || device.native().find("/virtio") != std::string::npos)
        return false;
    // A partition has no queue of its own: its disk, the folder above, has.
    for (const std::filesystem::path &disk : {device, device.parent_path()}) {
        std::ifstream flag(disk / "queue" / "rotational");
        char value = 0;
        if (flag >> value)
            return value == '1';
    }
    return false;
#endif
}

std::size_t PoolThreads(std::size_t files, const std::filesystem::path &where)
{
    if (files <= 1 || IsOnRotationalDisk(where))
        return 1;
    return std::min(files, MachineThreads());
}

bool RunPooled(std::span<TPooledFile *const> files, std::size_t threads,
               const TPoolCallbacks &callbacks)
{
    const std::size_t count = files.size();
    if (count == 0)
        return true;
    threads = std::clamp<std::size_t>(threads, 1, count);
    // Side by side only where the files outnumber the threads: otherwise a thread would take
    // files that an idle one could read.
    const std::size_t sideBySide =
        std::clamp<std::size_t>((count + threads - 1) / threads, 1, mostSideBySide);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(count, 0);
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<bool> abandon{false};
    // Called after the catch block, never in it: the runtime's own reference to the exception is
    // gone by then, so whichever thread frees it does so after the lock has passed it on.
    const auto finish = [&](std::size_t index, std::exception_ptr error) {
        std::lock_guard lock(mutex);
        done[index] = 1;
        errors[index] = std::move(error);
        changed.notify_all();
    };

    const auto work = [&] {
        std::vector<std::uint8_t> buffer(threadBuffer);
        const std::size_t share = buffer.size() / sideBySide / 64 * 64;
        std::vector<std::size_t> open;
        std::vector<std::size_t> got(sideBySide);
        std::vector<TMd5Feed> feeds;
        for (;;) {
            while (open.size() < sideBySide && !abandon) {
                const std::size_t index = next++;
                if (index >= count)
                    break;
                std::exception_ptr error;
                try {
                    if (files[index]->Open()) {
                        open.push_back(index);
                        continue;
                    }
                    files[index]->Finish();
                } catch (...) {
                    error = std::current_exception();
                }
                finish(index, std::move(error));
            }
            if (open.empty() || abandon)
                return;
            feeds.clear();
            std::uint64_t stepBytes = 0;
            for (std::size_t k = 0; k < open.size();) {
                std::uint8_t *const part = buffer.data() + k * share;
                const std::size_t feedsBefore = feeds.size();
                std::exception_ptr error;
                try {
                    got[k] = files[open[k]]->Read(part, share);
                    files[open[k]]->AddFeeds(part, got[k], feeds);
                    stepBytes += got[k];
                } catch (...) {
                    error = std::current_exception();
                }
                if (!error) {
                    ++k;
                    continue;
                }
                // Its streams are the caller's from now on.
                feeds.resize(feedsBefore);
                finish(open[k], std::move(error));
                open.erase(open.begin() + std::ptrdiff_t(k));
                got.erase(got.begin() + std::ptrdiff_t(k));
                got.push_back(0);
            }
            Md5UpdateStitched(feeds);
            for (std::size_t k = open.size(); k-- > 0;) {
                TPooledFile &file = *files[open[k]];
                std::exception_ptr error;
                try {
                    if (got[k] > 0) {
                        file.Fed(buffer.data() + k * share, got[k]);
                        continue;
                    }
                    file.Finish();
                } catch (...) {
                    error = std::current_exception();
                }
                finish(open[k], std::move(error));
                open.erase(open.begin() + std::ptrdiff_t(k));
            }
            bytes += stepBytes;
        }
    };

    std::vector<std::thread> pool;
    const auto joinAll = [&] {
        abandon = true;
        for (std::thread &thread : pool)
            thread.join();
        pool.clear();
    };
    try {
        for (std::size_t i = 0; i < threads; ++i)
            pool.emplace_back(work);
        for (std::size_t reported = 0; reported < count;) {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, progressInterval, [&] { return done[reported] != 0; });
            std::vector<std::pair<std::size_t, std::exception_ptr>> ready;
            for (; reported < count && done[reported]; ++reported)
                ready.emplace_back(reported, std::move(errors[reported]));
            lock.unlock();
            if (callbacks.Progress)
                callbacks.Progress(bytes);
            const auto stopAsked = [&] { return callbacks.Stop && callbacks.Stop(); };
            if (ready.empty() && stopAsked()) {
                joinAll();
                return false;
            }
            // Asked before each file, as where one file was read after another.
            for (auto &[index, error] : ready) {
                if (stopAsked()) {
                    joinAll();
                    return false;
                }
                if (callbacks.Finished)
                    callbacks.Finished(index, std::move(error));
            }
        }
    } catch (...) {
        joinAll();
        throw;
    }
    joinAll();
    if (callbacks.Progress)
        callbacks.Progress(bytes);
    return true;
}
