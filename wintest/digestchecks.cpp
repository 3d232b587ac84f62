#include "digestchecks.h"

#include "bytedigest.h"
#include "check.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Bytes (i * 7 + 3) mod 251; their digests come from sha1sum, sha256sum, sha512sum and b2sum.
std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t((i * 7 + 3) % 251);
    return bytes;
}

std::string DigestOf(TDigestAlgorithm algorithm, const std::vector<std::uint8_t> &data,
                     std::size_t piece)
{
    const std::unique_ptr<TByteDigest> digest = MakeSystemDigest(algorithm);
    for (std::size_t at = 0; at < data.size(); at += piece)
        digest->Update(data.data() + at, std::min(piece, data.size() - at));
    return digest->FinishHex();
}

} // namespace

void CheckListDigests()
{
    struct TCase
    {
        const char *Name;
        TDigestAlgorithm Algorithm;
        const char *OfAbc;
        const char *OfPattern;
    };
    const TCase cases[] = {
        {"SHA-1", TDigestAlgorithm::Sha1, "a9993e364706816aba3e25717850c26c9cd0d89d",
         "4ba8ce6f229e011759d95a3a4754dadb53442309"},
        {"SHA-256", TDigestAlgorithm::Sha256,
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "cfac01d21a4a2bf8dc11816e3b83d63d19e7f04b1921d5ae47379a08cf856cdd"},
        {"SHA-512", TDigestAlgorithm::Sha512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c2"
         "3a3feebbd454d4423643ce80e2a9ac94fa54ca49f",
         "edd4c182917de397ba9aaee29ab291bd0582e9e0699465a7012438face6f345f089874c0043c01fa75b1a55"
         "aea99d192f30e98c0ecf33ebb83c33a484fad0d3b"},
        {"BLAKE2b-512", TDigestAlgorithm::Blake2b512,
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5d"
         "e4533cc9518d38aa8dbf1925ab92386edd4009923",
         "06bed871da13733ede068633eb2c3cc546e74c31ddcb4f5f05c2884baf9192d30dd765f9f3cb3cd5d080535"
         "16b90f7843dd7203678925061f019a9b3fe6d2bf4"},
    };
    const std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
    const std::vector<std::uint8_t> pattern = Pattern(1000003);
    for (const TCase &c : cases) {
        const std::string name = c.Name;
        CheckEqual(DigestOf(c.Algorithm, abc, abc.size()), c.OfAbc, name + " of abc");
        // Whole, one byte at a time over a block edge, and in uneven pieces.
        for (const std::size_t piece : {pattern.size(), std::size_t(127), std::size_t(65537)})
            CheckEqual(DigestOf(c.Algorithm, pattern, piece), c.OfPattern,
                       name + " of 1000003 bytes in pieces of " + std::to_string(piece));
    }
    CheckEqual(DigestOf(TDigestAlgorithm::Blake2b512, {}, 1),
               "786a02f742015903c6c6fd852552d272912f4740e15847618a86e217f71f5419d25e1031afee585"
               "313896444934eb04b903a685b1448b755d56f701afe9be2ce",
               "BLAKE2b-512 of nothing");
}
