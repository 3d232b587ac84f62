/*
 * Checks that stitched MD5 gives the same digests as the system's MD5, for each available kernel
 * and each width from 1 to MaxStitched. A buffer is cut into pieces, each piece is handed in one
 * stitched update to the streams whose ranges it overlaps, and the finished digests are compared
 * with the reference. Kernel and width are not settings of a stream but are chosen through free
 * functions, so a test selects them before it hashes and init puts them back before the next one.
 * Sizes, seeds and cuts are fixed, so a failure repeats.
 */
#include "md5digest.h"
#include "md5stitched.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// QTest stores the values of a data row by their metatype; this lets the bounds column of
// ranges_data hold a vector and QFETCH read it back.
Q_DECLARE_METATYPE(std::vector<qsizetype>)

namespace {

// A half-open range of offsets into the shared buffer: the byte at End is not part of it, the
// length is End - Begin, and equal bounds mean an empty stream.
struct TRange
{
    std::size_t Begin;
    std::size_t End;
};

// The C++ standard fixes the sequence of mt19937_64, so a size and a seed name the same bytes on
// every platform.
std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t &byte : bytes)
        byte = std::uint8_t(random());
    return bytes;
}

// The system's MD5 (OpenSSL here, CNG on Windows): the reference.
std::string ReferenceMd5(const std::uint8_t *data, std::size_t size)
{
    TMd5Digest digest;
    digest.Update(data, size);
    return digest.FinishHex();
}

// Piece boundaries: the whole buffer at once, or cut at random points (fixed seed).
std::vector<std::size_t> Cuts(std::size_t size, bool random, std::uint64_t seed)
{
    // Piece i runs from cuts[i] to cuts[i + 1]. A size of 0 gives {0, 0}, a single empty piece.
    std::vector<std::size_t> cuts{0};
    if (random) {
        std::mt19937_64 generator(seed);
        for (std::size_t at = 0; at < size;) {
            // Mostly short pieces, now and then a long one, so blocks are cut every way.
            const std::size_t span = generator() % 4 == 0 ? 70000 : 200;
            // The 1 added makes each piece at least one byte long, so the loop ends; min holds the
            // last cut at size, so a step of 120 from 0 in 55 bytes lands on 55.
            at = std::min(size, at + 1 + std::size_t(generator() % span));
            cuts.push_back(at);
        }
    }
    // After random cuts size is already the last entry, so this adds an empty piece at the end and
    // Md5UpdateStitched is also called with no feeds.
    cuts.push_back(size);
    return cuts;
}

// Every stream over its own range of data, fed piece by piece in stitched updates.
std::vector<std::string> StitchedMd5s(const std::vector<std::uint8_t> &data,
                                      const std::vector<TRange> &ranges,
                                      const std::vector<std::size_t> &cuts)
{
    // Sized once and not grown afterwards: the feeds hold pointers to its elements, which a
    // reallocation would leave dangling.
    std::vector<TMd5Stream> streams(ranges.size());
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        std::vector<TMd5Feed> feeds;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // The part of the piece that lies in the range. Piece 200 to 400 and range 333 to
            // 100000 give 333 to 400, 67 bytes; where the two don't meet, begin is not below end
            // and the stream gets no feed.
            const std::size_t begin = std::max(cuts[piece], ranges[i].Begin);
            const std::size_t end = std::min(cuts[piece + 1], ranges[i].End);
            if (begin < end)
                feeds.push_back({&streams[i], data.data() + begin, end - begin});
        }
        // One call takes all feeds of the piece. Their lengths may differ, and there may be more
        // of them than the selected width.
        Md5UpdateStitched(feeds);
    }
    std::vector<std::string> digests;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        // Read before FinishHex, which starts the stream anew. The message returned here takes the
        // place of all digests and equals none of them, so the caller's comparison fails and shows
        // the cause.
        if (streams[i].Length() != ranges[i].End - ranges[i].Begin)
            return {"stream " + std::to_string(i) + " has a wrong length"};
        digests.push_back(streams[i].FinishHex());
    }
    return digests;
}

// A data row's name tells only the input; this adds the variant that the loops inside the test had
// reached.
QString Describe(md5::TKernel kernel, std::size_t width, bool randomCuts)
{
    return QStringLiteral("%1 code, %2 side by side, %3")
        .arg(QString::fromLatin1(md5::KernelName(kernel)), QString::number(width),
             randomCuts ? QStringLiteral("random pieces") : QStringLiteral("one piece"));
}

} // namespace

