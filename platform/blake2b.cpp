#include "blake2b.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t initialState[8] = {
    0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
    0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL,
};

constexpr std::uint8_t sigma[12][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
};

constexpr std::size_t blockSize = 128;
constexpr std::size_t digestSize = 64;

std::uint64_t Rotr(std::uint64_t x, int n)
{
    return (x >> n) | (x << (64 - n));
}

std::uint64_t LoadLittle(const std::uint8_t *p)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

void Mix(std::uint64_t *v, int a, int b, int c, int d, std::uint64_t x, std::uint64_t y)
{
    v[a] = v[a] + v[b] + x;
    v[d] = Rotr(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = Rotr(v[b] ^ v[c], 24);
    v[a] = v[a] + v[b] + y;
    v[d] = Rotr(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = Rotr(v[b] ^ v[c], 63);
}

} // namespace

void TBlake2b::Restart()
{
    std::memcpy(FState.data(), initialState, sizeof initialState);
    // Parameter block: digest length, no key, fanout and depth 1.
    FState[0] ^= 0x01010000ULL ^ digestSize;
    FCounter[0] = FCounter[1] = 0;
    FFilled = 0;
}

void TBlake2b::Compress(const std::uint8_t *block, bool last)
{
    std::uint64_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = LoadLittle(block + 8 * i);
    std::uint64_t v[16];
    for (int i = 0; i < 8; ++i) {
        v[i] = FState[std::size_t(i)];
        v[i + 8] = initialState[i];
    }
    v[12] ^= FCounter[0];
    v[13] ^= FCounter[1];
    if (last)
        v[14] = ~v[14];
    for (const auto &s : sigma) {
        Mix(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        Mix(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        Mix(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        Mix(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        Mix(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        Mix(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        Mix(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        Mix(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (std::size_t i = 0; i < 8; ++i)
        FState[i] ^= v[i] ^ v[i + 8];
}

void TBlake2b::Update(const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    while (size > 0) {
        // The last block is compressed only at the end, with its flag.
        if (FFilled == blockSize) {
            FCounter[0] += blockSize;
            if (FCounter[0] < blockSize)
                ++FCounter[1];
            Compress(FBlock, false);
            FFilled = 0;
        }
        const std::size_t take = std::min(size, blockSize - FFilled);
        std::memcpy(FBlock + FFilled, bytes, take);
        FFilled += take;
        bytes += take;
        size -= take;
    }
}

std::string TBlake2b::FinishHex()
{
    FCounter[0] += FFilled;
    if (FCounter[0] < FFilled)
        ++FCounter[1];
    std::memset(FBlock + FFilled, 0, blockSize - FFilled);
    Compress(FBlock, true);
    std::uint8_t digest[digestSize];
    for (std::size_t i = 0; i < digestSize; ++i)
        digest[i] = std::uint8_t(FState[i / 8] >> (8 * (i % 8)));
    Restart();
    return HexText(digest, digestSize);
}
