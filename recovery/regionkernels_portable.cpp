/*
 * Multiplies regions without vector instructions, either through two tables built for each call
 * or, for short stretches, with one field multiplication per word. Words are put together from
 * single bytes, so neither alignment nor the machine's byte order matters.
 */
#include "regionkernels_internal.h"

namespace gf16::kernels {

namespace {

Element WordAt(const std::uint8_t *bytes)
{
    return Element(bytes[0] | bytes[1] << 8);
}

void XorWordAt(std::uint8_t *bytes, Element value)
{
    bytes[0] ^= std::uint8_t(value);
    bytes[1] ^= std::uint8_t(value >> 8);
}

} // namespace

void MulAddPortable(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes)
{
    // c * word = c * low byte ^ c * (high byte << 8)
    Element low[256];
    // Indexed by the high byte itself: the product for 0x1234 is low[0x34] ^ high[0x12].
    Element high[256];
    for (unsigned byte = 0; byte < 256; ++byte) {
        low[byte] = Multiply(c, Element(byte));
        high[byte] = Multiply(c, Element(byte << 8));
    }
    for (std::size_t i = 0; i + 1 < bytes; i += 2)
        XorWordAt(dst + i, Element(low[src[i]] ^ high[src[i + 1]]));
}

void MulAddMultiPortable(const Element *coefficients, std::size_t count, const std::uint8_t *src,
                         std::uint8_t *const *dsts, std::size_t bytes)
{
    for (std::size_t j = 0; j < count; ++j)
        MulAddPortable(coefficients[j], src, dsts[j], bytes);
}

// Builds no tables, which would cost 512 multiplications before the first word of a short tail.
void MulAddWords(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes)
{
    for (std::size_t i = 0; i + 1 < bytes; i += 2)
        XorWordAt(dst + i, Multiply(c, WordAt(src + i)));
}

} // namespace gf16::kernels
