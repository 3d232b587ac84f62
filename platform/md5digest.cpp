/*
 * Computes MD5 through the system's library: CNG on Windows, OpenSSL's EVP elsewhere, chosen when
 * compiling. Each side defines its own TContext behind the same class, and the constructor leaves
 * a hash open for input. Update feeds that hash; FinishHex closes it, starts the next one and
 * returns the digest as text. Failures to start, feed or finish a hash are thrown as
 * std::runtime_error.
 */
#include "md5digest.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

namespace {

std::string HexOf(const unsigned char *digest, std::size_t length)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        text += hexDigits[digest[i] >> 4];
        text += hexDigits[digest[i] & 0x0f];
    }
    return text;
}

[[noreturn]] void FailDigest()
{
    throw std::runtime_error("MD5 computation failed");
}

} // namespace

#ifdef _WIN32

// Windows' own MD5 (CNG): nothing to install or ship beside the program.
struct TMd5Digest::TContext
{
    BCRYPT_ALG_HANDLE Algorithm = nullptr;
    BCRYPT_HASH_HANDLE Hash = nullptr;

    ~TContext()
    {
        // The hash is destroyed before the provider it was created on. Either handle is still null
        // when the constructor failed early.
        if (Hash)
            BCryptDestroyHash(Hash);
        if (Algorithm)
            BCryptCloseAlgorithmProvider(Algorithm, 0);
    }

    void StartHash()
    {
        if (!BCRYPT_SUCCESS(BCryptCreateHash(Algorithm, &Hash, nullptr, 0, nullptr, 0, 0)))
            FailDigest();
    }
};

TMd5Digest::TMd5Digest() : FContext(std::make_unique<TContext>())
{
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&FContext->Algorithm, BCRYPT_MD5_ALGORITHM, nullptr, 0)))
        FailDigest();
    FContext->StartHash();
}

// TContext must be complete where unique_ptr deletes it, so the destructor is defined here and not
// in the header.
TMd5Digest::~TMd5Digest() = default;

void TMd5Digest::Update(const void *data, std::size_t size)
{
    // BCryptHashData takes a 32-bit length.
    constexpr std::size_t step = std::size_t(1) << 30;
    auto *bytes = static_cast<unsigned char *>(const_cast<void *>(data));
    while (size > 0) {
        // A buffer of 2.5 GiB goes in three calls: 1 GiB, 1 GiB and 0.5 GiB.
        const std::size_t piece = size < step ? size : step;
        if (!BCRYPT_SUCCESS(BCryptHashData(FContext->Hash, bytes, ULONG(piece), 0)))
            FailDigest();
        bytes += piece;
        size -= piece;
    }
}

std::string TMd5Digest::FinishHex()
{
    unsigned char digest[16];
    // The status is checked only after a new hash is started, so a failed finish still leaves the
    // object ready for input.
    const NTSTATUS status = BCryptFinishHash(FContext->Hash, digest, sizeof digest, 0);
    BCryptDestroyHash(FContext->Hash);
    // If StartHash throws, the destructor must not find the destroyed handle here.
    FContext->Hash = nullptr;
    FContext->StartHash();
    if (!BCRYPT_SUCCESS(status))
        FailDigest();
    return HexOf(digest, sizeof digest);
}

#else

struct TMd5Digest::TContext
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~TContext() { EVP_MD_CTX_free(ctx); }
};

namespace {

void Check(int ok)
{
    if (ok != 1)
        FailDigest();
}

} // namespace

TMd5Digest::TMd5Digest() : FContext(std::make_unique<TContext>())
{
    if (!FContext->ctx)
        throw std::bad_alloc();
    Check(EVP_DigestInit_ex(FContext->ctx, EVP_md5(), nullptr));
}

TMd5Digest::~TMd5Digest() = default;

void TMd5Digest::Update(const void *data, std::size_t size)
{
    Check(EVP_DigestUpdate(FContext->ctx, data, size));
}

std::string TMd5Digest::FinishHex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    Check(EVP_DigestFinal_ex(FContext->ctx, digest, &length));
    Check(EVP_DigestInit_ex(FContext->ctx, EVP_md5(), nullptr));
    return HexOf(digest, length);
}

#endif
