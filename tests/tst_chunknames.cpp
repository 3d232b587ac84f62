#include "chunknames.h"
#include "chunkplan.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

namespace {

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

const QString noParts = QStringLiteral("No part files were selected.");

QString NotChunksMessage(const QString &list)
{
    return QStringLiteral("These selected file(s) are not numbered chunks and don't belong to the "
                          "set:\n\n  ") +
           list + QStringLiteral("\n\nRemove them and try again.");
}

QString TwoOriginalsMessage(const QString &list)
{
    return QStringLiteral("The selected chunks belong to more than one original file:\n\n  ") +
           list + QStringLiteral("\n\nCombine one set at a time.");
}

QString DuplicateMessage(const QString &number, const QString &first, const QString &second)
{
    return QStringLiteral("Duplicate chunk number ") + number +
           QStringLiteral(" was selected:\n\n  ") + first + QStringLiteral("\n  ") + second;
}

QString NoFirstMessage(const QString &lowest)
{
    return QStringLiteral("The chunk sequence must start at .001, but the lowest chunk found is ") +
           lowest + QStringLiteral(".\n\nThe first part (.001) is missing.");
}

QString IncompleteMessage(const QString &highest, const QString &count, const QString &missing)
{
    return QStringLiteral("The chunk set is incomplete. Expected .001 through ") + highest +
           QStringLiteral(" (") + count +
           QStringLiteral(" parts) but these are missing:\n\n  ") + missing;
}

// ".from, ..., .to" written out one by one.
QString NumberRun(int from, int to)
{
    QStringList items;
    for (int k = from; k <= to; ++k)
        items << QLatin1Char('.') + QString::number(k).rightJustified(3, QLatin1Char('0'));
    return items.join(QStringLiteral(", "));
}

QStringList Names(const QString &folder, const QString &base, int from, int to)
{
    QStringList names;
    for (int k = from; k <= to; ++k)
        names << folder + base + QLatin1Char('.') +
                     QString::number(k).rightJustified(3, QLatin1Char('0'));
    return names;
}

TPartRec Rec(qint64 number, const QString &tag)
{
    TPartRec rec;
    rec.Number = number;
    rec.BaseName = QStringLiteral("a");
    rec.FileName = tag;
    rec.FullPath = QStringLiteral("/p/") + tag;
    return rec;
}

QStringList Tags(const QList<TPartRec> &records)
{
    QStringList tags;
    for (const TPartRec &rec : records)
        tags << rec.FileName;
    return tags;
}

// The rule SortParts must match: each element moves to the front past every strictly greater one.
void InsertionSort(QList<TPartRec> &records)
{
    for (qsizetype i = 1; i < records.size(); ++i) {
        TPartRec moving = records.at(i);
        qsizetype j = i;
        while (j > 0 && records.at(j - 1).Number > moving.Number) {
            records[j] = records.at(j - 1);
            --j;
        }
        records[j] = moving;
    }
}

} // namespace

class TChunkNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parseChunkName_data();
    void parseChunkName();
    void parseReadsBackWrittenNames_data();
    void parseReadsBackWrittenNames();

    void defaultOutputName_data();
    void defaultOutputName();

    void sortPartsKeepsListOrderOfEqualNumbers_data();
    void sortPartsKeepsListOrderOfEqualNumbers();
    void sortPartsMatchesInsertionSort();

    void validateAccepted_data();
    void validateAccepted();
    void validateRefused_data();
    void validateRefused();
    void validateAcceptedUnderDecimalCommaLocale_data();
    void validateAcceptedUnderDecimalCommaLocale();
    void validateRefusedUnderDecimalCommaLocale_data();
    void validateRefusedUnderDecimalCommaLocale();

    void validateHundredThousandParts();
    void missingListBoundedAcrossManyGaps();

private:
    QLocale FOriginalLocale;
};

void TChunkNamesTest::initTestCase()
{
    FOriginalLocale = QLocale();
}

void TChunkNamesTest::init()
{
    QLocale::setDefault(QLocale::c());
}

void TChunkNamesTest::cleanup()
{
    QLocale::setDefault(FOriginalLocale);
}

