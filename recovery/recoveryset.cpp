#include "recoveryset.h"

#include "filepool.h"
#include "filestream.h"
#include "recoveryerror.h"
#include "systemtext.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

using namespace par2;

namespace {

// No description, checksum list or main packet comes near this; recovery slices may be larger
// and are checked without being held.
constexpr std::uint64_t maxHeldPacket = 4 << 20;
// Bytes read per step, both by the search and by BodyMatches. It must not be smaller than
// HeaderSize, because Scan stops at a shorter read.
constexpr std::size_t window = 1 << 20;

// The data size is kept beside the location because the set's slice size comes from the main
// packet, which may turn up later or in another file. Assemble compares the two.
struct TFoundSlice
{
    TRecoverySliceLocation Location;
    std::uint64_t DataSize = 0;
};

// The valid packets of one set ID, first copy of each.
struct TCollected
{
    std::optional<TMainPacket> Main;
    std::map<TMd5, TFileDescriptionPacket> Descriptions;
    std::map<TMd5, TSliceChecksumPacket> Checksums;
    std::map<std::uint32_t, TFoundSlice> Slices;
    std::optional<std::string> Creator;
};

// A packet too large to hold, its body's MD5 still to check.
struct TLargePacket
{
    std::filesystem::path Path;
    std::uint64_t At = 0;
    TPacketHeader Header;
    std::uint8_t Start[4] = {}; // the body's first bytes: a recovery slice's exponent
};

// The MD5 of one large packet's body, read on a thread of the pool.
class TLargePacketCheck : public TPooledFile
{
public:
    explicit TLargePacketCheck(const TLargePacket &packet)
        : FPacket(packet), FDigest(packet.Header.SetId, packet.Header.Type)
    {
    }
    bool Open() override
    {
        FStream.emplace(TFileStream::OpenRead(FPacket.Path));
        return true;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        const std::uint64_t left = FPacket.Header.Length - HeaderSize - FOffset;
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, left));
        const std::size_t got =
            wanted == 0 ? 0 : FStream->ReadAt(FPacket.At + HeaderSize + FOffset, buffer, wanted);
        FOffset += got;
        return got;
    }
    void AddFeeds(const std::uint8_t *, std::size_t, std::vector<TMd5Feed> &) override {}
    void Fed(const std::uint8_t *data, std::size_t size) override { FDigest.Update(data, size); }
    void Finish() override
    {
        FStream.reset();
        Matches = FOffset == FPacket.Header.Length - HeaderSize &&
                  FDigest.Finish() == FPacket.Header.PacketMd5;
    }

    bool Matches = false;

private:
    const TLargePacket &FPacket;
    TPacketDigest FDigest;
    std::optional<TFileStream> FStream;
    std::uint64_t FOffset = 0;
};

class TScanner
{
public:
    explicit TScanner(std::map<TMd5, TCollected> &sets) : FSets(sets), FBuffer(window) {}
    // The packets from from to the end of the file, or to to; the large ones are checked by
    // CheckLarge.
    void Scan(const std::filesystem::path &path, std::uint64_t from = 0,
              std::uint64_t to = std::uint64_t(-1));
    // The large packets found so far, several at once; where one does not match, the bytes it
    // claimed are scanned for packets after all. True while more were found.
    bool CheckLarge();

private:
    // True when the packet is whole and valid, so the scan goes on past its end.
    bool TakePacket(TFileStream &stream, const std::filesystem::path &path, std::uint64_t at,
                    const TPacketHeader &header);
    bool BodyMatches(TFileStream &stream, std::uint64_t at, const TPacketHeader &header);
    void Keep(const std::filesystem::path &path, std::uint64_t at, const TPacketHeader &header,
              TBytes body);

    std::map<TMd5, TCollected> &FSets;
    std::vector<std::uint8_t> FBuffer;
    std::vector<TLargePacket> FLarge;
};

