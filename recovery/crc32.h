#pragma once

#include <cstddef>
#include <cstdint>

namespace par2 {

// The CRC-32 of Ethernet and ZIP (reflected polynomial 0xEDB88320). Feeding data in pieces:
// pass the previous result as crc; 0 starts.
std::uint32_t Crc32(const void *data, std::size_t size, std::uint32_t crc = 0);

} // namespace par2
