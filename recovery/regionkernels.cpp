#include "regionkernels.h"

#include "regionkernels_internal.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace gf16 {

namespace {

struct TKernelEntry
{
    TKernel Kernel;
    kernels::TMulAdd MulAdd;
    kernels::TMulAddMulti MulAddMulti;
};

// Slowest first.
const TKernelEntry kernelTable[] = {
    {TKernel::Portable, kernels::MulAddPortable, kernels::MulAddMultiPortable},
#ifdef QUILLMERE_X86_KERNELS
    {TKernel::Ssse3, kernels::MulAddSsse3, kernels::MulAddMultiSsse3},
    {TKernel::Avx2, kernels::MulAddAvx2, kernels::MulAddMultiAvx2},
    {TKernel::Gfni, kernels::MulAddGfni, kernels::MulAddMultiGfni},
#endif
};

bool Runs(TKernel kernel)
{
    switch (kernel) {
    case TKernel::Portable:
        return true;
#ifdef QUILLMERE_X86_KERNELS
    case TKernel::Ssse3:
        return __builtin_cpu_supports("ssse3");
    case TKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case TKernel::Gfni:
        // Its kernel uses the 256-bit VEX form.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("gfni");
#else
    default:
        return false;
#endif
    }
    return false;
}

const TKernelEntry *Fastest()
{
#ifdef QUILLMERE_X86_KERNELS
    // The first use may come from a static initialiser that runs before libgcc's own.
    __builtin_cpu_init();
#endif
    const TKernelEntry *fastest = &kernelTable[0];
    for (const TKernelEntry &entry : kernelTable)
        if (Runs(entry.Kernel))
            fastest = &entry;
    return fastest;
}

std::atomic<const TKernelEntry *> active{nullptr};

const TKernelEntry &Active()
{
    const TKernelEntry *entry = active.load(std::memory_order_acquire);
    if (!entry) {
        entry = Fastest();
        active.store(entry, std::memory_order_release);
    }
    return *entry;
}

} // namespace

void MulAddRegion(Element c, const void *src, void *dst, std::size_t bytes)
{
    if (c == 0 || bytes < 2)
        return;
    Active().MulAdd(c, static_cast<const std::uint8_t *>(src), static_cast<std::uint8_t *>(dst),
                    bytes & ~std::size_t(1));
}

void MulAddRegionMulti(const Element *coefficients, std::size_t count, const void *src,
                       void *const *dsts, std::size_t bytes)
{
    if (count == 0 || bytes < 2)
        return;
    Active().MulAddMulti(coefficients, count, static_cast<const std::uint8_t *>(src),
                         reinterpret_cast<std::uint8_t *const *>(dsts), bytes & ~std::size_t(1));
}

const char *KernelName(TKernel kernel)
{
    switch (kernel) {
    case TKernel::Portable:
        return "portable";
    case TKernel::Ssse3:
        return "SSSE3";
    case TKernel::Avx2:
        return "AVX2";
    case TKernel::Gfni:
        return "GFNI";
    }
    return "unknown";
}

std::vector<TKernel> AvailableKernels()
{
    std::vector<TKernel> kernels;
    for (const TKernelEntry &entry : kernelTable)
        if (Runs(entry.Kernel))
            kernels.push_back(entry.Kernel);
    return kernels;
}

TKernel ActiveKernel()
{
    return Active().Kernel;
}

void SelectKernel(TKernel kernel)
{
    const auto entry = std::find_if(std::begin(kernelTable), std::end(kernelTable),
                                    [&](const TKernelEntry &e) { return e.Kernel == kernel; });
    if (entry == std::end(kernelTable) || !Runs(kernel))
        throw std::invalid_argument(std::string("This processor cannot run the ") +
                                    KernelName(kernel) + " kernel.");
    active.store(&*entry, std::memory_order_release);
}

} // namespace gf16
