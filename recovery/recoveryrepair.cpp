#include "recoveryrepair.h"

#include "decodingmatrix.h"
#include "filepool.h"
#include "filestream.h"
#include "largebytes.h"
#include "par2coding.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "regionkernels.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>

using namespace par2;

namespace {

// Copying in steps of 1 MiB keeps the buffer small for any slice size and lets a stop take effect
// within a slice.
constexpr std::size_t copyStep = 1 << 20;

struct TSliceRef
{
    std::size_t File = 0;    // index into the set's files
    std::uint64_t Slice = 0; // within the file
    // The number of the slice counted through the whole set, which selects its constant in the
    // equations.
    std::uint32_t SetIndex = 0;
};

// An amount of recovery data in the unit a user asks for it in: whole chunks. A chunk of the set
// at its largest holds perChunk slices; one decimal, rounded up or down as told.
TMessageText ChunksWorth(std::uint64_t slices, std::uint64_t perChunk, bool roundUp)
{
    perChunk = std::max<std::uint64_t>(perChunk, 1);
    // Seven slices at 4 per chunk are 1.75 chunks: (70 + 3) / 4 = 18 gives "1.8" rounded up, 70 /
    // 4 = 17 gives "1.7" rounded down.
    const std::uint64_t tenths = (slices * 10 + (roundUp ? perChunk - 1 : 0)) / perChunk;
    std::string number = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        number += '.';
        number += std::to_string(tenths % 10);
    }
    return (tenths == 10 ? TMessageText("Recovery", "%1 chunk's worth")
                         : TMessageText("Recovery", "%1 chunks' worth"))
        .Arg(TMessageText::Decimal(number));
}

// Gives 0 for a report without slices, which ChunksWorth raises to 1 before dividing.
std::uint64_t SlicesPerChunk(const TVerifyReport &report)
{
    std::uint64_t most = 0;
    for (const TFileVerdict &file : report.Files)
        most = std::max(most, file.SliceCount);
    return most;
}

std::uint64_t EvenSize(std::uint64_t size)
{
    // The arithmetic works on 2-byte elements, so 7 bytes count as 8.
    return size + (size & 1);
}

[[noreturn]] void FailRecoveryFileChanged(const std::filesystem::path &path)
{
    throw ERecoveryError(
        TMessageText("Recovery", "The recovery file \"%1\" changed while it was read.")
            .Arg(PathText(path)));
}

// One repair, run once. It keeps references to the caller's arguments, so these must outlive it.
// The files of the report and of the set are matched by index.
class TRepair
{
public:
    TRepair(const TRecoverySet &set, const std::filesystem::path &folder,
            const TVerifyReport &report, const TRecoveryProgress &progress,
            const TRecoveryStop &stop, std::uint64_t memoryBudget)
        : FSet(set), FFolder(folder), FReport(report), FProgress(progress), FStop(stop),
          FBudget(memoryBudget)
    {
    }

    TRepairResult Run();

private:
    void FindSlices();
    void StartFiles();
    void SolveStripes(const TDecodingMatrix &matrix);
    void CheckAndReplace(TRepairResult &result);
    // Can throw ERecoveryStopped, so it is called while the originals are still untouched and no
    // more once the renames begin.
    void Report(std::uint64_t bytes)
    {
        FDone += bytes;
        ReportProgress(FProgress, FStop, FDone, FTotal);
    }

    const TRecoverySet &FSet;
    const std::filesystem::path &FFolder;
    const TVerifyReport &FReport;
    const TRecoveryProgress &FProgress;
    const TRecoveryStop &FStop;
    std::uint64_t FBudget;
    std::uint64_t FDone = 0;
    std::uint64_t FTotal = 0;

    std::vector<TSliceRef> FMissing;
    std::vector<TSliceRef> FPresent;
    std::vector<std::size_t> FFilesToRebuild;
    std::vector<std::optional<std::filesystem::path>> FTemporaryOf; // per file of the set
    // Declared before FOutputs so that it is destroyed after it: the streams are gone by the time
    // the files are deleted, which Windows can refuse for an open file.
    TTemporaryFiles FTemporaries;
    std::vector<TFileStream> FOutputs;  // per file to rebuild
    // Meaningful for files to rebuild; the other entries stay 0.
    std::vector<std::size_t> FOutputOf; // per file of the set: index into FOutputs
};

