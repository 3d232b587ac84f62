// Four streams: twelve state words and their temporaries no longer fit the general registers,
// and the compiler puts each word of the four streams into one vector register instead.
#include "md5blocks.h"

namespace md5::blocks {

void BlocksPortable4(std::uint32_t *const *states, const std::uint8_t *const *blocks,
                     std::size_t count)
{
    Blocks<4>(states, blocks, count);
}

} // namespace md5::blocks
