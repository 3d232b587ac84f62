#include "recoveryverify.h"

#include "decodingmatrix.h"
#include "filepool.h"
#include "filestream.h"
#include "recoverydigests.h"
#include "recoveryfiles.h"
#include "slicecrc.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

using namespace par2;

namespace {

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

// One file checked slice by slice at their places and, when the length is right and
// digestWhole, by the whole file's MD5; without digestWhole the file is taken for damaged.
class TSliceCheck : public TPooledFile
{
public:
    TSliceCheck(const TRecoverySet &set, const TProtectedFile &file, std::filesystem::path path,
                std::uint64_t readableAtMost, bool digestWhole)
        : FSliceSize(set.SliceSize), FFile(file), FPath(std::move(path)),
          FReadableAtMost(readableAtMost), FDigestWhole(digestWhole)
    {
        FVerdict.Name = file.Name;
        FVerdict.SliceCount = file.Slices.size();
        FVerdict.GoodSlice.assign(file.Slices.size(), false);
    }

    bool Open() override
    {
        FStream = OpenIfThere(FPath);
        if (!FStream)
            return false;
        const std::uint64_t size = std::uint64_t(FStream->SizeAtOpen());
        FReadable = std::min(FReadableAtMost, ReadableForSlices(FFile, size, FSliceSize));
        FTakeDigest = size == FFile.Length && FDigestWhole;
        FDigests.emplace(std::vector<std::uint64_t>{FReadable}, FSliceSize, FTakeDigest);
        return true;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, FReadable - FOffset));
        if (wanted == 0)
            return 0;
        const std::size_t got =
            ReadSlices(*FStream, FOffset, buffer, wanted, FSliceSize, FUnreadable);
        FOffset += got;
        if (got < wanted)
            FEndedEarly = true;
        return got;
    }
    void AddFeeds(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds) override
    {
        if (size > 0)
            FDigests->AddFeeds(data, size, feeds);
    }
    void Fed(const std::uint8_t *data, std::size_t size) override
    {
        FDigests->Settle();
        for (std::size_t used = 0; used < size;) {
            const std::size_t step =
                std::size_t(std::min<std::uint64_t>(size - used, FSliceSize - FCrc.Fill()));
            FCrc.Update(data + used, step);
            used += step;
            if (FCrc.Fill() == FSliceSize)
                FCrcs.push_back(FCrc.Finish(FSliceSize));
        }
    }
    void Finish() override;

    // Missing until opened.
    const TFileVerdict &Verdict() const { return FVerdict; }

private:
    std::uint64_t FSliceSize;
    const TProtectedFile &FFile;
    std::filesystem::path FPath;
    std::uint64_t FReadableAtMost;
    bool FDigestWhole;
    std::optional<TFileStream> FStream;
    std::uint64_t FReadable = 0;
    bool FTakeDigest = false;
    std::optional<TRecoveryDigests> FDigests;
    std::vector<std::uint32_t> FCrcs;
    TSliceCrc FCrc;
    std::vector<bool> FUnreadable;
    std::uint64_t FOffset = 0;
    bool FEndedEarly = false;
    TFileVerdict FVerdict;
};

void TSliceCheck::Finish()
{
    FStream.reset();
    if (!FDigests)
        return;
    if (FCrc.Fill() > 0)
        FCrcs.push_back(FCrc.Finish(FSliceSize));
    // A read that ended early leaves the digests unfinished: every slice is taken for bad.
    const bool readAll = !FEndedEarly && FOffset == FReadable;
    const std::vector<TMd5> &md5s = FDigests->SliceMd5s(0);
    for (std::size_t index = 0; index < FCrcs.size() && index < FFile.Slices.size(); ++index) {
        const std::uint64_t expected = std::min(FSliceSize, FFile.Length - index * FSliceSize);
        const std::uint64_t got = std::min(FSliceSize, FOffset - index * FSliceSize);
        const bool good = readAll && index < md5s.size() && got == expected &&
                          (index >= FUnreadable.size() || !FUnreadable[index]) &&
                          TSliceChecksum{md5s[index], FCrcs[index]} == FFile.Slices[index];
        FVerdict.GoodSlice[index] = good;
        FVerdict.GoodSlices += good ? 1 : 0;
    }
    const bool allGood = FVerdict.GoodSlices == FFile.Slices.size();
    FVerdict.Condition = FTakeDigest && allGood && readAll && FOffset == FFile.Length &&
                                 FDigests->FileMd5(0) == std::optional<TMd5>(FFile.Md5)
                             ? TFileCondition::Complete
                             : TFileCondition::Damaged;
}

// Whether one file has its length and MD5. Such a file is complete, and its slices need no look
// of their own: in a set with a few damaged files most of the work is done here, at the cost of
// one digest instead of one per slice too.
class TWholeCheck : public TPooledFile
{
public:
    TWholeCheck(const TProtectedFile &file, std::filesystem::path path)
        : FFile(file), FPath(std::move(path))
    {
    }

    bool Open() override
    {
        std::error_code error;
        if (std::filesystem::file_size(FPath, error) != FFile.Length || error)
            return false;
        FStream.emplace(TFileStream::OpenRead(FPath));
        if (std::uint64_t(FStream->SizeAtOpen()) == FFile.Length)
            return true;
        FStream.reset();
        return false;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        try {
            return FStream->Read(buffer, size);
        } catch (const std::exception &error) {
            // Read once more slice by slice, to keep what can be read of it.
            if (!IsReadFault(error))
                throw;
            FUnreadable = true;
            return 0;
        }
    }
    void AddFeeds(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds) override
    {
        feeds.push_back({&FDigest, data, size});
        FRead += size;
    }
    void Finish() override
    {
        if (!FStream)
            return;
        FStream.reset();
        FMatches = !FUnreadable && FRead == FFile.Length && FDigest.Finish() == FFile.Md5;
    }

