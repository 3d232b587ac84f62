#pragma once

// The arithmetic the format fixes: which constant each input slice gets, and the coefficient
// with which it enters the recovery slice of a given exponent.

#include "gf16.h"

#include <cstdint>
#include <span>
#include <vector>

namespace par2 {

// The constants of the first count input slices in the order of the set: the powers of 2
// whose exponent is no multiple of 3, 5, 17 or 257 (so of order 65535), in increasing exponent.
std::vector<gf16::Element> InputSliceConstants(std::uint32_t count);

inline gf16::Element Coefficient(gf16::Element constant, std::uint32_t exponent)
{
    return gf16::Power(constant, exponent);
}

// The coefficients of an input slice of this constant for the recovery slices of exponents 0, 1,
// ..., one per element of coefficients: its successive powers.
inline void FillCoefficients(gf16::Element constant, std::span<gf16::Element> coefficients)
{
    gf16::Element power = 1;
    for (gf16::Element &coefficient : coefficients) {
        coefficient = power;
        power = gf16::Multiply(power, constant);
    }
}

} // namespace par2
