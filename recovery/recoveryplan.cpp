/*
 * Chooses the slice size for recovery data and derives the slice counts from it. PlanRecovery
 * first has the counts checked, then starts from a size that suits the largest chunk and enlarges
 * it until both the input and the recovery slices fit their limits. The earlier check is what
 * guarantees that such a size exists.
 */
#include "recoveryplan.h"

#include "decodingmatrix.h"
#include "par2packets.h"
#include "recoveryerror.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint64_t smallestSlice = 64 * 1024;
// Recovery slices aimed at when one chunk is to be rebuilt; fewer per chunk for more chunks.
constexpr std::uint32_t slicesForOneChunk = 4;

std::uint64_t RoundUpTo4(std::uint64_t value)
{
    // 13 becomes 16 and 16 stays: PAR2 wants slice sizes in multiples of 4.
    return (value + 3) / 4 * 4;
}

std::uint64_t InputSlicesOf(std::span<const std::uint64_t> chunkSizes, std::uint64_t sliceSize)
{
    std::uint64_t count = 0;
    for (std::uint64_t size : chunkSizes)
        count += par2::SliceCountOf(size, sliceSize);
    return count;
}

} // namespace

void CheckRecoveryCounts(std::uint64_t chunkCount, std::uint64_t chunksToRebuild)
{
    if (chunkCount == 0)
        throw ERecoveryError(TMessageText("Recovery", "Recovery data needs at least one chunk."));
    if (chunkCount > par2::MaxInputSlices)
        throw ERecoveryError(TMessageText("Recovery", "Recovery data can protect at most %1 "
                                                      "chunks; this split has %2.")
                                 .Arg(std::to_string(par2::MaxInputSlices))
                                 .Arg(std::to_string(chunkCount)));
    if (chunksToRebuild == 0)
        throw ERecoveryError(TMessageText("Recovery", "The number of chunks that recovery data "
                                                      "can rebuild must be at least 1."));
    if (chunksToRebuild > chunkCount)
        throw ERecoveryError(
            (chunkCount == 1 ? TMessageText("Recovery", "Recovery data cannot rebuild %1 chunks of "
                                                        "a split into %2 chunk.")
                             : TMessageText("Recovery", "Recovery data cannot rebuild %1 chunks of "
                                                        "a split into %2 chunks."))
                .Arg(std::to_string(chunksToRebuild))
                .Arg(std::to_string(chunkCount)));
    // Tested last, as a split within the chunk limit can still ask for too much: 3000 of 5000
    // chunks passes all the tests above.
    if (chunksToRebuild > MaxSolvedSlices)
        throw ERecoveryError(
            TMessageText("Recovery", "Recovery data can rebuild at most %1 chunks.")
                .Arg(std::to_string(MaxSolvedSlices)));
}

TRecoveryPlan PlanRecovery(std::span<const std::uint64_t> chunkSizes, std::uint32_t chunksToRebuild)
{
    // Must come first: it rules out the empty span, which has no largest element to read, and the
    // division by zero below.
    CheckRecoveryCounts(chunkSizes.size(), chunksToRebuild);
    const std::uint64_t largest = *std::max_element(chunkSizes.begin(), chunkSizes.end());
    if (largest == 0)
        throw ERecoveryError(
            TMessageText("Recovery", "Recovery data cannot protect chunks that are all empty."));

    // Rounded up: 1 chunk to rebuild gives 4 slices, 2 or 3 give 2, and 4 or more give 1.
    const std::uint32_t slicesPerChunk =
        std::max<std::uint32_t>(1, (slicesForOneChunk + chunksToRebuild - 1) / chunksToRebuild);
    std::uint64_t sliceSize = RoundUpTo4((largest + slicesPerChunk - 1) / slicesPerChunk);
    // A largest chunk of 100,000 bytes would get slices of 25,000 and is raised to 65,536; one of
    // 1000 bytes becomes a single slice of 1000.
    sliceSize = std::max(sliceSize, std::min(RoundUpTo4(largest), smallestSlice));
    // Many chunks: larger slices until the format's limits hold. Each step at least doubles
    // the slice or reaches the size that fits, so this ends after a few rounds.
    for (;;) {
        const std::uint64_t inputSlices = InputSlicesOf(chunkSizes, sliceSize);
        const std::uint64_t recoverySlices =
            std::uint64_t(chunksToRebuild) * par2::SliceCountOf(largest, sliceSize);
        if (inputSlices <= par2::MaxInputSlices && recoverySlices <= MaxSolvedSlices)
            return {sliceSize, std::uint32_t(inputSlices), std::uint32_t(recoverySlices),
                    chunksToRebuild};
        // With 20,000 chunks of 1 MiB and one to rebuild, 256 KiB gives 80,000 input slices and
        // 512 KiB gives 40,000, both over 32,768; 1 MiB gives 20,000 and fits. Beyond the largest
        // chunk a slice would gain nothing but padding, hence the cap.
        sliceSize = RoundUpTo4(std::max(sliceSize * 2, sliceSize + 4));
        if (sliceSize >= largest)
            sliceSize = RoundUpTo4(largest);
    }
}
