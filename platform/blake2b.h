#pragma once

#include "bytedigest.h"

#include <array>
#include <cstdint>

// BLAKE2b-512 (RFC 7693, unkeyed): b2sum's digest, for systems whose own library lacks it.
class TBlake2b : public TByteDigest
{
public:
    TBlake2b() { Restart(); }
    void Update(const void *data, std::size_t size) override;
    std::string FinishHex() override;

private:
    void Restart();
    void Compress(const std::uint8_t *block, bool last);

    std::array<std::uint64_t, 8> FState;
    std::uint64_t FCounter[2];
    std::uint8_t FBlock[128];
    std::size_t FFilled;
};