void TScanner::Scan(const std::filesystem::path &path, std::uint64_t from, std::uint64_t to)
{
    TFileStream stream = TFileStream::OpenRead(path);
    const std::uint64_t size = std::min<std::uint64_t>(std::uint64_t(stream.SizeAtOpen()), to);
    std::uint64_t position = from;
    while (position + HeaderSize <= size) {
        const std::size_t got =
            stream.ReadAt(position, FBuffer.data(),
                          std::size_t(std::min<std::uint64_t>(window, size - position)));
        if (got < HeaderSize)
            break;
        const auto end = FBuffer.begin() + std::ptrdiff_t(got);
        const auto found =
            std::search(FBuffer.begin(), end, PacketMagic.begin(), PacketMagic.end());
        if (found == end) {
            // The magic may straddle the window's end.
            position += got - (PacketMagic.size() - 1);
            continue;
        }
        const std::uint64_t at = position + std::uint64_t(found - FBuffer.begin());
        std::uint8_t head[HeaderSize];
        if (stream.ReadAt(at, head, HeaderSize) != HeaderSize)
            break;
        const std::optional<TPacketHeader> header = TPacketHeader::Read(TBytes(head, HeaderSize));
        if (header && header->Length <= size - at && TakePacket(stream, path, at, *header))
            position = at + header->Length;
        else
            position = at + 1;
    }
}

// Checks a packet of any size with one window of memory. The digest starts with the set ID and
// type from the header, since the packet's MD5 covers them as well as the body. A short read
// counts as a mismatch.
bool TScanner::BodyMatches(TFileStream &stream, std::uint64_t at, const TPacketHeader &header)
{
    TPacketDigest digest(header.SetId, header.Type);
    for (std::uint64_t offset = HeaderSize; offset < header.Length;) {
        const std::size_t step =
            std::size_t(std::min<std::uint64_t>(window, header.Length - offset));
        if (stream.ReadAt(at + offset, FBuffer.data(), step) != step)
            return false;
        digest.Update(FBuffer.data(), step);
        offset += step;
    }
    return digest.Finish() == header.PacketMd5;
}

bool TScanner::TakePacket(TFileStream &stream, const std::filesystem::path &path, std::uint64_t at,
                          const TPacketHeader &header)
{
    const std::uint64_t bodySize = header.Length - HeaderSize;
    if (bodySize > maxHeldPacket) {
        // Only recovery slices are kept of such packets; their MD5s are checked together.
        if (header.Type != RecoverySliceType)
            return BodyMatches(stream, at, header);
        TLargePacket large{path, at, header};
        if (stream.ReadAt(at + HeaderSize, large.Start, 4) != 4)
            return false;
        FLarge.push_back(std::move(large));
        return true;
    }
    std::vector<std::uint8_t> body(static_cast<std::size_t>(bodySize));
    if (stream.ReadAt(at + HeaderSize, body.data(), body.size()) != body.size())
        return false;
    TPacketDigest digest(header.SetId, header.Type);
    digest.Update(body.data(), body.size());
    if (digest.Finish() != header.PacketMd5)
        return false;
    Keep(path, at, header, TBytes(body.data(), body.size()));
    return true;
}

bool TScanner::CheckLarge()
{
    if (FLarge.empty())
        return false;
    const std::vector<TLargePacket> large = std::exchange(FLarge, {});
    std::deque<TLargePacketCheck> checks;
    std::vector<TPooledFile *> files;
    for (const TLargePacket &packet : large) {
        checks.emplace_back(packet);
        files.push_back(&checks.back());
    }
    std::vector<char> unreadable(large.size(), 0);
    TPoolCallbacks callbacks;
    callbacks.Finished = [&](std::size_t index, std::exception_ptr error) {
        unreadable[index] = error ? 1 : 0;
    };
    RunPooled(files, PoolThreads(files.size(), large.front().Path), callbacks);
    // In the order they were found: the first copy of a slice is the one kept.
    for (std::size_t i = 0; i < large.size(); ++i) {
        const TLargePacket &packet = large[i];
        if (!unreadable[i] && checks[i].Matches) {
            Keep(packet.Path, packet.At, packet.Header, TBytes(packet.Start, 4));
            continue;
        }
        try {
            Scan(packet.Path, packet.At + 1, packet.At + packet.Header.Length);
        } catch (const EFileError &) {
        }
    }
    return true;
}

