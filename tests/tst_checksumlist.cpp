#include "checksumlist.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString digestA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString digestB = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString digestC = QStringLiteral("00112233445566778899aabbccddeeff");

QList<TChecksumEntry> Entries(const QStringList &names)
{
    QList<TChecksumEntry> entries;
    for (qsizetype i = 0; i < names.size(); ++i)
        entries.append({QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')), names.at(i)});
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(QList<TChecksumEntry>)

class TChecksumListTest : public QObject
{
    Q_OBJECT

private slots:
    void lineIsWhatMd5sumWrites_data();
    void lineIsWhatMd5sumWrites();
    void md5sumChecksTheLines();
    void parsesLines_data();
    void parsesLines();
    void listNameIsNoChunkName();
    void matchesASet_data();
    void matchesASet();
    void mismatchMessage();
};

void TChecksumListTest::lineIsWhatMd5sumWrites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << QStringLiteral("movie.mkv.001")
                           << QByteArray("0123456789abcdef0123456789abcdef  movie.mkv.001\n");
    QTest::newRow("blanks kept as they are")
        << QStringLiteral(" two  blanks .001")
        << QByteArray("0123456789abcdef0123456789abcdef   two  blanks .001\n");
    QTest::newRow("UTF-8") << QStringLiteral("Ärger €.bin.002")
                           << QByteArray("0123456789abcdef0123456789abcdef  \xc3\x84rger "
                                         "\xe2\x82\xac.bin.002\n");
    QTest::newRow("backslash escaped")
        << QStringLiteral("a\\b.001")
        << QByteArray("\\0123456789abcdef0123456789abcdef  a\\\\b.001\n");
    QTest::newRow("line break escaped")
        << QStringLiteral("a\nb.001")
        << QByteArray("\\0123456789abcdef0123456789abcdef  a\\nb.001\n");
    QTest::newRow("carriage return escaped")
        << QStringLiteral("a\rb.001")
        << QByteArray("\\0123456789abcdef0123456789abcdef  a\\rb.001\n");
}

void TChecksumListTest::lineIsWhatMd5sumWrites()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);

    QCOMPARE(ChecksumLine(digestA, name), line);
    const QList<TChecksumEntry> back = ParseChecksumList(line);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.constFirst().Digest, digestA);
    QCOMPARE(back.constFirst().FileName, name);
}

void TChecksumListTest::md5sumChecksTheLines()
{
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (md5sum.isEmpty())
        QSKIP("No md5sum on this machine.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names{QStringLiteral("plain.001"), QStringLiteral("back\\slash.002"),
                            QStringLiteral("line\nbreak.003"), QStringLiteral("Ärger €.004")};
    QByteArray list;
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        file.close();
        QProcess run;
        run.setWorkingDirectory(dir.path());
        run.start(md5sum, {QStringLiteral("--"), name});
        QVERIFY(run.waitForFinished());
        // What md5sum writes for the file is what the list says of it.
        const QByteArray written = run.readAllStandardOutput();
        const QList<TChecksumEntry> entries = ParseChecksumList(written);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(ChecksumLine(entries.constFirst().Digest, name), written);
        list += written;
    }
    QFile listFile(dir.filePath(QStringLiteral("all.md5")));
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    listFile.write(list);
    listFile.close();
    QProcess check;
    check.setWorkingDirectory(dir.path());
    check.start(md5sum, {QStringLiteral("-c"), QStringLiteral("all.md5")});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
}

void TChecksumListTest::parsesLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("digests");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("two lines") << QByteArray("0123456789abcdef0123456789abcdef  a.001\n"
                                             "fedcba9876543210fedcba9876543210  a\n")
                               << QStringList{digestA, digestB}
                               << QStringList{QStringLiteral("a.001"), QStringLiteral("a")};
    QTest::newRow("no final line end")
        << QByteArray("0123456789abcdef0123456789abcdef  a.001") << QStringList{digestA}
        << QStringList{QStringLiteral("a.001")};
    QTest::newRow("CR LF from Windows")
        << QByteArray("0123456789abcdef0123456789abcdef  a.001\r\n") << QStringList{digestA}
        << QStringList{QStringLiteral("a.001")};
    QTest::newRow("binary marker") << QByteArray("0123456789abcdef0123456789abcdef *a.001\n")
                                   << QStringList{digestA} << QStringList{QStringLiteral("a.001")};
    QTest::newRow("upper-case digest")
        << QByteArray("0123456789ABCDEF0123456789ABCDEF  a.001\n") << QStringList{digestA}
        << QStringList{QStringLiteral("a.001")};
    QTest::newRow("what is no checksum line is passed over")
        << QByteArray("# checksums of a\n\n0123456789abcdef0123456789abcde  short.001\n"
                      "0123456789abcdef0123456789abcdeg  nothex.001\n"
                      "0123456789abcdef0123456789abcdef\tnotab.001\n"
                      "\\0123456789abcdef0123456789abcdef  bad\\escape.001\n"
                      "00112233445566778899aabbccddeeff  kept.001\n")
        << QStringList{digestC} << QStringList{QStringLiteral("kept.001")};
}

