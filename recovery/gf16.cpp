/*
 * Turns multiplication and division into adding and subtracting logarithms to base 2, looked up in
 * tables that are built on first use. Zero has no logarithm, so the functions handle it apart.
 */
#include "gf16.h"

#include <cassert>
#include <vector>

namespace gf16 {

namespace {

constexpr std::uint32_t Polynomial = 0x1100B;
constexpr std::uint32_t Order = 65535; // of the multiplicative group

struct TLogTables
{
    std::vector<Element> FLog = std::vector<Element>(65536);
    // Twice the period, so that the sum of two logarithms needs no reduction.
    std::vector<Element> FExp = std::vector<Element>(2 * Order);

    TLogTables()
    {
        std::uint32_t value = 1;
        for (std::uint32_t power = 0; power < Order; ++power) {
            FExp[power] = FExp[power + Order] = Element(value);
            FLog[value] = Element(power);
            value <<= 1;
            // Bit 16 lies outside the field: 0x8000 doubles to 0x10000, which becomes 0x100B.
            if (value & 0x10000)
                value ^= Polynomial;
        }
    }
};

const TLogTables &Tables()
{
    static const TLogTables tables;
    return tables;
}

} // namespace

Element Multiply(Element a, Element b)
{
    if (a == 0 || b == 0)
        return 0;
    const TLogTables &tables = Tables();
    // The largest sum, 65534 + 65534 = 131068, still lies inside FExp's 131070 entries.
    return tables.FExp[std::uint32_t(tables.FLog[a]) + tables.FLog[b]];
}

Element Divide(Element a, Element b)
{
    assert(b != 0);
    if (a == 0)
        return 0;
    const TLogTables &tables = Tables();
    // Adding Order first keeps the index from going below zero; it is at least 1.
    return tables.FExp[std::uint32_t(tables.FLog[a]) + Order - tables.FLog[b]];
}

Element Inverse(Element a)
{
    return Divide(1, a);
}

Element Power(Element base, std::uint64_t exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0)
        return 0;
    // The exponent is reduced first so that the product cannot overflow.
    return Exp(std::uint32_t(Log(base) * (exponent % Order) % Order));
}

Element Exp(std::uint32_t logarithm)
{
    return Tables().FExp[logarithm % Order];
}

std::uint32_t Log(Element a)
{
    assert(a != 0);
    return Tables().FLog[a];
}

} // namespace gf16
