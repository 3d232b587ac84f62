#include "par2fixup.h"

#include "par2packets.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace par2;

namespace {

// The length of a packet that starts at, and fits in, the bytes from at; 0 when none does.
std::uint64_t PacketAt(const std::uint8_t *data, std::size_t size, std::size_t at)
{
    if (size - at < HeaderSize || !std::equal(PacketMagic.begin(), PacketMagic.end(), data + at))
        return 0;
    std::uint64_t length = 0;
    for (int i = 7; i >= 0; --i)
        length = length << 8 | data[at + 8 + std::size_t(i)];
    return length >= HeaderSize && length % 4 == 0 && length <= size - at ? length : 0;
}

} // namespace

void FixPacketDigests(std::uint8_t *data, std::size_t size, bool oneSet)
{
    std::optional<TMd5> setId;
    if (oneSet) {
        for (std::size_t at = 0; at < size && !setId; ++at)
            if (const std::uint64_t length = PacketAt(data, size, at);
                length && std::equal(MainType.begin(), MainType.end(), data + at + 48))
                setId = Md5Of(data + at + HeaderSize, std::size_t(length - HeaderSize));
    }
    for (std::size_t at = 0; at < size;) {
        const std::uint64_t length = PacketAt(data, size, at);
        if (!length) {
            ++at;
            continue;
        }
        if (setId)
            std::memcpy(data + at + 32, setId->data(), setId->size());
        const TMd5 md5 = Md5Of(data + at + 32, std::size_t(length - 32));
        std::memcpy(data + at + 16, md5.data(), md5.size());
        at += std::size_t(length);
    }
}
