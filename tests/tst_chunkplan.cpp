/*
 * Checks three pure functions for splitting files, the size texts, the chunk size arithmetic and
 * the chunk names, against tables of exact results. A slot ending in _data fills the table for the
 * slot of the same name without that ending, and Qt Test then runs the latter once per row. The
 * default locale is the state these tests share: init sets it to C before every row, some tests
 * change it, and cleanup puts the saved one back. RefusalOf turns a thrown error into its text, so
 * that refusals can be compared row by row like any other result.
 */
#include "chunkplan.h"

#include <QLocale>
#include <QTest>

#include <exception>
#include <limits>

namespace {

// The units are powers of 1024, although the expected texts call them KB, MB, GB and TB. They are
// 64-bit from the first factor on, because the products from a few GiB upwards do not fit in 32
// bits.
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;
constexpr qint64 TiB = 1024 * GiB;
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

// The message of the error ComputeChunkSize raises, or a null text when it returns.
QString RefusalOf(qint64 fileSize, qint64 chunkSize, qint64 chunkCount)
{
    // Qt treats a null and an empty QString as equal in a comparison, so a row must never expect
    // an empty message: a call that was accepted would then pass as refused.
    try {
        ComputeChunkSize(fileSize, chunkSize, chunkCount);
    } catch (const std::exception &error) {
        // Any standard exception ends up here, so this helper proves the wording but not the class
        // of the error. refusalIsInvalidChunkInput checks the class.
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

class TChunkPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formatSize_data();
    void formatSize();
    void formatSizeUsesRegionalDecimalSeparator_data();
    void formatSizeUsesRegionalDecimalSeparator();

    void computeChunkSizeAccepted_data();
    void computeChunkSizeAccepted();
    void computeChunkSizeRefused_data();
    void computeChunkSizeRefused();
    void computeChunkSizeRefusedUnderDecimalCommaLocale_data();
    void computeChunkSizeRefusedUnderDecimalCommaLocale();
    void refusalIsInvalidChunkInput();

    void chunkFileName_data();
    void chunkFileName();
    void chunkExtension_data();
    void chunkExtension();
    void chunkNamesIgnoreLocale();

private:
    QLocale FOriginalLocale;
};

void TChunkPlanTest::initTestCase()
{
    // A default-constructed QLocale is a copy of the current default. Qt Test calls this slot
    // once, before the first init, so the copy is taken while the default is still untouched.
    FOriginalLocale = QLocale();
}

void TChunkPlanTest::init()
{
    // With the C locale the separator is a point on every machine, so the tables can hold fixed
    // texts. A test that needs another locale sets it in its own body, after this call.
    QLocale::setDefault(QLocale::c());
}

void TChunkPlanTest::cleanup()
{
    // Qt Test calls this after a failed row too, when the comparison has already left the test
    // function.
    QLocale::setDefault(FOriginalLocale);
}

void TChunkPlanTest::formatSize_data()
{
    // Each value streamed into a row must have exactly the type of its column, or Qt Test stops
    // the run. That is why small numbers are written as qint64(0) or 1023LL and not as plain int
    // literals.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << QStringLiteral("0 bytes");
    QTest::newRow("one byte has no singular") << qint64(1) << QStringLiteral("1 bytes");
    QTest::newRow("1023 stays bytes") << 1023LL << QStringLiteral("1023 bytes");
    QTest::newRow("minus one") << qint64(-1) << QStringLiteral("-1 bytes");
    // The signed value decides on scaling, not its magnitude: -5000 lies below 1024 and is
    // therefore shown in bytes.
    QTest::newRow("negative below -1024 is not scaled") << -5000LL << QStringLiteral("-5000 bytes");
    QTest::newRow("lowest 64-bit") << int64Min << QStringLiteral("-9223372036854775808 bytes");
    QTest::newRow("1024 is 1.00 KB") << KiB << QStringLiteral("1.00 KB");
    // 1025 / 1024 is about 1.00098, which two decimals show as 1.00; the next row's 1034 / 1024 is
    // about 1.0098 and becomes 1.01.
    QTest::newRow("1025 rounds down") << KiB + 1 << QStringLiteral("1.00 KB");
    QTest::newRow("1034 rounds up") << 1034LL << QStringLiteral("1.01 KB");
    QTest::newRow("1536") << 1536LL << QStringLiteral("1.50 KB");
    // Below 1024 KB, so not scaled to MB; two decimals round it up to 1024.00.
    QTest::newRow("1048575 is 1024.00 KB") << MiB - 1 << QStringLiteral("1024.00 KB");
    QTest::newRow("1 MiB") << MiB << QStringLiteral("1.00 MB");
    QTest::newRow("10 MiB") << 10 * MiB << QStringLiteral("10.00 MB");
    QTest::newRow("25.5 MiB") << 25 * MiB + MiB / 2 << QStringLiteral("25.50 MB");
    QTest::newRow("3 GiB") << 3 * GiB << QStringLiteral("3.00 GB");
    // The same edge one unit higher: the unit is chosen before rounding, so 1023.999... GB prints
    // as 1024.00 GB and does not move on to TB.
    QTest::newRow("just below 1 TiB") << TiB - 1 << QStringLiteral("1024.00 GB");
    QTest::newRow("1 TiB") << TiB << QStringLiteral("1.00 TB");
    QTest::newRow("1023.5 TiB") << 1023 * TiB + TiB / 2 << QStringLiteral("1023.50 TB");
    // TB is the largest unit, so from here on the number in front just keeps growing.
    QTest::newRow("1024 TiB stays in TB") << 1024 * TiB << QStringLiteral("1024.00 TB");
    QTest::newRow("1500 TiB has no grouping") << 1500 * TiB << QStringLiteral("1500.00 TB");
    // 2^63 - 1 divided by 2^40 is a hair under 2^23, and rounding to two decimals gives
    // 8388608.00.
    QTest::newRow("highest 64-bit") << int64Max << QStringLiteral("8388608.00 TB");
}

void TChunkPlanTest::formatSize()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(FormatSize(size), text);
}

void TChunkPlanTest::formatSizeUsesRegionalDecimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");

    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("German 1536") << german << 1536LL << QStringLiteral("1,50 KB");
    QTest::newRow("German 1048575") << german << MiB - 1 << QStringLiteral("1024,00 KB");
    QTest::newRow("German bytes") << german << 1023LL << QStringLiteral("1023 bytes");
    // German would write this number as 1.500,00 with grouping. The row fails if the number is
    // formatted by the locale as a whole and not just given its separator.
    QTest::newRow("German 1500 TiB without grouping")
        << german << 1500 * TiB << QStringLiteral("1500,00 TB");
    QTest::newRow("German highest 64-bit") << german << int64Max << QStringLiteral("8388608,00 TB");
    QTest::newRow("US English 1500 TiB without grouping")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 1500 * TiB
        << QStringLiteral("1500.00 TB");
    QTest::newRow("French 3 GiB") << QLocale(QLocale::French, QLocale::France) << 3 * GiB
                                  << QStringLiteral("3,00 GB");
    // Only the separator is regional; the digits stay those of "%.2f".
    QTest::newRow("Arabic Egypt keeps ASCII digits")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << 1536LL << QStringLiteral("1\u066B50 KB");
    // This locale has digits of its own but a point as separator, so the expected text is the same
    // as under the C locale.
    QTest::newRow("Bengali keeps ASCII digits") << QLocale(QLocale::Bengali, QLocale::Bangladesh)
                                                << 1500 * TiB << QStringLiteral("1500.00 TB");
}

