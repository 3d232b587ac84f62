#include "recoveryencoder.h"

#include "feedqueue.h"
#include "filepool.h"
#include "filestream.h"
#include "largebytes.h"
#include "md5digest.h"
#include "par2coding.h"
#include "recoverydigests.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryvolumes.h"
#include "regionkernels.h"
#include "slicecrc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace par2;

namespace {

constexpr std::uint64_t headSize = 16 * 1024;
constexpr std::size_t maxPiece = 4 << 20;
// Bytes fed but not yet taken: enough for the worker to fall behind for a while and catch up.
constexpr std::size_t maxQueued = 16 << 20;
// Rounds up to whole 16-bit words: 5 becomes 6, and 4 stays 4.
std::uint64_t EvenSize(std::uint64_t size)
{
    return size + (size & 1);
}

[[noreturn]] void FailChunkChanged(const std::filesystem::path &path)
{
    throw ERecoveryError(TMessageText("Recovery", "The chunk \"%1\" changed after it was written.")
                             .Arg(PathText(path)));
}

} // namespace

// Each chunk starts where the previous one ends, so the offset is the sum of the sizes before it.
// For sizes 20000 and 5000 it reads 16384 bytes at 0 and 5000 bytes at 20000. The digests come
// back in the order of the sizes, one for each chunk, empty ones included.
std::vector<TMd5> HeadDigests(const std::filesystem::path &source,
                              std::span<const std::uint64_t> chunkSizes)
{
    TFileStream stream = TFileStream::OpenRead(source);
    std::vector<std::uint8_t> head(headSize);
    std::vector<TMd5> digests;
    std::uint64_t offset = 0;
    for (std::uint64_t size : chunkSizes) {
        const std::size_t wanted = std::size_t(std::min(size, headSize));
        if (stream.ReadAt(offset, head.data(), wanted) != wanted)
            stream.CheckSizeAtOpen(-1);
        digests.push_back(Md5Of(head.data(), wanted));
        offset += size;
    }
    return digests;
}

struct TRecoveryEncoder::TState
{
    std::vector<TRecoveryInput> Files;
    std::uint64_t SliceSize = 0;
    std::uint32_t RecoveryCount = 0;
    std::uint32_t ChunksToRebuild = 0;
    bool ComputeFileMd5s = true;
    bool InMemory = true;
    std::uint64_t MemoryBudget = 0;

    TMainPacket Main;
    TMd5 SetId{};
    std::vector<TMd5> FileIds;             // per file, in feed order
    std::vector<std::size_t> SetOrder;     // feed indices in the order of the main packet
    std::vector<std::uint32_t> FirstSlice; // per file: the set index of its first slice
    std::vector<gf16::Element> Constants;  // per input slice, in set order

    std::vector<std::optional<TMd5>> FileMd5s; // given by the caller, or read by FeedFromFolder
    // Read by FeedFromFolder: the slices' MD5s per file; Digests is not used then.
    bool FedFromFolder = false;
    std::vector<std::vector<TMd5>> FolderSliceMd5s;
    const std::optional<TMd5> &FileMd5Of(std::size_t file) const
    {
        return ComputeFileMd5s && !FedFromFolder ? Digests->FileMd5(file) : FileMd5s[file];
    }
    const std::vector<TMd5> &SliceMd5sOf(std::size_t file) const
    {
        return FedFromFolder ? FolderSliceMd5s[file] : Digests->SliceMd5s(file);
    }
    // The MD5s of the slices (and of the files where ComputeFileMd5s) are taken before the bytes
    // reach the worker: by Feed, or by the caller side by side with its own digests.
    std::optional<TRecoveryDigests> Digests;
    std::vector<std::vector<std::uint32_t>> SliceCrcs;

    // Where the worker is.
    std::size_t File = 0;
    std::uint64_t FileOffset = 0;
    TSliceCrc Slice;
    TMd5Digest HeadDigest;

