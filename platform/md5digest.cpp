#include "md5digest.h"

#include <openssl/evp.h>

#include <stdexcept>

struct TMd5Digest::TContext
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~TContext() { EVP_MD_CTX_free(ctx); }
};

namespace {

void Check(int ok)
{
    if (ok != 1)
        throw std::runtime_error("MD5 computation failed");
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
    static const char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        text += hexDigits[digest[i] >> 4];
        text += hexDigits[digest[i] & 0x0f];
    }
    return text;
}