class TestMd5Stitched : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row. The tests end with the last kernel and width of their loops
    // selected, and this undoes that; back() relies on the list holding at least one kernel.
    void init()
    {
        md5::SelectKernel(md5::AvailableKernels().back());
        md5::SelectWidth(md5::MaxStitched);
    }
    void cleanupTestCase() { init(); }

    // RFC 1321, A.5: the digests as the RFC prints them, from every variant and the system's MD5.
    void rfcVectors_data()
    {
        QTest::addColumn<QByteArray>("message");
        // A const char * streamed into a row becomes a QString, which is why the digests can be
        // plain literals in this column.
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QByteArray("") << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("a") << QByteArray("a") << "0cc175b9c0f1b6a831c399e269772661";
        QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("message digest")
            << QByteArray("message digest") << "f96b697d7cb7938d525a2f31aaf161d0";
        QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                                  << "c3fcd3d76192e4007dfb496cca67e13b";
        // 62 bytes: after the padding's first byte a 64-byte block has only one left, too few for
        // the 8-byte length, so a second block follows.
        QTest::newRow("alphanumeric")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
            << "d174ab98d277d9f5a5611c2c9f419d9f";
        // 80 bytes: one full block and 16 bytes in the last.
        QTest::newRow("eight times 1234567890")
            << QByteArray("1234567890").repeated(8) << "57edf4a22be3c955ac49da2e2107b67a";
    }
    void rfcVectors()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, digest);
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(message.constData());
        const std::size_t size = std::size_t(message.size());
        // The reference is held against the printed digests too, since the other tests take its
        // answer as the truth.
        QCOMPARE(QString::fromStdString(ReferenceMd5(bytes, size)), digest);
        const std::vector<std::uint8_t> data(bytes, bytes + size);
        for (const md5::TKernel kernel : md5::AvailableKernels()) {
            md5::SelectKernel(kernel);
            for (std::size_t width = 1; width <= md5::MaxStitched; ++width) {
                md5::SelectWidth(width);
                // The message as four streams side by side, and once alone.
                const std::vector<TRange> ranges(4, TRange{0, size});
                for (const std::string &stitched : StitchedMd5s(data, ranges, Cuts(size, false, 0)))
                    QVERIFY2(QString::fromStdString(stitched) == digest,
                             qPrintable(Describe(kernel, width, false)));
                // Update on a single stream, without a feed list, has to give the same digest
                // under each selection.
                TMd5Stream alone;
                alone.Update(bytes, size);
                QCOMPARE(QString::fromStdString(alone.FinishHex()), digest);
            }
        }
    }

    // Around the block (64 bytes) and the padding's length field (56): a last block with room for
    // the length or without it; and a few MiB.
    void lengths_data()
    {
        QTest::addColumn<qsizetype>("length");
        // 55 bytes, the padding byte and the 8-byte length fill 64 exactly, while 56 need another
        // block; 119 and 120 repeat this after one full block.
        for (const qsizetype length : {0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128})
            QTest::addRow("%lld bytes", static_cast<long long>(length)) << length;
        // The cast matters: QTest checks at run time that a value has the type of its column, and
        // the product is an int.
        QTest::newRow("3 MiB + 7") << qsizetype(3 * 1024 * 1024 + 7);
    }
    void lengths()
    {
        QFETCH(qsizetype, length);
        const std::size_t size = std::size_t(length);
        const std::vector<std::uint8_t> data = RandomBytes(size, 11 + size);
        const std::string expected = ReferenceMd5(data.data(), size);
        for (const md5::TKernel kernel : md5::AvailableKernels()) {
            md5::SelectKernel(kernel);
            for (std::size_t width = 1; width <= md5::MaxStitched; ++width) {
                md5::SelectWidth(width);
                for (const bool randomCuts : {false, true}) {
                    // Streams that take the same bytes, stitched in every count up to four.
                    for (std::size_t count = 1; count <= 4; ++count) {
                        // The seed size + count gives each number of streams its own random cuts,
                        // the same for all kernels and widths.
                        const std::vector<std::string> digests =
                            StitchedMd5s(data, std::vector<TRange>(count, TRange{0, size}),
                                         Cuts(size, randomCuts, size + count));
                        for (const std::string &digest : digests)
                            QVERIFY2(digest == expected,
                                     qPrintable(Describe(kernel, width, randomCuts) +
                                                QStringLiteral(", %1 stream(s)").arg(count)));
                    }
                }
            }
        }
        // A finished stream starts anew.
        TMd5Stream stream;
        stream.Update(data.data(), size);
        // Called for its reset, the digest is dropped. Without the reset the next Update would go
        // on from the first message and hash the data twice over.
        stream.FinishHex();
        stream.Update(data.data(), size);
        QCOMPARE(stream.FinishHex(), expected);
    }

    // Streams over ranges of one buffer that begin and end at their own offsets, as a whole file,
    // its chunks and their slices do, each checked against the system's MD5 of its range.
    void ranges_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<std::vector<qsizetype>>("bounds"); // begin, end, begin, end, ...
        constexpr qsizetype MiB = 1024 * 1024;
        QTest::newRow("whole file and chunk")
            << 3 * MiB << std::vector<qsizetype>{0, 3 * MiB, 0, MiB};
        // Chunk and slice begin together at 1000003, but the slice ends 599992 bytes earlier, so
        // along the buffer one, three, two and again one stream take bytes.
        QTest::newRow("whole file, chunk and slice, none at a block boundary")
            << 3 * MiB + 5
            << std::vector<qsizetype>{0, 3 * MiB + 5, 1000003, 2000003, 1000003, 1400011};
        // The last four ranges lie end to end over the whole buffer, one of them a single byte
        // long, so one update feeds streams of very unequal length.
        QTest::newRow("slices ending and starting inside one piece")
            << MiB + 100 << std::vector<qsizetype>{0,      MiB + 100, 0,      333,    333,
                                                   100000, 100000,    100001, 100001, MiB + 100};
        // Seven streams, from 55 bytes to 2 MiB long; uncut, they all arrive in one update.
        QTest::newRow("staggered, more streams than go side by side")
            << 2 * MiB
            << std::vector<qsizetype>{0,  2 * MiB, 1,   2 * MiB - 1, 17,      MiB,         64, 128,
                                      65, 700000,  999, 2 * MiB,     1234567, 1234567 + 55};
        // The ranges 500 to 500 and 0 to 0 get no feed at all and must still finish with the
        // digest of an empty message.
        QTest::newRow("empty streams among others")
            << qsizetype(300000)
            << std::vector<qsizetype>{0, 300000, 500, 500, 0, 0, 299999, 300000};
        // Lengths of 55, 56, 64 and 128 bytes, each from another offset.
        QTest::newRow("short streams only")
            << qsizetype(200) << std::vector<qsizetype>{0, 55, 3, 59, 7, 71, 64, 192};
    }
    void ranges()
    {
        QFETCH(qsizetype, size);
        QFETCH(std::vector<qsizetype>, bounds);
        const std::vector<std::uint8_t> data = RandomBytes(std::size_t(size), 5);
        std::vector<TRange> ranges;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
            ranges.push_back({std::size_t(bounds[i]), std::size_t(bounds[i + 1])});
            expected.push_back(
                ReferenceMd5(data.data() + bounds[i], std::size_t(bounds[i + 1] - bounds[i])));
        }
        for (const md5::TKernel kernel : md5::AvailableKernels()) {
            md5::SelectKernel(kernel);
            for (std::size_t width = 1; width <= md5::MaxStitched; ++width) {
                md5::SelectWidth(width);
                for (const bool randomCuts : {false, true}) {
                    const std::vector<std::string> digests =
                        StitchedMd5s(data, ranges, Cuts(std::size_t(size), randomCuts, 3));
                    // Comparing the whole lists also catches digests in the wrong order.
                    QVERIFY2(digests == expected, qPrintable(Describe(kernel, width, randomCuts)));
                }
            }
        }
    }

    void choices()
    {
        // Checked first because front() below needs an element.
        QVERIFY(!md5::AvailableKernels().empty());
        QCOMPARE(md5::AvailableKernels().front(), md5::TKernel::Portable);
        // The accepted widths are 1 to MaxStitched, just those the loops above go through; the
        // values on either side throw.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, md5::SelectWidth(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, md5::SelectWidth(md5::MaxStitched + 1));
    }
};

// No application object is made: nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestMd5Stitched)
#include "tst_md5stitched.moc"