    bool Matches() const { return FMatches; }

private:
    const TProtectedFile &FFile;
    std::filesystem::path FPath;
    std::optional<TFileStream> FStream;
    TMd5Stream FDigest;
    std::uint64_t FRead = 0;
    bool FUnreadable = false;
    bool FMatches = false;
};

// Runs the checks on the pool, with progress and stop; an error of any file but an unreadable
// one ends the check.
template <class TChecks>
void RunChecks(TCheck &check, TChecks &checks, const std::filesystem::path &where)
{
    std::vector<TPooledFile *> files;
    for (auto &one : checks)
        files.push_back(&one);
    std::uint64_t read = 0;
    TPoolCallbacks callbacks;
    callbacks.Finished = [](std::size_t, std::exception_ptr error) {
        if (error)
            std::rethrow_exception(error);
    };
    callbacks.Progress = [&](std::uint64_t done) {
        read = done;
        ReportProgress(check.Progress, check.Stop, check.Done + done, check.Total);
    };
    RunPooled(files, PoolThreads(files.size(), where), callbacks);
    check.Done += read;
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

std::vector<TFileVerdict> VerifyProtectedFiles(const TRecoverySet &set,
                                               std::span<const TProtectedFile *const> files,
                                               std::span<const std::filesystem::path> paths,
                                               const TRecoveryProgress &progress,
                                               const TRecoveryStop &stop)
{
    TCheck check(set, progress, stop);
    std::deque<TSliceCheck> checks;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        check.Total +=
            std::min<std::uint64_t>(files[i]->Length, std::filesystem::file_size(paths[i], error));
        checks.emplace_back(set, *files[i], paths[i], files[i]->Length, true);
    }
    RunChecks(check, checks, paths.empty() ? std::filesystem::path() : paths.front());
    std::vector<TFileVerdict> verdicts;
    for (const TSliceCheck &one : checks)
        verdicts.push_back(one.Verdict());
    return verdicts;
}

TFileVerdict VerifyProtectedFile(const TRecoverySet &set, const TProtectedFile &file,
                                 const std::filesystem::path &path,
                                 const TRecoveryProgress &progress, const TRecoveryStop &stop)
{
    const TProtectedFile *const files[] = {&file};
    return VerifyProtectedFiles(set, files, {&path, 1}, progress, stop).front();
}

bool TVerifyReport::AllComplete() const
{
    return FilesToRebuild() == 0;
}

std::uint64_t TVerifyReport::FilesToRebuild() const
{
    // Damaged files count even when their slices are good, such as one with extra bytes at its
    // end. There can be files to rebuild while SlicesNeeded is 0.
    return std::uint64_t(std::count_if(Files.begin(), Files.end(), [](const TFileVerdict &file) {
        return file.Condition != TFileCondition::Complete;
    }));
}

bool TVerifyReport::CanRepair() const
{
    // One recovery slice makes up for one lost slice, wherever it lies: with 8 available, 8 needed
    // can pass and 9 cannot.
    return SlicesNeeded <= RecoverySlicesAvailable && SlicesNeeded <= MaxSolvedSlices;
}

TVerifyReport VerifyRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TRecoveryProgress &progress, const TRecoveryStop &stop)
{
    TCheck check(set, progress, stop);
    std::vector<std::filesystem::path> paths;
    std::vector<std::uint64_t> readable;
    std::deque<TWholeCheck> whole;
    for (const TProtectedFile &file : set.Files) {
        paths.push_back(PathOfUtf8(folder, file.Name));
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(paths.back(), error);
        readable.push_back(error ? 0 : ReadableForSlices(file, size, set.SliceSize));
        check.Total += readable.back();
        whole.emplace_back(file, paths.back());
    }
    RunChecks(check, whole, folder);
    // A slice size that neither a file there nor the recovery data holds is only claimed, and
    // without recovery data the slices rebuild nothing: they are not padded to it.
    const std::uint64_t largest =
        readable.empty() ? 0 : *std::max_element(readable.begin(), readable.end());
    if (set.RecoverySlices.empty() && set.SliceSize > WarrantedSliceSize(largest))
        std::fill(readable.begin(), readable.end(), 0);
    // The files that did not match are read once more, slice by slice.
    std::deque<TSliceCheck> slices;
    std::vector<std::size_t> sliced;
    for (std::size_t i = 0; i < set.Files.size(); ++i) {
        if (whole[i].Matches())
            continue;
        if (readable[i] == set.Files[i].Length)
            check.Total += readable[i];
        slices.emplace_back(set, set.Files[i], paths[i], readable[i], false);
        sliced.push_back(i);
    }
    RunChecks(check, slices, folder);

    TVerifyReport report;
    report.RecoverySlicesAvailable = set.RecoverySlices.size();
    std::size_t next = 0;
    for (std::size_t i = 0; i < set.Files.size(); ++i) {
        TFileVerdict verdict = next < sliced.size() && sliced[next] == i
                                   ? slices[next++].Verdict()
                                   : CompleteVerdict(set.Files[i]);
        report.SlicesNeeded += verdict.SliceCount - verdict.GoodSlices;
        report.Files.push_back(std::move(verdict));
    }
    ReportProgress(progress, stop, check.Done, check.Total);
    return report;
}
