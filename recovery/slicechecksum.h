#pragma once

#include "digestthread.h"
#include "md5digest.h"
#include "par2packets.h"

#include <cstddef>
#include <cstdint>

// The MD5 and CRC-32 of one slice, fed piece by piece; a short last slice counts as padded
// with zeros to the slice size.
class TSliceChecksummer
{
public:
    // With a helper, the MD5 runs on that second thread while this one takes the CRC; the data
    // must then stay unchanged, and Finish wait, until helper->Wait() has returned.
    void Update(const void *data, std::size_t size, TDigestThread *helper = nullptr);
    std::uint64_t Fill() const { return FFill; }
    // The checksums of the slice padded to sliceSize; starts the next slice.
    par2::TSliceChecksum Finish(std::uint64_t sliceSize);

private:
    TMd5Digest FDigest;
    std::uint32_t FCrc = 0;
    std::uint64_t FFill = 0;
};