    TLargeBytes Recovery; // RecoveryCount slices, one after the other
    // Within each slice, the bytes before this are cleared. The worker clears them as it gets
    // there rather than all at the start, where nothing else would be done meanwhile.
    std::uint64_t ClearedUpTo = 0;
    void ClearRecoveryUpTo(std::uint64_t end);
    // Odd pieces wait here for their next byte: the kernels take whole 16-bit words.
    std::vector<std::uint8_t> Stage;
    // Bytes waiting in Stage: 0 or 1 between calls, and 2 just before a completed word is flushed.
    std::size_t StageFill = 0;
    std::uint64_t StageStart = 0; // within the slice
    std::vector<gf16::Element> Coefficients;
    std::vector<void *> Targets;

    void AdvancePastFinishedFiles();
    void FinishFile();
    void FinishSlice();
    void FlushStage();
    void AddToRecovery(const std::uint8_t *data, std::size_t size);
    void AccumulateRecovery(const std::uint8_t *data, std::size_t size);
    void Process(const std::uint8_t *bytes, std::size_t size);

    // Feed hands copies of its bytes over to a worker thread, which runs Process on them; where
    // the caller takes the digests on a thread of its own, Feed runs Process itself instead.
    std::optional<TFeedQueue> Queue;
    void SetCoefficients(std::uint32_t setSlice);
    // Valid while File is a real index and before FinishSlice has added the CRC of the current
    // slice.
    std::uint32_t SetSliceNow() const
    {
        return FirstSlice[File] + std::uint32_t(SliceCrcs[File].size());
    }

    std::string CriticalPackets() const;
    void WriteFromMemory(const std::vector<TVolume> &volumes, const std::string &critical,
                         TTemporaryFiles &temporaries, const TRecoveryProgress &progress,
                         const TRecoveryStop &stop, std::uint64_t &done, std::uint64_t total);
    void WriteInStripes(const std::filesystem::path &folder, const std::vector<TVolume> &volumes,
                        const std::string &critical, TTemporaryFiles &temporaries,
                        const TRecoveryProgress &progress, const TRecoveryStop &stop,
                        std::uint64_t &done, std::uint64_t total);
};

TRecoveryEncoder::TRecoveryEncoder(std::vector<TRecoveryInput> files, const TRecoveryPlan &plan,
                                   std::uint64_t memoryBudget, bool computeFileMd5s)
    : FState(std::make_unique<TState>())
{
    TState &s = *FState;
    if (files.empty() || plan.SliceSize == 0 || plan.SliceSize % 4 != 0 ||
        plan.RecoverySliceCount == 0 || plan.RecoverySliceCount > MaxInputSlices)
        throw std::invalid_argument("TRecoveryEncoder: no files or no plan");
    s.Files = std::move(files);
    s.SliceSize = plan.SliceSize;
    s.RecoveryCount = plan.RecoverySliceCount;
    s.ChunksToRebuild = plan.ChunksToRebuild;
    s.ComputeFileMd5s = computeFileMd5s;
    s.MemoryBudget = memoryBudget;

    for (const TRecoveryInput &file : s.Files) {
        if (!IsPlainFileName(file.Name))
            throw ERecoveryError(
                TMessageText("Recovery", "Recovery data cannot name the file \"%1\".")
                    .Arg(file.Name));
        s.FileIds.push_back(
            TFileDescriptionPacket::ComputeFileId(file.Md5First16k, file.Size, file.Name));
    }
    s.SetOrder.resize(s.Files.size());
    std::iota(s.SetOrder.begin(), s.SetOrder.end(), std::size_t(0));
    std::sort(s.SetOrder.begin(), s.SetOrder.end(),
              [&](std::size_t a, std::size_t b) { return FileIdLess(s.FileIds[a], s.FileIds[b]); });
    s.FirstSlice.resize(s.Files.size());
    std::uint64_t slices = 0;
    s.Main.SliceSize = s.SliceSize;
    for (std::size_t file : s.SetOrder) {
        if (!s.Main.RecoveryFileIds.empty() && s.Main.RecoveryFileIds.back() == s.FileIds[file])
            throw ERecoveryError(TMessageText("Recovery", "Recovery data cannot protect two "
                                                          "identical files named \"%1\".")
                                     .Arg(s.Files[file].Name));
        s.FirstSlice[file] = std::uint32_t(slices);
        slices += SliceCountOf(s.Files[file].Size, s.SliceSize);
        s.Main.RecoveryFileIds.push_back(s.FileIds[file]);
    }
    if (slices > MaxInputSlices)
        throw ERecoveryError(TMessageText("Recovery", "Recovery data cannot cover these chunks: "
                                                      "they would be cut into %1 pieces, more "
                                                      "than the %2 the format allows.")
                                 .Arg(std::to_string(slices))
                                 .Arg(std::to_string(MaxInputSlices)));
    s.SetId = s.Main.SetId();
    s.Constants = InputSliceConstants(std::uint32_t(slices));
    s.FileMd5s.resize(s.Files.size());
    s.SliceCrcs.resize(s.Files.size());
    std::vector<std::uint64_t> sizes;
    for (const TRecoveryInput &file : s.Files)
        sizes.push_back(file.Size);
    s.Digests.emplace(std::move(sizes), s.SliceSize, computeFileMd5s);

    s.InMemory = s.SliceSize <= memoryBudget / s.RecoveryCount;
    if (s.InMemory) {
        s.Recovery = AllocateLargeBytes(std::size_t(s.SliceSize) * s.RecoveryCount);
        s.Stage.resize(2);
        s.Coefficients.resize(s.RecoveryCount);
        s.Targets.resize(s.RecoveryCount);
    }
    s.AdvancePastFinishedFiles();
    if (computeFileMd5s)
        s.Queue.emplace([&s](const std::uint8_t *data, std::size_t size) { s.Process(data, size); },
                        maxPiece, maxQueued);
}