// Files and slices are collected separately, as a file can fail to be Complete without a bad slice
// and still has to be rewritten.
void TRepair::FindSlices()
{
    for (std::size_t file = 0; file < FSet.Files.size(); ++file) {
        const TFileVerdict &verdict = FReport.Files[file];
        if (verdict.Condition != TFileCondition::Complete)
            FFilesToRebuild.push_back(file);
        // The order made here matters later: entry t of FMissing is unknown t of the equations,
        // and FPresent stays grouped by file, so that SolveStripes seldom has to switch streams.
        for (std::uint64_t slice = 0; slice < verdict.SliceCount; ++slice) {
            const TSliceRef ref{file, slice, FSet.Files[file].FirstSlice + std::uint32_t(slice)};
            (verdict.GoodSlice[slice] ? FPresent : FMissing).push_back(ref);
        }
    }
}

// Creates the temporary files and copies into them the good slices of damaged files.
void TRepair::StartFiles()
{
    std::vector<std::uint8_t> buffer(copyStep);
    FOutputOf.assign(FSet.Files.size(), 0);
    for (std::size_t file : FFilesToRebuild) {
        const TProtectedFile &protectedFile = FSet.Files[file];
        const std::filesystem::path path = PathOfUtf8(FFolder, protectedFile.Name);
        FOutputOf[file] = FOutputs.size();
        FOutputs.push_back(FTemporaries.Create(path));
        const TFileVerdict &verdict = FReport.Files[file];
        if (verdict.GoodSlices == 0)
            continue;
        TFileStream source = TFileStream::OpenRead(path);
        for (std::uint64_t slice = 0; slice < verdict.SliceCount; ++slice) {
            if (!verdict.GoodSlice[slice])
                continue;
            const std::uint64_t start = slice * FSet.SliceSize;
            const std::uint64_t end = std::min(start + FSet.SliceSize, protectedFile.Length);
            for (std::uint64_t offset = start; offset < end;) {
                const std::size_t step =
                    std::size_t(std::min<std::uint64_t>(copyStep, end - offset));
                if (source.ReadAt(offset, buffer.data(), step) != step)
                    source.CheckSizeAtOpen(-1);
                FOutputs.back().WriteAllAt(offset, buffer.data(), step);
                offset += step;
                Report(step);
            }
        }
    }
}

