#pragma once

#include "md5stitched.h"
#include "par2packets.h"
#include "recoveryplan.h"
#include "recoveryprogress.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One input file of the recovery set: a chunk, named without its folder.
struct TRecoveryInput
{
    std::string Name; // UTF-8, a plain file name
    std::uint64_t Size = 0;
    // MD5 of the first 16 KiB (or of the whole file when shorter). The format orders the files
    // by an ID made from it, and that order fixes every slice's coefficient, so it is needed
    // before the data: HeadDigests reads it from the source.
    par2::TMd5 Md5First16k{};
};

// The MD5 of the first 16 KiB of each chunk of the source, chunks of these sizes in order.
// Throws EFileError.
std::vector<par2::TMd5> HeadDigests(const std::filesystem::path &source,
                                    std::span<const std::uint64_t> chunkSizes);

struct TRecoveryFilesWritten
{
    std::vector<std::filesystem::path> Paths; // the index file first, then the volumes
    std::uint64_t TotalSize = 0;
};

// Creates PAR2 recovery files for the chunks of one split from the same read that writes
// them: Feed takes the bytes of the chunks in order, then Write writes "<stem>.par2" (the
// description of the set) and "<stem>.volA+B.par2" files (recovery slices A to A+B-1 with a
// copy of the description, so a lost index file does not matter).
//
// Memory: the recovery slices are accumulated during Feed when they fit memoryBudget. Where
// they do not (chunks of gigabytes), NeedsSecondPass() is true: Feed only takes the
// checksums, and Write reads the written chunks again in stripes, holding a slice of each
// recovery slice at a time, so memory stays within the budget for any chunk size.
//
// One object per split; no state is shared between objects, so one may be fed on a thread of
// its own.
class TRecoveryEncoder
{
public:
    static constexpr std::uint64_t DefaultMemoryBudget = 192ull << 20;

    // files in the order their bytes are fed. With computeFileMd5s false, the caller gives each
    // file's MD5 (the chunk digest it computes anyway) with SetFileMd5 before Write, and takes
    // the slices' MD5s side by side with its own digests: DigestFeeds and DigestsFed for every
    // piece it feeds. Its other thread busy with the digests, Feed then does the encoder's work on
    // the calling thread; otherwise on a worker thread of the encoder, from a queue of copies.
    TRecoveryEncoder(std::vector<TRecoveryInput> files, const TRecoveryPlan &plan,
                     std::uint64_t memoryBudget = DefaultMemoryBudget, bool computeFileMd5s = true);
    ~TRecoveryEncoder();
    TRecoveryEncoder(const TRecoveryEncoder &) = delete;
    TRecoveryEncoder &operator=(const TRecoveryEncoder &) = delete;

    // The next bytes of the files, file after file, in steps of any size.
    void Feed(const void *data, std::size_t size);

    // Instead of Feed, with computeFileMd5s: reads every file from folder (where Write writes),
    // several at once on the machine's cores. Throws ERecoveryError where a file no longer has
    // the size or the first 16 KiB it was described with, EFileError, ERecoveryStopped.
    void FeedFromFolder(const std::filesystem::path &folder, const TRecoveryProgress &progress = {},
                        const TRecoveryStop &stop = {});

    // Appends the MD5 streams of the slices over these next bytes of the files, to be advanced
    // with the caller's own (computeFileMd5s false); then DigestsFed once they were.
    void DigestFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds);
    void DigestsFed();

    // The MD5 of a whole file (index into files), as 32 hexadecimal digits.
    void SetFileMd5(std::size_t file, std::string_view md5Hex);
    // The same, once the file was read or its MD5 given; empty before.
    std::string FileMd5Hex(std::size_t file) const;

    bool NeedsSecondPass() const;

    // After every byte was fed: writes the recovery files into folder, where the chunks are
    // (read again when NeedsSecondPass()). Every file is written under a temporary name and
    // all are renamed at the end, so a failure or a stop leaves none of them. Throws
    // ERecoveryError (also when a chunk read again no longer has the size it was fed with),
    // EFileError, ERecoveryStopped.
    TRecoveryFilesWritten Write(const std::filesystem::path &folder, std::string_view stem,
                                const TRecoveryProgress &progress = {},
                                const TRecoveryStop &stop = {});

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
