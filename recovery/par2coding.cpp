/*
 * Collects 2^1, 2^2, 2^4, 2^7 and so on; a count above 32768 still yields only 32768 constants.
 */
#include "par2coding.h"

namespace par2 {

std::vector<gf16::Element> InputSliceConstants(std::uint32_t count)
{
    std::vector<gf16::Element> constants;
    constants.reserve(count);
    for (std::uint32_t n = 1; constants.size() < count && n < 65535; ++n)
        if (n % 3 != 0 && n % 5 != 0 && n % 17 != 0 && n % 257 != 0)
            constants.push_back(gf16::Exp(n));
    return constants;
}

} // namespace par2
