#pragma once

// The loops of the vector kernels, the same for each around its own steps. A kernel's file
// includes this after it defines QUILLMERE_TARGET; its steps are template arguments:
// LoadTables(c) prepares a coefficient, Split(src) takes Block bytes of the source apart, and
// Apply(tables, piece, dst) adds their product to Block bytes of dst.

#include "regionkernels_internal.h"

#include <immintrin.h>

#include <algorithm>

namespace gf16::kernels {

namespace {

// A source piece of 4 KiB is taken apart once, in the first-level cache, for every destination.
constexpr std::size_t PieceBytes = 4096;
constexpr std::size_t GroupSize = 16;

template <std::size_t Block, auto LoadTables, auto Split, auto Apply>
QUILLMERE_TARGET inline void MulAddLoop(Element c, const std::uint8_t *src, std::uint8_t *dst,
                                        std::size_t bytes)
{
    const auto tables = LoadTables(c);
    const std::size_t whole = bytes - bytes % Block;
    for (std::size_t i = 0; i < whole; i += Block)
        Apply(tables, Split(src + i), dst + i);
    MulAddWords(c, src + whole, dst + whole, bytes - whole);
}

template <std::size_t Block, auto LoadTables, auto Split, auto Apply>
QUILLMERE_TARGET inline void MulAddMultiLoop(const Element *coefficients, std::size_t count,
                                             const std::uint8_t *src, std::uint8_t *const *dsts,
                                             std::size_t bytes)
{
    constexpr std::size_t PieceBlocks = PieceBytes / Block;
    const std::size_t whole = bytes - bytes % Block;
    decltype(LoadTables(Element())) tables[GroupSize];
    std::uint8_t *targets[GroupSize];
    decltype(Split(src)) piece[PieceBlocks];
    for (std::size_t first = 0; first < count; first += GroupSize) {
        std::size_t group = 0;
        for (std::size_t j = first; j < std::min(count, first + GroupSize); ++j)
            if (coefficients[j] != 0) {
                tables[group] = LoadTables(coefficients[j]);
                targets[group++] = dsts[j];
            }
        for (std::size_t offset = 0; offset < whole; offset += PieceBytes) {
            const std::size_t blocks = std::min(PieceBlocks, (whole - offset) / Block);
            for (std::size_t b = 0; b < blocks; ++b)
                piece[b] = Split(src + offset + b * Block);
            for (std::size_t j = 0; j < group; ++j) {
                const auto t = tables[j];
                std::uint8_t *const dst = targets[j] + offset;
                // Each destination's next piece is fetched while the others take their turn.
                const std::uint8_t *const next =
                    offset + PieceBytes + blocks * Block <= whole ? dst + PieceBytes : dst;
                for (std::size_t b = 0; b < blocks; ++b) {
                    _mm_prefetch(reinterpret_cast<const char *>(next + b * Block), _MM_HINT_T0);
                    Apply(t, piece[b], dst + b * Block);
                }
            }
        }
    }
    for (std::size_t j = 0; j < count; ++j)
        MulAddWords(coefficients[j], src + whole, dsts[j] + whole, bytes - whole);
}

} // namespace

} // namespace gf16::kernels
