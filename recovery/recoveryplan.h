#pragma once

#include <cstdint>
#include <span>

// How recovery data for a set of chunks is cut: every chunk in slices of SliceSize bytes (the
// last one of a chunk padded with zeros), and enough recovery slices to rebuild any
// ChunksToRebuild chunks, lost or damaged in any mix.
struct TRecoveryPlan
{
    std::uint64_t SliceSize = 0;
    std::uint32_t InputSliceCount = 0;
    std::uint32_t RecoverySliceCount = 0;
    std::uint32_t ChunksToRebuild = 0;
};

// Throws ERecoveryError where recovery data cannot rebuild chunksToRebuild of chunkCount chunks:
// no chunk, chunksToRebuild 0 or more than the chunks, more than 32,768 chunks; and more than
// 2048 chunks to rebuild, more than one repair solves at once.
void CheckRecoveryCounts(std::uint64_t chunkCount, std::uint64_t chunksToRebuild);

// The largest chunk is cut into a few slices (more when fewer chunks are to be rebuilt), never
// smaller than 64 KiB unless the chunk itself is: each input slice is multiplied into every
// recovery slice, so their number sets the cost of creating the data, while other PAR2 clients
// verify and repair faster and in less memory with smaller slices.
// Throws ERecoveryError where CheckRecoveryCounts does, and for chunks that are all empty.
TRecoveryPlan PlanRecovery(std::span<const std::uint64_t> chunkSizes,
                           std::uint32_t chunksToRebuild);