void TScanner::Keep(const std::filesystem::path &path, std::uint64_t at,
                    const TPacketHeader &header, TBytes body)
{
    // This creates the set's entry even if the packet is then not stored. A set ID known only from
    // such packets has no main packet, so Assemble refuses it.
    TCollected &set = FSets[header.SetId];
    if (header.Type == MainType) {
        if (!set.Main)
            set.Main = TMainPacket::Read(body);
    } else if (header.Type == FileDescriptionType) {
        if (std::optional<TFileDescriptionPacket> packet = TFileDescriptionPacket::Read(body))
            set.Descriptions.try_emplace(packet->FileId, std::move(*packet));
    } else if (header.Type == SliceChecksumType) {
        if (std::optional<TSliceChecksumPacket> packet = TSliceChecksumPacket::Read(body))
            set.Checksums.try_emplace(packet->FileId, std::move(*packet));
    } else if (header.Type == RecoverySliceType) {
        // Without its four exponent bytes the packet cannot be placed, and the data size computed
        // below would wrap around.
        if (body.size() < 4)
            return;
        // The exponent is little-endian: the bytes 05 01 00 00 give 5 + 256 = 261. Widening before
        // the shift keeps a high top byte from overflowing a signed int.
        const std::uint32_t exponent = std::uint32_t(body[0]) | std::uint32_t(body[1]) << 8 |
                                       std::uint32_t(body[2]) << 16 | std::uint32_t(body[3]) << 24;
        set.Slices.try_emplace(exponent,
                               TFoundSlice{{path, at + TRecoverySlicePacket::DataOffset, exponent},
                                           header.Length - TRecoverySlicePacket::DataOffset});
    } else if (header.Type == CreatorType) {
        if (!set.Creator)
            set.Creator = TCreatorPacket::Read(body)->Client;
    }
}

// A name from the file, shown without the control characters it may hold.
std::string Shown(const std::string &name)
{
    // Repairing the UTF-8 first and then replacing only single bytes below 0x20 and 0x7f leaves
    // multibyte characters intact. The cast matters where char is signed: bytes from 0x80 up would
    // be negative and count as control characters.
    std::string shown = ValidUtf8(name);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return std::uint8_t(c) < 0x20 || c == 0x7f; },
        '?');
    return shown;
}

