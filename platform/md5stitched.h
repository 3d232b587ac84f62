#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TMd5Feed;

// MD5 (RFC 1321) of our own, for several digests of the same bytes: MD5 is one long chain of
// dependent steps, so one core advances a few independent chains for little more than the price
// of one. TMd5Digest (the system's MD5) stays for a single stream.
class TMd5Stream
{
public:
    TMd5Stream() { Restart(); }

    // Forgets what was fed.
    void Restart();
    // This stream alone.
    void Update(const void *data, std::size_t size);
    std::uint64_t Length() const { return FLength; }
    // The digest of what was fed, padded as RFC 1321 says; the stream starts anew afterwards.
    std::array<std::uint8_t, 16> Finish();
    // 32 lower-case hexadecimal digits.
    std::string FinishHex();

private:
    friend void Md5UpdateStitched(std::span<const TMd5Feed> feeds);
    std::uint32_t FState[4];
    std::uint8_t FTail[64];
    std::uint64_t FLength;
};

// The bytes one stream takes in a stitched update; each stream may start and end anywhere.
struct TMd5Feed
{
    TMd5Stream *Stream;
    const void *Data;
    std::size_t Size;
};

// Advances every stream over its own bytes, their blocks side by side. A stream appears at most
// once; any number of feeds, taken a few at a time.
void Md5UpdateStitched(std::span<const TMd5Feed> feeds);

namespace md5 {

// The portable code is the reference that every faster variant is tested against.
enum class TKernel { Portable };

// Streams advanced side by side at most.
constexpr std::size_t MaxStitched = 4;

const char *KernelName(TKernel kernel);
// What this CPU runs, Portable first and always.
std::vector<TKernel> AvailableKernels();
// Chosen at first use: the fastest available.
TKernel ActiveKernel();
// For tests and benchmarks; throws std::invalid_argument for a kernel this CPU lacks.
void SelectKernel(TKernel kernel);
// How many streams go side by side at most, 1 to MaxStitched (std::invalid_argument beyond):
// for tests, which take every way of grouping the streams.
void SelectWidth(std::size_t width);

} // namespace md5
