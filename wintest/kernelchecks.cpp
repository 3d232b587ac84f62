/*
 * Tests the GF(2^16) arithmetic and then the region kernels by comparing whole buffers: each
 * accelerated kernel against the portable one, and the call for many destinations against portable
 * calls for one at a time. The active kernel is state shared through gf16, and the comparisons
 * keep switching it, so CheckKernels notes it first and puts it back at the end. The random seeds
 * are fixed, so a failure comes back with the same data.
 */
#include "kernelchecks.h"

#include "check.h"
#include "gf16.h"
#include "regionkernels.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using gf16::Element;
using gf16::TKernel;

std::vector<std::uint8_t> RandomBytes(std::mt19937_64 &random, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t &byte : bytes)
        byte = std::uint8_t(random());
    return bytes;
}

std::string Hex(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

void CheckField()
{
    // 0x8000 * 2 is 0x10000, one bit too many for an element; XOR with 0x1100B clears that bit and
    // leaves 0x100B.
    Check(gf16::Multiply(0x8000, 2) == 0x100B, "GF(2^16): x^15 * x reduces by 0x1100B");
    Check(gf16::Multiply(0xFFFF, 0xFFFF) == 0x0733, "GF(2^16): 0xffff squared");
    // 16 is the first exponent whose power needs reducing. The field has 65535 nonzero elements,
    // so the powers of 2 are back at 1 by exponent 65535.
    Check(gf16::Exp(16) == 0x100B && gf16::Exp(65535) == 1, "GF(2^16): powers of 2");
    std::string wrong;
    // Zero is left out, having neither inverse nor logarithm. The counter is wider than an element
    // because a 16-bit one would wrap from 0xFFFF to 0 and never fail the comparison.
    for (std::uint32_t a = 1; a <= 0xFFFF && wrong.empty(); ++a)
        if (gf16::Multiply(Element(a), gf16::Inverse(Element(a))) != 1 ||
            gf16::Exp(gf16::Log(Element(a))) != a)
            wrong = Hex(a);
    Check(wrong.empty(), "GF(2^16): inverse and logarithm of every element", "wrong for " + wrong);
}

// The first case where the kernel and the portable one disagree; "" when they never do.
std::string SingleRegionDifference(TKernel kernel)
{
    std::mt19937_64 random(1);
    // The sizes are even, as an element takes two bytes, and lie just below, at and above 16, 32
    // and 64. SSSE3 registers hold 16 bytes and AVX2 registers 32, so 34 bytes are two or one of
    // them with a single element left over.
    for (const std::size_t size :
         {0, 2, 6, 14, 16, 18, 30, 32, 34, 62, 64, 66, 130, 4098, 3 * 4096 + 130})
        for (const std::size_t srcOffset : {0, 1, 6})
            for (const std::size_t dstOffset : {0, 3, 4})
                for (const Element c : {Element(0), Element(1), Element(0x8000), Element(random()),
                                        Element(random())}) {
                    const std::vector<std::uint8_t> src =
                        RandomBytes(random, srcOffset + size + 64);
                    std::vector<std::uint8_t> dst = RandomBytes(random, dstOffset + size + 64);
                    // Both runs have to start from the same bytes. That includes those before the
                    // offset and the 64 after the region: the comparison below covers the whole
                    // buffer, so a kernel that writes outside its region is caught as well.
                    std::vector<std::uint8_t> expected = dst;
                    gf16::SelectKernel(TKernel::Portable);
                    gf16::MulAddRegion(c, src.data() + srcOffset, expected.data() + dstOffset,
                                       size);
                    gf16::SelectKernel(kernel);
                    gf16::MulAddRegion(c, src.data() + srcOffset, dst.data() + dstOffset, size);
                    if (dst != expected)
                        return "c " + Hex(c) + ", " + std::to_string(size) + " bytes, source at +" +
                               std::to_string(srcOffset) + ", destination at +" +
                               std::to_string(dstOffset);
                }
    return {};
}

std::string MultiDifference(TKernel kernel)
{
    std::mt19937_64 random(2);
    for (const std::size_t count : {1, 17, 40})
        for (const std::size_t size : {66, 3 * 4096 + 130}) {
            // One byte more than the region, because the source is read from offset 1, an odd
            // address.
            const std::vector<std::uint8_t> src = RandomBytes(random, size + 1);
            std::vector<Element> coefficients;
            std::vector<std::vector<std::uint8_t>> dsts;
            for (std::size_t j = 0; j < count; ++j) {
                // Mixes the special coefficients 0 and 1 among random ones. With 17 destinations,
                // 3 and 10 get 0, while 1, 6, 11 and 16 get 1; where both rules fit, as for 31, 0
                // wins.
                coefficients.push_back(j % 7 == 3 ? 0 : j % 5 == 1 ? 1 : Element(random()));
                dsts.push_back(RandomBytes(random, size + 64));
            }
            std::vector<std::vector<std::uint8_t>> expected = dsts;
            gf16::SelectKernel(TKernel::Portable);
            // The expected result comes from the portable kernel, one destination after the other.
            for (std::size_t j = 0; j < count; ++j)
                gf16::MulAddRegion(coefficients[j], src.data() + 1, expected[j].data(), size);
            gf16::SelectKernel(kernel);
            std::vector<void *> targets;
            // These point into the buffers of dsts, which must not be resized before the call
            // below.
            for (std::vector<std::uint8_t> &dst : dsts)
                targets.push_back(dst.data());
            gf16::MulAddRegionMulti(coefficients.data(), count, src.data() + 1, targets.data(),
                                    size);
            if (dsts != expected)
                return std::to_string(count) + " destinations of " + std::to_string(size) +
                       " bytes";
        }
    return {};
}

} // namespace

void CheckKernels()
{
    CheckField();
    // Read before the first SelectKernel; any later it would give the kernel tested last and not
    // the one gf16 chose by itself.
    const TKernel firstActive = gf16::ActiveKernel();
    const std::vector<TKernel> available = gf16::AvailableKernels();
    std::string names;
    for (const TKernel kernel : available)
        names += std::string(names.empty() ? "" : ", ") + gf16::KernelName(kernel);
    Print("       kernels of this processor: " + names +
          "; active at first use: " + gf16::KernelName(firstActive));
    // Relies on the order of the list: the portable kernel at the front, the fastest at the back.
    // The test for an empty list comes first because front() and back() need an element.
    Check(!available.empty() && available.front() == TKernel::Portable &&
              firstActive == available.back(),
          "the fastest available kernel is active at first use");

    // Goes through a fixed list and not the available kernels, so that one the processor lacks
    // shows up as a SKIP line. Such a line counts neither as passed nor as failed.
    for (const TKernel kernel : {TKernel::Portable, TKernel::Ssse3, TKernel::Avx2, TKernel::Gfni}) {
        const std::string name = gf16::KernelName(kernel);
        bool runs = false;
        for (const TKernel each : available)
            runs = runs || each == kernel;
        if (!runs) {
            Print("SKIP   " + name + " kernel: this processor cannot run it");
            continue;
        }
        // Comparing the portable kernel with itself would prove nothing, but its call for many
        // destinations is still worth comparing with its single one.
        if (kernel != TKernel::Portable) {
            const std::string single = SingleRegionDifference(kernel);
            Check(single.empty(), name + " kernel agrees with the portable one",
                  "differs: " + single);
        }
        const std::string multi = MultiDifference(kernel);
        Check(multi.empty(), name + " kernel: many destinations agree with one at a time",
              "differs: " + multi);
    }
    gf16::SelectKernel(firstActive);
}
