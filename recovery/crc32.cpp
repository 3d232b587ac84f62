/*
 * Computes a CRC-32 along two routes that leave the same register: table lookups eight bytes at a
 * time, and carry-less multiplication on x86 processors that have it. Crc32 inverts the register
 * at both ends and decides how much goes to which route; the two workers only see the running
 * register. The multiplication takes the front of the input in whole 16-byte blocks, and the
 * tables finish the rest.
 */
#include "crc32.h"

#include "regionkernels_internal.h" // QUILLMERE_X86_KERNELS

#include <array>

#ifdef QUILLMERE_X86_KERNELS
#include <immintrin.h>
#endif

namespace par2 {

namespace {

// Eight tables of 256 entries: eight bytes per step instead of one.
constexpr std::array<std::array<std::uint32_t, 256>, 8> MakeTables()
{
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // value runs through eight single-bit steps; for i = 128 seven shifts bring it to 1 and
        // the eighth yields 0xEDB88320.
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value >> 1) ^ (0xEDB88320u & (0u - (value & 1u)));
        tables[0][i] = value;
    }
    // tables[t][i] stands for byte i followed by t zero bytes, so each table is built from the one
    // before.
    for (std::size_t t = 1; t < 8; ++t)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xff];
    return tables;
}

constexpr auto tables = MakeTables();

// On the register as it runs, not inverted at the ends.
std::uint32_t Crc32Tables(const unsigned char *bytes, std::size_t size, std::uint32_t crc)
{
    while (size >= 8) {
        const std::uint32_t low =
            crc ^ (std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                   std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
        // The first byte has seven more after it in the step and so uses tables[7]; the last uses
        // tables[0].
        crc = tables[7][low & 0xff] ^ tables[6][(low >> 8) & 0xff] ^ tables[5][(low >> 16) & 0xff] ^
              tables[4][low >> 24] ^ tables[3][bytes[4]] ^ tables[2][bytes[5]] ^
              tables[1][bytes[6]] ^ tables[0][bytes[7]];
        bytes += 8;
        size -= 8;
    }
    while (size-- > 0)
        crc = (crc >> 8) ^ tables[0][(crc ^ *bytes++) & 0xff];
    return crc;
}

#ifdef QUILLMERE_X86_KERNELS

// Lets these functions alone use the instructions, so they may run only after HasFolding said yes.
#define QUILLMERE_TARGET __attribute__((target("pclmul,sse4.1")))

QUILLMERE_TARGET inline __m128i Load(const unsigned char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

// The lane moved on by the distance the constants stand for, plus next.
QUILLMERE_TARGET inline __m128i Fold(__m128i lane, __m128i constants, __m128i next)
{
    // The halves of a lane lie 64 bits apart, so each has its own constant.
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// Folding with carry-less multiplication: four 128-bit lanes folded 64 bytes at a time, then
// into one lane, then reduced to 32 bits (Barrett). size is a multiple of 16, at least 64.
QUILLMERE_TARGET std::uint32_t Crc32Folding(const unsigned char *bytes, std::size_t size,
                                            std::uint32_t crc)
{
    const __m128i by64 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i by16 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);

    // The register enters by XOR into the first four bytes, just as in Crc32Tables.
    __m128i x1 = _mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = Load(bytes + 16);
    __m128i x3 = Load(bytes + 32);
    __m128i x4 = Load(bytes + 48);
    bytes += 64;
    size -= 64;
    while (size >= 64) {
        x1 = Fold(x1, by64, Load(bytes));
        x2 = Fold(x2, by64, Load(bytes + 16));
        x3 = Fold(x3, by64, Load(bytes + 32));
        x4 = Fold(x4, by64, Load(bytes + 48));
        bytes += 64;
        size -= 64;
    }
    // x1 holds the earliest bytes, so the lanes must be taken in this order.
    x1 = Fold(x1, by16, x2);
    x1 = Fold(x1, by16, x3);
    x1 = Fold(x1, by16, x4);
    while (size >= 16) {
        x1 = Fold(x1, by16, Load(bytes));
        bytes += 16;
        size -= 16;
    }

    // 128 bits to 64.
    const __m128i mask32 = _mm_setr_epi32(-1, 0, -1, 0);
    __m128i x2b = _mm_clmulepi64_si128(x1, by16, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    x2b = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, mask32);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, k5, 0x00), x2b);
    // Barrett reduction to 32 bits.
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    x2b = _mm_and_si128(x1, mask32);
    x2b = _mm_clmulepi64_si128(x2b, poly, 0x10);
    x2b = _mm_and_si128(x2b, mask32);
    x2b = _mm_clmulepi64_si128(x2b, poly, 0x00);
    x1 = _mm_xor_si128(x1, x2b);
    // The remainder ends up in the second 32-bit lane.
    return std::uint32_t(_mm_extract_epi32(x1, 1));
}

bool HasFolding()
{
    // Asked once; the init call makes the answer valid even before static constructors have run.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return has;
}

#undef QUILLMERE_TARGET

#endif

} // namespace

std::uint32_t Crc32(const void *data, std::size_t size, std::uint32_t crc)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    // Undoes the inversion that ended the previous call, which is what lets pieces chain; with
    // size 0 the crc comes back unchanged.
    crc = ~crc;
#ifdef QUILLMERE_X86_KERNELS
    if (size >= 64 && HasFolding()) {
        // For 100 bytes, 96 are folded and 4 left to the tables.
        const std::size_t folded = size & ~std::size_t(15);
        crc = Crc32Folding(bytes, folded, crc);
        bytes += folded;
        size -= folded;
    }
#endif
    return ~Crc32Tables(bytes, size, crc);
}

} // namespace par2
