#pragma once

#include <cstddef>
#include <memory>
#include <string>

// MD5 (RFC 1321) fed buffer by buffer.
class TMd5Digest
{
public:
    TMd5Digest();
    ~TMd5Digest();
    TMd5Digest(const TMd5Digest &) = delete;
    TMd5Digest &operator=(const TMd5Digest &) = delete;

    void Update(const void *data, std::size_t size);

    // 32 lower-case hexadecimal digits; the computation starts anew afterwards.
    std::string FinishHex();

private:
    struct TContext;
    std::unique_ptr<TContext> FContext;
};
