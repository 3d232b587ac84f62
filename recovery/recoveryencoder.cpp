#include "recoveryencoder.h"

#include "filestream.h"
#include "md5digest.h"
#include "par2coding.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "regionkernels.h"
#include "slicechecksum.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

using namespace par2;

namespace {

constexpr std::uint64_t headSize = 16 * 1024;
constexpr std::size_t maxPiece = 4 << 20;
// Bytes fed but not yet taken: enough for the worker to fall behind for a while and catch up.
constexpr std::size_t maxQueued = 16 << 20;
const char creatorText[] = "Created by Quillmere";

struct TVolume
{
    std::filesystem::path Path;
    std::uint32_t FirstExponent = 0;
    std::uint32_t Count = 0;
};

std::uint64_t EvenSize(std::uint64_t size)
{
    return size + (size & 1);
}

} // namespace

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

    std::vector<std::optional<TMd5>> FileMd5s;
    std::vector<std::vector<TSliceChecksum>> Checksums;

    // Where the worker is.
    std::size_t File = 0;
    std::uint64_t FileOffset = 0;
    TSliceChecksummer Slice;
    TMd5Digest HeadDigest;
    // Where Feed is: the files' own MD5s are taken on the feeding thread.
    std::size_t FedFile = 0;
    std::uint64_t FedOffset = 0;
    TMd5Digest FileDigest;

    std::unique_ptr<std::uint8_t[]> Recovery; // RecoveryCount slices, one after the other
    // Within each slice, the bytes before this are cleared. The worker clears them as it gets
    // there rather than all at the start, where nothing else would be done meanwhile.
    std::uint64_t ClearedUpTo = 0;
    void ClearRecoveryUpTo(std::uint64_t end);
    // Odd pieces wait here for their next byte: the kernels take whole 16-bit words.
    std::vector<std::uint8_t> Stage;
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

    // Feed hands copies of its bytes over to a worker thread.
    std::deque<std::vector<std::uint8_t>> Queue;
    std::vector<std::vector<std::uint8_t>> Spare;
    std::size_t Queued = 0; // bytes in Queue
    std::mutex WorkMutex;
    std::condition_variable WorkChanged;
    bool Busy = false;   // the worker has the front piece
    bool Failed = false; // the pieces after a failure are only dropped
    bool Stopping = false;
    std::exception_ptr WorkError;
    std::thread Worker;
    void Work();
    // Waits until the worker took every piece; rethrows what it raised.
    void WaitIdle();
    void DigestFiles(const std::uint8_t *bytes, std::size_t size);
    void StopWorker();
    void SetCoefficients(std::uint32_t setSlice);
    std::uint32_t SetSliceNow() const
    {
        return FirstSlice[File] + std::uint32_t(Checksums[File].size());
    }

    std::string CriticalPackets() const;
    std::vector<TVolume> Volumes(const std::filesystem::path &folder, std::string_view stem) const;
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
            throw ERecoveryError("Recovery data cannot name the file \"" + file.Name + "\".");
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
            throw ERecoveryError("Recovery data cannot protect two identical files named \"" +
                                 s.Files[file].Name + "\".");
        s.FirstSlice[file] = std::uint32_t(slices);
        slices += SliceCountOf(s.Files[file].Size, s.SliceSize);
        s.Main.RecoveryFileIds.push_back(s.FileIds[file]);
    }
    if (slices > MaxInputSlices)
        throw ERecoveryError("Recovery data can hold at most " + std::to_string(MaxInputSlices) +
                             " slices; these chunks need " + std::to_string(slices) + ".");
    s.SetId = s.Main.SetId();
    s.Constants = InputSliceConstants(std::uint32_t(slices));
    s.FileMd5s.resize(s.Files.size());
    s.Checksums.resize(s.Files.size());

    s.InMemory = s.SliceSize <= memoryBudget / s.RecoveryCount;
    if (s.InMemory) {
        s.Recovery = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(s.SliceSize) *
                                                                    s.RecoveryCount);
        s.Stage.resize(2);
        s.Coefficients.resize(s.RecoveryCount);
        s.Targets.resize(s.RecoveryCount);
    }
    s.AdvancePastFinishedFiles();
    if (s.ComputeFileMd5s)
        s.DigestFiles(nullptr, 0); // the empty files at the start
    s.Worker = std::thread([&s] { s.Work(); });
}

TRecoveryEncoder::~TRecoveryEncoder()
{
    FState->StopWorker();
}

bool TRecoveryEncoder::NeedsSecondPass() const
{
    return !FState->InMemory;
}

void TRecoveryEncoder::SetFileMd5(std::size_t file, std::string_view md5Hex)
{
    FState->FileMd5s.at(file) = Md5OfHex(md5Hex);
}

