#pragma once

#include <cstddef>
#include <memory>
#include <string>

// A digest fed buffer by buffer, beside the MD5s of a copy.
class TByteDigest
{
public:
    virtual ~TByteDigest() = default;
    virtual void Update(const void *data, std::size_t size) = 0;
    // Lower-case hexadecimal digits; the computation starts anew afterwards.
    virtual std::string FinishHex() = 0;
};

// The digests other tools publish lists of.
enum class TDigestAlgorithm { Sha1, Sha256, Sha512, Blake2b512 };

// OpenSSL's digests; on Windows the system's CNG, with BLAKE2b (which CNG lacks) from our own
// code.
std::unique_ptr<TByteDigest> MakeSystemDigest(TDigestAlgorithm algorithm);

// Lower-case hexadecimal digits of the bytes.
std::string HexText(const unsigned char *bytes, std::size_t length);
