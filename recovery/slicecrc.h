#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of one slice, fed piece by piece; a short last slice counts as padded with zeros to
// the slice size. (The slices' MD5s are taken side by side with other digests: recoverydigests.h.)
class TSliceCrc
{
public:
    void Update(const void *data, std::size_t size);
    std::uint64_t Fill() const { return FFill; }
    // The CRC of the slice padded to sliceSize; starts the next slice.
    std::uint32_t Finish(std::uint64_t sliceSize);

private:
    std::uint32_t FCrc = 0;
    std::uint64_t FFill = 0;
};