void TChunkNamesTest::parseChunkName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isChunk");
    QTest::addColumn<QString>("base");
    QTest::addColumn<qint64>("number");

    const auto chunk = [](const char *tag, const QString &name, const QString &base,
                          qint64 number) { QTest::newRow(tag) << name << true << base << number; };
    const auto noChunk = [](const char *tag, const QString &name) {
        QTest::newRow(tag) << name << false << QString() << qint64(0);
    };

    chunk("movie.mkv.001", QStringLiteral("movie.mkv.001"), QStringLiteral("movie.mkv"), 1);
    chunk("data.17", QStringLiteral("data.17"), QStringLiteral("data"), 17);
    chunk("zero with four digits", QStringLiteral("backup.tar.0000"), QStringLiteral("backup.tar"),
          0);
    chunk("base is one dot", QStringLiteral("..001"), QStringLiteral("."), 1);
    chunk("base ends in a dot", QStringLiteral("a..001"), QStringLiteral("a."), 1);
    chunk("one digit", QStringLiteral("a.1"), QStringLiteral("a"), 1);
    chunk("two digits", QStringLiteral("a.01"), QStringLiteral("a"), 1);
    chunk("four digits", QStringLiteral("a.1000"), QStringLiteral("a"), 1000);
    chunk("many leading zeros", QStringLiteral("a.0000000000000000000000000042"),
          QStringLiteral("a"), 42);
    chunk("highest 64-bit", QStringLiteral("a.9223372036854775807"), QStringLiteral("a"), int64Max);
    chunk("spaces and non-ASCII base", QStringLiteral("mes données.bin.005"),
          QStringLiteral("mes données.bin"), 5);
    chunk("backslash is part of the name", QStringLiteral("x\\y.003"), QStringLiteral("x\\y"), 3);

    noChunk("archive.zip", QStringLiteral("archive.zip"));
    noChunk("ends in a dot", QStringLiteral("notes."));
    noChunk("nothing before the dot", QStringLiteral(".001"));
    noChunk("letter after digits", QStringLiteral("a.b.12x"));
    noChunk("no dot", QStringLiteral("README"));
    noChunk("empty", QString());
    noChunk("one dot", QStringLiteral("."));
    noChunk("two dots", QStringLiteral(".."));
    noChunk("digits then a dot", QStringLiteral("a.001."));
    noChunk("trailing space", QStringLiteral("a.001 "));
    noChunk("leading space", QStringLiteral("a. 001"));
    noChunk("plus sign", QStringLiteral("a.+1"));
    noChunk("minus sign", QStringLiteral("a.-1"));
    noChunk("hexadecimal", QStringLiteral("a.0x1"));
    noChunk("exponent", QStringLiteral("a.1e3"));
    noChunk("Arabic-Indic digits", QStringLiteral("a.\u0661\u0662\u0663"));
    noChunk("fullwidth digits", QStringLiteral("a.\uFF10\uFF11"));
    noChunk("superscript digit", QStringLiteral("a.\u00B9"));
    noChunk("one above highest 64-bit", QStringLiteral("a.9223372036854775808"));
    noChunk("twenty digits", QStringLiteral("a.99999999999999999999"));
    // 2^64 + 1: a reading that wraps around would take it for chunk 1.
    noChunk("wraps to one in 64 bits", QStringLiteral("a.18446744073709551617"));
    noChunk("highest 64-bit times ten", QStringLiteral("a.92233720368547758070"));
}

void TChunkNamesTest::parseChunkName()
{
    QFETCH(QString, name);
    QFETCH(bool, isChunk);
    QFETCH(QString, base);
    QFETCH(qint64, number);

    QString readBase = QStringLiteral("stale");
    qint64 readNumber = -7;
    QCOMPARE(ParseChunkName(name, readBase, readNumber), isChunk);
    QCOMPARE(readBase, base);
    QCOMPARE(readNumber, number);
}

