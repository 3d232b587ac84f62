#pragma once

// The packets of a PAR 2.0 file as plain structs: Write gives the exact bytes of the whole
// packet (header included); Read takes a packet's body after its header and MD5 were checked,
// and answers nothing for a body that does not have the packet's form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace par2 {

using TMd5 = std::array<std::uint8_t, 16>;
using TPacketType = std::array<std::uint8_t, 16>;
using TBytes = std::span<const std::uint8_t>;

inline constexpr std::size_t HeaderSize = 64;
inline constexpr std::array<std::uint8_t, 8> PacketMagic = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};
// The field has 32,768 constants of order 65535, one per input slice.
inline constexpr std::uint32_t MaxInputSlices = 32768;
inline constexpr std::uint32_t MaxRecoverySlices = 65535;

extern const TPacketType MainType;
extern const TPacketType FileDescriptionType;
extern const TPacketType SliceChecksumType;
extern const TPacketType RecoverySliceType;
extern const TPacketType CreatorType;

TMd5 Md5Of(const void *data, std::size_t size);
TMd5 Md5OfHex(std::string_view hex);
std::string HexOf(const TMd5 &md5);
// File IDs are ordered as 128-bit little-endian numbers.
bool FileIdLess(const TMd5 &a, const TMd5 &b);

struct TPacketHeader
{
    std::uint64_t Length = 0; // of the whole packet, this header included
    TMd5 PacketMd5{};         // from the set ID to the end of the body
    TMd5 SetId{};
    TPacketType Type{};

    void Write(std::uint8_t *out) const;
    // Nothing when bytes do not start with the magic or the length is not a packet's.
    static std::optional<TPacketHeader> Read(TBytes bytes);
};

// MD5 of a packet fed piece by piece: set ID, type, then the body.
class TPacketDigest
{
public:
    TPacketDigest(const TMd5 &setId, const TPacketType &type);
    ~TPacketDigest();
    TPacketDigest(TPacketDigest &&) noexcept;
    TPacketDigest &operator=(TPacketDigest &&) noexcept;
    void Update(const void *data, std::size_t size);
    TMd5 Finish();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// The whole packet: header with its MD5, then the body (a multiple of 4 bytes).
std::string MakePacket(const TMd5 &setId, const TPacketType &type, std::string_view body);

struct TMainPacket
{
    std::uint64_t SliceSize = 0;
    std::vector<TMd5> RecoveryFileIds; // in FileIdLess order when written by us
    std::vector<TMd5> OtherFileIds;

    std::string Body() const;
    // The set ID: MD5 of the body.
    TMd5 SetId() const;
    std::string Write() const;
    static std::optional<TMainPacket> Read(TBytes body);
};

struct TFileDescriptionPacket
{
    TMd5 FileId{};
    TMd5 FileMd5{};
    TMd5 Md5First16k{};
    std::uint64_t Length = 0;
    std::string Name; // UTF-8, without the zero bytes that pad it

    static TMd5 ComputeFileId(const TMd5 &md5First16k, std::uint64_t length, std::string_view name);
    std::string Write(const TMd5 &setId) const;
    static std::optional<TFileDescriptionPacket> Read(TBytes body);
};

struct TSliceChecksum
{
    TMd5 Md5{};
    std::uint32_t Crc32 = 0;
    friend bool operator==(const TSliceChecksum &, const TSliceChecksum &) = default;
};

struct TSliceChecksumPacket
{
    TMd5 FileId{};
    std::vector<TSliceChecksum> Slices; // the last one covers its zero padding

    std::string Write(const TMd5 &setId) const;
    static std::optional<TSliceChecksumPacket> Read(TBytes body);
};

struct TRecoverySlicePacket
{
    std::uint32_t Exponent = 0;
    std::vector<std::uint8_t> Data;

    // Bytes before the data: the header, whose MD5 covers the data, then the exponent.
    static constexpr std::size_t DataOffset = HeaderSize + 4;
    static std::string Head(const TMd5 &setId, std::uint32_t exponent, std::uint64_t dataSize,
                            const TMd5 &packetMd5);
    static TPacketDigest StartDigest(const TMd5 &setId, std::uint32_t exponent);
    // What the packet's MD5 covers before the data.
    static std::string DigestedHead(const TMd5 &setId, std::uint32_t exponent);

    std::string Write(const TMd5 &setId) const;
    static std::optional<TRecoverySlicePacket> Read(TBytes body);
};

struct TCreatorPacket
{
    std::string Client;

    std::string Write(const TMd5 &setId) const;
    static std::optional<TCreatorPacket> Read(TBytes body);
};

// A file name that stays inside the folder it is written to: no separator, no drive, not
// "." or "..", no control character, valid UTF-8, at most 255 bytes.
bool IsPlainFileName(std::string_view name);

// The number of slices of a file of that length.
std::uint64_t SliceCountOf(std::uint64_t length, std::uint64_t sliceSize);

// The largest slice size that files of at most this length can need: the length rounded up to
// a multiple of 4, and at least 4. A larger one only pads their last slices.
std::uint64_t WarrantedSliceSize(std::uint64_t largestLength);

} // namespace par2
