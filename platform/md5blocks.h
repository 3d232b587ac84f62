#pragma once

// The MD5 compression function of RFC 1321, for 1 to 4 streams side by side: every step of
// every stream is written out, so the compiler can interleave the independent chains. Each
// variant compiles it with its own target options; the unnamed namespace keeps the copies apart.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__GNUC__)
#define QUILLMERE_MD5_INLINE [[gnu::always_inline]] inline
#else
#define QUILLMERE_MD5_INLINE inline
#endif

namespace md5::blocks {

// The states of the streams (4 words each) and each stream's next block.
using TBlocks = void (*)(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                         std::size_t count);

void BlocksPortable1(std::uint32_t *const *, const std::uint8_t *const *, std::size_t);
void BlocksPortable2(std::uint32_t *const *, const std::uint8_t *const *, std::size_t);
void BlocksPortable3(std::uint32_t *const *, const std::uint8_t *const *, std::size_t);
void BlocksPortable4(std::uint32_t *const *, const std::uint8_t *const *, std::size_t);

namespace {

// T[i] = floor(2^32 * |sin(i + 1)|)
constexpr std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

QUILLMERE_MD5_INLINE std::uint32_t LoadWord(const std::uint8_t *bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    } else {
        return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    }
}

// Step I of every stream: a = b + ((a + f(b, c, d) + X[k] + T[I]) <<< s), with f the F, G, H or
// I of its round and the roles of a, b, c and d turning by one word each step. b is the value
// just computed, so what does not need it is added first: the chain then has four or five
// operations a step instead of seven.
template <std::size_t Round>
QUILLMERE_MD5_INLINE std::uint32_t Step(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                        std::uint32_t d, std::uint32_t early, int s)
{
    std::uint32_t sum = a + early;
    if constexpr (Round == 0) {
        sum += ((c ^ d) & b) ^ d; // F = (b & c) | (~b & d)
    } else if constexpr (Round == 1) {
        sum += c & ~d; // G = (b & d) | (c & ~d), two disjoint halves
        sum += b & d;
    } else if constexpr (Round == 2) {
        sum += (c ^ d) ^ b; // H
    } else {
        sum += (b | ~d) ^ c; // I
    }
    return b + std::rotl(sum, s);
}

template <std::size_t Lanes, std::size_t I, std::size_t... L>
QUILLMERE_MD5_INLINE void Steps(std::uint32_t (&v)[4][Lanes], const std::uint8_t *const (&p)[Lanes],
                                std::index_sequence<L...>)
{
    constexpr std::size_t round = I / 16;
    constexpr std::size_t a = (4 - I % 4) % 4;
    constexpr std::size_t b = (a + 1) % 4, c = (a + 2) % 4, d = (a + 3) % 4;
    constexpr std::size_t k = round == 0   ? I % 16
                              : round == 1 ? (1 + 5 * I) % 16
                              : round == 2 ? (5 + 3 * I) % 16
                                           : (7 * I) % 16;
    ((v[a][L] = Step<round>(v[a][L], v[b][L], v[c][L], v[d][L], LoadWord(p[L] + 4 * k) + sines[I],
                            shifts[round][I % 4])),
     ...);
}

template <std::size_t Lanes, std::size_t... I>
QUILLMERE_MD5_INLINE void Block(std::uint32_t (&v)[4][Lanes], const std::uint8_t *const (&p)[Lanes],
                                std::index_sequence<I...>)
{
    (Steps<Lanes, I>(v, p, std::make_index_sequence<Lanes>{}), ...);
}

template <std::size_t Lanes>
QUILLMERE_MD5_INLINE void Blocks(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                                 std::size_t count)
{
    std::uint32_t v[4][Lanes];
    const std::uint8_t *p[Lanes];
    for (std::size_t l = 0; l < Lanes; ++l) {
        for (std::size_t w = 0; w < 4; ++w)
            v[w][l] = states[l][w];
        p[l] = blocks[l];
    }
    for (; count > 0; --count) {
        std::uint32_t saved[4][Lanes];
        std::memcpy(saved, v, sizeof v);
        Block(v, p, std::make_index_sequence<64>{});
        for (std::size_t l = 0; l < Lanes; ++l) {
            for (std::size_t w = 0; w < 4; ++w)
                v[w][l] += saved[w][l];
            p[l] += 64;
        }
    }
    for (std::size_t l = 0; l < Lanes; ++l)
        for (std::size_t w = 0; w < 4; ++w)
            states[l][w] = v[w][l];
}

} // namespace

} // namespace md5::blocks