void TChunkNamesTest::parseReadsBackWrittenNames_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<qint64>("number");

    QTest::newRow("first") << QStringLiteral("movie.mkv") << qint64(1);
    QTest::newRow("999") << QStringLiteral("movie.mkv") << 999LL;
    QTest::newRow("1000") << QStringLiteral("movie.mkv") << 1000LL;
    QTest::newRow("highest 32-bit") << QStringLiteral("x") << 2147483647LL;
    QTest::newRow("base with digits extension") << QStringLiteral("a.001") << 2LL;
}

void TChunkNamesTest::parseReadsBackWrittenNames()
{
    QFETCH(QString, base);
    QFETCH(qint64, number);

    QString readBase;
    qint64 readNumber = 0;
    QVERIFY(ParseChunkName(ChunkFileName(base, number), readBase, readNumber));
    QCOMPARE(readBase, base);
    QCOMPARE(readNumber, number);
}

void TChunkNamesTest::defaultOutputName_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("name");

    const QString fallback = QStringLiteral("combined.out");
    QTest::newRow("empty list") << QStringList() << fallback;
    QTest::newRow("only readme.txt") << QStringList{QStringLiteral("/p/readme.txt")} << fallback;
    QTest::newRow("lowest number wins")
        << QStringList{QStringLiteral("/p/b.002"), QStringLiteral("/p/a.001")}
        << QStringLiteral("a");
    QTest::newRow("first listed wins a tie")
        << QStringList{QStringLiteral("x.003"), QStringLiteral("y.003")} << QStringLiteral("x");
    QTest::newRow("zero beats one")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("b.000")} << QStringLiteral("b");
    QTest::newRow("non-chunk names passed over")
        << QStringList{QStringLiteral("/p/readme.txt"), QStringLiteral("/p/movie.mkv.005"),
                       QStringLiteral("/p/notes")}
        << QStringLiteral("movie.mkv");
    QTest::newRow("parts in different folders")
        << QStringList{QStringLiteral("/one/m.mkv.002"), QStringLiteral("/two/M.MKV.001")}
        << QStringLiteral("M.MKV");
    QTest::newRow("folder that looks like a chunk is not read")
        << QStringList{QStringLiteral("/dir.001/readme")} << fallback;
    QTest::newRow("folder with a number beside a chunk")
        << QStringList{QStringLiteral("/set.001/b.007")} << QStringLiteral("b");
    QTest::newRow("too large extension passed over")
        << QStringList{QStringLiteral("z.99999999999999999999"), QStringLiteral("a.004")}
        << QStringLiteral("a");
    QTest::newRow("only too large extensions")
        << QStringList{QStringLiteral("z.99999999999999999999"),
                       QStringLiteral("z.9223372036854775808")}
        << fallback;
#ifdef Q_OS_WIN
    QTest::newRow("backslash separates folders")
        << QStringList{QStringLiteral("C:\\p\\b.002"), QStringLiteral("C:\\p\\a.001")}
        << QStringLiteral("a");
#else
    QTest::newRow("backslash is part of the file name")
        << QStringList{QStringLiteral("C:\\p\\b.002"), QStringLiteral("C:\\p\\a.001")}
        << QStringLiteral("C:\\p\\a");
#endif
}

void TChunkNamesTest::defaultOutputName()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, name);
    QCOMPARE(DefaultOutputName(parts), name);
}

void TChunkNamesTest::sortPartsKeepsListOrderOfEqualNumbers_data()
{
    QTest::addColumn<QList<qint64>>("numbers");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("empty") << QList<qint64>() << QStringList();
    QTest::newRow("one") << QList<qint64>{5} << QStringList{QStringLiteral("#0")};
    QTest::newRow("reversed") << QList<qint64>{3, 2, 1}
                              << QStringList{QStringLiteral("#2"), QStringLiteral("#1"),
                                             QStringLiteral("#0")};
    QTest::newRow("ties keep list order")
        << QList<qint64>{3, 1, 2, 1, 3, 0, 1}
        << QStringList{QStringLiteral("#5"), QStringLiteral("#1"), QStringLiteral("#3"),
                       QStringLiteral("#6"), QStringLiteral("#2"), QStringLiteral("#0"),
                       QStringLiteral("#4")};
    QTest::newRow("all equal") << QList<qint64>{7, 7, 7, 7}
                               << QStringList{QStringLiteral("#0"), QStringLiteral("#1"),
                                              QStringLiteral("#2"), QStringLiteral("#3")};
    QTest::newRow("extremes") << QList<qint64>{int64Max, 0, int64Max, 1}
                              << QStringList{QStringLiteral("#1"), QStringLiteral("#3"),
                                             QStringLiteral("#0"), QStringLiteral("#2")};
}

