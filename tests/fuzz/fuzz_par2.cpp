// Recovery files as they come from the internet: read, verified against a small chunk set
// (intact, or with one chunk damaged in a way the input chooses) and repaired from.
//
// The last byte of the input chooses the damage and whether the packets are given one set ID;
// the bytes before it are the recovery file.

#include "fuzzinput.h"
#include "messagetext.h"
#include "par2fixup.h"
#include "recoveryrepair.h"
#include "recoveryset.h"
#include "recoveryverify.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr std::size_t chunkSizes[] = {700, 700, 300};

std::vector<std::uint8_t> ChunkBytes(std::size_t index)
{
    std::vector<std::uint8_t> bytes(chunkSizes[index]);
    std::uint32_t state = 0x9e3779b9u * std::uint32_t(index + 1);
    for (std::uint8_t &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = std::uint8_t(state >> 24);
    }
    return bytes;
}

std::filesystem::path ChunkPath(const std::filesystem::path &folder, std::size_t index)
{
    return folder / ("set.bin.00" + std::to_string(index + 1));
}

// The chunks as the recovery data was made for them, then the damage control asks for.
void WriteChunks(const std::filesystem::path &folder, std::uint8_t control)
{
    const std::size_t damaged = control & 3; // 0: none
    const int kind = (control >> 2) & 3;
    for (std::size_t i = 0; i < std::size(chunkSizes); ++i) {
        std::vector<std::uint8_t> bytes = ChunkBytes(i);
        if (damaged == i + 1) {
            if (kind == 0)
                continue; // missing
            if (kind == 1)
                bytes[bytes.size() / 2] ^= 0x40;
            else if (kind == 2)
                bytes.resize(bytes.size() / 3);
            else
                bytes.push_back(0);
        }
        WriteBytes(ChunkPath(folder, i), bytes.data(), bytes.size());
    }
}

} // namespace

// QUILLMERE_FUZZ_FIXTURE=<folder> writes the intact chunks there, so that seeds can be made for
// them with a real PAR2 client.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *folder = std::getenv("QUILLMERE_FUZZ_FIXTURE")) {
        WriteChunks(folder, 0);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t control = data[size - 1];
    std::vector<std::uint8_t> recovery(data, data + size - 1);
    FixPacketDigests(recovery.data(), recovery.size(), control & 0x10);

    const std::filesystem::path folder = FreshScratchFolder("par2");
    WriteChunks(folder, control);
    const std::filesystem::path recoveryPath = folder / "set.bin.par2";
    WriteBytes(recoveryPath, recovery.data(), recovery.size());
    try {
        const std::vector<std::filesystem::path> paths{recoveryPath};
        for (const TRecoverySet &set : ReadRecoverySets(paths)) {
            const TVerifyReport report = VerifyRecoverySet(set, folder);
            if (!report.AllComplete() && report.CanRepair())
                RepairRecoverySet(set, folder, report);
        }
    } catch (const EWordedError &) {
        // Refused or unreadable recovery data: what a hostile file should get.
    }
    std::filesystem::remove_all(folder);
    return 0;
}
