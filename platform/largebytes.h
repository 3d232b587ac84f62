#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct TLargeBytesRelease
{
    std::size_t Mapped = 0; // bytes mapped for them; 0: allocated with new[]
    std::size_t Offset = 0; // of the bytes within the mapping
    void operator()(std::uint8_t *bytes) const;
};
using TLargeBytes = std::unique_ptr<std::uint8_t[], TLargeBytesRelease>;

// Zeroed bytes for a buffer of many megabytes. On Linux they are mapped in large pages where the
// system allows: faulting in every 4 KiB page of a buffer took longer here than filling it.
TLargeBytes AllocateLargeBytes(std::size_t size);