TRecoveryEncoder::~TRecoveryEncoder()
{
    FState->Queue.reset(); // the worker first: it uses the rest
}

void TRecoveryEncoder::DigestFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds)
{
    FState->Digests->AddFeeds(data, size, feeds);
}

void TRecoveryEncoder::DigestsFed()
{
    FState->Digests->Settle();
}

bool TRecoveryEncoder::NeedsSecondPass() const
{
    return !FState->InMemory;
}

void TRecoveryEncoder::SetFileMd5(std::size_t file, std::string_view md5Hex)
{
    // An index past the last file throws std::out_of_range. The digest is kept even when the
    // encoder computes its own, but then it is not used.
    FState->FileMd5s.at(file) = Md5OfHex(md5Hex);
}

std::string TRecoveryEncoder::FileMd5Hex(std::size_t file) const
{
    const std::optional<TMd5> &md5 = FState->FileMd5Of(file);
    return md5 ? HexOf(*md5) : std::string();
}

void TRecoveryEncoder::TState::SetCoefficients(std::uint32_t setSlice)
{
    FillCoefficients(Constants[setSlice], Coefficients);
}

// Zeroes the same range in every recovery slice. The mark does not go back between input slices:
// the first slice clears as it advances, and later ones clear only what lies beyond it. Clearing
// again would erase the sums gathered so far.
void TRecoveryEncoder::TState::ClearRecoveryUpTo(std::uint64_t end)
{
    if (end <= ClearedUpTo)
        return;
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        std::memset(Recovery.get() + std::size_t(exponent) * SliceSize + ClearedUpTo, 0,
                    std::size_t(end - ClearedUpTo));
    ClearedUpTo = end;
}

// size is even except at the end of a slice, where the zero after it is part of the padding.
void TRecoveryEncoder::TState::AddToRecovery(const std::uint8_t *data, std::size_t size)
{
    // The kernel adds to what is there, so the target range, including a padding byte, has to be
    // zeroed first.
    ClearRecoveryUpTo(StageStart + EvenSize(size));
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        Targets[exponent] = Recovery.get() + std::size_t(exponent) * SliceSize + StageStart;
    gf16::MulAddRegionMulti(Coefficients.data(), RecoveryCount, data, Targets.data(),
                            std::size_t(EvenSize(size)));
    // Moves by the real size. After an odd size the position would no longer be at a word
    // boundary, but that happens only at the end of a slice, where FinishSlice sets it back to 0.
    StageStart += size;
}

