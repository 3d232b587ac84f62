/*
 * Compares the stitched MD5 with the system's digest for each available kernel at each width from
 * 1 to MaxStitched. FirstDifference runs several streams over ranges of one buffer and then hashes
 * each range again with TMd5Digest. It is given short messages first, then long overlapping
 * ranges, whole and in random pieces. Kernel and width are settings shared through md5: they are
 * selected before each round and left at the last listed kernel and the full width.
 */
#include "md5checks.h"

#include "check.h"
#include "md5digest.h"
#include "md5stitched.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct TRange
{
    std::size_t Begin;
    std::size_t End;
};

std::string SystemMd5(const std::uint8_t *data, std::size_t size)
{
    TMd5Digest digest;
    digest.Update(data, size);
    return digest.FinishHex();
}

// Every stream over its range, the data fed in pieces cut at random points (fixed seed) or at
// once; the first stream whose digest differs from the system's, "" when none does.
std::string FirstDifference(const std::vector<std::uint8_t> &data,
                            const std::vector<TRange> &ranges, bool randomCuts)
{
    std::vector<std::size_t> cuts{0};
    std::mt19937_64 random(data.size());
    // Each step is 1 to 70000 bytes, so the cuts rise until they reach the end of the data.
    // Without random cuts the loop does not run, and a single piece from 0 to the end remains.
    for (std::size_t at = 0; randomCuts && at < data.size();) {
        at = std::min(data.size(), at + 1 + std::size_t(random() % 70000));
        cuts.push_back(at);
    }
    // After random cuts the end is now listed twice. The empty last piece yields no feeds, so an
    // update with an empty list is exercised too.
    cuts.push_back(data.size());
    // Sized once, before the loop: the feeds hold pointers to these elements, and each stream
    // carries its state from piece to piece.
    std::vector<TMd5Stream> streams(ranges.size());
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        std::vector<TMd5Feed> feeds;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // The part of the stream's range inside this piece. For the range 17 to 18 and a piece
            // from 0 to 50000 that is one byte; in the next piece begin is 50000 and end 18, so
            // the stream is left out.
            const std::size_t begin = std::max(cuts[piece], ranges[i].Begin);
            const std::size_t end = std::min(cuts[piece + 1], ranges[i].End);
            if (begin < end)
                feeds.push_back({&streams[i], data.data() + begin, end - begin});
        }
        Md5UpdateStitched(feeds);
    }
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (streams[i].FinishHex() !=
            SystemMd5(data.data() + ranges[i].Begin, ranges[i].End - ranges[i].Begin))
            return "stream " + std::to_string(i) + " of " + std::to_string(ranges.size()) +
                   (randomCuts ? ", random pieces" : ", one piece");
    return {};
}

} // namespace

void CheckStitchedMd5()
{
    std::mt19937_64 random(4);
    // The 7 extra bytes make the data end inside a 64-byte MD5 block.
    std::vector<std::uint8_t> data(3 * 1024 * 1024 + 7);
    for (std::uint8_t &byte : data)
        byte = std::uint8_t(random());
    for (const md5::TKernel kernel : md5::AvailableKernels()) {
        md5::SelectKernel(kernel);
        for (std::size_t width = 1; width <= md5::MaxStitched; ++width) {
            md5::SelectWidth(width);
            const std::string variant = std::string(md5::KernelName(kernel)) + ", " +
                                        std::to_string(width) + " side by side";
            std::string lengths;
            // MD5 appends at least 9 bytes, a marker and the 8-byte length, and fills up to 64. So
            // 55 bytes still fit one block and 56 need a second; 119 and 120 are the same step one
            // block later.
            for (const std::size_t length : {0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128})
                if (lengths.empty() &&
                    !FirstDifference(std::vector<std::uint8_t>(data.begin(), data.begin() + length),
                                     {{0, length}, {0, length}, {0, length}}, false)
                         .empty())
                    lengths = std::to_string(length) + " bytes";
            Check(lengths.empty(), "stitched MD5 (" + variant + ") of short messages", lengths);
            // The ranges differ in length, from one byte to the whole data, and two share their
            // start, so streams run out at different times while others go on.
            std::string ranges;
            for (const bool randomCuts : {false, true})
                if (ranges.empty())
                    ranges = FirstDifference(data,
                                             {{0, data.size()},
                                              {1000003, 2000003},
                                              {1000003, 1400011},
                                              {17, 18},
                                              {64, data.size() - 1}},
                                             randomCuts);
            Check(ranges.empty(), "stitched MD5 (" + variant + ") of streams at their own offsets",
                  ranges);
        }
    }
    md5::SelectKernel(md5::AvailableKernels().back());
    md5::SelectWidth(md5::MaxStitched);
}
