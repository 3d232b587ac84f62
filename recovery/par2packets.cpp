#include "par2packets.h"

#include "md5digest.h"

#include <algorithm>
#include <cstring>

namespace par2 {

namespace {

// The 17 counts the literal's closing zero, so a type of the wrong length does not compile.
constexpr TPacketType TypeOf(const char (&text)[17])
{
    TPacketType type{};
    for (std::size_t i = 0; i < 16; ++i)
        type[i] = std::uint8_t(text[i]);
    return type;
}

// Lowest byte first whatever the machine: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::string &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

void PutU64(std::string &out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

void PutMd5(std::string &out, const TMd5 &md5)
{
    out.append(reinterpret_cast<const char *>(md5.data()), md5.size());
}

// Zero bytes up to the next multiple of 4.
void PadTo4(std::string &out)
{
    // Size 5 gets 3 bytes; the outer % 4 turns the 4 of a size like 8 into 0.
    out.append((4 - out.size() % 4) % 4, '\0');
}

std::uint32_t GetU32(const std::uint8_t *in)
{
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 |
           std::uint32_t(in[3]) << 24;
}

std::uint64_t GetU64(const std::uint8_t *in)
{
    return std::uint64_t(GetU32(in)) | std::uint64_t(GetU32(in + 4)) << 32;
}

TMd5 GetMd5(const std::uint8_t *in)
{
    TMd5 md5;
    std::memcpy(md5.data(), in, md5.size());
    return md5;
}

// Text fields are padded with zero bytes; the spare bytes are not part of the text.
std::string TextWithoutPadding(TBytes bytes)
{
    // Cuts zeros at the end only; one in the middle stays.
    std::size_t size = bytes.size();
    while (size > 0 && bytes[size - 1] == 0)
        --size;
    return std::string(reinterpret_cast<const char *>(bytes.data()), size);
}

// Decodes each sequence: the first byte sets the length and the top bits, every further byte adds
// six. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = std::uint8_t(text[i]);
        std::size_t extra;
        std::uint32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            extra = 1;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            extra = 2;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            // Continuation bytes, C0 and C1 (only overlong forms) and F5 upwards cannot start a
            // sequence.
            return false;
        }
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = std::uint8_t(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) ||
            (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

const TPacketType MainType = TypeOf("PAR 2.0\0Main\0\0\0\0");
const TPacketType FileDescriptionType = TypeOf("PAR 2.0\0FileDesc");
const TPacketType SliceChecksumType = TypeOf("PAR 2.0\0IFSC\0\0\0\0");
const TPacketType RecoverySliceType = TypeOf("PAR 2.0\0RecvSlic");
const TPacketType CreatorType = TypeOf("PAR 2.0\0Creator\0");

// Never fails on bad text: a character that is no hex digit counts as 0, bytes without two digits
// stay 0, and text past 32 digits is ignored.
TMd5 Md5OfHex(std::string_view hex)
{
    TMd5 md5{};
    auto digit = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9')
            return std::uint8_t(c - '0');
        if (c >= 'a' && c <= 'f')
            return std::uint8_t(c - 'a' + 10);
        if (c >= 'A' && c <= 'F')
            return std::uint8_t(c - 'A' + 10);
        return 0;
    };
    for (std::size_t i = 0; i < md5.size() && 2 * i + 1 < hex.size(); ++i)
        md5[i] = std::uint8_t(digit(hex[2 * i]) << 4 | digit(hex[2 * i + 1]));
    return md5;
}

std::string HexOf(const TMd5 &md5)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : md5) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

TMd5 Md5Of(const void *data, std::size_t size)
{
    TMd5Digest digest;
    digest.Update(data, size);
    return Md5OfHex(digest.FinishHex());
}

// Starts at the last byte, the most significant one; equal IDs give false, as std::sort needs from
// an ordering.
bool FileIdLess(const TMd5 &a, const TMd5 &b)
{
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

// out must have room for HeaderSize bytes. The fields add up to just that: 8 + 8 + 16 + 16 + 16 =
// 64.
void TPacketHeader::Write(std::uint8_t *out) const
{
    std::string bytes(PacketMagic.begin(), PacketMagic.end());
    PutU64(bytes, Length);
    PutMd5(bytes, PacketMd5);
    PutMd5(bytes, SetId);
    bytes.append(reinterpret_cast<const char *>(Type.data()), Type.size());
    std::memcpy(out, bytes.data(), HeaderSize);
}

// Checks the start and the length alone; whether that many bytes follow and whether the MD5
// matches is left to the caller.
std::optional<TPacketHeader> TPacketHeader::Read(TBytes bytes)
{
    if (bytes.size() < HeaderSize ||
        std::memcmp(bytes.data(), PacketMagic.data(), PacketMagic.size()) != 0)
        return std::nullopt;
    TPacketHeader header;
    header.Length = GetU64(bytes.data() + 8);
    if (header.Length < HeaderSize || header.Length % 4 != 0)
        return std::nullopt;
    header.PacketMd5 = GetMd5(bytes.data() + 16);
    header.SetId = GetMd5(bytes.data() + 32);
    std::memcpy(header.Type.data(), bytes.data() + 48, header.Type.size());
    return header;
}

struct TPacketDigest::TState
{
    TMd5Digest Digest;
};

TPacketDigest::TPacketDigest(const TMd5 &setId, const TPacketType &type)
    : FState(std::make_unique<TState>())
{
    FState->Digest.Update(setId.data(), setId.size());
    FState->Digest.Update(type.data(), type.size());
}

// These need TState complete for the unique_ptr, so they cannot be defaulted in the header.
TPacketDigest::~TPacketDigest() = default;
TPacketDigest::TPacketDigest(TPacketDigest &&) noexcept = default;
TPacketDigest &TPacketDigest::operator=(TPacketDigest &&) noexcept = default;

void TPacketDigest::Update(const void *data, std::size_t size)
{
    FState->Digest.Update(data, size);
}

TMd5 TPacketDigest::Finish()
{
    return Md5OfHex(FState->Digest.FinishHex());
}

std::string MakePacket(const TMd5 &setId, const TPacketType &type, std::string_view body)
{
    TPacketDigest digest(setId, type);
    digest.Update(body.data(), body.size());
    TPacketHeader header{HeaderSize + body.size(), digest.Finish(), setId, type};
    std::string packet(HeaderSize, '\0');
    header.Write(reinterpret_cast<std::uint8_t *>(packet.data()));
    packet.append(body);
    return packet;
}

std::string TMainPacket::Body() const
{
    std::string body;
    PutU64(body, SliceSize);
    // Only the first list is counted; Read takes the IDs after it as the second list.
    PutU32(body, std::uint32_t(RecoveryFileIds.size()));
    for (const TMd5 &id : RecoveryFileIds)
        PutMd5(body, id);
    for (const TMd5 &id : OtherFileIds)
        PutMd5(body, id);
    return body;
}

TMd5 TMainPacket::SetId() const
{
    const std::string body = Body();
    return Md5Of(body.data(), body.size());
}

std::string TMainPacket::Write() const
{
    const std::string body = Body();
    return MakePacket(Md5Of(body.data(), body.size()), MainType, body);
}

std::optional<TMainPacket> TMainPacket::Read(TBytes body)
{
    // 8 bytes of slice size, 4 of count, then whole IDs: 44 bytes hold two.
    if (body.size() < 12 || (body.size() - 12) % 16 != 0)
        return std::nullopt;
    TMainPacket packet;
    packet.SliceSize = GetU64(body.data());
    const std::uint64_t recoveryCount = GetU32(body.data() + 8);
    const std::uint64_t idCount = (body.size() - 12) / 16;
    if (packet.SliceSize == 0 || packet.SliceSize % 4 != 0 || recoveryCount > idCount)
        return std::nullopt;
    for (std::uint64_t i = 0; i < idCount; ++i)
        (i < recoveryCount ? packet.RecoveryFileIds : packet.OtherFileIds)
            .push_back(GetMd5(body.data() + 12 + 16 * i));
    return packet;
}

// Hashes the name without padding, so it must be passed as the struct holds it, not as the packet
// does.
TMd5 TFileDescriptionPacket::ComputeFileId(const TMd5 &md5First16k, std::uint64_t length,
                                           std::string_view name)
{
    std::string bytes;
    PutMd5(bytes, md5First16k);
    PutU64(bytes, length);
    bytes.append(name);
    return Md5Of(bytes.data(), bytes.size());
}

std::string TFileDescriptionPacket::Write(const TMd5 &setId) const
{
    std::string body;
    PutMd5(body, FileId);
    PutMd5(body, FileMd5);
    PutMd5(body, Md5First16k);
    PutU64(body, Length);
    body.append(Name);
    // The fields before the name take 56 bytes, so padding the body pads the name: a.txt makes 61,
    // then 64.
    PadTo4(body);
    return MakePacket(setId, FileDescriptionType, body);
}

std::optional<TFileDescriptionPacket> TFileDescriptionPacket::Read(TBytes body)
{
    // Three MD5s and the length, 3 * 16 + 8; an empty name passes here.
    if (body.size() < 56)
        return std::nullopt;
    TFileDescriptionPacket packet;
    packet.FileId = GetMd5(body.data());
    packet.FileMd5 = GetMd5(body.data() + 16);
    packet.Md5First16k = GetMd5(body.data() + 32);
    packet.Length = GetU64(body.data() + 48);
    packet.Name = TextWithoutPadding(body.subspan(56));
    return packet;
}

// 16 + 20 bytes per slice is a multiple of 4 at any count, so no padding is needed.
std::string TSliceChecksumPacket::Write(const TMd5 &setId) const
{
    std::string body;
    PutMd5(body, FileId);
    for (const TSliceChecksum &slice : Slices) {
        PutMd5(body, slice.Md5);
        PutU32(body, slice.Crc32);
    }
    return MakePacket(setId, SliceChecksumType, body);
}

std::optional<TSliceChecksumPacket> TSliceChecksumPacket::Read(TBytes body)
{
    // A body of 56 bytes holds two slices; 16 bytes, with none, are accepted too.
    if (body.size() < 16 || (body.size() - 16) % 20 != 0)
        return std::nullopt;
    TSliceChecksumPacket packet;
    packet.FileId = GetMd5(body.data());
    const std::size_t count = (body.size() - 16) / 20;
    packet.Slices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t *entry = body.data() + 16 + 20 * i;
        packet.Slices.push_back({GetMd5(entry), GetU32(entry + 16)});
    }
    return packet;
}

// Always DataOffset bytes long, so room can be left for it and the MD5 filled in once the data has
// passed through StartDigest's digest. 4096 bytes of data give a Length of 4164.
std::string TRecoverySlicePacket::Head(const TMd5 &setId, std::uint32_t exponent,
                                       std::uint64_t dataSize, const TMd5 &packetMd5)
{
    TPacketHeader header{DataOffset + dataSize, packetMd5, setId, RecoverySliceType};
    std::string head(HeaderSize, '\0');
    header.Write(reinterpret_cast<std::uint8_t *>(head.data()));
    PutU32(head, exponent);
    return head;
}

TPacketDigest TRecoverySlicePacket::StartDigest(const TMd5 &setId, std::uint32_t exponent)
{
    TPacketDigest digest(setId, RecoverySliceType);
    std::string bytes;
    PutU32(bytes, exponent);
    digest.Update(bytes.data(), bytes.size());
    return digest;
}

// The same 36 bytes StartDigest feeds in, set ID, type and exponent; the two must stay in step.
std::string TRecoverySlicePacket::DigestedHead(const TMd5 &setId, std::uint32_t exponent)
{
    std::string bytes;
    PutMd5(bytes, setId);
    bytes.append(reinterpret_cast<const char *>(RecoverySliceType.data()),
                 RecoverySliceType.size());
    PutU32(bytes, exponent);
    return bytes;
}

std::string TRecoverySlicePacket::Write(const TMd5 &setId) const
{
    TPacketDigest digest = StartDigest(setId, Exponent);
    digest.Update(Data.data(), Data.size());
    std::string packet = Head(setId, Exponent, Data.size(), digest.Finish());
    packet.append(reinterpret_cast<const char *>(Data.data()), Data.size());
    return packet;
}

std::optional<TRecoverySlicePacket> TRecoverySlicePacket::Read(TBytes body)
{
    if (body.size() < 4)
        return std::nullopt;
    TRecoverySlicePacket packet;
    packet.Exponent = GetU32(body.data());
    packet.Data.assign(body.begin() + 4, body.end());
    return packet;
}

std::string TCreatorPacket::Write(const TMd5 &setId) const
{
    std::string body = Client;
    PadTo4(body);
    return MakePacket(setId, CreatorType, body);
}

// Any body has this form, so the optional always holds a packet, though Client may be empty.
std::optional<TCreatorPacket> TCreatorPacket::Read(TBytes body)
{
    return TCreatorPacket{TextWithoutPadding(body)};
}

// The limit counts bytes, not characters. The bytes of a multi-byte character are all 0x80 or
// above, so the search for forbidden characters cannot hit one by mistake.
bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == ".." || !IsValidUtf8(name))
        return false;
    // Without the cast, a signed char would make those bytes negative and so less than 0x20.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return std::uint8_t(c) < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':';
    });
}

// Rounds up without adding to length, which could overflow: 10 bytes in slices of 4 make 3, 0
// bytes make 0. sliceSize must not be 0.
std::uint64_t SliceCountOf(std::uint64_t length, std::uint64_t sliceSize)
{
    return length / sliceSize + (length % sliceSize != 0 ? 1 : 0);
}

std::uint64_t WarrantedSliceSize(std::uint64_t largestLength)
{
    if (largestLength > UINT64_MAX - 3)
        return UINT64_MAX;
    return std::max<std::uint64_t>(4, (largestLength + 3) / 4 * 4);
}

} // namespace par2