void TRepair::SolveStripes(const TDecodingMatrix &matrix)
{
    const std::size_t m = FMissing.size();
    const std::uint64_t sliceSize = FSet.SliceSize;
    // Stripes of the chosen recovery slices, of the missing slices and of the input slices. Each
    // stripe is shared out among the threads by its bytes: every thread reads its part of every
    // slice and adds it into its part of the sums, which no other thread touches.
    std::uint64_t stripe = FBudget / (2 * std::uint64_t(m) + 1) / 4 * 4;
    stripe = std::clamp<std::uint64_t>(stripe, 4096, std::min<std::uint64_t>(sliceSize, 16 << 20));
    const std::size_t threads =
        std::clamp<std::size_t>(std::size_t(stripe / (256 << 10)), 1, MachineThreads());
    const std::uint64_t share = (stripe + threads - 1) / threads / 64 * 64 + 64;
    // The sums and the inputs are read in, the solved slices cleared part by part. In large
    // pages: faulting in hundreds of MiB of small ones cost as much as reading a chunk.
    const auto buffer = [](std::uint64_t size) { return AllocateLargeBytes(std::size_t(size)); };
    const TLargeBytes sums = buffer(stripe * m);
    const TLargeBytes solved = buffer(stripe * m);
    const TLargeBytes inputs = buffer(share * threads); // a share for each thread
    std::vector<std::uint32_t> exponents;
    for (std::size_t row : matrix.Rows)
        exponents.push_back(FSet.RecoverySlices[row].Exponent);
    const std::vector<gf16::Element> constants = InputSliceConstants(FSet.InputSliceCount());

    // Bytes [begin, end) of the stripe at offset of every slice: the sums, less what the input
    // slices that are there contribute, then solved for the missing slices and written out.
    // Returns the bytes written.
    const auto solvePart = [&](std::uint64_t offset, std::size_t begin, std::size_t end,
                               std::uint8_t *input) -> std::uint64_t {
        const std::size_t length = end - begin;
        std::vector<gf16::Element> coefficients(m);
        std::vector<void *> targets(m);
        for (std::size_t j = 0; j < m; ++j) {
            const TRecoverySliceLocation &location = FSet.RecoverySlices[matrix.Rows[j]];
            TFileStream stream = TFileStream::OpenRead(location.File);
            if (stream.ReadAt(location.DataOffset + offset + begin, sums.get() + j * stripe + begin,
                              length) != length)
                FailRecoveryFileChanged(location.File);
            targets[j] = sums.get() + j * stripe + begin;
        }
        std::optional<TFileStream> stream;
        std::size_t streamFile = FSet.Files.size();
        for (const TSliceRef &ref : FPresent) {
            const TProtectedFile &file = FSet.Files[ref.File];
            const std::uint64_t start = ref.Slice * sliceSize + offset + begin;
            if (start >= file.Length)
                continue;
            if (streamFile != ref.File) {
                stream.reset();
                stream = TFileStream::OpenRead(PathOfUtf8(FFolder, file.Name));
                streamFile = ref.File;
            }
            const std::size_t wanted =
                std::size_t(std::min<std::uint64_t>(length, file.Length - start));
            if (stream->ReadAt(start, input, wanted) != wanted)
                stream->CheckSizeAtOpen(-1);
            if (wanted % 2 != 0)
                input[wanted] = 0;
            for (std::size_t j = 0; j < m; ++j)
                coefficients[j] = Coefficient(constants[ref.SetIndex], exponents[j]);
            gf16::MulAddRegionMulti(coefficients.data(), m, input, targets.data(),
                                    std::size_t(EvenSize(wanted)));
        }
        for (std::size_t t = 0; t < m; ++t) {
            targets[t] = solved.get() + t * stripe + begin;
            std::memset(targets[t], 0, length);
        }
        for (std::size_t j = 0; j < m; ++j) {
            for (std::size_t t = 0; t < m; ++t)
                coefficients[t] = matrix.Inverse[t * m + j];
            gf16::MulAddRegionMulti(coefficients.data(), m, sums.get() + j * stripe + begin,
                                    targets.data(), length);
        }
        std::uint64_t written = 0;
        for (std::size_t t = 0; t < m; ++t) {
            const TSliceRef &ref = FMissing[t];
            const std::uint64_t start = ref.Slice * sliceSize + offset + begin;
            const std::uint64_t fileLength = FSet.Files[ref.File].Length;
            if (start >= fileLength)
                continue;
            const std::size_t wanted =
                std::size_t(std::min<std::uint64_t>(length, fileLength - start));
            FOutputs[FOutputOf[ref.File]].WriteAllAt(start, targets[t], wanted);
            written += wanted;
        }
        return written;
    };

    for (std::uint64_t offset = 0; offset < sliceSize; offset += stripe) {
        const std::size_t length = std::size_t(std::min(stripe, sliceSize - offset));
        std::uint64_t read = std::uint64_t(m) * length;
        for (const TSliceRef &ref : FPresent) {
            const std::uint64_t start = ref.Slice * sliceSize + offset;
            const std::uint64_t fileLength = FSet.Files[ref.File].Length;
            if (start < fileLength)
                read += std::min<std::uint64_t>(length, fileLength - start);
        }
        std::vector<std::exception_ptr> errors(threads);
        std::vector<std::uint64_t> written(threads, 0);
        {
            std::vector<std::jthread> running;
            for (std::size_t t = 0; t < threads; ++t) {
                const std::size_t begin = std::size_t(std::min<std::uint64_t>(t * share, length));
                const std::size_t end = std::size_t(std::min<std::uint64_t>(begin + share, length));
                if (begin == end)
                    break;
                running.emplace_back([&, t, begin, end] {
                    try {
                        written[t] = solvePart(offset, begin, end, inputs.get() + t * share);
                    } catch (...) {
                        errors[t] = std::current_exception();
                    }
                });
            }
        }
        for (const std::exception_ptr &error : errors)
            if (error)
                std::rethrow_exception(error);
        Report(read + std::accumulate(written.begin(), written.end(), std::uint64_t(0)));
    }
}

void TRepair::CheckAndReplace(TRepairResult &result)
{
    for (TFileStream &output : FOutputs) {
        output.Flush();
        output.Close();
    }
    // Every rebuilt file at once; the progress counts their bytes.
    std::vector<const TProtectedFile *> rebuilt;
    std::vector<std::filesystem::path> temporaries;
    for (std::size_t file : FFilesToRebuild) {
        rebuilt.push_back(&FSet.Files[file]);
        temporaries.push_back(TemporaryPathFor(PathOfUtf8(FFolder, FSet.Files[file].Name)));
    }
    const std::uint64_t before = FDone;
    const std::vector<TFileVerdict> verdicts = VerifyProtectedFiles(
        FSet, rebuilt, temporaries,
        [this, before](std::uint64_t done, std::uint64_t) {
            FDone = before;
            Report(done);
        },
        FStop);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        if (verdicts[i].Condition != TFileCondition::Complete)
            throw ERecoveryError(TMessageText("Recovery",
                                              "The rebuilt file \"%1\" does not match the "
                                              "recovery data: the files changed while they were "
                                              "repaired. Nothing was changed.")
                                     .Arg(PathText(PathOfUtf8(FFolder, rebuilt[i]->Name))));
    }
    std::uint64_t length = 0;
    for (const TProtectedFile *file : rebuilt)
        length += file->Length;
    FDone = before;
    Report(length);
    for (std::size_t file : FFilesToRebuild) {
        const std::string &name = FSet.Files[file].Name;
        const std::filesystem::path path = PathOfUtf8(FFolder, name);
        try {
            RenameOver(TemporaryPathFor(path), path);
        } catch (const EFileError &error) {
            // The damaged file may be one the system will not let go of (an unreadable or
            // protected one): the rebuilt bytes are kept beside it.
            const std::string beside = RepairedBesideName(name);
            RenameOver(TemporaryPathFor(path), PathOfUtf8(FFolder, beside));
            result.LeftBeside.push_back(
                {name, beside,
                 error.Reason() ? *error.Reason() : TMessageText::Verbatim(error.what())});
        }
        result.Rebuilt.push_back(name);
    }
    FTemporaries.Keep();
}

