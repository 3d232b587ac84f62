/*
 * Tests the PAR2 code on real files in one folder. CheckPackets builds a small set, reads its
 * packets back and then spoils one thing at a time to see the set refused with the right message.
 * CheckRepair makes recovery files for three chunks, damages one chunk, deletes another and has
 * both rebuilt. CheckRecoveryFiles runs the two in turn in the same folder and clears the first
 * one's file away in between.
 */
#include "recoverychecks.h"

#include "check.h"
#include "filestream.h"
#include "par2packets.h"
#include "recoveryencoder.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryrepair.h"
#include "recoveryset.h"
#include "recoveryverify.h"

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace par2;

namespace {

// The same size and seed give the same bytes every time. The state is unsigned, so its overflow is
// a defined wrap, and the top byte is taken because the low bits of such a sequence repeat after
// short periods.
std::string Pattern(std::size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    unsigned state = seed;
    for (char &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

void WriteBytes(const fs::path &path, const std::string &bytes)
{
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file can be read right afterwards.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadBytes(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The packet without its header. It has to be at least HeaderSize long, or the subtraction wraps
// around.
TBytes Body(const std::string &packet)
{
    return TBytes(reinterpret_cast<const std::uint8_t *>(packet.data()) + HeaderSize,
                  packet.size() - HeaderSize);
}

// The set's refusal for a file holding these bytes; "" when it is read.
std::string RefusalOf(const fs::path &folder, const std::string &bytes)
{
    const fs::path path = folder / L"set.par2";
    WriteBytes(path, bytes);
    const std::vector<fs::path> paths{path};
    return ErrorOf([&] { ReadRecoverySets(paths); });
}

void CheckPackets(const fs::path &folder)
{
    TFileDescriptionPacket description;
    description.Md5First16k = Md5Of("head", 4);
    description.FileMd5 = Md5Of("file", 4);
    description.Length = 1000;
    description.Name = "data.001";
    description.FileId =
        TFileDescriptionPacket::ComputeFileId(description.Md5First16k, 1000, description.Name);
    const TMainPacket main{512, {description.FileId}, {}};
    // The order up to here is fixed: the file id comes from the hash, length and name, the main
    // packet lists the file id, and the set id comes from the main packet. The other packets are
    // written with that set id.
    const TMd5 setId = main.SetId();
    const TSliceChecksumPacket checksums{description.FileId,
                                         {{Md5Of("a", 1), 1}, {Md5Of("b", 1), 2}}};
    const std::string mainBytes = main.Write();
    const std::string rest =
        description.Write(setId) + checksums.Write(setId) + TCreatorPacket{"wintest"}.Write(setId);

    const std::optional<TMainPacket> mainRead = TMainPacket::Read(Body(mainBytes));
    Check(mainRead && mainRead->SliceSize == 512 &&
              mainRead->RecoveryFileIds == main.RecoveryFileIds,
          "packets: main packet read back");
    const std::optional<TFileDescriptionPacket> descriptionRead =
        TFileDescriptionPacket::Read(Body(description.Write(setId)));
    Check(descriptionRead && descriptionRead->Name == "data.001" && descriptionRead->Length == 1000,
          "packets: file description read back");
    const std::optional<TSliceChecksumPacket> checksumsRead =
        TSliceChecksumPacket::Read(Body(checksums.Write(setId)));
    Check(checksumsRead && checksumsRead->Slices == checksums.Slices,
          "packets: slice checksums read back");

    // The unspoiled set has to pass first; otherwise the refusals below would say nothing about
    // the damage.
    CheckEqual(RefusalOf(folder, mainBytes + rest), "", "packets: a whole set is read");
    std::string badMd5 = mainBytes;
    // A packet header takes 64 bytes, so byte 70 lies in the body, which then no longer matches
    // the MD5 in the header.
    badMd5[70] = char(badMd5[70] ^ 1);
    const std::string noMain = "The recovery files lack the description of their set (its main "
                               "packet is damaged or missing).";
    CheckEqual(RefusalOf(folder, badMd5 + rest), noMain, "malformed: main packet with a bad MD5");
    std::string huge = mainBytes;
    // Bytes 8 to 15 of the header hold the packet length. With all of them 0xff, adding any offset
    // but 0 wraps around, which a plain check against the end of the file would miss.
    for (int i = 8; i < 16; ++i)
        huge[std::size_t(i)] = char(0xff);
    CheckEqual(RefusalOf(folder, huge + rest), noMain, "malformed: packet length 2^64 - 1");
    std::string zeroSlice = main.Body();
    // The first 8 bytes of the main packet's body are the slice size. The packet is built anew
    // from the changed body, because one patched in place would already be refused for its MD5, as
    // above.
    zeroSlice.replace(0, 8, 8, '\0');
    CheckEqual(RefusalOf(folder, MakePacket(setId, MainType, zeroSlice) + rest), noMain,
               "malformed: slice size 0");
    TFileDescriptionPacket outside = description;
    // The file id stays that of "data.001", so the description still belongs to the file the main
    // packet lists.
    outside.Name = "..\\x";
    CheckEqual(RefusalOf(folder, mainBytes + outside.Write(setId) + checksums.Write(setId)),
               "The recovery files name \"..\\x\", which is not a plain file name in their folder.",
               "malformed: a name outside the folder");
}

void CheckRepair(const fs::path &folder)
{
    // No size may be below 16384: that many bytes of each chunk are hashed below without a look at
    // its length.
    const std::vector<std::uint64_t> sizes{70001, 70001, 33335};
    std::vector<std::string> chunks;
    std::vector<TRecoveryInput> inputs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The first two chunks are equally long, so it takes different seeds to tell them apart
        // should a repair swap them.
        chunks.push_back(Pattern(std::size_t(sizes[i]), unsigned(i + 1)));
        const std::string name = "movie.mkv.00" + std::to_string(i + 1);
        WriteBytes(folder / name, chunks.back());
        inputs.push_back({name, sizes[i], Md5Of(chunks.back().data(), 16384)});
    }
    // A budget below the recovery data: the second pass reads the chunks at offsets.
    TRecoveryEncoder encoder(inputs, PlanRecovery(sizes, 2), 100000);
    // The chunks go in one after the other in the order of the inputs.
    for (const std::string &chunk : chunks)
        encoder.Feed(chunk.data(), chunk.size());
    Check(encoder.NeedsSecondPass(), "recovery: the small budget asks for a second pass");
    // The chunk files have to be in the folder, still unharmed, until this returns, because the
    // second pass reads them again.
    encoder.Write(folder, "movie.mkv-recovery");
    Check(FindRecoveryFiles(folder).size() == 3, "recovery: index and two volume files written");

    fs::remove(folder / "movie.mkv.002");
    std::string damaged = chunks[0];
    // One flipped bit leaves the size as it was, so only the checksums can show this damage.
    damaged[5000] = char(damaged[5000] ^ 1);
    WriteBytes(folder / "movie.mkv.001", damaged);
    // Read and verified only after the damage, since the repair works from this report.
    const std::vector<TRecoverySet> sets = ReadRecoverySets(FindRecoveryFiles(folder));
    const TVerifyReport report = VerifyRecoverySet(sets.front(), folder);
    Check(report.Files.size() == 3 && !report.AllComplete() && report.CanRepair(),
          "recovery: verify finds the damage and that it can be repaired");
    const TRepairResult result = RepairRecoverySet(sets.front(), folder, report, {}, {}, 100000);
    // Two files are rebuilt, as the third was never touched, and both are compared with the
    // original bytes kept in memory.
    Check(result.Rebuilt.size() == 2 && ReadBytes(folder / "movie.mkv.001") == chunks[0] &&
              ReadBytes(folder / "movie.mkv.002") == chunks[1],
          "recovery: a damaged and a deleted chunk rebuilt in place");
}

} // namespace

void CheckRecoveryFiles(const fs::path &root)
{
    const fs::path folder = root / L"recovery";
    fs::create_directories(folder);
    CheckPackets(folder);
    // CheckRepair expects to find exactly three recovery files in this folder, so the last
    // malformed set must not be left among them.
    fs::remove(folder / L"set.par2");
    CheckRepair(folder);
}
