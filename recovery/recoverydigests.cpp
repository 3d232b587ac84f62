/*
 * Cuts the bytes of consecutive files into slices and whole files and keeps one MD5 stream running
 * for each open piece. AddFeeds walks the bytes and lists which stream takes which range, without
 * hashing. Once those feeds have been hashed, Settle adds the zero padding and stores the digests
 * of the pieces that ended. Each AddFeeds therefore has to be followed by the hashing and a Settle
 * before its digests can be read; Update does all three.
 */
#include "recoverydigests.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Opens a piece lazily: a new stream is created when no finished one is free. The deque matters
// here, because feeds already handed out hold pointers to earlier streams.
TMd5Stream &TRecoveryDigests::TPieces::Take()
{
    if (Current == None) {
        if (Free.empty()) {
            Streams.emplace_back();
            Free.push_back(Streams.size() - 1);
        }
        Current = Free.back();
        Free.pop_back();
        CurrentFeed = None;
    }
    return Streams[Current];
}

void TRecoveryDigests::TPieces::Add(const std::uint8_t *data, std::size_t size,
                                    std::vector<TMd5Feed> &feeds)
{
    TMd5Stream &stream = Take();
    // A stream takes its bytes of one call in one feed.
    if (CurrentFeed != None) {
        // The earlier feed can simply grow, since a stream's bytes within one call are contiguous.
        // With slices of 4 bytes and a file of 10 fed at once, the slices get feeds of 4, 4 and 2,
        // and the file gets one feed of 10.
        feeds[CurrentFeed].Size += size;
        return;
    }
    CurrentFeed = feeds.size();
    feeds.push_back({&stream, data, size});
}

void TRecoveryDigests::TPieces::End(std::size_t file, std::uint64_t padding)
{
    Take(); // an empty file's stream took nothing
    Ended.push_back({Current, file, padding});
    Current = None;
    CurrentFeed = None;
}

void TRecoveryDigests::TPieces::Finish(std::vector<std::vector<par2::TMd5>> *slices,
                                       std::vector<std::optional<par2::TMd5>> *files)
{
    static constexpr std::uint8_t zeros[4096] = {};
    for (const TEnded &ended : Ended) {
        TMd5Stream &stream = Streams[ended.Stream];
        // The zeros go in after the feeds were hashed, so they follow the data; a final slice of 2
        // bytes out of 4 gets 2 zeros.
        for (std::uint64_t padding = ended.Padding; padding > 0;) {
            const std::size_t step = std::size_t(std::min<std::uint64_t>(padding, sizeof zeros));
            stream.Update(zeros, step);
            padding -= step;
        }
        const std::array<std::uint8_t, 16> digest = stream.Finish();
        if (slices)
            (*slices)[ended.File].push_back(digest);
        else
            (*files)[ended.File] = digest;
        // The stream becomes reusable here and not in End, because until now the feeds could still
        // point to it.
        Free.push_back(ended.Stream);
    }
    Ended.clear();
}

TRecoveryDigests::TRecoveryDigests(std::vector<std::uint64_t> fileSizes, std::uint64_t sliceSize,
                                   bool fileMd5s)
    : FFileSizes(std::move(fileSizes)), FSliceSize(sliceSize), FTakeFileMd5s(fileMd5s),
      FSliceMd5s(FFileSizes.size()), FFileMd5s(FFileSizes.size())
{
    // Leading empty files end before any byte arrives, so their digests are settled at once; a set
    // of empty files is complete without a call to Update.
    SkipEmptyFiles();
    Settle();
}

void TRecoveryDigests::SkipEmptyFiles()
{
    while (FFile < FFileSizes.size() && FFileSizes[FFile] == 0) {
        if (FTakeFileMd5s)
            FFiles.End(FFile, 0);
        ++FFile;
    }
}

void TRecoveryDigests::AddFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    // A feed index is valid for one call, as the next call may pass another or a cleared vector.
    FSlices.CurrentFeed = None;
    FFiles.CurrentFeed = None;
    while (size > 0) {
        if (FFile >= FFileSizes.size())
            throw std::logic_error("TRecoveryDigests: more bytes than the files hold");
        const std::uint64_t fileSize = FFileSizes[FFile];
        // A step stops at the nearest end of the input, the file or the slice, so it belongs to
        // exactly one slice.
        const std::size_t step = std::size_t(
            std::min<std::uint64_t>({size, fileSize - FFileOffset, FSliceSize - FSliceFill}));
        FSlices.Add(bytes, step, feeds);
        if (FTakeFileMd5s)
            FFiles.Add(bytes, step, feeds);
        bytes += step;
        size -= step;
        FFileOffset += step;
        FSliceFill += step;
        if (FSliceFill == FSliceSize || FFileOffset == fileSize) {
            FSlices.End(FFile, FSliceSize - FSliceFill);
            FSliceFill = 0;
        }
        if (FFileOffset == fileSize) {
            if (FTakeFileMd5s)
                FFiles.End(FFile, 0);
            ++FFile;
            FFileOffset = 0;
            SkipEmptyFiles();
        }
    }
}

void TRecoveryDigests::Settle()
{
    FSlices.Finish(&FSliceMd5s, nullptr);
    FFiles.Finish(nullptr, &FFileMd5s);
}

void TRecoveryDigests::Update(const void *data, std::size_t size)
{
    FFeeds.clear();
    AddFeeds(data, size, FFeeds);
    Md5UpdateStitched(FFeeds);
    Settle();
}

bool TRecoveryDigests::Complete() const
{
    // FFile moves on in AddFeeds, before the hashing, so the ended pieces must also have been
    // settled.
    return FFile == FFileSizes.size() && FSlices.Ended.empty() && FFiles.Ended.empty();
}