void TRecoveryEncoder::TState::FlushStage()
{
    if (StageFill == 0)
        return;
    // A lone byte is left only when the slice ends, and the zero padding completes its word.
    if (StageFill % 2 != 0)
        Stage[StageFill] = 0;
    AddToRecovery(Stage.data(), StageFill);
    StageFill = 0;
}

// Whole words straight from the caller's buffer; an odd byte waits in the stage.
void TRecoveryEncoder::TState::AccumulateRecovery(const std::uint8_t *data, std::size_t size)
{
    // Completes the word left open by the previous piece before taking new ones. Pieces of 3 and 5
    // bytes are added as 2, then 2 through the stage, then 4 straight from the buffer.
    if (StageFill == 1 && size > 0) {
        Stage[1] = *data++;
        --size;
        StageFill = 2;
        FlushStage();
    }
    const std::size_t words = size & ~std::size_t(1);
    if (words > 0)
        AddToRecovery(data, words);
    if (size % 2 != 0) {
        Stage[0] = data[words];
        StageFill = 1;
    }
}

// The stage has to be flushed first, while StageStart and Coefficients still belong to this slice.
// Adding the CRC then moves SetSliceNow on to the next one.
void TRecoveryEncoder::TState::FinishSlice()
{
    if (InMemory)
        FlushStage();
    SliceCrcs[File].push_back(Slice.Finish(SliceSize));
    StageStart = 0;
}

// The file ID and the slice order were derived from the head MD5 given at the start. If the bytes
// fed do not match it, the set would describe other data, so the encoding stops here.
void TRecoveryEncoder::TState::FinishFile()
{
    const TRecoveryInput &file = Files[File];
    if (Md5OfHex(HeadDigest.FinishHex()) != file.Md5First16k)
        throw ERecoveryError(TMessageText("Recovery", "The data of \"%1\" differs from its "
                                                      "first 16 KiB read before.")
                                 .Arg(file.Name));
}

// A loop, because several empty files may follow each other. Each of them still has its head MD5
// checked, against that of no bytes.
void TRecoveryEncoder::TState::AdvancePastFinishedFiles()
{
    while (File < Files.size() && FileOffset == Files[File].Size) {
        FinishFile();
        ++File;
        FileOffset = 0;
    }
}

// Walks the bytes in steps that stay within one file and one slice. With slices of 100 bytes, a
// file of 250 fed at once takes steps of 100, 100 and 50. Calls must come one at a time and in
// feed order, as the position carries over between them.
void TRecoveryEncoder::TState::Process(const std::uint8_t *bytes, std::size_t size)
{
    TState &s = *this;
    while (size > 0) {
        if (s.File >= s.Files.size())
            throw std::logic_error("TRecoveryEncoder::Feed: more bytes than the files hold");
        const std::uint64_t fileLeft = s.Files[s.File].Size - s.FileOffset;
        const std::size_t step =
            std::size_t(std::min<std::uint64_t>({size, fileLeft, s.SliceSize - s.Slice.Fill()}));
        // The coefficients hold for a whole input slice, so they are computed at its first byte
        // and not for every piece.
        if (s.Slice.Fill() == 0 && s.InMemory)
            s.SetCoefficients(s.SetSliceNow());
        s.Slice.Update(bytes, step);
        // Only the part of the step inside the first 16 KiB counts: at offset 16000, a step of
        // 1000 gives 384 bytes.
        if (s.FileOffset < headSize)
            s.HeadDigest.Update(
                bytes, std::size_t(std::min<std::uint64_t>(step, headSize - s.FileOffset)));
        if (s.InMemory)
            s.AccumulateRecovery(bytes, step);
        bytes += step;
        size -= step;
        s.FileOffset += step;
        // The end of a file also closes a short slice, so a slice does not run on into the next
        // file.
        if (s.Slice.Fill() == s.SliceSize || s.FileOffset == s.Files[s.File].Size)
            s.FinishSlice();
        // Has to follow FinishSlice, which stores the CRC under the current File.
        s.AdvancePastFinishedFiles();
    }
}

