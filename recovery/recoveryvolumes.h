#pragma once

#include "filestream.h"
#include "par2packets.h"
#include "recoveryfiles.h"
#include "recoveryprogress.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The PAR2 files of a recovery set as they are written: "<stem>.par2" holds the description of
// the set (the critical packets), each "<stem>.volA+B.par2" a copy of it and recovery slices
// A to A+B-1, so a lost index file does not matter.

struct TVolume
{
    std::filesystem::path Path;
    std::uint32_t FirstExponent = 0;
    std::uint32_t Count = 0;
};

// "One or a few" volume files, each with the slices for a share of the chunks to rebuild.
std::vector<TVolume> PlanVolumes(const std::filesystem::path &folder, std::string_view stem,
                                 std::uint32_t recoveryCount, std::uint32_t chunksToRebuild);

// What the description says of one file.
struct TDescribedFile
{
    par2::TMd5 FileId{};
    par2::TMd5 FileMd5{};
    par2::TMd5 Md5First16k{};
    std::uint64_t Size = 0;
    std::string Name;
    std::vector<par2::TSliceChecksum> Slices;
};

// The main packet, each file's description and slice checksums in the order of the main packet,
// and the creator's.
std::string CriticalPackets(const par2::TMainPacket &main, const par2::TMd5 &setId,
                            const std::vector<TDescribedFile> &filesInSetOrder);

// Writes every volume whole, the recovery slices taken from memory; the packets' digests are
// taken a few side by side on a second thread while their data is written.
void WriteVolumesFromMemory(const std::vector<TVolume> &volumes, const std::string &critical,
                            const par2::TMd5 &setId, std::uint64_t sliceSize,
                            const std::function<const std::uint8_t *(std::uint32_t)> &sliceData,
                            TTemporaryFiles &temporaries, const TRecoveryProgress &progress,
                            const TRecoveryStop &stop, std::uint64_t &done, std::uint64_t total);

// The volumes written a stripe of every recovery slice at a time, each at its place in its file.
// A packet's header holds the digest of its data, so the headers come last.
class TStripedVolumes
{
public:
    TStripedVolumes(const std::vector<TVolume> &volumes, const std::string &critical,
                    const par2::TMd5 &setId, std::uint64_t sliceSize, TTemporaryFiles &temporaries);

    void WriteStripe(std::uint32_t exponent, std::uint64_t offset, const std::uint8_t *data,
                     std::size_t length);
    // Writes the headers and closes the files; gives the bytes of the headers.
    std::uint64_t Finish();

private:
    std::uint64_t PacketOffset(std::uint32_t exponent) const;

    const std::vector<TVolume> &FVolumes;
    std::uint64_t FCriticalSize;
    par2::TMd5 FSetId;
    std::uint64_t FSliceSize;
    std::vector<TFileStream> FStreams;
    std::vector<std::uint32_t> FVolumeOf; // per exponent
    std::vector<par2::TPacketDigest> FDigests;
};