void TChecksumListTest::parsesLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, digests);
    QFETCH(QStringList, names);

    const QList<TChecksumEntry> entries = ParseChecksumList(text);
    QStringList gotDigests;
    QStringList gotNames;
    for (const TChecksumEntry &entry : entries) {
        gotDigests << entry.Digest;
        gotNames << entry.FileName;
    }
    QCOMPARE(gotDigests, digests);
    QCOMPARE(gotNames, names);
}

void TChecksumListTest::listNameIsNoChunkName()
{
    // "cat movie.mkv.*" must never take the list for a chunk.
    QCOMPARE(ChecksumListName(QStringLiteral("movie.mkv")), QStringLiteral("movie.mkv-parts.md5"));
    QCOMPARE(ChecksumListCandidates(QStringLiteral("movie.mkv")),
             (QStringList{QStringLiteral("movie.mkv-parts.md5"), QStringLiteral("movie.mkv.md5")}));
    for (const QString &name : ChecksumListCandidates(QStringLiteral("movie.mkv")))
        QVERIFY(IsChecksumListName(name));
    QVERIFY(IsChecksumListName(QStringLiteral("SUMS.MD5")));
    QVERIFY(!IsChecksumListName(QStringLiteral("movie.mkv.001")));
}

void TChecksumListTest::matchesASet_data()
{
    QTest::addColumn<QStringList>("listed");  // names in the list, each with its own digest
    QTest::addColumn<QStringList>("ordered"); // the set's paths in joining order
    QTest::addColumn<bool>("namesChunks");
    QTest::addColumn<QList<int>>("partDigests"); // index into listed per part; -1 for none
    QTest::addColumn<int>("wholeDigest");        // index into listed; -1 for none
    QTest::addColumn<QStringList>("listedNotChosen");
    QTest::addColumn<QStringList>("chosenNotListed");

    const QStringList set3{QStringLiteral("/p/a.bin.001"), QStringLiteral("/p/a.bin.002"),
                           QStringLiteral("/q/a.bin.003")};
    QTest::newRow("the list of the set")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin.002"),
                       QStringLiteral("a.bin.003"), QStringLiteral("a.bin")}
        << set3 << true << QList<int>{0, 1, 2} << 3 << QStringList() << QStringList();
    QTest::newRow("lines in any order, numbers written otherwise, case ignored")
        << QStringList{QStringLiteral("A.BIN"), QStringLiteral("A.bin.3"),
                       QStringLiteral("a.bin.0001"), QStringLiteral("a.bin.002")}
        << set3 << true << QList<int>{2, 3, 1} << 0 << QStringList() << QStringList();
    QTest::newRow("stale higher chunks in the set")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin")} << set3 << true
        << QList<int>{0, -1, -1} << 1 << QStringList()
        << QStringList{QStringLiteral("a.bin.002"), QStringLiteral("a.bin.003")};
    QTest::newRow("a chunk of the list not selected")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin.002"),
                       QStringLiteral("a.bin.003"), QStringLiteral("a.bin.004")}
        << set3 << true << QList<int>{0, 1, 2} << -1 << QStringList{QStringLiteral("a.bin.004")}
        << QStringList();
    QTest::newRow("download list with the whole file only")
        << QStringList{QStringLiteral("other.iso"), QStringLiteral("a.bin")} << set3 << false
        << QList<int>{-1, -1, -1} << 1 << QStringList() << QStringList();
    QTest::newRow("chunks of another file are not this set's")
        << QStringList{QStringLiteral("b.bin.001"), QStringLiteral("a.bin.x")} << set3 << false
        << QList<int>{-1, -1, -1} << -1 << QStringList() << QStringList();
}

void TChecksumListTest::matchesASet()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, ordered);
    QFETCH(bool, namesChunks);
    QFETCH(QList<int>, partDigests);
    QFETCH(int, wholeDigest);
    QFETCH(QStringList, listedNotChosen);
    QFETCH(QStringList, chosenNotListed);

    const QList<TChecksumEntry> entries = Entries(listed);
    const TListMatch match = MatchChecksumList(entries, ordered);
    QCOMPARE(match.NamesChunks, namesChunks);
    QStringList expectedDigests;
    for (int index : partDigests)
        expectedDigests << (index < 0 ? QString() : entries.at(index).Digest);
    QCOMPARE(match.PartDigests, expectedDigests);
    QCOMPARE(match.WholeDigest, wholeDigest < 0 ? QString() : entries.at(wholeDigest).Digest);
    QCOMPARE(match.ListedNotChosen, listedNotChosen);
    QCOMPARE(match.ChosenNotListed, chosenNotListed);
}

void TChecksumListTest::mismatchMessage()
{
    TListMatch match;
    match.ListedNotChosen = QStringList{QStringLiteral("a.004")};
    for (int i = 11; i <= 18; ++i)
        match.ChosenNotListed << QStringLiteral("a.%1").arg(i, 3, 10, QLatin1Char('0'));
    QCOMPARE(ListMismatchMessage(match, QStringLiteral("a-parts.md5")),
             QStringLiteral("The selected parts do not match the checksum list a-parts.md5:\r\n"
                            "\r\n  listed but not selected: a.004"
                            "\r\n  selected but not listed: a.011, a.012, a.013, a.014, a.015, "
                            "... and 3 more\r\n\r\n"
                            "Select exactly the chunks that the list names, or remove chunks left "
                            "from an earlier split, and try again."));
}

QTEST_GUILESS_MAIN(TChecksumListTest)
#include "tst_checksumlist.moc"
