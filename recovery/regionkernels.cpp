/*
 * Routes multiply-adds of whole regions to one of several interchangeable kernels. The two region
 * functions drop calls that cannot change anything, cut the length to whole words and call through
 * the entry held by the shared choice object. That object works from the kernel table and the CPU
 * test here, and the query and selection functions go through it too, so a selection affects later
 * region calls.
 */
#include "regionkernels.h"

#include "kernelchoice.h"
#include "regionkernels_internal.h"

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

// A kernel whose instructions the CPU lacks would fault when called, so this test has to cover
// every feature its target attribute names.
bool Runs(TKernel kernel)
{
    switch (kernel) {
    case TKernel::Portable:
        return true;
#ifdef QUILLMERE_X86_KERNELS
    case TKernel::Ssse3:
        // The first use may come from a static initialiser that runs before libgcc's own.
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3");
    case TKernel::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    case TKernel::Gfni:
        __builtin_cpu_init();
        // Its kernel uses the 256-bit VEX form.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("gfni");
#else
    // Without the x86 kernels their enumerators still exist but have no table entry.
    default:
        return false;
#endif
    }
    return false;
}

// constinit guarantees initialisation at compile time, so other files' static initialisers can
// already use it.
constinit TKernelChoice<TKernelEntry> choice{kernelTable, Runs, KernelName};

const TKernelEntry &Active()
{
    return choice.Active();
}

} // namespace

void MulAddRegion(Element c, const void *src, void *dst, std::size_t bytes)
{
    // A zero coefficient adds nothing to dst, and fewer than 2 bytes hold no word.
    if (c == 0 || bytes < 2)
        return;
    // Clears the lowest bit of the length: 7 bytes become 6, and the odd last byte is left alone.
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
    return choice.Available();
}

TKernel ActiveKernel()
{
    return Active().Kernel;
}

void SelectKernel(TKernel kernel)
{
    choice.Select(kernel);
}

} // namespace gf16
