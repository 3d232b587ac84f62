/*
 * Keeps an MD5 and a CRC-32 over the same bytes and pads both with zeros when the slice ends.
 */
#include "slicechecksum.h"

#include "crc32.h"

void TSliceChecksummer::Update(const void *data, std::size_t size, TDigestThread *helper)
{
    if (helper)
        helper->BeginUpdate(FDigest, data, size);
    else
        FDigest.Update(data, size);
    FCrc = par2::Crc32(data, size, FCrc);
    FFill += size;
}

par2::TSliceChecksum TSliceChecksummer::Finish(std::uint64_t sliceSize)
{
    static constexpr unsigned char zeros[4096] = {};
    // The fill must not exceed sliceSize, or the unsigned difference wraps; 10000 missing bytes go
    // in as 4096, 4096 and 1808.
    for (std::uint64_t padding = sliceSize - FFill; padding > 0;) {
        const std::size_t step = padding < sizeof zeros ? std::size_t(padding) : sizeof zeros;
        FDigest.Update(zeros, step);
        FCrc = par2::Crc32(zeros, step, FCrc);
        padding -= step;
    }
    const par2::TSliceChecksum checksum{par2::Md5OfHex(FDigest.FinishHex()), FCrc};
    FCrc = 0;
    FFill = 0;
    return checksum;
}
