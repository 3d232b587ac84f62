// The SSSE3 kernel's method on 256-bit registers: 32 words per step. The byte gathering and the
// interleaving both work within each 128-bit lane, so they undo each other exactly.

#include "regionkernels_internal.h"

#ifdef QUILLMERE_X86_KERNELS

// The loops header marks its templates with this macro, so it must be defined before that include.
// The intrinsics can only be inlined into functions that carry a matching target.
#define QUILLMERE_TARGET __attribute__((target("avx2")))

#include "regionkernels_loops.h"

namespace gf16::kernels {

namespace {

constexpr std::size_t Block = 64;

// Each register holds the same 16-byte table twice, because the byte shuffle looks up within its
// own 128-bit lane.
struct TTables
{
    __m256i Low[4];
    __m256i High[4];
};

QUILLMERE_TARGET TTables LoadTables(Element c)
{
    const TNibbleTables bytes = NibbleTables(c);
    TTables tables;
    for (int k = 0; k < 4; ++k) {
        tables.Low[k] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.Low[k])));
        tables.High[k] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.High[k])));
    }
    return tables;
}

struct TNibbles
{
    __m256i N[4];
};

// Takes 32 words apart by nibble, lowest first: the word 0xABCD puts 0xD in N[0], 0xC in N[1], 0xB
// in N[2] and 0xA in N[3], all at the same byte position.
QUILLMERE_TARGET inline TNibbles Split(const std::uint8_t *src)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + 32));
    // The pack saturates signed 16-bit values to 0..255, so each word must be cut to one byte
    // first; 0xABCD left whole counts as negative and would pack to 0.
    const __m256i lowByte = _mm256_set1_epi16(0x00ff);
    const __m256i low =
        _mm256_packus_epi16(_mm256_and_si256(a, lowByte), _mm256_and_si256(b, lowByte));
    const __m256i high = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    // There is no shift of single bytes, so the 16-bit shift drags in bits of the neighbouring
    // byte. The mask removes them, and keeps every index below 16, as the shuffle needs.
    return {{_mm256_and_si256(low, nibble), _mm256_and_si256(_mm256_srli_epi16(low, 4), nibble),
             _mm256_and_si256(high, nibble), _mm256_and_si256(_mm256_srli_epi16(high, 4), nibble)}};
}

QUILLMERE_TARGET inline __m256i LookUp(const __m256i (&tables)[4], const TNibbles &nibbles)
{
    return _mm256_xor_si256(_mm256_xor_si256(_mm256_shuffle_epi8(tables[0], nibbles.N[0]),
                                             _mm256_shuffle_epi8(tables[1], nibbles.N[1])),
                            _mm256_xor_si256(_mm256_shuffle_epi8(tables[2], nibbles.N[2]),
                                             _mm256_shuffle_epi8(tables[3], nibbles.N[3])));
}

// The pack left a's bytes in the lower half of each lane and b's in the upper half. Unpacking the
// lower halves therefore gives the products for a's 16 words in their first order, and the upper
// halves those for b's.
QUILLMERE_TARGET inline void Apply(const TTables &tables, const TNibbles &nibbles,
                                   std::uint8_t *dst)
{
    const __m256i low = LookUp(tables.Low, nibbles);
    const __m256i high = LookUp(tables.High, nibbles);
    __m256i *const out = reinterpret_cast<__m256i *>(dst);
    _mm256_storeu_si256(out,
                        _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(low, high)));
    _mm256_storeu_si256(
        out + 1, _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(low, high)));
}

} // namespace

QUILLMERE_TARGET void MulAddAvx2(Element c, const std::uint8_t *src, std::uint8_t *dst,
                                 std::size_t bytes)
{
    // Of 150 bytes, two blocks cover 128 and the last 22 go word by word.
    MulAddLoop<Block, LoadTables, Split, Apply>(c, src, dst, bytes);
}

QUILLMERE_TARGET void MulAddMultiAvx2(const Element *coefficients, std::size_t count,
                                      const std::uint8_t *src, std::uint8_t *const *dsts,
                                      std::size_t bytes)
{
    MulAddMultiLoop<Block, LoadTables, Split, Apply>(coefficients, count, src, dsts, bytes);
}

} // namespace gf16::kernels

#endif
