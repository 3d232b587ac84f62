#pragma once

#include "md5stitched.h"
#include "par2packets.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// The MD5s a recovery set needs of its files' bytes: of every slice (a short last one counted as
// padded with zeros to the slice size) and, where asked for, of every whole file. They are
// stitched streams, so a caller can advance them side by side with its own digests of the same
// bytes.
class TRecoveryDigests
{
public:
    TRecoveryDigests(std::vector<std::uint64_t> fileSizes, std::uint64_t sliceSize, bool fileMd5s);

    // Appends the feeds of the next bytes of the files, file after file; these bytes must stay
    // until Settle. Throws std::logic_error past the end of the files.
    void AddFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds);
    // Once the feeds added last were taken: finishes the slices and files they completed.
    void Settle();
    // AddFeeds, the feeds taken on this thread, and Settle.
    void Update(const void *data, std::size_t size);

    // Every byte was fed and settled.
    bool Complete() const;
    const std::vector<par2::TMd5> &SliceMd5s(std::size_t file) const { return FSliceMd5s[file]; }
    const std::optional<par2::TMd5> &FileMd5(std::size_t file) const { return FFileMd5s[file]; }

private:
    // Consecutive pieces of the bytes (slices, or files) with a stream each: a stream ended by
    // AddFeeds is finished by Settle, so one call of AddFeeds may need several.
    struct TPieces
    {
        std::deque<TMd5Stream> Streams; // stable addresses
        std::vector<std::size_t> Free;
        std::size_t Current = None;
        std::size_t CurrentFeed = None; // its feed in the feeds being added
        struct TEnded
        {
            std::size_t Stream;
            std::size_t File;
            std::uint64_t Padding;
        };
        std::vector<TEnded> Ended;

        TMd5Stream &Take();
        void Add(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds);
        void End(std::size_t file, std::uint64_t padding);
        // Into the slices' digests of each file, or else each file's own.
        void Finish(std::vector<std::vector<par2::TMd5>> *slices,
                    std::vector<std::optional<par2::TMd5>> *files);
    };
    static constexpr std::size_t None = std::size_t(-1);

    void SkipEmptyFiles();

    std::vector<std::uint64_t> FFileSizes;
    std::uint64_t FSliceSize;
    bool FTakeFileMd5s;
    std::size_t FFile = 0;
    std::uint64_t FFileOffset = 0;
    std::uint64_t FSliceFill = 0;
    TPieces FSlices;
    TPieces FFiles;
    std::vector<std::vector<par2::TMd5>> FSliceMd5s;
    std::vector<std::optional<par2::TMd5>> FFileMd5s;
    std::vector<TMd5Feed> FFeeds;
};