// With a queue, the MD5s are taken here on the calling thread and the remaining work goes to the
// worker. Without one, the MD5s are left to DigestFeeds and DigestsFed, and Process runs before
// this returns, so its exceptions reach the caller directly.
void TRecoveryEncoder::Feed(const void *data, std::size_t size)
{
    TState &s = *FState;
    if (!s.Queue) {
        s.Process(static_cast<const std::uint8_t *>(data), size);
        return;
    }
    s.Digests->Update(data, size);
    s.Queue->Feed(data, size);
}

namespace {

// The recovery slices' bytes in stripes of this size, each under a lock of its own: the threads
// that add into the same place of the slices at once wait for each other only there, and soon
// follow one another a stripe apart.
constexpr std::uint64_t recoveryStripe = 64 * 1024;
constexpr std::size_t recoveryLocks = 64;

// One file of FeedFromFolder on a thread of the pool: its digests and CRCs, and its part of the
// recovery slices.
class TFolderFeed : public TPooledFile
{
public:
    TFolderFeed(const TRecoveryInput &file, std::filesystem::path path, std::uint64_t sliceSize,
                std::uint32_t firstSlice, std::span<const gf16::Element> constants,
                std::uint32_t recoveryCount, std::uint8_t *recovery,
                std::span<std::mutex> recoveryLocks)
        : FFile(file), FPath(std::move(path)), FSliceSize(sliceSize), FFirstSlice(firstSlice),
          FConstants(constants), FRecoveryCount(recoveryCount), FRecovery(recovery),
          FRecoveryLocks(recoveryLocks),
          FDigests(std::vector<std::uint64_t>{file.Size}, sliceSize, true),
          FCoefficients(recoveryCount), FTargets(recoveryCount)
    {
    }

    bool Open() override
    {
        FStream.emplace(TFileStream::OpenRead(FPath));
        if (std::uint64_t(FStream->SizeAtOpen()) != FFile.Size)
            FailChunkChanged(FPath);
        return true;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        const std::size_t got =
            std::size_t(std::min<std::uint64_t>(FStream->Read(buffer, size), FFile.Size - FOffset));
        FOffset += got;
        return got;
    }
    void AddFeeds(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds) override
    {
        if (size > 0)
            FDigests.AddFeeds(data, size, feeds);
    }
    void Fed(const std::uint8_t *data, std::size_t size) override;
    void Finish() override;

    std::vector<TMd5> SliceMd5s;
    std::optional<TMd5> FileMd5;
    std::vector<std::uint32_t> SliceCrcs;

private:
    void AddToRecovery(std::uint64_t slice, std::uint64_t at, const std::uint8_t *data,
                       std::size_t size);
    void AddPiece(std::uint64_t at, const std::uint8_t *data, std::size_t size);