void TRecoveryEncoder::TState::SetCoefficients(std::uint32_t setSlice)
{
    const gf16::Element constant = Constants[setSlice];
    gf16::Element power = 1;
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent) {
        Coefficients[exponent] = power;
        power = gf16::Multiply(power, constant);
    }
}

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
    ClearRecoveryUpTo(StageStart + EvenSize(size));
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        Targets[exponent] = Recovery.get() + std::size_t(exponent) * SliceSize + StageStart;
    gf16::MulAddRegionMulti(Coefficients.data(), RecoveryCount, data, Targets.data(),
                            std::size_t(EvenSize(size)));
    StageStart += size;
}

void TRecoveryEncoder::TState::FlushStage()
{
    if (StageFill == 0)
        return;
    if (StageFill % 2 != 0)
        Stage[StageFill] = 0;
    AddToRecovery(Stage.data(), StageFill);
    StageFill = 0;
}

// Whole words straight from the caller's buffer; an odd byte waits in the stage.
void TRecoveryEncoder::TState::AccumulateRecovery(const std::uint8_t *data, std::size_t size)
{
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

void TRecoveryEncoder::TState::FinishSlice()
{
    if (InMemory)
        FlushStage();
    Checksums[File].push_back(Slice.Finish(SliceSize));
    StageStart = 0;
}

void TRecoveryEncoder::TState::FinishFile()
{
    const TRecoveryInput &file = Files[File];
    if (Md5OfHex(HeadDigest.FinishHex()) != file.Md5First16k)
        throw ERecoveryError("The data of \"" + file.Name +
                             "\" differs from its first 16 KiB read before.");
}

void TRecoveryEncoder::TState::DigestFiles(const std::uint8_t *bytes, std::size_t size)
{
    for (;;) {
        while (FedFile < Files.size() && FedOffset == Files[FedFile].Size) {
            FileMd5s[FedFile] = Md5OfHex(FileDigest.FinishHex());
            ++FedFile;
            FedOffset = 0;
        }
        if (size == 0 || FedFile >= Files.size())
            return; // more bytes than the files hold: the worker says so
        const std::size_t step =
            std::size_t(std::min<std::uint64_t>(size, Files[FedFile].Size - FedOffset));
        FileDigest.Update(bytes, step);
        bytes += step;
        size -= step;
        FedOffset += step;
    }
}

void TRecoveryEncoder::TState::AdvancePastFinishedFiles()
{
    while (File < Files.size() && FileOffset == Files[File].Size) {
        FinishFile();
        ++File;
        FileOffset = 0;
    }
}

void TRecoveryEncoder::TState::Process(const std::uint8_t *bytes, std::size_t size)
{
    TState &s = *this;
    while (size > 0) {
        if (s.File >= s.Files.size())
            throw std::logic_error("TRecoveryEncoder::Feed: more bytes than the files hold");
        const std::uint64_t fileLeft = s.Files[s.File].Size - s.FileOffset;
        const std::size_t step =
            std::size_t(std::min<std::uint64_t>({size, fileLeft, s.SliceSize - s.Slice.Fill()}));
        if (s.Slice.Fill() == 0 && s.InMemory)
            s.SetCoefficients(s.SetSliceNow());
        s.Slice.Update(bytes, step);
        if (s.FileOffset < headSize)
            s.HeadDigest.Update(
                bytes, std::size_t(std::min<std::uint64_t>(step, headSize - s.FileOffset)));
        if (s.InMemory)
            s.AccumulateRecovery(bytes, step);
        bytes += step;
        size -= step;
        s.FileOffset += step;
        if (s.Slice.Fill() == s.SliceSize || s.FileOffset == s.Files[s.File].Size)
            s.FinishSlice();
        s.AdvancePastFinishedFiles();
    }
}

void TRecoveryEncoder::TState::Work()
{
    std::unique_lock lock(WorkMutex);
    for (;;) {
        WorkChanged.wait(lock, [&] { return !Queue.empty() || Stopping; });
        if (Queue.empty())
            return;
        Busy = true;
        std::vector<std::uint8_t> &piece = Queue.front();
        lock.unlock();
        try {
            if (!Failed)
                Process(piece.data(), piece.size());
        } catch (...) {
            lock.lock();
            WorkError = std::current_exception();
            Failed = true;
            lock.unlock();
        }
        lock.lock();
        Queued -= piece.size();
        Spare.push_back(std::move(piece));
        Queue.pop_front();
        Busy = false;
        WorkChanged.notify_all();
    }
}

void TRecoveryEncoder::TState::WaitIdle()
{
    std::unique_lock lock(WorkMutex);
    WorkChanged.wait(lock, [&] { return Queue.empty() && !Busy; });
    if (WorkError)
        std::rethrow_exception(std::exchange(WorkError, nullptr));
}

void TRecoveryEncoder::TState::StopWorker()
{
    {
        std::lock_guard lock(WorkMutex);
        Stopping = true;
    }
    WorkChanged.notify_all();
    if (Worker.joinable())
        Worker.join();
}

// The bytes are copied and taken on the worker thread while the caller reads and digests
// its next buffers.
void TRecoveryEncoder::Feed(const void *data, std::size_t size)
{
    TState &s = *FState;
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    if (s.ComputeFileMd5s)
        s.DigestFiles(bytes, size);
    while (size > 0) {
        const std::size_t pieceSize = std::min(size, maxPiece);
        std::vector<std::uint8_t> piece;
        {
            std::unique_lock lock(s.WorkMutex);
            s.WorkChanged.wait(lock,
                               [&] { return s.Queued + pieceSize <= maxQueued || s.WorkError; });
            if (s.WorkError)
                std::rethrow_exception(std::exchange(s.WorkError, nullptr));
            if (!s.Spare.empty()) {
                piece = std::move(s.Spare.back());
                s.Spare.pop_back();
            }
        }
        piece.resize(pieceSize);
        std::memcpy(piece.data(), bytes, pieceSize);
        {
            std::lock_guard lock(s.WorkMutex);
            s.Queued += pieceSize;
            s.Queue.push_back(std::move(piece));
        }
        s.WorkChanged.notify_all();
        bytes += pieceSize;
        size -= pieceSize;
    }
}

std::string TRecoveryEncoder::TState::CriticalPackets() const
{
    std::string packets = Main.Write();
    for (std::size_t file : SetOrder) {
        packets += TFileDescriptionPacket{FileIds[file], *FileMd5s[file], Files[file].Md5First16k,
                                          Files[file].Size, Files[file].Name}
                       .Write(SetId);
        packets += TSliceChecksumPacket{FileIds[file], Checksums[file]}.Write(SetId);
    }
    packets += TCreatorPacket{creatorText}.Write(SetId);
    return packets;
}

std::vector<TVolume> TRecoveryEncoder::TState::Volumes(const std::filesystem::path &folder,
                                                       std::string_view stem) const
{
    std::vector<TVolume> volumes;
    for (const TVolumeFile &file : VolumeFiles(stem, RecoveryCount, ChunksToRebuild))
        volumes.push_back({PathOfUtf8(folder, file.Name), file.FirstExponent, file.Count});
    return volumes;
}

void TRecoveryEncoder::TState::WriteFromMemory(const std::vector<TVolume> &volumes,
                                               const std::string &critical,
                                               TTemporaryFiles &temporaries,
                                               const TRecoveryProgress &progress,
                                               const TRecoveryStop &stop, std::uint64_t &done,
                                               std::uint64_t total)
{
    ClearRecoveryUpTo(SliceSize);
    const auto sliceData = [this](std::uint32_t exponent) {
        return Recovery.get() + std::size_t(exponent) * SliceSize;
    };
    // Each packet's digest is taken on a second thread while the one before is written.
    std::vector<TMd5> digests(RecoveryCount);
    std::uint32_t digested = 0;
    bool abandoned = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread digester([&] {
        for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent) {
            TPacketDigest digest = TRecoverySlicePacket::StartDigest(SetId, exponent);
            digest.Update(sliceData(exponent), std::size_t(SliceSize));
            std::lock_guard lock(mutex);
            if (abandoned)
                return;
            digests[exponent] = digest.Finish();
            digested = exponent + 1;
            changed.notify_all();
        }
    });
    const auto digestOf = [&](std::uint32_t exponent) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return digested > exponent; });
        return digests[exponent];
    };
    try {
        for (const TVolume &volume : volumes) {
            TFileStream stream =
                TFileStream::Create(temporaries.Add(TemporaryPathFor(volume.Path)));
            stream.WriteAll(critical.data(), critical.size());
            for (std::uint32_t exponent = volume.FirstExponent;
                 exponent < volume.FirstExponent + volume.Count; ++exponent) {
                const std::string head =
                    TRecoverySlicePacket::Head(SetId, exponent, SliceSize, digestOf(exponent));
                stream.WriteAll(head.data(), head.size());
                stream.WriteAll(sliceData(exponent), std::size_t(SliceSize));
                done += head.size() + SliceSize;
                ReportProgress(progress, stop, done, total);
            }
            stream.Close();
        }
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            abandoned = true;
        }
        digester.join();
        throw;
    }
    digester.join();
}