// The set the packets describe, or the reason it cannot be used.
TRecoverySet Assemble(const TMd5 &setId, TCollected &collected)
{
    if (!collected.Main)
        throw ERecoveryError(TMessageText("Recovery", "The recovery files lack the description "
                                                      "of their set (its main packet is damaged "
                                                      "or missing)."));
    const TMainPacket &main = *collected.Main;
    if (main.RecoveryFileIds.size() > MaxInputSlices)
        throw ERecoveryError(TMessageText(
            "Recovery", "The recovery files describe more files than the format allows."));
    TRecoverySet set;
    set.SetId = setId;
    set.SliceSize = main.SliceSize;
    std::uint64_t slices = 0;
    std::set<std::string> names;
    for (const TMd5 &id : main.RecoveryFileIds) {
        const auto description = collected.Descriptions.find(id);
        const auto checksums = collected.Checksums.find(id);
        if (description == collected.Descriptions.end() || checksums == collected.Checksums.end())
            throw ERecoveryError(TMessageText("Recovery", "The recovery files lack the "
                                                          "description of a file they protect "
                                                          "(its packets are damaged or missing)."));
        TFileDescriptionPacket &packet = description->second;
        if (!IsPlainFileName(packet.Name))
            throw ERecoveryError(TMessageText("Recovery",
                                              "The recovery files name \"%1\", which is not a "
                                              "plain file name in their folder.")
                                     .Arg(Shown(packet.Name)));
        if (!names.insert(packet.Name).second)
            throw ERecoveryError(TMessageText("Recovery", "The recovery files name \"%1\" twice.")
                                     .Arg(Shown(packet.Name)));
        const std::uint64_t count = SliceCountOf(packet.Length, set.SliceSize);
        if (count != checksums->second.Slices.size())
            throw ERecoveryError(
                TMessageText("Recovery", "The recovery files describe \"%1\" inconsistently.")
                    .Arg(Shown(packet.Name)));
        if (count > MaxInputSlices - slices)
            throw ERecoveryError(TMessageText(
                "Recovery", "The recovery files describe more data than the format allows."));
        set.Files.push_back({id, std::move(packet.Name), packet.Length, packet.FileMd5,
                             std::move(checksums->second.Slices), std::uint32_t(slices)});
        slices += count;
    }
    // A slice larger than every file it covers can only be claimed: padding a file's last slice
    // to it would cost work that no byte of the set warrants.
    std::uint64_t largest = 0;
    for (const TProtectedFile &file : set.Files)
        largest = std::max(largest, file.Length);
    if (set.SliceSize > WarrantedSliceSize(largest))
        throw ERecoveryError(TMessageText("Recovery", "The recovery files are damaged: their "
                                                      "slices of %1 bytes are larger than any "
                                                      "file they describe.")
                                 .Arg(std::to_string(set.SliceSize)));
    for (auto &[exponent, slice] : collected.Slices)
        if (slice.DataSize == set.SliceSize)
            set.RecoverySlices.push_back(std::move(slice.Location));
    set.Creator = collected.Creator.value_or(std::string());
    return set;
}

} // namespace

std::uint32_t TRecoverySet::InputSliceCount() const
{
    // The last file's first index plus its own count is the total: with files of 3 and 2 slices, 3
    // + 2 = 5.
    return Files.empty() ? 0 : Files.back().FirstSlice + std::uint32_t(Files.back().Slices.size());
}

bool TRecoverySet::Protects(std::span<const std::string> names) const
{
    // Equal counts, known names and no repeats together mean the two lists hold the same names in
    // whatever order. The last test is needed: for a set of a and b, the names a and a pass the
    // first two.
    if (names.size() != Files.size())
        return false;
    std::set<std::string_view> own;
    for (const TProtectedFile &file : Files)
        own.insert(file.Name);
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string &name) { return own.count(name) == 1; }) &&
           std::set<std::string_view>(names.begin(), names.end()).size() == names.size();
}

std::vector<TRecoverySet> ReadRecoverySets(std::span<const std::filesystem::path> paths)
{
    std::map<TMd5, TCollected> collected;
    TScanner scanner(collected);
    for (const std::filesystem::path &path : paths) {
        try {
            scanner.Scan(path);
        } catch (const EFileError &) {
            // An unreadable file is one more damaged file: the others may suffice.
        }
    }
    while (scanner.CheckLarge()) {
    }
    std::vector<TRecoverySet> sets;
    std::optional<ERecoveryError> refusal;
    for (auto &[setId, packets] : collected) {
        try {
            sets.push_back(Assemble(setId, packets));
        } catch (const ERecoveryError &error) {
            if (!refusal)
                refusal = error;
        }
    }
    if (sets.empty())
        throw refusal ? *refusal
                      : ERecoveryError(
                            TMessageText("Recovery", "No recovery data was found in these files."));
    return sets;
}

// The result points into the caller's sets and is valid only as long as they are. If several sets
// match, the first one is returned.
const TRecoverySet *RecoverySetFor(std::span<const TRecoverySet> sets,
                                   std::span<const std::string> names)
{
    for (const TRecoverySet &set : sets)
        if (set.Protects(names))
            return &set;
    return nullptr;
}