void TChunkNamesTest::sortPartsKeepsListOrderOfEqualNumbers()
{
    QFETCH(QList<qint64>, numbers);
    QFETCH(QStringList, order);

    QList<TPartRec> records;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        records << Rec(numbers.at(i), QStringLiteral("#%1").arg(i));
    SortParts(records);
    QCOMPARE(Tags(records), order);
    for (const TPartRec &rec : std::as_const(records))
        QCOMPARE(rec.FullPath, QStringLiteral("/p/") + rec.FileName);
}

void TChunkNamesTest::sortPartsMatchesInsertionSort()
{
    // Many ties, so that any unstable step shows.
    QRandomGenerator random(20240611);
    QList<TPartRec> records;
    for (int i = 0; i < 3000; ++i)
        records << Rec(random.bounded(40), QStringLiteral("#%1").arg(i));
    QList<TPartRec> expected = records;
    InsertionSort(expected);

    SortParts(records);
    QCOMPARE(Tags(records), Tags(expected));
}

void TChunkNamesTest::validateAccepted_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("single a.001") << QStringList{QStringLiteral("/p/a.001")}
                                  << QStringList{QStringLiteral("/p/a.001")};
    QTest::newRow("three in order") << Names(QStringLiteral("/p/"), QStringLiteral("m.mkv"), 1, 3)
                                    << Names(QStringLiteral("/p/"), QStringLiteral("m.mkv"), 1, 3);
    QTest::newRow("listed out of order")
        << QStringList{QStringLiteral("/p/a.003"), QStringLiteral("/p/a.001"),
                       QStringLiteral("/p/a.002")}
        << QStringList{QStringLiteral("/p/a.001"), QStringLiteral("/p/a.002"),
                       QStringLiteral("/p/a.003")};
    QTest::newRow("chunks in different folders")
        << QStringList{QStringLiteral("/one/movie.mkv.002"), QStringLiteral("/two/movie.mkv.001")}
        << QStringList{QStringLiteral("/two/movie.mkv.001"), QStringLiteral("/one/movie.mkv.002")};
    QTest::newRow("base names differ in case")
        << QStringList{QStringLiteral("Movie.001"), QStringLiteral("MOVIE.003"),
                       QStringLiteral("movie.002")}
        << QStringList{QStringLiteral("Movie.001"), QStringLiteral("movie.002"),
                       QStringLiteral("MOVIE.003")};
    QTest::newRow("non-ASCII base names differ in case")
        << QStringList{QStringLiteral("/p/ÉTÉ.bin.002"), QStringLiteral("/p/été.bin.001")}
        << QStringList{QStringLiteral("/p/été.bin.001"), QStringLiteral("/p/ÉTÉ.bin.002")};
    QTest::newRow("digit counts differ")
        << QStringList{QStringLiteral("a.003"), QStringLiteral("a.1"), QStringLiteral("a.02")}
        << QStringList{QStringLiteral("a.1"), QStringLiteral("a.02"), QStringLiteral("a.003")};
    QTest::newRow("entries kept as listed")
        << QStringList{QStringLiteral("/p/x/../a.002"), QStringLiteral("rel//a.001")}
        << QStringList{QStringLiteral("rel//a.001"), QStringLiteral("/p/x/../a.002")};
    QStringList thousand = Names(QStringLiteral("/p/"), QStringLiteral("a"), 1, 1000);
    QTest::newRow("a.001 to a.1000")
        << QStringList(thousand.crbegin(), thousand.crend()) << thousand;
}

void TChunkNamesTest::validateAccepted()
{
    QFETCH(QStringList, parts);
    QFETCH(QStringList, ordered);

    QStringList result{QStringLiteral("stale entry")};
    QString message = QStringLiteral("stale message");
    QVERIFY(ValidateChunkSet(parts, result, message));
    QCOMPARE(message, QString());
    QCOMPARE(result, ordered);
}