void TChunkPlanTest::formatSizeUsesRegionalDecimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QCOMPARE(FormatSize(size), text);
}

void TChunkPlanTest::computeChunkSizeAccepted_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<qint64>("chunkCount");
    QTest::addColumn<qint64>("result");

    // A given chunk size comes back unchanged. That the last chunk will hold only 5 MiB, or that
    // the size exceeds the whole file as in the next row, does not alter the result.
    QTest::newRow("25 MiB at 10 MB") << 25 * MiB << 10 * MiB << qint64(0) << 10 * MiB;
    QTest::newRow("chunk size above file size") << 100LL << 1000LL << qint64(0) << 1000LL;
    QTest::newRow("chunk size equals file size") << 100LL << 100LL << qint64(0) << 100LL;
    QTest::newRow("one-byte chunks") << 100LL << qint64(1) << qint64(0) << qint64(1);
    // Zero and all negative values count as not given, for the count here and for the size in the
    // next row.
    QTest::newRow("negative count means not given") << 100LL << 7LL << qint64(-3) << 7LL;
    QTest::newRow("negative chunk size means not given") << 10LL << qint64(-1) << 2LL << 5LL;
    // With a count, the size is the quotient rounded up: 10 / 3 gives 4, for chunks of 4, 4 and 2
    // bytes. Rounding down to 3 would leave a tenth byte over for a fourth chunk.
    QTest::newRow("10 bytes in 3") << 10LL << qint64(0) << 3LL << 4LL;
    // Rounding up can make fewer chunks than asked for: 10 / 6 gives 2, and 2-byte chunks use up
    // the file after five.
    QTest::newRow("10 bytes in 6 rounds up") << 10LL << qint64(0) << 6LL << 2LL;
    QTest::newRow("10 bytes in 10") << 10LL << qint64(0) << 10LL << qint64(1);
    QTest::newRow("10 bytes in 1") << 10LL << qint64(0) << qint64(1) << 10LL;
    QTest::newRow("one byte in 1") << qint64(1) << qint64(0) << qint64(1) << qint64(1);
    QTest::newRow("exact division") << 30 * MiB << qint64(0) << 3LL << 10 * MiB;
    // fileSize + chunkCount - 1 would overflow for these.
    QTest::newRow("highest file size in 2")
        << int64Max << qint64(0) << 2LL << 4611686018427387904LL;
    // 2^63 - 1 leaves a remainder of 1 when divided by 3, so the result is one more than the
    // truncated quotient 3074457345618258602.
    QTest::newRow("highest file size in 3")
        << int64Max << qint64(0) << 3LL << 3074457345618258603LL;
    QTest::newRow("highest file size in 1") << int64Max << qint64(0) << qint64(1) << int64Max;
    QTest::newRow("highest file size in highest count")
        << int64Max << qint64(0) << int64Max << qint64(1);
    // The smallest possible excess: the quotient is 1 with remainder 1, so the size must become 2.
    QTest::newRow("highest file size in highest count minus one")
        << int64Max << qint64(0) << int64Max - 1 << 2LL;
    QTest::newRow("highest file size by highest chunk size")
        << int64Max << int64Max << qint64(0) << int64Max;
}