void TRecoveryEncoder::TState::WriteInStripes(
    const std::filesystem::path &folder, const std::vector<TVolume> &volumes,
    const std::string &critical, TTemporaryFiles &temporaries, const TRecoveryProgress &progress,
    const TRecoveryStop &stop, std::uint64_t &done, std::uint64_t total)
{
    const std::uint64_t packetSize = TRecoverySlicePacket::DataOffset + SliceSize;
    std::vector<TFileStream> streams;
    std::vector<std::uint32_t> volumeOf(RecoveryCount);
    for (std::size_t v = 0; v < volumes.size(); ++v) {
        streams.push_back(TFileStream::Create(temporaries.Add(TemporaryPathFor(volumes[v].Path))));
        streams.back().WriteAll(critical.data(), critical.size());
        for (std::uint32_t k = 0; k < volumes[v].Count; ++k)
            volumeOf[volumes[v].FirstExponent + k] = std::uint32_t(v);
    }
    auto packetOffset = [&](std::uint32_t exponent) {
        return critical.size() +
               (exponent - volumes[volumeOf[exponent]].FirstExponent) * packetSize;
    };

    // One stripe of every recovery slice and one of an input slice fit the budget.
    std::uint64_t stripe = MemoryBudget / (std::uint64_t(RecoveryCount) + 1) / 4 * 4;
    stripe = std::clamp<std::uint64_t>(stripe, 4096, SliceSize);
    std::vector<std::uint8_t> sums(std::size_t(stripe) * RecoveryCount);
    std::vector<std::uint8_t> input(static_cast<std::size_t>(stripe));
    std::vector<TPacketDigest> digests;
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        digests.push_back(TRecoverySlicePacket::StartDigest(SetId, exponent));
    Coefficients.resize(RecoveryCount);
    Targets.resize(RecoveryCount);
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent)
        Targets[exponent] = sums.data() + std::size_t(exponent) * stripe;

    for (std::uint64_t offset = 0; offset < SliceSize; offset += stripe) {
        const std::uint64_t length = std::min(stripe, SliceSize - offset);
        std::fill(sums.begin(), sums.end(), std::uint8_t(0));
        for (std::size_t file = 0; file < Files.size(); ++file) {
            if (Files[file].Size == 0)
                continue;
            const std::filesystem::path path = PathOfUtf8(folder, Files[file].Name);
            TFileStream stream = TFileStream::OpenRead(path);
            if (std::uint64_t(stream.SizeAtOpen()) != Files[file].Size)
                throw ERecoveryError("The chunk \"" + PathText(path) +
                                     "\" changed after it was written.");
            const std::uint64_t slices = SliceCountOf(Files[file].Size, SliceSize);
            for (std::uint64_t slice = 0; slice < slices; ++slice) {
                const std::uint64_t start = slice * SliceSize + offset;
                if (start >= Files[file].Size)
                    continue;
                const std::size_t wanted = std::size_t(std::min(length, Files[file].Size - start));
                if (stream.ReadAt(start, input.data(), wanted) != wanted)
                    throw ERecoveryError("The chunk \"" + PathText(path) +
                                         "\" changed after it was written.");
                if (wanted % 2 != 0)
                    input[wanted] = 0;
                SetCoefficients(FirstSlice[file] + std::uint32_t(slice));
                gf16::MulAddRegionMulti(Coefficients.data(), RecoveryCount, input.data(),
                                        Targets.data(), std::size_t(EvenSize(wanted)));
                done += wanted;
                ReportProgress(progress, stop, done, total);
            }
        }
        for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent) {
            const std::uint8_t *data = sums.data() + std::size_t(exponent) * stripe;
            streams[volumeOf[exponent]].WriteAllAt(packetOffset(exponent) +
                                                       TRecoverySlicePacket::DataOffset + offset,
                                                   data, std::size_t(length));
            digests[exponent].Update(data, std::size_t(length));
            done += length;
        }
        ReportProgress(progress, stop, done, total);
    }
    // Each packet's MD5 covers its data, so its header comes last.
    for (std::uint32_t exponent = 0; exponent < RecoveryCount; ++exponent) {
        const std::string head =
            TRecoverySlicePacket::Head(SetId, exponent, SliceSize, digests[exponent].Finish());
        streams[volumeOf[exponent]].WriteAllAt(packetOffset(exponent), head.data(), head.size());
        done += head.size();
    }
    for (TFileStream &stream : streams) {
        stream.Close();
    }
}

TRecoveryFilesWritten TRecoveryEncoder::Write(const std::filesystem::path &folder,
                                              std::string_view stem,
                                              const TRecoveryProgress &progress,
                                              const TRecoveryStop &stop)
{
    TState &s = *FState;
    s.WaitIdle();
    if (s.File < s.Files.size())
        throw std::logic_error("TRecoveryEncoder::Write: not every byte was fed");
    for (const std::optional<TMd5> &md5 : s.FileMd5s)
        if (!md5)
            throw std::logic_error("TRecoveryEncoder::Write: a file's MD5 was not given");

    const std::string critical = s.CriticalPackets();
    const std::vector<TVolume> volumes = s.Volumes(folder, stem);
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
        TFileStream stream = TFileStream::Create(temporaries.Add(TemporaryPathFor(index)));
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
