// With gf2p8affineqb the multiplication by c is four 8x8 bit matrices applied to the gathered
// low and high bytes of 32 words: no nibble tables, half the instructions of the AVX2 kernel.

#include "regionkernels_internal.h"

#ifdef QUILLMERE_X86_KERNELS

// Both features are named because the 256-bit integer instructions around the affine one belong to
// AVX2.
#define QUILLMERE_TARGET __attribute__((target("avx2,gfni")))

#include "regionkernels_loops.h"

namespace gf16::kernels {

namespace {

constexpr std::size_t Block = 64;

// Each 64-bit matrix is repeated in all four quarters of its register, since the affine
// instruction takes the matrix for 8 bytes from the same quarter. An output byte depends on both
// input bytes, hence two matrices for each.
struct TMatrices
{
    __m256i LowFromLow;
    __m256i LowFromHigh;
    __m256i HighFromLow;
    __m256i HighFromHigh;
};

QUILLMERE_TARGET TMatrices LoadMatrices(Element c)
{
    const TAffineMatrices m = AffineMatrices(c);
    return {_mm256_set1_epi64x(std::int64_t(m.LowFromLow)),
            _mm256_set1_epi64x(std::int64_t(m.LowFromHigh)),
            _mm256_set1_epi64x(std::int64_t(m.HighFromLow)),
            _mm256_set1_epi64x(std::int64_t(m.HighFromHigh))};
}

struct TBytes
{
    __m256i Low;
    __m256i High;
};

// Gathers the low bytes of 32 words in one register and the high bytes in the other; 0xABCD gives
// 0xCD and 0xAB at the same position. The mask and the shift leave values up to 255, which the
// saturating pack passes unchanged.
QUILLMERE_TARGET inline TBytes Split(const std::uint8_t *src)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + 32));
    const __m256i lowByte = _mm256_set1_epi16(0x00ff);
    return {_mm256_packus_epi16(_mm256_and_si256(a, lowByte), _mm256_and_si256(b, lowByte)),
            _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8))};
}

QUILLMERE_TARGET inline void Apply(const TMatrices &m, const TBytes &bytes, std::uint8_t *dst)
{
    // The product's low byte is the XOR of what the two input bytes contribute. The constant 0
    // keeps the map purely linear, so a zero word yields a zero product.
    const __m256i low =
        _mm256_xor_si256(_mm256_gf2p8affine_epi64_epi8(bytes.Low, m.LowFromLow, 0),
                         _mm256_gf2p8affine_epi64_epi8(bytes.High, m.LowFromHigh, 0));
    const __m256i high =
        _mm256_xor_si256(_mm256_gf2p8affine_epi64_epi8(bytes.Low, m.HighFromLow, 0),
                         _mm256_gf2p8affine_epi64_epi8(bytes.High, m.HighFromHigh, 0));
    __m256i *const out = reinterpret_cast<__m256i *>(dst);
    // Interleaving puts each low byte before its high byte again, the little-endian order of the
    // regions, and undoes the pack lane by lane.
    _mm256_storeu_si256(out,
                        _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(low, high)));
    _mm256_storeu_si256(
        out + 1, _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(low, high)));
}

} // namespace

QUILLMERE_TARGET void MulAddGfni(Element c, const std::uint8_t *src, std::uint8_t *dst,
                                 std::size_t bytes)
{
    // Of 100 bytes, one block covers 64 and the last 36 go word by word.
    MulAddLoop<Block, LoadMatrices, Split, Apply>(c, src, dst, bytes);
}

QUILLMERE_TARGET void MulAddMultiGfni(const Element *coefficients, std::size_t count,
                                      const std::uint8_t *src, std::uint8_t *const *dsts,
                                      std::size_t bytes)
{
    // Twenty coefficients are handled as groups of 16 and 4, and zero ones are left out of the
    // vector work.
    MulAddMultiLoop<Block, LoadMatrices, Split, Apply>(coefficients, count, src, dsts, bytes);
}

} // namespace gf16::kernels

#endif
