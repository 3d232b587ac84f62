#include "recoveryverify.h"

#include "decodingmatrix.h"
#include "digestthread.h"
#include "filestream.h"
#include "md5digest.h"
#include "recoverydigests.h"
#include "recoveryfiles.h"
#include "slicecrc.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

using namespace par2;

namespace {

constexpr std::size_t bufferSize = 1 << 20;

struct TCheck
{
    TCheck(const TRecoverySet &set, const TRecoveryProgress &progress, const TRecoveryStop &stop)
        : Set(set), Progress(progress), Stop(stop)
    {
    }
    const TRecoverySet &Set;
    const TRecoveryProgress &Progress;
    const TRecoveryStop &Stop;
    std::uint64_t Done = 0;
    std::uint64_t Total = 0;
    std::vector<std::uint8_t> Buffer = std::vector<std::uint8_t>(bufferSize);
    TDigestThread DigestThread;
    std::vector<TMd5Feed> Feeds;
};

// The file opened for reading, or nothing when it is not there.
std::optional<TFileStream> OpenIfThere(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    return TFileStream::OpenRead(path);
}

// The bytes of a file of this size that can hold slices of the described file. A short last
// piece can match no slice unless it ends the file as described, so it is not read and padded
// to the slice size for nothing.
std::uint64_t ReadableForSlices(const TProtectedFile &file, std::uint64_t size,
                                std::uint64_t sliceSize)
{
    if (size >= file.Length)
        return file.Length;
    return size - size % sliceSize;
}

// Reads wanted bytes at offset. A piece that cannot be read (a bad sector) reads as zeros and
// its slice is noted as unreadable: the slices around it are still checked.
std::size_t ReadSlices(TFileStream &stream, std::uint64_t offset, std::uint8_t *data,
                       std::size_t wanted, std::uint64_t sliceSize, std::vector<bool> &unreadable)
{
    try {
        return stream.ReadAt(offset, data, wanted);
    } catch (const std::exception &error) {
        if (!IsReadFault(error))
            throw;
    }
    std::size_t got = 0;
    while (got < wanted) {
        const std::uint64_t at = offset + got;
        const std::size_t piece =
            std::size_t(std::min<std::uint64_t>(wanted - got, sliceSize - at % sliceSize));
        std::size_t read = 0;
        try {
            read = stream.ReadAt(at, data + got, piece);
        } catch (const std::exception &error) {
            if (!IsReadFault(error))
                throw;
            std::memset(data + got, 0, piece);
            read = piece;
            const std::size_t slice = std::size_t(at / sliceSize);
            if (slice >= unreadable.size())
                unreadable.resize(slice + 1, false);
            unreadable[slice] = true;
        }
        got += read;
        if (read < piece)
            break;
    }
    return got;
}

// Checks each slice at its place and, when the length is right and digestWhole, the whole
// file's MD5; without digestWhole the file is taken for damaged. The MD5s are stitched on a
// second thread while this one takes the slices' CRCs.
TFileVerdict CheckFile(TCheck &check, const TProtectedFile &file, const std::filesystem::path &path,
                       std::uint64_t readableAtMost, bool digestWhole)
{
    TFileVerdict verdict;
    verdict.Name = file.Name;
    verdict.SliceCount = file.Slices.size();
    verdict.GoodSlice.assign(file.Slices.size(), false);
    std::optional<TFileStream> opened = OpenIfThere(path);
    if (!opened)
        return verdict;
    TFileStream &stream = *opened;
    const std::uint64_t size = std::uint64_t(stream.SizeAtOpen());
    const std::uint64_t sliceSize = check.Set.SliceSize;
    const bool rightLength = size == file.Length;
    const std::uint64_t readable =
        std::min(readableAtMost, ReadableForSlices(file, size, sliceSize));
    const bool takeDigest = rightLength && digestWhole;
    TRecoveryDigests digests({readable}, sliceSize, takeDigest);
    std::vector<std::uint32_t> crcs;
    TSliceCrc crc;
    std::vector<bool> unreadable;

    std::uint64_t offset = 0;
    while (offset < readable) {
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(check.Buffer.size(), readable - offset));
        const std::size_t got =
            ReadSlices(stream, offset, check.Buffer.data(), wanted, sliceSize, unreadable);
        if (got == 0)
            break;
        check.Feeds.clear();
        digests.AddFeeds(check.Buffer.data(), got, check.Feeds);
        check.DigestThread.BeginStitched(check.Feeds);
        for (std::size_t used = 0; used < got;) {
            const std::size_t step =
                std::size_t(std::min<std::uint64_t>(got - used, sliceSize - crc.Fill()));
            crc.Update(check.Buffer.data() + used, step);
            used += step;
            if (crc.Fill() == sliceSize)
                crcs.push_back(crc.Finish(sliceSize));
        }
        check.DigestThread.Wait();
        digests.Settle();
        offset += got;
        check.Done += got;
        ReportProgress(check.Progress, check.Stop, check.Done, check.Total);
    }
    if (crc.Fill() > 0)
        crcs.push_back(crc.Finish(sliceSize));
    // A read that ended early leaves the digests unfinished: every slice from there on is bad.
    const bool readAll = offset == readable;
    const std::vector<TMd5> &md5s = digests.SliceMd5s(0);
    for (std::size_t index = 0; index < crcs.size() && index < file.Slices.size(); ++index) {
        const std::uint64_t expected = std::min(sliceSize, file.Length - index * sliceSize);
        const std::uint64_t got = std::min(sliceSize, offset - index * sliceSize);
        const bool good = readAll && index < md5s.size() && got == expected &&
                          (index >= unreadable.size() || !unreadable[index]) &&
                          TSliceChecksum{md5s[index], crcs[index]} == file.Slices[index];
        verdict.GoodSlice[index] = good;
        verdict.GoodSlices += good ? 1 : 0;
    }
    const bool allGood = verdict.GoodSlices == file.Slices.size();
    verdict.Condition = takeDigest && allGood && readAll && offset == file.Length &&
                                digests.FileMd5(0) == std::optional<TMd5>(file.Md5)
                            ? TFileCondition::Complete
                            : TFileCondition::Damaged;
    return verdict;
}

