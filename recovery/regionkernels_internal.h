#pragma once

// What the kernels of regionkernels*.cpp share; not for users of the library.

#include "gf16.h"

#include <cstddef>
#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define QUILLMERE_X86_KERNELS 1
#endif

namespace gf16::kernels {

using TMulAdd = void (*)(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);
using TMulAddMulti = void (*)(const Element *coefficients, std::size_t count,
                              const std::uint8_t *src, std::uint8_t *const *dsts,
                              std::size_t bytes);

void MulAddPortable(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);
void MulAddMultiPortable(const Element *coefficients, std::size_t count, const std::uint8_t *src,
                         std::uint8_t *const *dsts, std::size_t bytes);

// Word by word through the log tables: for the tails the vector kernels leave.
void MulAddWords(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);

// A multiplication by c is linear over GF(2): the product of a word is the XOR of the products of
// its four nibbles, each looked up in a table of 16; the low and high bytes of those products
// in separate tables, as byte shuffles look them up.
struct TNibbleTables
{
    std::uint8_t Low[4][16];
    std::uint8_t High[4][16];
};
TNibbleTables NibbleTables(Element c);

// The same map as four 8x8 bit matrices from the input's low and high byte to the output's,
// in the layout of gf2p8affineqb (row of output bit i in byte 7 - i).
struct TAffineMatrices
{
    std::uint64_t LowFromLow;
    std::uint64_t LowFromHigh;
    std::uint64_t HighFromLow;
    std::uint64_t HighFromHigh;
};
TAffineMatrices AffineMatrices(Element c);

#ifdef QUILLMERE_X86_KERNELS
void MulAddSsse3(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);
void MulAddMultiSsse3(const Element *coefficients, std::size_t count, const std::uint8_t *src,
                      std::uint8_t *const *dsts, std::size_t bytes);
void MulAddAvx2(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);
void MulAddMultiAvx2(const Element *coefficients, std::size_t count, const std::uint8_t *src,
                     std::uint8_t *const *dsts, std::size_t bytes);
void MulAddGfni(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes);
void MulAddMultiGfni(const Element *coefficients, std::size_t count, const std::uint8_t *src,
                     std::uint8_t *const *dsts, std::size_t bytes);
#endif

} // namespace gf16::kernels
