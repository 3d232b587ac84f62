#include "recoveryverify.h"

#include "decodingmatrix.h"
#include "digestthread.h"
#include "filestream.h"
#include "md5digest.h"
#include "recoveryfiles.h"
#include "slicechecksum.h"

#include <algorithm>
#include <optional>
#include <system_error>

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
    TDigestThread FileDigestThread;
};

// The file opened for reading, or nothing when it is not there.
std::optional<TFileStream> OpenIfThere(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    return TFileStream::OpenRead(path);
}

// Checks each slice at its place and, when the length is right, the whole file's MD5 on a
// second thread meanwhile.
TFileVerdict CheckFile(TCheck &check, const TProtectedFile &file, const std::filesystem::path &path)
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
    const std::uint64_t readable = std::min(file.Length, size);
    const bool rightLength = size == file.Length;
    TMd5Digest fileDigest;
    TSliceChecksummer slice;
    std::size_t index = 0;

    auto finishSlice = [&] {
        const std::uint64_t expected = std::min(sliceSize, file.Length - index * sliceSize);
        const bool whole = slice.Fill() == expected;
        const bool good = slice.Finish(sliceSize) == file.Slices[index] && whole;
        verdict.GoodSlice[index] = good;
        verdict.GoodSlices += good ? 1 : 0;
        ++index;
    };

    std::uint64_t offset = 0;
    while (offset < readable) {
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(check.Buffer.size(), readable - offset));
        const std::size_t got = stream.Read(check.Buffer.data(), wanted);
        if (got == 0)
            break;
        if (rightLength)
            check.FileDigestThread.BeginUpdate(fileDigest, check.Buffer.data(), got);
        for (std::size_t used = 0; used < got;) {
            const std::size_t step =
                std::size_t(std::min<std::uint64_t>(got - used, sliceSize - slice.Fill()));
            slice.Update(check.Buffer.data() + used, step);
            used += step;
            if (slice.Fill() == sliceSize)
                finishSlice();
        }
        if (rightLength)
            check.FileDigestThread.Wait();
        offset += got;
        check.Done += got;
        ReportProgress(check.Progress, check.Stop, check.Done, check.Total);
    }
    if (slice.Fill() > 0)
        finishSlice();
    const bool allGood = verdict.GoodSlices == file.Slices.size();
    verdict.Condition = rightLength && allGood && offset == file.Length &&
                                Md5OfHex(fileDigest.FinishHex()) == file.Md5
                            ? TFileCondition::Complete
                            : TFileCondition::Damaged;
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
    return CheckFile(check, file, path);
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
    for (const TProtectedFile &file : set.Files) {
        std::error_code error;
        const std::uintmax_t size =
            std::filesystem::file_size(PathOfUtf8(folder, file.Name), error);
        if (!error)
            check.Total += std::min<std::uint64_t>(file.Length, size);
    }
    TVerifyReport report;
    report.RecoverySlicesAvailable = set.RecoverySlices.size();
    for (const TProtectedFile &file : set.Files) {
        TFileVerdict verdict = CheckFile(check, file, PathOfUtf8(folder, file.Name));
        report.SlicesNeeded += verdict.SliceCount - verdict.GoodSlices;
        report.Files.push_back(std::move(verdict));
        ReportProgress(progress, stop, check.Done, check.Total);
    }
    return report;
}
