#pragma once

#include <cstdint>

// GF(2^16) as PAR2 2.0 uses it: generator polynomial x^16 + x^12 + x^3 + x + 1 (0x1100B), every
// non-zero element a power of the generator element 2.
namespace gf16 {

using Element = std::uint16_t;

Element Multiply(Element a, Element b);
Element Divide(Element a, Element b); // b != 0
Element Inverse(Element a);           // a != 0
// Power(0, 0) is 1.
Element Power(Element base, std::uint64_t exponent);
Element Exp(std::uint32_t logarithm); // 2^logarithm, logarithm taken mod 65535
std::uint32_t Log(Element a);         // a != 0; in 0..65534

} // namespace gf16
