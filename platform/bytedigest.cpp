#include "bytedigest.h"

#include "blake2b.h"

#include <new>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

namespace {

[[noreturn]] void FailDigest()
{
    throw std::runtime_error("Digest computation failed");
}

#ifdef _WIN32

class TCngDigest : public TByteDigest
{
public:
    explicit TCngDigest(LPCWSTR algorithm)
    {
        if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&FAlgorithm, algorithm, nullptr, 0)))
            FailDigest();
        StartHash();
    }
    ~TCngDigest() override
    {
        if (FHash)
            BCryptDestroyHash(FHash);
        if (FAlgorithm)
            BCryptCloseAlgorithmProvider(FAlgorithm, 0);
    }
    TCngDigest(const TCngDigest &) = delete;
    TCngDigest &operator=(const TCngDigest &) = delete;

    void Update(const void *data, std::size_t size) override
    {
        // BCryptHashData takes a 32-bit length.
        constexpr std::size_t step = std::size_t(1) << 30;
        auto *bytes = static_cast<unsigned char *>(const_cast<void *>(data));
        while (size > 0) {
            const std::size_t piece = size < step ? size : step;
            if (!BCRYPT_SUCCESS(BCryptHashData(FHash, bytes, ULONG(piece), 0)))
                FailDigest();
            bytes += piece;
            size -= piece;
        }
    }

    std::string FinishHex() override
    {
        DWORD length = 0;
        ULONG got = 0;
        if (!BCRYPT_SUCCESS(BCryptGetProperty(FAlgorithm, BCRYPT_HASH_LENGTH,
                                              reinterpret_cast<PUCHAR>(&length), sizeof length,
                                              &got, 0)) ||
            length > 64)
            FailDigest();
        unsigned char digest[64];
        const NTSTATUS status = BCryptFinishHash(FHash, digest, length, 0);
        BCryptDestroyHash(FHash);
        FHash = nullptr;
        StartHash();
        if (!BCRYPT_SUCCESS(status))
            FailDigest();
        return HexText(digest, length);
    }

private:
    void StartHash()
    {
        if (!BCRYPT_SUCCESS(BCryptCreateHash(FAlgorithm, &FHash, nullptr, 0, nullptr, 0, 0)))
            FailDigest();
    }

    BCRYPT_ALG_HANDLE FAlgorithm = nullptr;
    BCRYPT_HASH_HANDLE FHash = nullptr;
};

#else

class TEvpDigest : public TByteDigest
{
public:
    explicit TEvpDigest(const EVP_MD *md) : FMd(md), FContext(EVP_MD_CTX_new())
    {
        if (!FContext)
            throw std::bad_alloc();
        Check(EVP_DigestInit_ex(FContext, FMd, nullptr));
    }
    ~TEvpDigest() override { EVP_MD_CTX_free(FContext); }
    TEvpDigest(const TEvpDigest &) = delete;
    TEvpDigest &operator=(const TEvpDigest &) = delete;

    void Update(const void *data, std::size_t size) override
    {
        Check(EVP_DigestUpdate(FContext, data, size));
    }

    std::string FinishHex() override
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        Check(EVP_DigestFinal_ex(FContext, digest, &length));
        Check(EVP_DigestInit_ex(FContext, FMd, nullptr));
        return HexText(digest, length);
    }

private:
    static void Check(int ok)
    {
        if (ok != 1)
            FailDigest();
    }

    const EVP_MD *FMd;
    EVP_MD_CTX *FContext;
};

#endif

} // namespace

std::string HexText(const unsigned char *bytes, std::size_t length)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        text += hexDigits[bytes[i] >> 4];
        text += hexDigits[bytes[i] & 0x0f];
    }
    return text;
}

std::unique_ptr<TByteDigest> MakeSystemDigest(TDigestAlgorithm algorithm)
{
#ifdef _WIN32
    switch (algorithm) {
    case TDigestAlgorithm::Sha1:
        return std::make_unique<TCngDigest>(BCRYPT_SHA1_ALGORITHM);
    case TDigestAlgorithm::Sha256:
        return std::make_unique<TCngDigest>(BCRYPT_SHA256_ALGORITHM);
    case TDigestAlgorithm::Sha512:
        return std::make_unique<TCngDigest>(BCRYPT_SHA512_ALGORITHM);
    case TDigestAlgorithm::Blake2b512:
        return std::make_unique<TBlake2b>();
    }
#else
    switch (algorithm) {
    case TDigestAlgorithm::Sha1:
        return std::make_unique<TEvpDigest>(EVP_sha1());
    case TDigestAlgorithm::Sha256:
        return std::make_unique<TEvpDigest>(EVP_sha256());
    case TDigestAlgorithm::Sha512:
        return std::make_unique<TEvpDigest>(EVP_sha512());
    case TDigestAlgorithm::Blake2b512:
        return std::make_unique<TEvpDigest>(EVP_blake2b512());
    }
#endif
    throw std::invalid_argument("unknown digest algorithm");
}