    const TRecoveryInput &FFile;
    std::filesystem::path FPath;
    std::uint64_t FSliceSize;
    std::uint32_t FFirstSlice;
    std::span<const gf16::Element> FConstants;
    std::uint32_t FRecoveryCount;
    std::uint8_t *FRecovery; // null where the slices are made in a second pass
    std::span<std::mutex> FRecoveryLocks;
    std::optional<TFileStream> FStream;
    TRecoveryDigests FDigests;
    TMd5Digest FHead;
    TSliceCrc FCrc;
    std::uint64_t FOffset = 0; // read
    std::uint64_t FTaken = 0;  // fed
    std::vector<gf16::Element> FCoefficients;
    std::vector<void *> FTargets;
};

void TFolderFeed::AddToRecovery(std::uint64_t slice, std::uint64_t at, const std::uint8_t *data,
                                std::size_t size)
{
    FillCoefficients(FConstants[FFirstSlice + slice], FCoefficients);
    for (std::size_t done = 0; done < size;) {
        const std::uint64_t start = at + done;
        const std::size_t piece = std::size_t(
            std::min<std::uint64_t>(size - done, recoveryStripe - start % recoveryStripe));
        const std::lock_guard lock(
            FRecoveryLocks[(start / recoveryStripe) % FRecoveryLocks.size()]);
        AddPiece(start, data + done, piece);
        done += piece;
    }
}

// Only the file's last piece can be of odd size: pieces start at even places.
void TFolderFeed::AddPiece(std::uint64_t at, const std::uint8_t *data, std::size_t size)
{
    for (std::uint32_t exponent = 0; exponent < FRecoveryCount; ++exponent)
        FTargets[exponent] = FRecovery + std::size_t(exponent) * FSliceSize + at;
    // Whole words; an odd last byte of the file with the zero after it.
    const std::size_t words = size & ~std::size_t(1);
    if (words > 0)
        gf16::MulAddRegionMulti(FCoefficients.data(), FRecoveryCount, data, FTargets.data(), words);
    if (words < size) {
        const std::uint8_t last[2] = {data[words], 0};
        for (std::uint32_t exponent = 0; exponent < FRecoveryCount; ++exponent)
            FTargets[exponent] = static_cast<std::uint8_t *>(FTargets[exponent]) + words;
        gf16::MulAddRegionMulti(FCoefficients.data(), FRecoveryCount, last, FTargets.data(), 2);
    }
}

void TFolderFeed::Fed(const std::uint8_t *data, std::size_t size)
{
    FDigests.Settle();
    if (FTaken < headSize)
        FHead.Update(data, std::size_t(std::min<std::uint64_t>(size, headSize - FTaken)));
    for (std::size_t used = 0; used < size;) {
        const std::uint64_t slice = (FTaken + used) / FSliceSize;
        const std::uint64_t at = (FTaken + used) % FSliceSize;
        const std::size_t step = std::size_t(std::min<std::uint64_t>(size - used, FSliceSize - at));
        FCrc.Update(data + used, step);
        if (FRecovery)
            AddToRecovery(slice, at, data + used, step);
        used += step;
        if (FCrc.Fill() == FSliceSize)
            SliceCrcs.push_back(FCrc.Finish(FSliceSize));
    }
    FTaken += size;
}

void TFolderFeed::Finish()
{
    FStream.reset();
    if (FTaken != FFile.Size)
        FailChunkChanged(FPath);
    if (FCrc.Fill() > 0)
        SliceCrcs.push_back(FCrc.Finish(FSliceSize));
    if (Md5OfHex(FHead.FinishHex()) != FFile.Md5First16k)
        throw ERecoveryError(TMessageText("Recovery", "The data of \"%1\" differs from its "
                                                      "first 16 KiB read before.")
                                 .Arg(FFile.Name));
    SliceMd5s = FDigests.SliceMd5s(0);
    FileMd5 = FDigests.FileMd5(0);
}

} // namespace

void TRecoveryEncoder::FeedFromFolder(const std::filesystem::path &folder,
                                      const TRecoveryProgress &progress, const TRecoveryStop &stop)
{
    TState &s = *FState;
    if (!s.ComputeFileMd5s || s.FedFromFolder || s.File > 0 || s.FileOffset > 0)
        throw std::logic_error("TRecoveryEncoder::FeedFromFolder: after Feed, or without MD5s");
    if (s.InMemory)
        s.ClearRecoveryUpTo(s.SliceSize);
    std::array<std::mutex, recoveryLocks> locks;
    std::deque<TFolderFeed> feeds;
    std::vector<TPooledFile *> files;
    std::uint64_t total = 0;
    for (std::size_t file = 0; file < s.Files.size(); ++file) {
        feeds.emplace_back(s.Files[file], PathOfUtf8(folder, s.Files[file].Name), s.SliceSize,
                           s.FirstSlice[file], s.Constants, s.RecoveryCount,
                           s.InMemory ? s.Recovery.get() : nullptr, locks);
        files.push_back(&feeds.back());
        total += s.Files[file].Size;
    }
    TPoolCallbacks callbacks;
    callbacks.Finished = [&](std::size_t file, std::exception_ptr error) {
        if (error)
            std::rethrow_exception(error);
        s.FileMd5s[file] = feeds[file].FileMd5;
        s.SliceCrcs[file] = std::move(feeds[file].SliceCrcs);
    };
    callbacks.Progress = [&](std::uint64_t done) { ReportProgress(progress, stop, done, total); };
    RunPooled(files, PoolThreads(files.size(), folder), callbacks);
    s.FolderSliceMd5s.resize(s.Files.size());
    for (std::size_t file = 0; file < s.Files.size(); ++file)
        s.FolderSliceMd5s[file] = std::move(feeds[file].SliceMd5s);
    s.FedFromFolder = true;
}

