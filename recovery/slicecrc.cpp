/*
 * Carries a CRC-32 from piece to piece and completes a short slice with zeros.
 */
#include "slicecrc.h"

#include "crc32.h"

void TSliceCrc::Update(const void *data, std::size_t size)
{
    FCrc = par2::Crc32(data, size, FCrc);
    FFill += size;
}

std::uint32_t TSliceCrc::Finish(std::uint64_t sliceSize)
{
    static constexpr unsigned char zeros[4096] = {};
    // A full slice skips the loop; a fill above sliceSize would wrap the difference.
    for (std::uint64_t padding = sliceSize - FFill; padding > 0;) {
        const std::size_t step = padding < sizeof zeros ? std::size_t(padding) : sizeof zeros;
        FCrc = par2::Crc32(zeros, step, FCrc);
        padding -= step;
    }
    const std::uint32_t crc = FCrc;
    FCrc = 0;
    FFill = 0;
    return crc;
}