void TChunkNamesTest::validateRefused_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty list") << QStringList() << noParts;

    QTest::newRow("no dot") << QStringList{QStringLiteral("a.001"), QStringLiteral("README")}
                            << NotChunksMessage(QStringLiteral("README"));
    QTest::newRow("ends in a dot beside a complete set")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002"), QStringLiteral("/p/a.")}
        << NotChunksMessage(QStringLiteral("a."));
    QTest::newRow("letter in extension beside a complete set")
        << QStringList{QStringLiteral("/p/a.001"), QStringLiteral("/p/a.00x"),
                       QStringLiteral("/p/a.002")}
        << NotChunksMessage(QStringLiteral("a.00x"));
    QTest::newRow("non-chunk names in list order with repeats, without folders")
        << QStringList{QStringLiteral("/p/z.txt"), QStringLiteral("/p/a.001"),
                       QStringLiteral("/q/b.txt"), QStringLiteral("/r/z.txt")}
        << NotChunksMessage(QStringLiteral("z.txt\n  b.txt\n  z.txt"));
    QTest::newRow("non-chunk names win over two original files")
        << QStringList{QStringLiteral("x.001"), QStringLiteral("readme.txt"),
                       QStringLiteral("y.001")}
        << NotChunksMessage(QStringLiteral("readme.txt"));
    QTest::newRow("trailing blanks of the list removed")
        << QStringList{QStringLiteral("note "), QStringLiteral("a.001"), QStringLiteral("last \t ")}
        << NotChunksMessage(QStringLiteral("note \n  last"));
    QTest::newRow("blank name leaves an empty list line")
        << QStringList{QStringLiteral("a.001"), QStringLiteral(" ")} << NotChunksMessage(QString());
    QTest::newRow("folder entry has an empty file name")
        << QStringList{QStringLiteral("/p/a.001"), QStringLiteral("/p/a.002/"),
                       QStringLiteral("/p/b.txt")}
        << NotChunksMessage(QStringLiteral("\n  b.txt"));
    QTest::newRow("twenty-digit extension is not a chunk")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.99999999999999999999")}
        << NotChunksMessage(QStringLiteral("a.99999999999999999999"));
    QTest::newRow("extension one above highest 64-bit is not a chunk")
        << QStringList{QStringLiteral("a.9223372036854775808"), QStringLiteral("a.001")}
        << NotChunksMessage(QStringLiteral("a.9223372036854775808"));
    QTest::newRow("Arabic-Indic digits are not a chunk")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.\u0660\u0660\u0662")}
        << NotChunksMessage(QStringLiteral("a.\u0660\u0660\u0662"));

    QTest::newRow("two original files")
        << QStringList{QStringLiteral("b.001"), QStringLiteral("a.001")}
        << TwoOriginalsMessage(QStringLiteral("a\n  b"));
    QTest::newRow("base names sorted ignoring case, once each, first spelling kept")
        << QStringList{QStringLiteral("beta.001"),  QStringLiteral("Alpha.001"),
                       QStringLiteral("beta.002"),  QStringLiteral("alpha.002"),
                       QStringLiteral("Gamma.001"), QStringLiteral("ALPHA.003"),
                       QStringLiteral("BETA.003")}
        << TwoOriginalsMessage(QStringLiteral("Alpha\n  beta\n  Gamma"));
    QTest::newRow("two original files win over duplicate and gap")
        << QStringList{QStringLiteral("x.001"), QStringLiteral("x.001"), QStringLiteral("y.003")}
        << TwoOriginalsMessage(QStringLiteral("x\n  y"));
    QTest::newRow("base names sharing a prefix")
        << QStringList{QStringLiteral("/p/movie.mkv.001"), QStringLiteral("/p/movie.001")}
        << TwoOriginalsMessage(QStringLiteral("movie\n  movie.mkv"));

    QTest::newRow("b.001 and b.1")
        << QStringList{QStringLiteral("/p/b.001"), QStringLiteral("/p/b.1")}
        << DuplicateMessage(QStringLiteral(".001"), QStringLiteral("b.001"), QStringLiteral("b.1"));
    QTest::newRow("duplicate names in list order")
        << QStringList{QStringLiteral("/p/b.01"), QStringLiteral("/p/b.002"),
                       QStringLiteral("/p/b.001")}
        << DuplicateMessage(QStringLiteral(".001"), QStringLiteral("b.01"),
                            QStringLiteral("b.001"));
    QTest::newRow("same path twice")
        << QStringList{QStringLiteral("/p/a.001"), QStringLiteral("/p/a.002"),
                       QStringLiteral("/p/a.001")}
        << DuplicateMessage(QStringLiteral(".001"), QStringLiteral("a.001"),
                            QStringLiteral("a.001"));
    QTest::newRow("same chunk in two folders")
        << QStringList{QStringLiteral("/one/a.002"), QStringLiteral("/two/a.002"),
                       QStringLiteral("/one/a.001")}
        << DuplicateMessage(QStringLiteral(".002"), QStringLiteral("a.002"),
                            QStringLiteral("a.002"));
    QTest::newRow("only the lowest duplicate pair")
        << QStringList{QStringLiteral("a.3"), QStringLiteral("a.003"), QStringLiteral("a.2"),
                       QStringLiteral("a.02"), QStringLiteral("a.1")}
        << DuplicateMessage(QStringLiteral(".002"), QStringLiteral("a.2"), QStringLiteral("a.02"));
    QTest::newRow("only the first pair of a triple")
        << QStringList{QStringLiteral("a.1"), QStringLiteral("a.01"), QStringLiteral("a.001")}
        << DuplicateMessage(QStringLiteral(".001"), QStringLiteral("a.1"), QStringLiteral("a.01"));
    QTest::newRow("duplicate wins over missing first")
        << QStringList{QStringLiteral("a.1000"), QStringLiteral("a.01000")}
        << DuplicateMessage(QStringLiteral(".1000"), QStringLiteral("a.1000"),
                            QStringLiteral("a.01000"));
    QTest::newRow("duplicate names differ in case")
        << QStringList{QStringLiteral("A.001"), QStringLiteral("a.001")}
        << DuplicateMessage(QStringLiteral(".001"), QStringLiteral("A.001"),
                            QStringLiteral("a.001"));

    QTest::newRow("a.002 a.003") << QStringList{QStringLiteral("a.002"), QStringLiteral("a.003")}
                                 << NoFirstMessage(QStringLiteral(".002"));
    QTest::newRow("a.000 a.001") << QStringList{QStringLiteral("a.001"), QStringLiteral("a.000")}
                                 << NoFirstMessage(QStringLiteral(".000"));
    QTest::newRow("lowest with four digits")
        << QStringList{QStringLiteral("a.1000")} << NoFirstMessage(QStringLiteral(".1000"));
    QTest::newRow("missing first wins over gaps")
        << QStringList{QStringLiteral("a.002"), QStringLiteral("a.005")}
        << NoFirstMessage(QStringLiteral(".002"));

    QTest::newRow("a.001 a.002 a.005")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002"), QStringLiteral("a.005")}
        << IncompleteMessage(QStringLiteral(".005"), QStringLiteral("5"),
                             QStringLiteral(".003, .004"));
    QTest::newRow("gaps in several places")
        << QStringList{QStringLiteral("a.6"), QStringLiteral("a.1"), QStringLiteral("a.3")}
        << IncompleteMessage(QStringLiteral(".006"), QStringLiteral("6"),
                             QStringLiteral(".002, .004, .005"));
    QTest::newRow("exactly 100 missing")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.102")}
        << IncompleteMessage(QStringLiteral(".102"), QStringLiteral("102"), NumberRun(2, 101));
    QTest::newRow("101 missing") << QStringList{QStringLiteral("a.001"), QStringLiteral("a.103")}
                                 << IncompleteMessage(QStringLiteral(".103"), QStringLiteral("103"),
                                                      NumberRun(2, 101) +
                                                          QStringLiteral(", ... and 1 more"));
    QTest::newRow("a.001 a.1000") << QStringList{QStringLiteral("a.1000"), QStringLiteral("a.001")}
                                  << IncompleteMessage(
                                         QStringLiteral(".1000"), QStringLiteral("1000"),
                                         NumberRun(2, 101) + QStringLiteral(", ... and 898 more"));
    QTest::newRow("missing .1000 among four-digit numbers")
        << QStringList{QStringLiteral("a.999"), QStringLiteral("a.1001")} +
               Names(QString(), QStringLiteral("a"), 1, 998)
        << IncompleteMessage(QStringLiteral(".1001"), QStringLiteral("1001"),
                             QStringLiteral(".1000"));
    QTest::newRow("stray a.999999999999")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002"),
                       QStringLiteral("a.999999999999")}
        << IncompleteMessage(QStringLiteral(".999999999999"), QStringLiteral("999999999999"),
                             NumberRun(3, 102) + QStringLiteral(", ... and 999999999896 more"));
    QTest::newRow("highest 64-bit number")
        << QStringList{QStringLiteral("a.9223372036854775807"), QStringLiteral("a.001")}
        << IncompleteMessage(
               QStringLiteral(".9223372036854775807"), QStringLiteral("9223372036854775807"),
               NumberRun(2, 101) + QStringLiteral(", ... and 9223372036854775705 more"));
}

