#include "regionkernels_internal.h"

namespace gf16::kernels {

namespace {

// c * 2^bit for the 16 bits of a word: the columns of the linear map "multiply by c".
struct TBasis
{
    Element FColumn[16];

    explicit TBasis(Element c)
    {
        for (unsigned bit = 0; bit < 16; ++bit)
            FColumn[bit] = Multiply(c, Element(1u << bit));
    }

    // The product of c and the word holding `value` at bit `shift`.
    Element Product(unsigned value, unsigned shift) const
    {
        Element product = 0;
        for (unsigned bit = 0; value >> bit; ++bit)
            if (value >> bit & 1)
                product ^= FColumn[shift + bit];
        return product;
    }
};

// gf2p8affineqb: output bit i is the parity of (byte 7 - i of the matrix) AND the input byte.
std::uint64_t Matrix(const TBasis &basis, unsigned inputShift, unsigned outputShift)
{
    std::uint64_t matrix = 0;
    for (unsigned out = 0; out < 8; ++out) {
        std::uint64_t row = 0;
        for (unsigned in = 0; in < 8; ++in)
            row |= std::uint64_t(basis.FColumn[inputShift + in] >> (outputShift + out) & 1) << in;
        matrix |= row << 8 * (7 - out);
    }
    return matrix;
}

} // namespace

TNibbleTables NibbleTables(Element c)
{
    const TBasis basis(c);
    TNibbleTables tables;
    for (unsigned nibble = 0; nibble < 4; ++nibble)
        for (unsigned value = 0; value < 16; ++value) {
            const Element product = basis.Product(value, 4 * nibble);
            tables.Low[nibble][value] = std::uint8_t(product);
            tables.High[nibble][value] = std::uint8_t(product >> 8);
        }
    return tables;
}

TAffineMatrices AffineMatrices(Element c)
{
    const TBasis basis(c);
    return {Matrix(basis, 0, 0), Matrix(basis, 8, 0), Matrix(basis, 0, 8), Matrix(basis, 8, 8)};
}

} // namespace gf16::kernels