TRepairResult TRepair::Run()
{
    TRepairResult result;
    if (FReport.Files.size() != FSet.Files.size())
        throw std::invalid_argument("RepairRecoverySet: the report is of another set");
    FindSlices();
    if (FFilesToRebuild.empty())
        return result;
    if (FMissing.size() > FSet.RecoverySlices.size())
        throw ERecoveryError(TooMuchDamageText(FReport));
    if (FMissing.size() > MaxSolvedSlices)
        throw ERecoveryError(
            TMessageText("Recovery", "Too much damage to repair at once: %1 of "
                                     "data to rebuild, more than the %2 one "
                                     "repair can solve. Nothing was changed.")
                .Arg(ChunksWorth(FMissing.size(), SlicesPerChunk(FReport), true))
                .Arg(ChunksWorth(MaxSolvedSlices, SlicesPerChunk(FReport), false)));

    std::vector<gf16::Element> missingConstants;
    const std::vector<gf16::Element> constants = InputSliceConstants(FSet.InputSliceCount());
    for (const TSliceRef &ref : FMissing)
        missingConstants.push_back(constants[ref.SetIndex]);
    std::vector<std::uint32_t> exponents;
    for (const TRecoverySliceLocation &slice : FSet.RecoverySlices)
        exponents.push_back(slice.Exponent);
    const std::optional<TDecodingMatrix> matrix = SolveForMissing(missingConstants, exponents);
    if (!matrix)
        throw ERecoveryError(
            (FFilesToRebuild.size() == 1
                 ? TMessageText("Recovery", "These recovery files cannot rebuild this damage: no "
                                            "combination of their recovery data rebuilds the %1 "
                                            "missing or damaged chunk. Nothing was changed.")
                 : TMessageText("Recovery", "These recovery files cannot rebuild this damage: no "
                                            "combination of their recovery data rebuilds the %1 "
                                            "missing or damaged chunks. Nothing was changed."))
                .Arg(std::to_string(FFilesToRebuild.size())));

    for (std::size_t file : FFilesToRebuild)
        FTotal += 2 * FSet.Files[file].Length;
    FTotal += (FPresent.size() + FMissing.size()) * FSet.SliceSize;
    StartFiles();
    if (!FMissing.empty())
        SolveStripes(*matrix);
    CheckAndReplace(result);
    return result;
}

} // namespace

std::string RepairedBesideName(const std::string &name)
{
    return name + ".repaired";
}

TMessageText TooMuchDamageText(const TVerifyReport &report)
{
    const std::uint64_t files = report.FilesToRebuild();
    const std::uint64_t perChunk = SlicesPerChunk(report);
    // The need is rounded up and the supply down, so the two cannot read the same: at 100 slices
    // per chunk, 201 needed and 200 available give 2.1 and 2.
    return (files == 1 ? TMessageText("Recovery", "Too much damage to repair: %1 chunk is missing "
                                                  "or damaged, with %2 of data to rebuild, but "
                                                  "the recovery data can rebuild only %3. "
                                                  "Nothing was changed.")
                       : TMessageText("Recovery", "Too much damage to repair: %1 chunks are "
                                                  "missing or damaged, with %2 of data to "
                                                  "rebuild, but the recovery data can rebuild "
                                                  "only %3. Nothing was changed."))
        .Arg(std::to_string(files))
        .Arg(ChunksWorth(report.SlicesNeeded, perChunk, true))
        .Arg(ChunksWorth(report.RecoverySlicesAvailable, perChunk, false));
}

TRepairResult RepairRecoverySet(const TRecoverySet &set, const std::filesystem::path &folder,
                                const TVerifyReport &report, const TRecoveryProgress &progress,
                                const TRecoveryStop &stop, std::uint64_t memoryBudget)
{
    // The temporary object ends with this statement, so its cleanup is done before the caller sees
    // the result or the exception.
    return TRepair(set, folder, report, progress, stop, memoryBudget).Run();
}
