/*
 * Feeds one run of pseudo-random bytes to a TRecoveryDigests in pieces and compares its slice and
 * file MD5s with ones computed separately from the whole buffer. Update() gets bytes only, so the
 * sizes given to the constructor are what tells where one file ends and the next begins. The
 * digests are read once Complete() is true, and bytes beyond the sum of the sizes must throw.
 */
#include "md5digest.h"
#include "par2packets.h"
#include "recoverydigests.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Lets a vector be a column type, since Qt Test keeps row values by meta type. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<quint64>)

namespace {

// Hashes the data followed by the given number of zero bytes. Slices pass the padding they lack;
// whole files leave it at 0, as their MD5 covers the real bytes only.
par2::TMd5 ReferenceMd5(const std::uint8_t *data, std::size_t size, std::size_t zeros = 0)
{
    TMd5Digest digest;
    digest.Update(data, size);
    const std::vector<std::uint8_t> padding(zeros, 0);
    digest.Update(padding.data(), padding.size());
    return par2::Md5OfHex(digest.FinishHex());
}

} // namespace

// The slices' and files' MD5s of a recovery set, taken while the bytes pass by in pieces of any
// size, against the system's MD5 of each slice (padded) and file.
class TestRecoveryDigests : public QObject
{
    Q_OBJECT

private slots:
    void matchesEachSliceAndFile_data()
    {
        QTest::addColumn<std::vector<quint64>>("sizes");
        QTest::addColumn<quint64>("sliceSize");
        QTest::addColumn<quint64>("piece"); // 0: pieces of random sizes
        QTest::newRow("chunks of whole slices, pieces across them")
            << std::vector<quint64>{4096, 4096, 4096} << quint64(1024) << quint64(3000);
        // 5000 bytes are four slices of 1028 and a rest of 888, padded with 140 zeros. The file of
        // one byte gets 1027.
        QTest::newRow("short last slices, padded")
            << std::vector<quint64>{5000, 777, 1} << quint64(1028) << quint64(0);
        // An empty file has no slices at all, not one slice of zeros. The last file is empty too,
        // so Complete() must become true without another byte arriving.
        QTest::newRow("empty chunks among others")
            << std::vector<quint64>{0, 3000, 0, 0, 65, 0} << quint64(64) << quint64(100);
        // The first piece of 65536 bytes ends 327 slices and leaves 136 bytes of the next one
        // open.
        QTest::newRow("many slices in one piece")
            << std::vector<quint64>{100000, 33333} << quint64(200) << quint64(65536);
        QTest::newRow("one byte at a time")
            << std::vector<quint64>{130, 70} << quint64(68) << quint64(1);
        // Each file is a single slice made almost entirely of padding, and one piece may cover all
        // three files.
        QTest::newRow("chunks smaller than a slice")
            << std::vector<quint64>{10, 20, 30} << quint64(1 << 20) << quint64(0);
    }
    void matchesEachSliceAndFile()
    {
        QFETCH(std::vector<quint64>, sizes);
        QFETCH(quint64, sliceSize);
        QFETCH(quint64, piece);
        // The fixed seed makes every run repeat the same bytes and piece sizes, so a failure can
        // be reproduced.
        std::mt19937_64 random(9);
        std::vector<std::uint8_t> bytes;
        for (const quint64 size : sizes)
            for (quint64 i = 0; i < size; ++i)
                bytes.push_back(std::uint8_t(random()));

        for (const bool fileMd5s : {false, true}) {
            // The sizes are copied through iterators because quint64 and std::uint64_t can be
            // different types, and vectors of them do not convert.
            TRecoveryDigests digests(std::vector<std::uint64_t>(sizes.begin(), sizes.end()),
                                     sliceSize, fileMd5s);
            for (std::size_t offset = 0; offset < bytes.size();) {
                // A step is at least one byte and at most what is left, so the loop ends exactly
                // at the end of the buffer.
                const std::size_t step = std::min<std::size_t>(
                    bytes.size() - offset, piece > 0 ? piece : 1 + random() % 5000);
                digests.Update(bytes.data() + offset, step);
                offset += step;
            }
            QVERIFY(digests.Complete());
            std::size_t start = 0;
            for (std::size_t file = 0; file < sizes.size(); ++file) {
                std::vector<par2::TMd5> expected;
                // An empty file skips this loop, and its expected list stays empty.
                for (std::size_t at = 0; at < sizes[file]; at += sliceSize) {
                    const std::size_t length = std::min<std::size_t>(sliceSize, sizes[file] - at);
                    expected.push_back(
                        ReferenceMd5(bytes.data() + start + at, length, sliceSize - length));
                }
                QCOMPARE(digests.SliceMd5s(file), expected);
                // File digests are optional: when not asked for, FileMd5() must return an empty
                // value and not a digest of nothing.
                if (fileMd5s)
                    QCOMPARE(digests.FileMd5(file),
                             std::optional(ReferenceMd5(bytes.data() + start, sizes[file])));
                else
                    QVERIFY(!digests.FileMd5(file));
                start += sizes[file];
            }
        }
    }

    void refusesBytesPastTheFiles()
    {
        // The file has 10 bytes and the single call passes 11, so the surplus byte comes in the
        // same piece as valid ones.
        TRecoveryDigests digests({10}, 4, true);
        const std::uint8_t bytes[11] = {};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, digests.Update(bytes, sizeof bytes));
    }
};

// No application object is created; nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestRecoveryDigests)
#include "tst_recoverydigests.moc"