// Whether each file has its length and MD5, four files read at a time: two threads, each with
// the MD5s of two files side by side. Such a file is complete, and its slices need no look of
// their own: in a set with a few damaged files most of the work is done here, at the cost of one
// digest instead of one per slice too.
std::vector<char> WholeFilesMatch(TCheck &check, const std::vector<std::filesystem::path> &paths)
{
    constexpr std::size_t filesPerThread = 2;
    const std::vector<TProtectedFile> &files = check.Set.Files;
    std::vector<char> matches(files.size(), 0);
    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> abandon{false};
    struct TReading
    {
        std::size_t Index;
        TFileStream Stream;
        TMd5Stream Digest;
        std::uint64_t Read = 0;
        std::size_t Got = 0;
        bool Unreadable = false; // read once more slice by slice
    };
    const auto digestFiles = [&](std::vector<std::uint8_t> &buffer, bool report) {
        const std::size_t share = buffer.size() / filesPerThread;
        std::vector<std::unique_ptr<TReading>> reading;
        std::vector<TMd5Feed> feeds;
        for (;;) {
            while (reading.size() < filesPerThread && !abandon) {
                const std::size_t i = next++;
                if (i >= files.size())
                    break;
                std::error_code error;
                if (std::filesystem::file_size(paths[i], error) != files[i].Length || error)
                    continue;
                TFileStream stream = TFileStream::OpenRead(paths[i]);
                if (std::uint64_t(stream.SizeAtOpen()) != files[i].Length)
                    continue;
                reading.push_back(
                    std::make_unique<TReading>(TReading{i, std::move(stream), {}, 0, 0, false}));
            }
            if (reading.empty() || abandon)
                return;
            feeds.clear();
            for (std::size_t k = 0; k < reading.size(); ++k) {
                std::uint8_t *const part = buffer.data() + k * share;
                TReading &file = *reading[k];
                try {
                    file.Got = file.Stream.Read(part, share);
                } catch (const std::exception &error) {
                    if (!IsReadFault(error))
                        throw;
                    file.Got = 0;
                    file.Unreadable = true;
                }
                feeds.push_back({&file.Digest, part, file.Got});
            }
            Md5UpdateStitched(feeds);
            for (std::size_t k = reading.size(); k-- > 0;) {
                TReading &file = *reading[k];
                file.Read += file.Got;
                done += file.Got;
                if (file.Got == 0) {
                    matches[file.Index] = !file.Unreadable &&
                                          file.Read == files[file.Index].Length &&
                                          file.Digest.Finish() == files[file.Index].Md5;
                    reading.erase(reading.begin() + std::ptrdiff_t(k));
                }
            }
            if (report)
                ReportProgress(check.Progress, check.Stop, check.Done + done, check.Total);
        }
    };

    std::exception_ptr helperError;
    std::mutex helperMutex;
    std::condition_variable helperEnded;
    bool helperDone = false;
    std::thread helper([&] {
        try {
            std::vector<std::uint8_t> buffer(check.Buffer.size());
            digestFiles(buffer, false);
        } catch (...) {
            helperError = std::current_exception();
            abandon = true;
        }
        std::lock_guard lock(helperMutex);
        helperDone = true;
        helperEnded.notify_all();
    });
    try {
        digestFiles(check.Buffer, true);
        // The other thread's last file: progress and stop go on meanwhile.
        std::unique_lock lock(helperMutex);
        while (!helperEnded.wait_for(lock, std::chrono::milliseconds(20),
                                     [&] { return helperDone; })) {
            lock.unlock();
            ReportProgress(check.Progress, check.Stop, check.Done + done, check.Total);
            lock.lock();
        }
    } catch (...) {
        abandon = true;
        helper.join();
        throw;
    }
    helper.join();
    if (helperError)
        std::rethrow_exception(helperError);
    check.Done += done;
    return matches;
}