void TChunkNamesTest::validateRefused()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, message);

    QStringList ordered{QStringLiteral("stale entry")};
    QString result = QStringLiteral("stale message");
    QVERIFY(!ValidateChunkSet(parts, ordered, result));
    QCOMPARE(result, message);
    QCOMPARE(ordered, QStringList());
}

void TChunkNamesTest::validateAcceptedUnderDecimalCommaLocale_data()
{
    validateAccepted_data();
}

void TChunkNamesTest::validateAcceptedUnderDecimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    validateAccepted();
}

void TChunkNamesTest::validateRefusedUnderDecimalCommaLocale_data()
{
    validateRefused_data();
}

// Numbers in the messages are never written with regional grouping ("1.000 parts").
void TChunkNamesTest::validateRefusedUnderDecimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    validateRefused();
}

void TChunkNamesTest::validateHundredThousandParts()
{
    const int count = 100000;
    QStringList expected;
    expected.reserve(count);
    for (int k = 1; k <= count; ++k)
        expected << QStringLiteral("/data/set %1/movie.mkv.").arg(k % 7) +
                        QString::number(k).rightJustified(3, QLatin1Char('0'));
    // Every other part from the end first, then the rest: far from sorted.
    QStringList parts;
    parts.reserve(count);
    for (int i = count - 1; i >= 0; i -= 2)
        parts << expected.at(i);
    for (int i = count - 2; i >= 0; i -= 2)
        parts << expected.at(i);

    QStringList ordered;
    QString message;
    QVERIFY(ValidateChunkSet(parts, ordered, message));
    QCOMPARE(message, QString());
    QCOMPARE(ordered, expected);
    QCOMPARE(DefaultOutputName(parts), QStringLiteral("movie.mkv"));
}

void TChunkNamesTest::missingListBoundedAcrossManyGaps()
{
    // 1, 3, 5, ..., 199999: 100000 parts and a gap after every one.
    QStringList parts;
    for (int k = 199999; k >= 1; k -= 2)
        parts << QStringLiteral("/p/a.%1").arg(k);
    QStringList evens;
    for (int k = 2; k <= 200; k += 2)
        evens << QLatin1Char('.') + QString::number(k).rightJustified(3, QLatin1Char('0'));

    QStringList ordered;
    QString message;
    QVERIFY(!ValidateChunkSet(parts, ordered, message));
    QCOMPARE(message, IncompleteMessage(QStringLiteral(".199999"), QStringLiteral("199999"),
                                        evens.join(QStringLiteral(", ")) +
                                            QStringLiteral(", ... and 99899 more")));
    QVERIFY(ordered.isEmpty());
}

QTEST_GUILESS_MAIN(TChunkNamesTest)
#include "tst_chunknames.moc"
