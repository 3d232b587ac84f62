#include "regionkernels_internal.h"

namespace gf16::kernels {

namespace {

// c * 2^bit for the 16 bits of a word: the columns of the linear map "multiply by c". Built by
// doubling, as the tables are built anew for every call of a kernel.
struct TBasis
{
    Element FColumn[16];

    explicit TBasis(Element c)
    {
        std::uint32_t column = c;
        for (unsigned bit = 0; bit < 16; ++bit) {
            FColumn[bit] = Element(column);
            column <<= 1;
            if (column & 0x10000)
                column ^= 0x1100B;
        }
    }
};

// Transposes an 8x8 bit matrix held as 8 bytes: bit j of byte i becomes bit i of byte j.
std::uint64_t Transposed(std::uint64_t x)
{
    std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x ^= t ^ (t << 28);
    return x;
}

// gf2p8affineqb: output bit i is the parity of (byte 7 - i of the matrix) AND the input byte.
std::uint64_t Matrix(const TBasis &basis, unsigned inputShift, unsigned outputShift)
{
    // Byte j: what input bit j contributes to the output byte; transposed, byte i is the row of
    // output bit i.
    std::uint64_t columns = 0;
    for (unsigned in = 0; in < 8; ++in)
        columns |= std::uint64_t(std::uint8_t(basis.FColumn[inputShift + in] >> outputShift))
                   << 8 * in;
    const std::uint64_t rows = Transposed(columns);
    std::uint64_t matrix = 0;
    for (unsigned out = 0; out < 8; ++out)
        matrix |= (rows >> 8 * out & 0xFF) << 8 * (7 - out);
    return matrix;
}

} // namespace

TNibbleTables NibbleTables(Element c)
{
    const TBasis basis(c);
    TNibbleTables tables;
    for (unsigned nibble = 0; nibble < 4; ++nibble) {
        Element products[16] = {0};
        for (unsigned bit = 0; bit < 4; ++bit)
            for (unsigned value = 0; value < 1u << bit; ++value)
                products[value | 1u << bit] = products[value] ^ basis.FColumn[4 * nibble + bit];
        for (unsigned value = 0; value < 16; ++value) {
            tables.Low[nibble][value] = std::uint8_t(products[value]);
            tables.High[nibble][value] = std::uint8_t(products[value] >> 8);
        }
    }
    return tables;
}

TAffineMatrices AffineMatrices(Element c)
{
    const TBasis basis(c);
    return {Matrix(basis, 0, 0), Matrix(basis, 8, 0), Matrix(basis, 0, 8), Matrix(basis, 8, 8)};
}

} // namespace gf16::kernels