TFileVerdict CompleteVerdict(const TProtectedFile &file)
{
    TFileVerdict verdict;
    verdict.Name = file.Name;
    verdict.Condition = TFileCondition::Complete;
    verdict.SliceCount = file.Slices.size();
    verdict.GoodSlices = file.Slices.size();
    verdict.GoodSlice.assign(file.Slices.size(), true);
    return verdict;
}

} // namespace

TFileVerdict VerifyProtectedFile(const TRecoverySet &set, const TProtectedFile &file,
                                 const std::filesystem::path &path,
                                 const TRecoveryProgress &progress, const TRecoveryStop &stop)
{
    TCheck check(set, progress, stop);
    std::error_code error;
    check.Total = std::min<std::uint64_t>(file.Length, std::filesystem::file_size(path, error));
    return CheckFile(check, file, path, file.Length, true);
}

bool TVerifyReport::AllComplete() const
{
    return FilesToRebuild() == 0;
}

std::uint64_t TVerifyReport::FilesToRebuild() const
{
    return std::uint64_t(std::count_if(Files.begin(), Files.end(), [](const TFileVerdict &file) {
        return file.Condition != TFileCondition::Complete;
    }));
}

bool TVerifyReport::CanRepair() const
{
    return SlicesNeeded <= RecoverySlicesAvailable && SlicesNeeded <= MaxSolvedSlices;
}

TVerifyReport VerifyRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TRecoveryProgress &progress, const TRecoveryStop &stop)
{
    TCheck check(set, progress, stop);
    std::vector<std::filesystem::path> paths;
    std::vector<std::uint64_t> readable;
    for (const TProtectedFile &file : set.Files) {
        paths.push_back(PathOfUtf8(folder, file.Name));
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(paths.back(), error);
        readable.push_back(error ? 0 : ReadableForSlices(file, size, set.SliceSize));
        check.Total += readable.back();
    }
    const std::vector<char> complete = WholeFilesMatch(check, paths);
    // A slice size that neither a file there nor the recovery data holds is only claimed, and
    // without recovery data the slices rebuild nothing: they are not padded to it.
    const std::uint64_t largest =
        readable.empty() ? 0 : *std::max_element(readable.begin(), readable.end());
    if (set.RecoverySlices.empty() && set.SliceSize > WarrantedSliceSize(largest))
        std::fill(readable.begin(), readable.end(), 0);
    // The files of the right length that did not match are read once more, slice by slice.
    for (std::size_t i = 0; i < set.Files.size(); ++i)
        if (!complete[i] && readable[i] == set.Files[i].Length)
            check.Total += readable[i];

    TVerifyReport report;
    report.RecoverySlicesAvailable = set.RecoverySlices.size();
    for (std::size_t i = 0; i < set.Files.size(); ++i) {
        TFileVerdict verdict = complete[i]
                                   ? CompleteVerdict(set.Files[i])
                                   : CheckFile(check, set.Files[i], paths[i], readable[i], false);
        report.SlicesNeeded += verdict.SliceCount - verdict.GoodSlices;
        report.Files.push_back(std::move(verdict));
        ReportProgress(progress, stop, check.Done, check.Total);
    }
    return report;
}
