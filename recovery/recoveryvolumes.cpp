#include "recoveryvolumes.h"

#include "filestream.h"
#include "md5stitched.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace par2;

namespace {

const char creatorText[] = "Created by Quillmere";

} // namespace

std::vector<TVolume> PlanVolumes(const std::filesystem::path &folder, std::string_view stem,
                                 std::uint32_t recoveryCount, std::uint32_t chunksToRebuild)
{
    std::vector<TVolume> volumes;
    for (const TVolumeFile &file : VolumeFiles(stem, recoveryCount, chunksToRebuild))
        volumes.push_back({PathOfUtf8(folder, file.Name), file.FirstExponent, file.Count});
    return volumes;
}

// The same block opens every volume, so a single volume is enough to describe the set.
// Descriptions and checksums carry the file's ID, by which a reader pairs them.
std::string CriticalPackets(const TMainPacket &main, const TMd5 &setId,
                            const std::vector<TDescribedFile> &filesInSetOrder)
{
    std::string packets = main.Write();
    for (const TDescribedFile &file : filesInSetOrder) {
        packets += TFileDescriptionPacket{file.FileId, file.FileMd5, file.Md5First16k, file.Size,
                                          file.Name}
                       .Write(setId);
        packets += TSliceChecksumPacket{file.FileId, file.Slices}.Write(setId);
    }
    packets += TCreatorPacket{creatorText}.Write(setId);
    return packets;
}

void WriteVolumesFromMemory(const std::vector<TVolume> &volumes, const std::string &critical,
                            const TMd5 &setId, std::uint64_t sliceSize,
                            const std::function<const std::uint8_t *(std::uint32_t)> &sliceData,
                            TTemporaryFiles &temporaries, const TRecoveryProgress &progress,
                            const TRecoveryStop &stop, std::uint64_t &done, std::uint64_t total)
{
    std::uint32_t recoveryCount = 0;
    for (const TVolume &volume : volumes)
        recoveryCount += volume.Count;
    std::vector<TMd5> digests(recoveryCount);
    std::uint32_t digested = 0;
    bool abandoned = false;
    std::mutex mutex;
    std::condition_variable changed;
    // The packets' MD5s, a few side by side.
    std::thread digester([&] {
        std::vector<TMd5Stream> streams(md5::MaxStitched);
        std::vector<TMd5Feed> feeds;
        for (std::uint32_t first = 0; first < recoveryCount; first += md5::MaxStitched) {
            const std::uint32_t count =
                std::min<std::uint32_t>(md5::MaxStitched, recoveryCount - first);
            feeds.clear();
            for (std::uint32_t k = 0; k < count; ++k) {
                const std::string head = TRecoverySlicePacket::DigestedHead(setId, first + k);
                streams[k].Update(head.data(), head.size());
                feeds.push_back({&streams[k], sliceData(first + k), std::size_t(sliceSize)});
            }
            Md5UpdateStitched(feeds);
            std::lock_guard lock(mutex);
            if (abandoned)
                return;
            for (std::uint32_t k = 0; k < count; ++k)
                digests[first + k] = streams[k].Finish();
            digested = first + count;
            changed.notify_all();
        }
    });
    const auto digestOf = [&](std::uint32_t exponent) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return digested > exponent; });
        return digests[exponent];
    };
    // Each packet's data first and its header, which holds the digest, once that is known.
    const std::uint64_t packetSize = TRecoverySlicePacket::DataOffset + sliceSize;
    try {
        for (const TVolume &volume : volumes) {
            TFileStream stream = temporaries.Create(volume.Path);
            stream.WriteAll(critical.data(), critical.size());
            for (std::uint32_t k = 0; k < volume.Count; ++k) {
                stream.WriteAllAt(critical.size() + k * packetSize +
                                      TRecoverySlicePacket::DataOffset,
                                  sliceData(volume.FirstExponent + k), std::size_t(sliceSize));
                done += sliceSize;
                ReportProgress(progress, stop, done, total);
            }
            for (std::uint32_t k = 0; k < volume.Count; ++k) {
                const std::uint32_t exponent = volume.FirstExponent + k;
                const std::string head =
                    TRecoverySlicePacket::Head(setId, exponent, sliceSize, digestOf(exponent));
                stream.WriteAllAt(critical.size() + k * packetSize, head.data(), head.size());
                done += head.size();
            }
            ReportProgress(progress, stop, done, total);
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

TStripedVolumes::TStripedVolumes(const std::vector<TVolume> &volumes, const std::string &critical,
                                 const TMd5 &setId, std::uint64_t sliceSize,
                                 TTemporaryFiles &temporaries)
    : FVolumes(volumes), FCriticalSize(critical.size()), FSetId(setId), FSliceSize(sliceSize)
{
    for (std::size_t v = 0; v < volumes.size(); ++v) {
        FStreams.push_back(temporaries.Create(volumes[v].Path));
        FStreams.back().WriteAll(critical.data(), critical.size());
        for (std::uint32_t k = 0; k < volumes[v].Count; ++k) {
            FVolumeOf.push_back(std::uint32_t(v));
            FDigests.push_back(
                TRecoverySlicePacket::StartDigest(setId, volumes[v].FirstExponent + k));
        }
    }
}

// Start of a packet in its own volume, counted from that volume's first exponent: exponent 4 in a
// volume that starts at 3 is packet 1, one packet size after the critical packets.
std::uint64_t TStripedVolumes::PacketOffset(std::uint32_t exponent) const
{
    const std::uint64_t packetSize = TRecoverySlicePacket::DataOffset + FSliceSize;
    return FCriticalSize + (exponent - FVolumes[FVolumeOf[exponent]].FirstExponent) * packetSize;
}

// Stripes of one exponent must arrive from offset 0 upward, without gaps or repeats: the file
// write would accept another order, but the running digest would come out wrong. Different
// exponents may alternate freely.
void TStripedVolumes::WriteStripe(std::uint32_t exponent, std::uint64_t offset,
                                  const std::uint8_t *data, std::size_t length)
{
    FStreams[FVolumeOf[exponent]].WriteAllAt(
        PacketOffset(exponent) + TRecoverySlicePacket::DataOffset + offset, data, length);
    FDigests[exponent].Update(data, length);
}

// To be called once, after the slices have received their full data, since it ends the digests and
// closes the streams. The result counts only the header bytes written here, not the stripes.
std::uint64_t TStripedVolumes::Finish()
{
    std::uint64_t written = 0;
    for (std::uint32_t exponent = 0; exponent < FDigests.size(); ++exponent) {
        const std::string head =
            TRecoverySlicePacket::Head(FSetId, exponent, FSliceSize, FDigests[exponent].Finish());
        FStreams[FVolumeOf[exponent]].WriteAllAt(PacketOffset(exponent), head.data(), head.size());
        written += head.size();
    }
    for (TFileStream &stream : FStreams)
        stream.Close();
    return written;
}