std::string TRecoveryEncoder::TState::CriticalPackets() const
{
    std::vector<TDescribedFile> files;
    for (std::size_t file : SetOrder) {
        const std::optional<TMd5> &md5 = FileMd5Of(file);
        std::vector<TSliceChecksum> checksums;
        for (std::size_t slice = 0; slice < SliceCrcs[file].size(); ++slice)
            checksums.push_back({SliceMd5sOf(file)[slice], SliceCrcs[file][slice]});
        files.push_back({FileIds[file], *md5, Files[file].Md5First16k, Files[file].Size,
                         Files[file].Name, std::move(checksums)});
    }
    return ::CriticalPackets(Main, SetId, files);
}

void TRecoveryEncoder::TState::WriteFromMemory(const std::vector<TVolume> &volumes,
                                               const std::string &critical,
                                               TTemporaryFiles &temporaries,
                                               const TRecoveryProgress &progress,
                                               const TRecoveryStop &stop, std::uint64_t &done,
                                               std::uint64_t total)
{
    // When every input slice is shorter than SliceSize, the tail of the recovery slices was not
    // reached. With slices of 100 bytes and a single file of 30, bytes 30 to 99 would still be
    // uninitialised.
    ClearRecoveryUpTo(SliceSize);
    WriteVolumesFromMemory(
        volumes, critical, SetId, SliceSize,
        [this](std::uint32_t exponent) {
            return Recovery.get() + std::size_t(exponent) * SliceSize;
        },
        temporaries, progress, stop, done, total);
}

// Each word of a recovery slice depends only on the words at the same offset in the input slices,
// so the slices can be computed one range of offsets at a time. Each range takes another pass over
// all the files, so a smaller budget costs more reading.
void TRecoveryEncoder::TState::WriteInStripes(
    const std::filesystem::path &folder, const std::vector<TVolume> &volumes,
    const std::string &critical, TTemporaryFiles &temporaries, const TRecoveryProgress &progress,
    const TRecoveryStop &stop, std::uint64_t &done, std::uint64_t total)
{
    TStripedVolumes striped(volumes, critical, SetId, SliceSize, temporaries);
    // One stripe of every recovery slice and one of an input slice fit the budget.
    std::uint64_t stripe = MemoryBudget / (std::uint64_t(RecoveryCount) + 1) / 4 * 4;
    // For a budget of 192 MiB and 99 recovery slices, the share is 2013264 bytes. Both limits are
    // multiples of 4 like the share itself, so a stripe holds whole words. The lower limit applies
    // even when the budget's share is smaller.
    stripe = std::clamp<std::uint64_t>(stripe, 4096, SliceSize);
    std::vector<std::uint8_t> sums(std::size_t(stripe) * RecoveryCount);
    std::vector<std::uint8_t> input(static_cast<std::size_t>(stripe));
    Coefficients.resize(RecoveryCount);
    Targets.resize(RecoveryCount);
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        Targets[exponent] = sums.data() + std::size_t(exponent) * stripe;

    for (std::uint64_t offset = 0; offset < SliceSize; offset += stripe) {
        const std::uint64_t length = std::min(stripe, SliceSize - offset);
        // The sums belong to one stripe and have been written out by the end of each pass, so the
        // next one starts from zero.
        std::fill(sums.begin(), sums.end(), std::uint8_t(0));
        for (std::size_t file = 0; file < Files.size(); ++file) {
            if (Files[file].Size == 0)
                continue;
            const std::filesystem::path path = PathOfUtf8(folder, Files[file].Name);
            TFileStream stream = TFileStream::OpenRead(path);
            // The checksums describe the bytes that were fed. A file of another size would yield
            // recovery data that does not match them.
            if (std::uint64_t(stream.SizeAtOpen()) != Files[file].Size)
                FailChunkChanged(path);
            const std::uint64_t slices = SliceCountOf(Files[file].Size, SliceSize);
            for (std::uint64_t slice = 0; slice < slices; ++slice) {
                const std::uint64_t start = slice * SliceSize + offset;
                // A short last slice may end before this stripe; the rest is zero padding, which
                // adds nothing. With slices of 8192, stripes of 4096 and a file of 10000, the
                // second slice gives 1808 bytes to the first stripe and none to the second.
                if (start >= Files[file].Size)
                    continue;
                const std::size_t wanted = std::size_t(std::min(length, Files[file].Size - start));
                if (stream.ReadAt(start, input.data(), wanted) != wanted)
                    FailChunkChanged(path);
                // An odd count is below the even stripe size, so there is room for this zero. It
                // also overwrites a byte left from an earlier read.
                if (wanted % 2 != 0)
                    input[wanted] = 0;
                // Slices of different files and numbers alternate within a stripe, so the
                // coefficients are computed again for each read.
                SetCoefficients(FirstSlice[file] + std::uint32_t(slice));
                gf16::MulAddRegionMulti(Coefficients.data(), RecoveryCount, input.data(),
                                        Targets.data(), std::size_t(EvenSize(wanted)));
                // Over all stripes these add up to the sizes of the files, which Write included in
                // the total for this mode.
                done += wanted;
                ReportProgress(progress, stop, done, total);
            }
        }
        // The last stripe may be shorter, but the sums stay spaced by the full stripe, as set in
        // Targets.
        for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent) {
            striped.WriteStripe(exponent, offset, sums.data() + std::size_t(exponent) * stripe,
                                std::size_t(length));
            done += length;
        }
        ReportProgress(progress, stop, done, total);
    }
    done += striped.Finish();
}