void TChunkPlanTest::computeChunkSizeAccepted()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, chunkSize);
    QFETCH(qint64, chunkCount);
    QFETCH(qint64, result);
    QCOMPARE(ComputeChunkSize(fileSize, chunkSize, chunkCount), result);
}

void TChunkPlanTest::computeChunkSizeRefused_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<qint64>("chunkCount");
    QTest::addColumn<QString>("message");

    // The rows also fix the order of the checks: first that exactly one of size and count is
    // given, then that the file is not empty, then that the count does not exceed the bytes. Input
    // that breaks several rules gets the first message.
    const QString exactlyOne = QStringLiteral("Specify exactly one of chunk size or chunk count.");
    const QString empty = QStringLiteral("The input file is empty; nothing to split.");

    QTest::newRow("neither given") << 100LL << qint64(0) << qint64(0) << exactlyOne;
    QTest::newRow("both given") << 100LL << 10LL << 2LL << exactlyOne;
    QTest::newRow("both negative") << 100LL << qint64(-1) << qint64(-5) << exactlyOne;
    QTest::newRow("empty file and neither given wins exactly-one")
        << qint64(0) << qint64(0) << qint64(0) << exactlyOne;
    QTest::newRow("empty file and both given wins exactly-one")
        << qint64(0) << 10LL << 2LL << exactlyOne;
    QTest::newRow("empty file with chunk size") << qint64(0) << 10LL << qint64(0) << empty;
    // Three chunks are also more than zero bytes, so the count check would refuse this as well;
    // the message about the empty file has to come first.
    QTest::newRow("empty file with count wins over count check")
        << qint64(0) << qint64(0) << 3LL << empty;
    QTest::newRow("negative file size") << qint64(-5) << 10LL << qint64(0) << empty;
    QTest::newRow("lowest 64-bit file size") << int64Min << qint64(0) << 2LL << empty;
    // One past the limit: ten chunks from ten bytes are accepted in the other table, eleven would
    // leave a chunk without a byte.
    QTest::newRow("11 chunks of 10 bytes")
        << 10LL << qint64(0) << 11LL
        << QStringLiteral("Cannot create 11 chunks from a 10-byte file.");
    QTest::newRow("count numbers without grouping")
        << 1500LL << qint64(0) << 2000LL
        << QStringLiteral("Cannot create 2000 chunks from a 1500-byte file.");
    QTest::newRow("highest count of one byte")
        << qint64(1) << qint64(0) << int64Max
        << QStringLiteral("Cannot create 9223372036854775807 chunks from a 1-byte file.");
    // The count exceeds the size by just one at the top of the range, where adding the two values
    // before comparing them would overflow.
    QTest::newRow("highest count of a file one byte shorter")
        << int64Max - 1 << qint64(0) << int64Max
        << QStringLiteral("Cannot create 9223372036854775807 chunks from a "
                          "9223372036854775806-byte file.");
}

void TChunkPlanTest::computeChunkSizeRefused()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, chunkSize);
    QFETCH(qint64, chunkCount);
    QFETCH(QString, message);
    QCOMPARE(RefusalOf(fileSize, chunkSize, chunkCount), message);
}

