/*
 * Advances up to four MD5 streams together, and pads and finishes each one. Md5UpdateStitched
 * takes the feeds in groups, completes a stream's partial block alone, saves the new leftover in
 * FTail and hands the whole blocks to RunLanes, which calls the kernel function for the number of
 * lanes still running. Finish compresses the padded tail through CompressOne. The kernel choice
 * and the width are atomics shared by the whole process, while a stream's own fields have no
 * locking.
 */
#include "md5stitched.h"

#include "kernelchoice.h"
#include "md5blocks.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using md5::TKernel;
using md5::blocks::TBlocks;

struct TKernelEntry
{
    TKernel Kernel;
    TBlocks One;
    TBlocks Two;
    TBlocks Three;
    TBlocks Four;
};

// Slowest first.
const TKernelEntry kernelTable[] = {
    {TKernel::Portable, md5::blocks::BlocksPortable1, md5::blocks::BlocksPortable2,
     md5::blocks::BlocksPortable3, md5::blocks::BlocksPortable4},
};

bool Runs(TKernel kernel)
{
    return kernel == TKernel::Portable;
}

// Constant initialization makes the choice usable from the constructors of other static objects.
constinit TKernelChoice<TKernelEntry> choice{kernelTable, Runs, md5::KernelName};
std::atomic<std::size_t> width{md5::MaxStitched};

const TKernelEntry &Active()
{
    return choice.Active();
}

void CompressOne(std::uint32_t *state, const std::uint8_t *block)
{
    Active().One(&state, &block, 1);
}

struct TLane
{
    std::uint32_t *State;
    const std::uint8_t *Next;
    std::size_t Blocks;
};

// The lanes' whole blocks, all of them side by side until the shortest ends, then the others.
void RunLanes(const TKernelEntry &kernel, TLane *lanes, std::size_t count)
{
    const TBlocks byCount[] = {kernel.One, kernel.Two, kernel.Three, kernel.Four};
    // Lanes of 5, 2 and 3 blocks run as three lanes for 2 blocks, two lanes for 1 and one lane for
    // 2. Each pass ends at least the shortest lane, so the loop terminates.
    while (count > 0) {
        std::size_t blocks = lanes[0].Blocks;
        for (std::size_t i = 1; i < count; ++i)
            blocks = std::min(blocks, lanes[i].Blocks);
        std::uint32_t *states[4];
        const std::uint8_t *next[4];
        for (std::size_t i = 0; i < count; ++i) {
            states[i] = lanes[i].State;
            next[i] = lanes[i].Next;
        }
        byCount[count - 1](states, next, blocks);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            lanes[i].Next += 64 * blocks;
            lanes[i].Blocks -= blocks;
            // kept never passes i, so the unfinished lanes can be moved down in place.
            if (lanes[i].Blocks > 0)
                lanes[kept++] = lanes[i];
        }
        count = kept;
    }
}

} // namespace

void TMd5Stream::Restart()
{
    // RFC 1321, 3.3
    FState[0] = 0x67452301;
    FState[1] = 0xefcdab89;
    FState[2] = 0x98badcfe;
    FState[3] = 0x10325476;
    // FTail needs no clearing: only its first FLength % 64 bytes count.
    FLength = 0;
}

void TMd5Stream::Update(const void *data, std::size_t size)
{
    const TMd5Feed feed{this, data, size};
    Md5UpdateStitched({&feed, 1});
}

std::array<std::uint8_t, 16> TMd5Stream::Finish()
{
    // RFC 1321, 3.1 and 3.2: a one bit, zeros up to 56 bytes into a block, the length in bits.
    const std::uint64_t bits = FLength * 8;
    std::size_t fill = std::size_t(FLength % 64);
    FTail[fill++] = 0x80;
    // Eight bytes must remain for the length. With 55 bytes in the tail the 0x80 makes 56 and one
    // block is enough; with 56 it makes 57, so this block is filled up and the length goes into a
    // second.
    if (fill > 56) {
        std::memset(FTail + fill, 0, 64 - fill);
        CompressOne(FState, FTail);
        fill = 0;
    }
    std::memset(FTail + fill, 0, 56 - fill);
    for (std::size_t i = 0; i < 8; ++i)
        FTail[56 + i] = std::uint8_t(bits >> (8 * i));
    CompressOne(FState, FTail);
    std::array<std::uint8_t, 16> digest;
    for (std::size_t i = 0; i < 16; ++i)
        digest[i] = std::uint8_t(FState[i / 4] >> (8 * (i % 4)));
    Restart();
    return digest;
}

std::string TMd5Stream::FinishHex()
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Finish()) {
        text += hexDigits[byte >> 4];
        text += hexDigits[byte & 0x0f];
    }
    return text;
}

void Md5UpdateStitched(std::span<const TMd5Feed> feeds)
{
    const TKernelEntry &kernel = Active();
    // Read once: the loop step and the subspan size must agree even if SelectWidth runs meanwhile.
    const std::size_t group = width.load(std::memory_order_relaxed);
    for (std::size_t first = 0; first < feeds.size(); first += group) {
        TLane lanes[md5::MaxStitched];
        std::size_t count = 0;
        for (const TMd5Feed &feed : feeds.subspan(first, std::min(group, feeds.size() - first))) {
            TMd5Stream &stream = *feed.Stream;
            const auto *bytes = static_cast<const std::uint8_t *>(feed.Data);
            std::size_t size = feed.Size;
            if (size == 0)
                continue;
            // An unfinished block first, on its own: at most one per feed.
            const std::size_t fill = std::size_t(stream.FLength % 64);
            stream.FLength += size;
            if (fill > 0) {
                // With 50 bytes waiting and 100 fed, 14 complete the block; of the other 86, 64 go
                // to a lane and 22 to FTail.
                const std::size_t taken = std::min(size, 64 - fill);
                std::memcpy(stream.FTail + fill, bytes, taken);
                bytes += taken;
                size -= taken;
                if (fill + taken < 64)
                    continue;
                CompressOne(stream.FState, stream.FTail);
            }
            const std::size_t blocks = size / 64;
            if (size % 64 > 0)
                std::memcpy(stream.FTail, bytes + 64 * blocks, size % 64);
            // The lane points at the stream's own state, which the kernel loads first and writes
            // back last; the same stream twice in a group would lose one lane's blocks.
            if (blocks > 0)
                lanes[count++] = {stream.FState, bytes, blocks};
        }
        RunLanes(kernel, lanes, count);
    }
}

namespace md5 {

const char *KernelName(TKernel kernel)
{
    switch (kernel) {
    case TKernel::Portable:
        return "portable";
    }
    return "unknown";
}

std::vector<TKernel> AvailableKernels()
{
    return choice.Available();
}

TKernel ActiveKernel()
{
    return Active().Kernel;
}

void SelectKernel(TKernel kernel)
{
    choice.Select(kernel);
}

void SelectWidth(std::size_t streams)
{
    // A width of 0 would keep Md5UpdateStitched from advancing, and one above MaxStitched would
    // overrun its lanes array.
    if (streams == 0 || streams > MaxStitched)
        throw std::invalid_argument("MD5 streams side by side: 1 to " +
                                    std::to_string(MaxStitched));
    width.store(streams, std::memory_order_relaxed);
}

} // namespace md5
