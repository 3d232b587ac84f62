#include "chunkplan.h"
#include "sizeargument.h"

#include <QLocale>
#include <QTest>

namespace {
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
// The constants are qint64, so products such as 4 * GiB are computed in 64 bits; in a 32-bit int
// they would overflow.
constexpr qint64 GiB = 1024 * MiB;
} // namespace

class TSizeArgumentTest : public QObject
{
    Q_OBJECT

private slots:
    // A script's arguments mean the same wherever it runs.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Qt Test calls this after a failed row too, so the German default does not outlive its row.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void acceptedSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("bytes");

        QTest::newRow("plain bytes") << QStringLiteral("1048576") << MiB;
        QTest::newRow("one byte") << QStringLiteral("1") << qint64(1);
        QTest::newRow("leading zeros") << QStringLiteral("007") << qint64(7);
        QTest::newRow("largest 64-bit")
            << QStringLiteral("9223372036854775807") << Q_INT64_C(9223372036854775807);
        QTest::newRow("K") << QStringLiteral("100K") << 100 * KiB;
        QTest::newRow("KB") << QStringLiteral("100KB") << 100 * KiB;
        QTest::newRow("M") << QStringLiteral("100M") << 100 * MiB;
        QTest::newRow("MB") << QStringLiteral("700MB") << 700 * MiB;
        QTest::newRow("G") << QStringLiteral("2G") << 2 * GiB;
        QTest::newRow("GB") << QStringLiteral("4GB") << 4 * GiB;
        QTest::newRow("lower case") << QStringLiteral("10mb") << 10 * MiB;
        QTest::newRow("mixed case") << QStringLiteral("3Gb") << 3 * GiB;
        // 1.5 times 1073741824 is 1610612736. The expected value is put together from whole
        // numbers, so no floating-point result is compared with another.
        QTest::newRow("fraction of G") << QStringLiteral("1.5G") << GiB + GiB / 2;
        QTest::newRow("point first") << QStringLiteral(".5M") << MiB / 2;
        QTest::newRow("point last") << QStringLiteral("2.K") << 2 * KiB;
        // 1.3 KB is 1331.2 bytes; 1.0009765625 KB (1024.999... bytes) rounds up.
        QTest::newRow("rounds down") << QStringLiteral("1.3K") << qint64(1331);
        QTest::newRow("rounds up") << QStringLiteral("1.0009765625K") << qint64(1025);
        // 1.00048828125 KB is exactly 1024.5 bytes, and the tie goes to the even 1024, not up to
        // 1025.
        QTest::newRow("half a byte to even") << QStringLiteral("1.00048828125K") << qint64(1024);
        // 4293918720 bytes, one MiB under 4 GiB, which stays below the largest file FAT32 can
        // hold, 4 GiB less one byte.
        QTest::newRow("fat32") << QStringLiteral("fat32") << 4095 * MiB;
        QTest::newRow("FAT32") << QStringLiteral("FAT32") << 4095 * MiB;
        // 8589934592000000000 bytes, still below the 64-bit limit of about 9.22e18.
        QTest::newRow("huge but fits") << QStringLiteral("8000000000G") << 8000000000 * GiB;
    }

    void acceptedSize()
    {
        QFETCH(QString, text);
        QFETCH(qint64, bytes);
        QCOMPARE(ChunkSizeFromArgument(text), bytes);
    }

    void refusedSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const QString form =
            QStringLiteral("give bytes, or a number with K, M or G (1024-based), or fat32");
        const auto row = [](const char *tag, const QString &text, const QString &why) {
            QTest::newRow(tag) << text
                               << QStringLiteral("invalid chunk size '%1': %2").arg(text, why);
        };
        row("empty", QString(), form);
        row("unit alone", QStringLiteral("M"), form);
        row("unknown unit", QStringLiteral("10T"), form);
        row("bytes suffix", QStringLiteral("10B"), form);
        row("MiB", QStringLiteral("10MiB"), form);
        row("negative", QStringLiteral("-5M"), form);
        row("plus sign", QStringLiteral("+5M"), form);
        row("blank inside", QStringLiteral("10 M"), form);
        row("decimal comma", QStringLiteral("1,5G"),
            QStringLiteral("write decimals with a point, as in 1.5G"));
        row("decimal comma in bytes", QStringLiteral("1,5"), form);
        row("two commas", QStringLiteral("1,5,0M"), form);
        row("two points", QStringLiteral("1.2.3M"), form);
        row("exponent", QStringLiteral("1e3"), form);
        row("infinity", QStringLiteral("infM"), form);
        row("Arabic-Indic digits", QStringLiteral("\u0661\u0660M"), form);
        row("fat16", QStringLiteral("fat16"), form);
        row("fraction of a byte", QStringLiteral("1.5"),
            QStringLiteral("bytes come whole; give a unit for a fraction"));
        row("zero", QStringLiteral("0"), QStringLiteral("a chunk holds at least 1 byte"));
        row("zero M", QStringLiteral("0M"), QStringLiteral("a chunk holds at least 1 byte"));
        row("below half a byte", QStringLiteral("0.0001K"),
            QStringLiteral("a chunk holds at least 1 byte"));
        row("bytes beyond 64 bits", QStringLiteral("9223372036854775808"),
            QStringLiteral("too large"));
        row("G beyond 64 bits", QStringLiteral("8589934592G"), QStringLiteral("too large"));
    }

    void refusedSize()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // A text that is accepted reaches QFAIL, which shows the size it was taken for. Only
        // EInvalidChunkInput counts as a refusal; another exception type would not be caught here.
        try {
            const qint64 bytes = ChunkSizeFromArgument(text);
            QFAIL(qPrintable(QStringLiteral("accepted as %1 bytes").arg(bytes)));
        } catch (const EInvalidChunkInput &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    void count_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("count"); // 0: refused

        QTest::newRow("one") << QStringLiteral("1") << qint64(1);
        QTest::newRow("many") << QStringLiteral("20480") << qint64(20480);
        QTest::newRow("largest 64-bit")
            << QStringLiteral("9223372036854775807") << Q_INT64_C(9223372036854775807);
        QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("negative") << QStringLiteral("-3") << qint64(0);
        QTest::newRow("plus sign") << QStringLiteral("+3") << qint64(0);
        QTest::newRow("fraction") << QStringLiteral("2.5") << qint64(0);
        QTest::newRow("unit") << QStringLiteral("3K") << qint64(0);
        QTest::newRow("grouped") << QStringLiteral("1,000") << qint64(0);
        QTest::newRow("beyond 64 bits") << QStringLiteral("9223372036854775808") << qint64(0);
    }

    void count()
    {
        QFETCH(QString, text);
        QFETCH(qint64, count);
        try {
            QCOMPARE(ChunkCountFromArgument(text), count);
            // Rows that expect a refusal have 0 in this column, so a 0 that was returned instead
            // of thrown would pass the comparison above; this line turns it into a failure. The
            // other way round, a valid row that throws fails on the first line of the handler.
            QVERIFY(count > 0);
        } catch (const EInvalidChunkInput &error) {
            QCOMPARE(count, qint64(0));
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("invalid number of chunks '%1': give a whole number of at "
                                    "least 1")
                         .arg(text));
        }
    }
};

QTEST_GUILESS_MAIN(TSizeArgumentTest)
#include "tst_sizeargument.moc"
