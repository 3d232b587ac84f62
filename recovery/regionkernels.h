#pragma once

#include "gf16.h"

#include <cstddef>
#include <vector>

// Multiply-add of whole regions, the inner loop of PAR2 encoding and decoding. Regions are
// arrays of 16-bit little-endian words, as PAR2 stores its data; `bytes` is a multiple of 2 and
// no alignment is required.
namespace gf16 {

// dst[i] ^= c * src[i]
void MulAddRegion(Element c, const void *src, void *dst, std::size_t bytes);

// dsts[j][i] ^= coefficients[j] * src[i] for j < count: the source is read once for all
// destinations, which is faster than count calls of MulAddRegion.
void MulAddRegionMulti(const Element *coefficients, std::size_t count, const void *src,
                       void *const *dsts, std::size_t bytes);

// The portable kernel is the reference that every faster one is tested against.
enum class TKernel { Portable, Ssse3, Avx2, Gfni };

const char *KernelName(TKernel kernel);
// What this CPU runs, Portable first and always.
std::vector<TKernel> AvailableKernels();
// Chosen at first use: the fastest available.
TKernel ActiveKernel();
// For tests and benchmarks; throws std::invalid_argument for a kernel this CPU lacks.
void SelectKernel(TKernel kernel);

} // namespace gf16
