#pragma once

// Mutated packets fail their MD5 and never reach the code behind the packet check. This puts
// every packet's MD5 right again (and, where asked, gives every packet the set ID of the first
// main packet), so that what a mutation changed is read as the packet's content.

#include <cstddef>
#include <cstdint>

void FixPacketDigests(std::uint8_t *data, std::size_t size, bool oneSet);
