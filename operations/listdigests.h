#pragma once

#include "bytedigest.h"
#include "checksumlist.h"

#include <QString>

#include <map>
#include <memory>
#include <span>
#include <vector>

// A digest of the kind a list gives: the system's SHA and BLAKE2b, our CRC-32.
std::unique_ptr<TByteDigest> MakeDigest(TDigestKind kind);

// The digests besides MD5 that the lists of one set ask for, of each part and of the whole
// file, fed in the same read as the MD5s. None when every list gives MD5s.
class TListDigests
{
public:
    void NeedForParts(TDigestKind kind);
    void NeedForWhole(TDigestKind kind);
    // Every digest to feed the bytes of a part to.
    std::span<TByteDigest *const> Feeds() const { return FFeeds; }
    // After a part: its digests, and md5 for the MD5 read.
    void FinishPart(const QString &md5);
    void FinishWhole(const QString &md5);
    // The digest of that kind of the part finished last, or of the whole file.
    QString Part(TDigestKind kind) const;
    QString Whole(TDigestKind kind) const;

private:
    void Need(std::map<TDigestKind, std::unique_ptr<TByteDigest>> &digests, TDigestKind kind);
    static void Finish(std::map<TDigestKind, std::unique_ptr<TByteDigest>> &digests,
                       std::map<TDigestKind, QString> &hex, const QString &md5);

    std::map<TDigestKind, std::unique_ptr<TByteDigest>> FPartDigests;
    std::map<TDigestKind, std::unique_ptr<TByteDigest>> FWholeDigests;
    std::vector<TByteDigest *> FFeeds;
    std::map<TDigestKind, QString> FPartHex;
    std::map<TDigestKind, QString> FWholeHex;
};
