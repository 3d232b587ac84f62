// Checksum lists as they come beside downloaded chunks, in every format a list is read in: read
// whole and in pieces of any size (the same entries either way), every MD5 name written back and
// read again as itself, and the entries matched against a chunk set.
//
// The first byte chooses the list's file name, which tells its format; the second the size of
// the pieces; the rest is the list.

#include "checksumlist.h"
#include "fuzzinput.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>

namespace {

bool SameEntries(const QList<TChecksumEntry> &a, const QList<TChecksumEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].Digest != b[i].Digest || a[i].FileName != b[i].FileName ||
            a[i].Kind != b[i].Kind || a[i].Size != b[i].Size)
            return false;
    return true;
}

qsizetype DigestDigits(TDigestKind kind)
{
    switch (kind) {
    case TDigestKind::Md5:
        return 32;
    case TDigestKind::Sha1:
        return 40;
    case TDigestKind::Sha256:
        return 64;
    case TDigestKind::Sha512:
    case TDigestKind::Blake2b:
        return 128;
    case TDigestKind::Crc32:
        return 8;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const std::array<const char *, 10> names = {
        "set.bin-parts.md5", "set.bin.md5", "SHA1SUMS",    "SHA256SUMS",    "set.bin.sha512",
        "B2SUMS",            "set.bin.sfv", "set.bin.crc", "checksums.txt", ""};
    const QString listName = QString::fromLatin1(names[data[0] % names.size()]);
    const qsizetype step = 1 + data[1] % 97;
    const QByteArrayView text(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QList<TChecksumEntry> whole = ParseChecksumList(text, listName);

    TChecksumListParser parser(listName);
    for (qsizetype at = 0; at < text.size(); at += step)
        parser.Feed(text.sliced(at, std::min(step, text.size() - at)));
    parser.Finish();
    FUZZ_REQUIRE(SameEntries(whole, parser.TakeEntries()));

    for (const TChecksumEntry &entry : whole) {
        FUZZ_REQUIRE(!entry.FileName.isEmpty());
        FUZZ_REQUIRE(entry.Digest.size() == DigestDigits(entry.Kind));
        // A name that a file can have (invalid UTF-8 read from a list can triple in length)
        // is written back as a line that reads as the same name.
        if (entry.Kind != TDigestKind::Md5 || entry.FileName.size() > 255)
            continue;
        const QList<TChecksumEntry> again =
            ParseChecksumList(ChecksumLine(entry.Digest, entry.FileName), QStringLiteral("x.md5"));
        FUZZ_REQUIRE(again.size() == 1 && again.front().FileName == entry.FileName);
    }

    const QStringList ordered{QStringLiteral("/parts/set.bin.001"),
                              QStringLiteral("/parts/set.bin.002"),
                              QStringLiteral("/parts/set.bin.003")};
    const TListMatch match = MatchChecksumList(whole, ordered);
    if (match.NamesChunks && (!match.ListedNotChosen.isEmpty() || !match.ChosenNotListed.isEmpty()))
        FUZZ_REQUIRE(!ListMismatchMessage(match, listName).isEmpty());
    if (match.Conflict)
        FUZZ_REQUIRE(!ListConflictMessage(*match.Conflict, listName).isEmpty());
    return 0;
}