TRecoveryFilesWritten TRecoveryEncoder::Write(const std::filesystem::path &folder,
                                              std::string_view stem,
                                              const TRecoveryProgress &progress,
                                              const TRecoveryStop &stop)
{
    TState &s = *FState;
    if (s.Queue)
        s.Queue->WaitIdle();
    if (!s.FedFromFolder && (s.File < s.Files.size() || !s.Digests->Complete()))
        throw std::logic_error("TRecoveryEncoder::Write: not every byte was fed and digested");
    for (std::size_t file = 0; file < s.Files.size(); ++file)
        if (!s.FileMd5Of(file))
            throw std::logic_error("TRecoveryEncoder::Write: a file's MD5 was not given");

    const std::string critical = s.CriticalPackets();
    const std::vector<TVolume> volumes =
        PlanVolumes(folder, stem, s.RecoveryCount, s.ChunksToRebuild);
    const std::uint64_t packetSize = TRecoverySlicePacket::DataOffset + s.SliceSize;
    std::uint64_t total = critical.size() * (volumes.size() + 1) + packetSize * s.RecoveryCount;
    if (!s.InMemory)
        for (const TRecoveryInput &file : s.Files)
            total += file.Size;
    std::uint64_t done = 0;

    // Not flushed to the disk, like the chunks they protect; the renames at the end keep a
    // failed or stopped run from leaving a half file under a final name.
    TTemporaryFiles temporaries;
    const std::filesystem::path index = PathOfUtf8(folder, std::string(stem) + ".par2");
    {
        TFileStream stream = temporaries.Create(index);
        stream.WriteAll(critical.data(), critical.size());
        stream.Close();
    }
    done += critical.size() * (volumes.size() + 1);
    ReportProgress(progress, stop, done, total);
    if (s.InMemory)
        s.WriteFromMemory(volumes, critical, temporaries, progress, stop, done, total);
    else
        s.WriteInStripes(folder, volumes, critical, temporaries, progress, stop, done, total);

    TRecoveryFilesWritten written;
    written.Paths.push_back(index);
    for (const TVolume &volume : volumes)
        written.Paths.push_back(volume.Path);
    for (const std::filesystem::path &path : written.Paths)
        RenameOver(TemporaryPathFor(path), path);
    temporaries.Keep();
    written.TotalSize = critical.size() * (volumes.size() + 1) + packetSize * s.RecoveryCount;
    ReportProgress(progress, {}, total, total);
    return written;
}
