#pragma once

#include "gf16.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The linear system of a repair: each recovery slice of exponent e, less the known input
// slices, is the sum of the missing slices i times constant_i^e. Solving it takes as many
// recovery slices as slices are missing, whose matrix the format does not always make
// invertible.
struct TDecodingMatrix
{
    std::vector<std::size_t> Rows; // the chosen candidates, one per missing slice
    // Row-major m × m: missing slice t = sum over j of Inverse[t * m + j] * chosen row j.
    std::vector<gf16::Element> Inverse;
};

// The most slices one repair solves for: its matrices grow with the square of this number and
// their inversion with the cube, so a file cannot make a repair take gigabytes or hours.
inline constexpr std::size_t MaxSolvedSlices = 2048;

// Takes the candidate exponents in order, skipping any that adds nothing to the ones taken;
// nothing when all of them together cannot determine the missing slices.
std::optional<TDecodingMatrix> SolveForMissing(std::span<const gf16::Element> missingConstants,
                                               std::span<const std::uint32_t> candidateExponents);
