// 16 words per step: their low and high bytes gathered into one register each, the four nibbles
// of every word looked up in tables of 16 with pshufb, the two result bytes interleaved again.

#include "regionkernels_internal.h"

#ifdef QUILLMERE_X86_KERNELS

// Must precede the include below, whose loop templates are compiled for this target.
#define QUILLMERE_TARGET __attribute__((target("ssse3")))

#include "regionkernels_loops.h"

namespace gf16::kernels {

namespace {

// Two 16-byte registers of source, 16 words; a 4096-byte piece of the multi loop is then 128
// blocks.
constexpr std::size_t Block = 32;

// One table per nibble position, split into the low and high bytes of the products because a
// shuffle delivers single bytes. For c = 1, Low[1][3] is 0x30 and High[1][3] is 0.
struct TTables
{
    __m128i Low[4];
    __m128i High[4];
};

QUILLMERE_TARGET TTables LoadTables(Element c)
{
    const TNibbleTables bytes = NibbleTables(c);
    TTables tables;
    for (int k = 0; k < 4; ++k) {
        tables.Low[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.Low[k]));
        tables.High[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.High[k]));
    }
    return tables;
}

struct TNibbles
{
    __m128i N[4];
};

// The result is ordered by nibble position, not by word: 0x1234 is spread as 4, 3, 2 and 1 over
// N[0] to N[3]. Lookups for all 16 words can then share one table per register.
QUILLMERE_TARGET inline TNibbles Split(const std::uint8_t *src)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + 16));
    const __m128i lowByte = _mm_set1_epi16(0x00ff);
    // Masking keeps the signed saturation of the pack from altering a byte; the logical shift on
    // the next line does the same for the high bytes.
    const __m128i low = _mm_packus_epi16(_mm_and_si128(a, lowByte), _mm_and_si128(b, lowByte));
    const __m128i high = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
    const __m128i nibble = _mm_set1_epi8(0x0f);
    // The second mask in each pair clears bits shifted in from the adjacent byte. A stray top bit
    // in an index would make the shuffle return 0.
    return {{_mm_and_si128(low, nibble), _mm_and_si128(_mm_srli_epi16(low, 4), nibble),
             _mm_and_si128(high, nibble), _mm_and_si128(_mm_srli_epi16(high, 4), nibble)}};
}

// Nibble k selects from table k, and the XOR of the four results is one byte of each product.
QUILLMERE_TARGET inline __m128i LookUp(const __m128i (&tables)[4], const TNibbles &nibbles)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_shuffle_epi8(tables[0], nibbles.N[0]),
                                       _mm_shuffle_epi8(tables[1], nibbles.N[1])),
                         _mm_xor_si128(_mm_shuffle_epi8(tables[2], nibbles.N[2]),
                                       _mm_shuffle_epi8(tables[3], nibbles.N[3])));
}

QUILLMERE_TARGET inline void Apply(const TTables &tables, const TNibbles &nibbles,
                                   std::uint8_t *dst)
{
    const __m128i low = LookUp(tables.Low, nibbles);
    const __m128i high = LookUp(tables.High, nibbles);
    __m128i *const out = reinterpret_cast<__m128i *>(dst);
    // The first 8 bytes of low and high belong to the words of a, the last 8 to those of b, so the
    // two unpacks restore the source order. XOR with the loaded dst makes this an addition, not an
    // overwrite.
    _mm_storeu_si128(out, _mm_xor_si128(_mm_loadu_si128(out), _mm_unpacklo_epi8(low, high)));
    _mm_storeu_si128(out + 1,
                     _mm_xor_si128(_mm_loadu_si128(out + 1), _mm_unpackhi_epi8(low, high)));
}

} // namespace

QUILLMERE_TARGET void MulAddSsse3(Element c, const std::uint8_t *src, std::uint8_t *dst,
                                  std::size_t bytes)
{
    // Of 70 bytes, two blocks cover 64 and the last 6 go word by word.
    MulAddLoop<Block, LoadTables, Split, Apply>(c, src, dst, bytes);
}

QUILLMERE_TARGET void MulAddMultiSsse3(const Element *coefficients, std::size_t count,
                                       const std::uint8_t *src, std::uint8_t *const *dsts,
                                       std::size_t bytes)
{
    MulAddMultiLoop<Block, LoadTables, Split, Apply>(coefficients, count, src, dsts, bytes);
}

} // namespace gf16::kernels

#endif
