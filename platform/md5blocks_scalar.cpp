// One to three streams in general registers, their steps interleaved by the compiler.
#include "md5blocks.h"

namespace md5::blocks {

void BlocksPortable1(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                     std::size_t count)
{
    Blocks<1>(states, blocks, count);
}

void BlocksPortable2(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                     std::size_t count)
{
    Blocks<2>(states, blocks, count);
}

void BlocksPortable3(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                     std::size_t count)
{
    Blocks<3>(states, blocks, count);
}

} // namespace md5::blocks
