// Checksum lists as they come beside downloaded chunks: read whole and in pieces of any size
// (the same entries either way), every name written back and read again as itself, and the
// entries matched against a chunk set.

#include "checksumlist.h"
#include "fuzzinput.h"

#include <QByteArrayView>
#include <QStringList>

#include <cstdlib>

namespace {

bool SameEntries(const QList<TChecksumEntry> &a, const QList<TChecksumEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].Digest != b[i].Digest || a[i].FileName != b[i].FileName)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TChecksumEntry> whole = ParseChecksumList(text);

    // Pieces whose sizes the first byte chooses.
    TChecksumListParser parser;
    const qsizetype step = size > 0 ? 1 + data[0] % 97 : 1;
    for (qsizetype at = 0; at < text.size(); at += step)
        parser.Feed(text.sliced(at, std::min(step, text.size() - at)));
    parser.Finish();
    FUZZ_REQUIRE(SameEntries(whole, parser.TakeEntries()));

    for (const TChecksumEntry &entry : whole) {
        FUZZ_REQUIRE(!entry.FileName.isEmpty());
        FUZZ_REQUIRE(entry.Digest.size() == 32);
        // A name that a file can have (invalid UTF-8 read from a list can triple in length)
        // is written back as a line that reads as the same name.
        if (entry.FileName.size() > 255)
            continue;
        const QList<TChecksumEntry> again =
            ParseChecksumList(ChecksumLine(entry.Digest, entry.FileName));
        FUZZ_REQUIRE(again.size() == 1 && again.front().FileName == entry.FileName);
    }

    const QStringList ordered{QStringLiteral("/parts/set.bin.001"),
                              QStringLiteral("/parts/set.bin.002"),
                              QStringLiteral("/parts/set.bin.003")};
    const TListMatch match = MatchChecksumList(whole, ordered);
    if (match.NamesChunks && (!match.ListedNotChosen.isEmpty() || !match.ChosenNotListed.isEmpty()))
        FUZZ_REQUIRE(!ListMismatchMessage(match, QStringLiteral("set.bin.md5")).isEmpty());
    if (match.Conflict)
        FUZZ_REQUIRE(
            !ListConflictMessage(*match.Conflict, QStringLiteral("set.bin.md5")).isEmpty());
    return 0;
}
