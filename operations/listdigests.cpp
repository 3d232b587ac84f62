#include "listdigests.h"

#include "bytedigest.h"
#include "crc32.h"

#include <cstdio>

namespace {

// As SFV and ".crc" files give it: eight hexadecimal digits, most significant first.
class TCrc32Digest : public TByteDigest
{
public:
    void Update(const void *data, std::size_t size) override
    {
        FCrc = par2::Crc32(data, size, FCrc);
    }
    std::string FinishHex() override
    {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", unsigned(FCrc));
        FCrc = 0;
        return text;
    }

private:
    std::uint32_t FCrc = 0;
};

} // namespace

std::unique_ptr<TByteDigest> MakeDigest(TDigestKind kind)
{
    switch (kind) {
    case TDigestKind::Sha1:
        return MakeSystemDigest(TDigestAlgorithm::Sha1);
    case TDigestKind::Sha256:
        return MakeSystemDigest(TDigestAlgorithm::Sha256);
    case TDigestKind::Sha512:
        return MakeSystemDigest(TDigestAlgorithm::Sha512);
    case TDigestKind::Blake2b:
        return MakeSystemDigest(TDigestAlgorithm::Blake2b512);
    case TDigestKind::Crc32:
        return std::make_unique<TCrc32Digest>();
    case TDigestKind::Md5:
        break;
    }
    return nullptr;
}

void TListDigests::Need(std::map<TDigestKind, std::unique_ptr<TByteDigest>> &digests,
                        TDigestKind kind)
{
    if (kind == TDigestKind::Md5 || digests.count(kind))
        return;
    FFeeds.push_back(digests.emplace(kind, MakeDigest(kind)).first->second.get());
}

void TListDigests::NeedForParts(TDigestKind kind)
{
    Need(FPartDigests, kind);
}

void TListDigests::NeedForWhole(TDigestKind kind)
{
    Need(FWholeDigests, kind);
}

void TListDigests::Finish(std::map<TDigestKind, std::unique_ptr<TByteDigest>> &digests,
                          std::map<TDigestKind, QString> &hex, const QString &md5)
{
    hex.clear();
    hex[TDigestKind::Md5] = md5;
    for (auto &[kind, digest] : digests)
        hex[kind] = QString::fromStdString(digest->FinishHex());
}

void TListDigests::FinishPart(const QString &md5)
{
    Finish(FPartDigests, FPartHex, md5);
}

void TListDigests::FinishWhole(const QString &md5)
{
    Finish(FWholeDigests, FWholeHex, md5);
}

QString TListDigests::Part(TDigestKind kind) const
{
    const auto found = FPartHex.find(kind);
    return found == FPartHex.end() ? QString() : found->second;
}

QString TListDigests::Whole(TDigestKind kind) const
{
    const auto found = FWholeHex.find(kind);
    return found == FWholeHex.end() ? QString() : found->second;
}