void TChunkPlanTest::computeChunkSizeRefusedUnderDecimalCommaLocale_data()
{
    // The columns and rows go to whichever table Qt Test is filling at the moment, so a plain call
    // gives this test the same rows.
    computeChunkSizeRefused_data();
}

// The numbers in the messages are plain decimals, not regional ones ("1.500" in German).
void TChunkPlanTest::computeChunkSizeRefusedUnderDecimalCommaLocale()
{
    // This must come before the shared body, which computes the message. The body can be called as
    // an ordinary function because its QFETCH reads the row that is current.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    computeChunkSizeRefused();
}

void TChunkPlanTest::refusalIsInvalidChunkInput()
{
    // One call for each of the three refusals: nothing given, empty file, too many chunks.
    QVERIFY_THROWS_EXCEPTION(EInvalidChunkInput, ComputeChunkSize(10, 0, 0));
    QVERIFY_THROWS_EXCEPTION(EInvalidChunkInput, ComputeChunkSize(0, 10, 0));
    QVERIFY_THROWS_EXCEPTION(EInvalidChunkInput, ComputeChunkSize(10, 0, 11));
}

void TChunkPlanTest::chunkFileName_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("name");

    const QString movie = QStringLiteral("movie.mkv");
    // The number is padded with zeros to three digits. From 1000 on it takes the digits it needs
    // and nothing is cut off.
    QTest::newRow("1") << movie << qint64(1) << QStringLiteral("movie.mkv.001");
    QTest::newRow("42") << movie << 42LL << QStringLiteral("movie.mkv.042");
    QTest::newRow("999") << movie << 999LL << QStringLiteral("movie.mkv.999");
    QTest::newRow("1000 has four digits") << movie << 1000LL << QStringLiteral("movie.mkv.1000");
    QTest::newRow("12345") << movie << 12345LL << QStringLiteral("movie.mkv.12345");
    QTest::newRow("highest 32-bit") << movie << qint64(std::numeric_limits<qint32>::max())
                                    << QStringLiteral("movie.mkv.2147483647");
    QTest::newRow("name without extension")
        << QStringLiteral("README") << 7LL << QStringLiteral("README.007");
    QTest::newRow("spaces and non-ASCII letters")
        << QStringLiteral("données du 5 mai.tar.gz") << 3LL
        << QStringLiteral("données du 5 mai.tar.gz.003");
    // If the name were used as a pattern for QString::arg, its %1 would be replaced by the number.
    // The name has to pass through untouched.
    QTest::newRow("percent signs are not placeholders")
        << QStringLiteral("100% %1 %d.bin") << 2LL << QStringLiteral("100% %1 %d.bin.002");
}

void TChunkPlanTest::chunkFileName()
{
    QFETCH(QString, baseName);
    QFETCH(qint64, number);
    QFETCH(QString, name);
    QCOMPARE(ChunkFileName(baseName, number), name);
}

void TChunkPlanTest::chunkExtension_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("extension");

    // The extension includes its point, so a file name is the base name followed by this text.
    // Zero is padded like any other number.
    QTest::newRow("0") << qint64(0) << QStringLiteral(".000");
    QTest::newRow("1") << qint64(1) << QStringLiteral(".001");
    QTest::newRow("42") << 42LL << QStringLiteral(".042");
    QTest::newRow("999") << 999LL << QStringLiteral(".999");
    QTest::newRow("1000") << 1000LL << QStringLiteral(".1000");
    QTest::newRow("12345") << 12345LL << QStringLiteral(".12345");
    QTest::newRow("twelve digits") << 999999999999LL << QStringLiteral(".999999999999");
    QTest::newRow("highest 64-bit") << int64Max << QStringLiteral(".9223372036854775807");
}

void TChunkPlanTest::chunkExtension()
{
    QFETCH(qint64, number);
    QFETCH(QString, extension);
    QCOMPARE(ChunkExtension(number), extension);
}

void TChunkPlanTest::chunkNamesIgnoreLocale()
{
    // German would group 12345 as 12.345, and a locale-aware conversion for Egypt can use other
    // digits. Names must be the same on every system, or chunks made on one could not be found on
    // another.
    for (const QLocale &locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        QCOMPARE(ChunkFileName(QStringLiteral("a"), 12345), QStringLiteral("a.12345"));
        QCOMPARE(ChunkExtension(7), QStringLiteral(".007"));
    }
}

// A main function without a GUI application, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TChunkPlanTest)
#include "tst_chunkplan.moc"
