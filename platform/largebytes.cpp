#include "largebytes.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
constexpr std::size_t largePage = std::size_t(2) << 20;
#endif

} // namespace

void TLargeBytesRelease::operator()(std::uint8_t *bytes) const
{
#ifdef __linux__
    if (Mapped > 0) {
        ::munmap(bytes - Offset, Mapped);
        return;
    }
#endif
    delete[] bytes;
}

TLargeBytes AllocateLargeBytes(std::size_t size)
{
#ifdef __linux__
    if (size >= largePage) {
        // One large page more, so that the bytes can start at a large page's boundary.
        const std::size_t mapped = (size + 2 * largePage - 1) / largePage * largePage;
        void *base =
            ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base != MAP_FAILED) {
            const auto address = reinterpret_cast<std::uintptr_t>(base);
            const std::size_t offset = (largePage - address % largePage) % largePage;
            auto *bytes = static_cast<std::uint8_t *>(base) + offset;
            ::madvise(bytes, mapped - offset, MADV_HUGEPAGE);
            return TLargeBytes(bytes, {mapped, offset});
        }
    }
#endif
    return TLargeBytes(new std::uint8_t[size]());
}
