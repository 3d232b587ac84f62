// Chunk sizes and counts as a script or a person types them: accepted as a positive size or
// refused with EInvalidChunkInput, never anything else.

#include "chunkplan.h"
#include "sizeargument.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

template <typename Parse> void Try(Parse parse, const QString &text)
{
    try {
        if (parse(text) < 1)
            std::abort();
    } catch (const EInvalidChunkInput &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Try(ChunkSizeFromArgument, text);
    Try(ChunkCountFromArgument, text);
    return 0;
}
