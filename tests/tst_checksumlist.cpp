#include "checksumlist.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <string>

namespace {

// 32 hex digits each, the length of an MD5 digest, in lower case as the parser is expected to
// return them. They differ from each other so that a swapped pair shows.
const QString digestA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString digestB = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString digestC = QStringLiteral("00112233445566778899aabbccddeeff");

// Gives entry i the number i as its digest, padded to 32 hex digits: index 10 becomes 31 zeros and
// an "a". All digests of a list differ, so a table can name an expected digest by its index.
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
    void parserFedInPieces_data();
    void parserFedInPieces();
    void readsOtherToolsLists_data();
    void readsOtherToolsLists();
    void listFormatFollowsTheName_data();
    void listFormatFollowsTheName();
    void listNameIsNoChunkName();
    void longSourceNameGetsAListNameThatFits_data();
    void longSourceNameGetsAListNameThatFits();
    void matchesASet_data();
    void matchesASet();
    void oneFileTwiceWithDifferentDigests_data();
    void oneFileTwiceWithDifferentDigests();
    void mismatchMessage();
    void listLargerThanTheSetCanNeedIsRefused_data();
    void listLargerThanTheSetCanNeedIsRefused();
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
    // Decoding must not take the marks for a start of text and drop one.
    QTest::newRow("name starting with two byte-order marks")
        << (QStringLiteral("\uFEFF\uFEFF") + QStringLiteral("a.001"))
        << QByteArray("0123456789abcdef0123456789abcdef  \xEF\xBB\xBF\xEF\xBB\xBF"
                      "a.001\n");
}

void TChecksumListTest::lineIsWhatMd5sumWrites()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);

    // The fixed line pins the format itself. A round trip alone would also pass if writer and
    // parser shared the same mistake.
    QCOMPARE(ChecksumLine(digestA, name), line);
    const QList<TChecksumEntry> back = ParseChecksumList(line);
    // A failed comparison returns here, so constFirst is never called on an empty list.
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.constFirst().Digest, digestA);
    QCOMPARE(back.constFirst().FileName, name);
}

// Checks against the real tool in two directions: its output for each file must parse and be
// reproduced byte for byte, and the gathered lines must then pass its own check mode.
void TChecksumListTest::md5sumChecksTheLines()
{
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (md5sum.isEmpty())
        QSKIP("No md5sum on this machine.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two of these names need escaping and one goes beyond ASCII.
    const QStringList names{QStringLiteral("plain.001"), QStringLiteral("back\\slash.002"),
                            QStringLiteral("line\nbreak.003"), QStringLiteral("Ärger €.004")};
    QByteArray list;
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file holds its own name, so the digests differ and a line tied to the wrong file
        // would fail the check.
        file.write(name.toUtf8());
        // Closing writes out what is still buffered before md5sum reads the file.
        file.close();
        QProcess run;
        run.setWorkingDirectory(dir.path());
        run.start(md5sum, {QStringLiteral("--"), name});
        QVERIFY(run.waitForFinished());
        // What md5sum writes for the file is what the list says of it.
        const QByteArray written = run.readAllStandardOutput();
        const QList<TChecksumEntry> entries = ParseChecksumList(written);
        QCOMPARE(entries.size(), 1);
        // The digest comes from md5sum's own output, so this compares layout and escaping, not the
        // computing of MD5.
        QCOMPARE(ChecksumLine(entries.constFirst().Digest, name), written);
        list += written;
    }
    QFile listFile(dir.filePath(QStringLiteral("all.md5")));
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    listFile.write(list);
    listFile.close();
    QProcess check;
    check.setWorkingDirectory(dir.path());
    // The names in the list are relative, so this has to run in the same folder as the files. With
    // -c the exit code is 0 only if every listed file could be read and matched.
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
    QTest::newRow("byte-order mark before the first line")
        << QByteArray("\xEF\xBB\xBF"
                      "0123456789abcdef0123456789abcdef  a.001\n"
                      "fedcba9876543210fedcba9876543210  a.002\n")
        << QStringList{digestA, digestB}
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002")};
    QTest::newRow("byte-order mark before an escaped line")
        << QByteArray("\xEF\xBB\xBF\\0123456789abcdef0123456789abcdef  a\\\\b.001\r\n")
        << QStringList{digestA} << QStringList{QStringLiteral("a\\b.001")};
    // Only the start of the list may carry one; elsewhere it is part of the line.
    QTest::newRow("byte-order mark inside the list")
        << QByteArray("0123456789abcdef0123456789abcdef  a.001\n"
                      "\xEF\xBB\xBF"
                      "fedcba9876543210fedcba9876543210  a.002\n")
        << QStringList{digestA} << QStringList{QStringLiteral("a.001")};
    // As md5sum -c reads them: the mark is the name, or the name's first character.
    QTest::newRow("byte-order mark as the whole name")
        << QByteArray("0123456789abcdef0123456789abcdef *\xEF\xBB\xBF\n") << QStringList{digestA}
        << QStringList{QStringLiteral("\uFEFF")};
    QTest::newRow("byte-order mark before ./ in a name")
        << QByteArray("0123456789abcdef0123456789abcdef  \xEF\xBB\xBF./a.bin.002\n")
        << QStringList{digestA} << QStringList{QStringLiteral("\uFEFF./a.bin.002")};
    QTest::newRow("leading ./ as md5sum ./x.* writes it")
        << QByteArray("0123456789abcdef0123456789abcdef  ./a.001\n"
                      "fedcba9876543210fedcba9876543210 *./a.002\r\n"
                      "00112233445566778899aabbccddeeff  ././a\n")
        << QStringList{digestA, digestB, digestC}
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002"), QStringLiteral("a")};
    QTest::newRow("a name in a subfolder stays one")
        << QByteArray("0123456789abcdef0123456789abcdef  sub/a.001\n") << QStringList{digestA}
        << QStringList{QStringLiteral("sub/a.001")};
    QTest::newRow("a line longer than any name can make is passed over")
        << QByteArray("0123456789abcdef0123456789abcdef  " + QByteArray(MaxChecksumLineBytes, 'x') +
                      ".001\n" + "fedcba9876543210fedcba9876543210  a.002\n")
        << QStringList{digestB} << QStringList{QStringLiteral("a.002")};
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
    // Whole lists are compared, so a missing, an extra or a misplaced entry fails as well as a
    // wrong one.
    QCOMPARE(gotDigests, digests);
    QCOMPARE(gotNames, names);
}

void TChecksumListTest::parserFedInPieces_data()
{
    QTest::addColumn<int>("pieceSize");

    // Piece by piece, the three bytes of the mark and both bytes of each CR LF arrive in separate
    // calls.
    QTest::newRow("1 byte") << 1;
    // Cuts the three-byte mark after its second byte.
    QTest::newRow("2 bytes") << 2;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("a line and a bit") << 41;
    // More than the text holds, so all of it goes in with one call.
    QTest::newRow("whole") << 100000;
}

void TChecksumListTest::parserFedInPieces()
{
    QFETCH(int, pieceSize);
    // Every boundary falls somewhere: in the mark, in a CR LF, inside a line too long to keep.
    const QByteArray text = "\xEF\xBB\xBF"
                            "0123456789abcdef0123456789abcdef  ./a.001\r\n"
                            "fedcba9876543210fedcba9876543210  " +
                            QByteArray(2000, 'y') +
                            "\n"
                            "\\00112233445566778899aabbccddeeff *a\\nb.002\r\n"
                            "fedcba9876543210fedcba9876543210  a";
    TChecksumListParser parser;
    QList<TChecksumEntry> entries;
    for (qsizetype at = 0; at < text.size(); at += pieceSize) {
        // The last piece may be shorter than the others, and sliced must not reach past the end of
        // the text.
        parser.Feed(
            QByteArrayView(text).sliced(at, std::min<qsizetype>(pieceSize, text.size() - at)));
        // Taken after each piece, so an entry handed out twice would show up as a duplicate in the
        // comparison below.
        entries += parser.TakeEntries();
    }
    // The last line has no line end, so the parser cannot know that it is complete until Finish is
    // called.
    parser.Finish();
    entries += parser.TakeEntries();

    QStringList names;
    QStringList digests;
    for (const TChecksumEntry &entry : std::as_const(entries)) {
        names << entry.FileName;
        digests << entry.Digest;
    }
    // The extra parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    QCOMPARE(names, (QStringList{QStringLiteral("a.001"), QStringLiteral("a\nb.002"),
                                 QStringLiteral("a")}));
    QCOMPARE(digests, (QStringList{digestA, digestC, digestB}));
}

void TChecksumListTest::readsOtherToolsLists_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("digests");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("sizes");

    const QByteArray sha1(40, 'a');
    const QByteArray sha256(64, 'b');
    const QByteArray long128(128, 'c');
    const QString crc = QStringLiteral("0a1b2c3d");
    const QList<qint64> none2{-1, -1};
    QTest::newRow("sha256sum with marker, ./, BOM and CR LF")
        << QStringLiteral("SHA256SUMS")
        << QByteArray("\xEF\xBB\xBF" + sha256 + " *./a.001\r\n" + sha256.toUpper() + "  a.002\r\n")
        << QStringLiteral("sha256") << QStringList(2, QString::fromLatin1(sha256))
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.002")} << none2;
    QTest::newRow("sha1sum") << QStringLiteral("a.sha1") << QByteArray(sha1 + "  a.001\n")
                             << QStringLiteral("sha1") << QStringList{QString::fromLatin1(sha1)}
                             << QStringList{QStringLiteral("a.001")} << QList<qint64>{-1};
    // 128 digits are SHA-512 or BLAKE2b-512: the name tells which.
    QTest::newRow("128 digits in a .sha512")
        << QStringLiteral("a.sha512") << QByteArray(long128 + "  a.001\n")
        << QStringLiteral("sha512") << QStringList{QString::fromLatin1(long128)}
        << QStringList{QStringLiteral("a.001")} << QList<qint64>{-1};
    QTest::newRow("128 digits in a .b2")
        << QStringLiteral("a.b2") << QByteArray(long128 + "  a.001\n") << QStringLiteral("blake2b")
        << QStringList{QString::fromLatin1(long128)} << QStringList{QStringLiteral("a.001")}
        << QList<qint64>{-1};
    QTest::newRow("128 digits in B2SUMS")
        << QStringLiteral("B2SUMS") << QByteArray(long128 + "  a.001\n")
        << QStringLiteral("blake2b") << QStringList{QString::fromLatin1(long128)}
        << QStringList{QStringLiteral("a.001")} << QList<qint64>{-1};
    QTest::newRow("tag form, a name holding \") = \" and an escaped one")
        << QStringLiteral("a.sha256")
        << QByteArray("SHA256 (a) = b.001) = " + sha256 + "\n\\SHA256 (a\\\\b.002) = " + sha256 +
                      "\n")
        << QStringLiteral("sha256") << QStringList(2, QString::fromLatin1(sha256))
        << QStringList{QStringLiteral("a) = b.001"), QStringLiteral("a\\b.002")} << none2;
    QTest::newRow("b2sum --tag") << QStringLiteral("B2SUMS")
                                 << QByteArray("BLAKE2b (a.001) = " + long128 + "\n")
                                 << QStringLiteral("blake2b")
                                 << QStringList{QString::fromLatin1(long128)}
                                 << QStringList{QStringLiteral("a.001")} << QList<qint64>{-1};
    QTest::newRow("a tag of the wrong length is no line")
        << QStringLiteral("a.sha1") << QByteArray("SHA1 (a.001) = " + sha256 + "\n")
        << QStringLiteral("md5") << QStringList() << QStringList() << QList<qint64>();
    // Found by fuzzing: 128 digits were taken for SHA-1 under its own tag.
    QTest::newRow("a SHA1 tag with 128 digits is no line")
        << QStringLiteral("SHA256SUMS") << QByteArray("SHA1 (a.001) = " + long128 + "\n")
        << QStringLiteral("md5") << QStringList() << QStringList() << QList<qint64>();
    // As sha256sum -c refuses a line of another digest, the list keeps to its first one.
    QTest::newRow("lines of another digest than the first are passed over")
        << QStringLiteral("sums.txt")
        << QByteArray(sha256 + "  a.001\n0123456789abcdef0123456789abcdef  a.002\n" + sha256 +
                      "  a.003\n")
        << QStringLiteral("sha256") << QStringList(2, QString::fromLatin1(sha256))
        << QStringList{QStringLiteral("a.001"), QStringLiteral("a.003")} << none2;
    QTest::newRow("SFV with comments, blanks in names and tabs")
        << QStringLiteral("a.sfv")
        << QByteArray("; generated by hand\r\nmy a.001 0A1B2C3D\r\nmy a.002\t0a1b2c3d  \r\n"
                      "no crc.003\r\nshort.004 0a1b2c3\r\n")
        << QStringLiteral("crc32") << QStringList(2, crc)
        << QStringList{QStringLiteral("my a.001"), QStringLiteral("my a.002")} << none2;
    QTest::newRow("SFV lines in a sums list are no lines")
        << QStringLiteral("SHA256SUMS") << QByteArray("a.001 0a1b2c3d\n") << QStringLiteral("md5")
        << QStringList() << QStringList() << QList<qint64>();
    QTest::newRow("sums lines in an SFV are no lines")
        << QStringLiteral("a.sfv") << QByteArray(sha1 + "  a.001\n") << QStringLiteral("md5")
        << QStringList() << QStringList() << QList<qint64>();
    QTest::newRow("whole-file .crc in any order")
        << QStringLiteral("a.crc")
        << QByteArray("\xEF\xBB\xBF"
                      "crc32=0A1B2C3D\r\nfilename=big file.bin\r\nsize=12345\r\n")
        << QStringLiteral("crc32") << QStringList{crc}
        << QStringList{QStringLiteral("big file.bin")} << QList<qint64>{12345};
    QTest::newRow(".crc without its CRC is no entry")
        << QStringLiteral("a.crc") << QByteArray("filename=a.bin\nsize=3\ncrc32=xyz\n")
        << QStringLiteral("md5") << QStringList() << QStringList() << QList<qint64>();
    QTest::newRow(".crc with a size that is no number")
        << QStringLiteral("a.crc") << QByteArray("filename=a.bin\nsize=-3\ncrc32=0a1b2c3d\n")
        << QStringLiteral("crc32") << QStringList{crc} << QStringList{QStringLiteral("a.bin")}
        << QList<qint64>{-1};
}

void TChecksumListTest::readsOtherToolsLists()
{
    QFETCH(QString, listName);
    QFETCH(QByteArray, text);
    QFETCH(QString, kind);
    QFETCH(QStringList, digests);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, sizes);

    QStringList gotDigests;
    QStringList gotNames;
    QList<qint64> gotSizes;
    for (const TChecksumEntry &entry : ParseChecksumList(text, listName)) {
        QCOMPARE(DigestKindName(entry.Kind), kind);
        gotDigests << entry.Digest;
        gotNames << entry.FileName;
        gotSizes << entry.Size;
    }
    QCOMPARE(gotDigests, digests);
    QCOMPARE(gotNames, names);
    QCOMPARE(gotSizes, sizes);
}

void TChecksumListTest::listFormatFollowsTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");

    const int sums = int(TListFormat::Sums);
    QTest::newRow("our list") << QStringLiteral("a.bin-parts.md5") << sums;
    QTest::newRow("SHA256SUMS") << QStringLiteral("SHA256SUMS") << sums;
    QTest::newRow("sha1sums in lower case") << QStringLiteral("sha1sums") << sums;
    QTest::newRow(".sha256sum") << QStringLiteral("a.iso.sha256sum") << sums;
    QTest::newRow(".sha512") << QStringLiteral("a.SHA512") << sums;
    QTest::newRow(".b2") << QStringLiteral("a.b2") << sums;
    QTest::newRow("BLAKE2SUMS") << QStringLiteral("BLAKE2SUMS") << sums;
    QTest::newRow(".sfv") << QStringLiteral("a.SFV") << int(TListFormat::Sfv);
    QTest::newRow(".crc") << QStringLiteral("big.bin.crc") << int(TListFormat::WholeFileCrc);
    QTest::newRow("a text file") << QStringLiteral("checksums.txt") << int(TListFormat::Unknown);
    QTest::newRow("a chunk") << QStringLiteral("a.bin.001") << int(TListFormat::Unknown);
}

void TChecksumListTest::listFormatFollowsTheName()
{
    QFETCH(QString, name);
    QFETCH(int, format);

    QCOMPARE(int(ListFormatOf(name)), format);
    // Every list of a known name is no part of a set.
    QCOMPARE(IsChecksumListName(name), format != int(TListFormat::Unknown));
}

void TChecksumListTest::listNameIsNoChunkName()
{
    // "cat movie.mkv.*" must never take the list for a chunk.
    QCOMPARE(ChecksumListName(QStringLiteral("movie.mkv")), QStringLiteral("movie.mkv-parts.md5"));
    // The order counts: the name that ChecksumListName gives comes first.
    QCOMPARE(ChecksumListCandidates(QStringLiteral("movie.mkv")),
             (QStringList{QStringLiteral("movie.mkv-parts.md5"), QStringLiteral("movie.mkv.md5")}));
    for (const QString &name : ChecksumListCandidates(QStringLiteral("movie.mkv")))
        QVERIFY(IsChecksumListName(name));
    // The ending is recognised in upper case too.
    QVERIFY(IsChecksumListName(QStringLiteral("SUMS.MD5")));
    QVERIFY(!IsChecksumListName(QStringLiteral("movie.mkv.001")));
}

void TChecksumListTest::longSourceNameGetsAListNameThatFits_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shortened");

    const QString japanese84 = QString(84, QChar(0x65E5)); // 252 bytes, 84 UTF-16 units
    // A file name may take 255 bytes on Linux and "-parts.md5" takes 10, so 245 is the longest
    // source name that can stay whole.
    QTest::newRow("Linux: 245 bytes keep the plain name") << false << QString(245, u'a') << false;
    QTest::newRow("Linux: 246 bytes") << false << QString(246, u'a') << true;
    QTest::newRow("Linux: 251 bytes")
        << false << QString(247, u'a') + QStringLiteral(".bin") << true;
    // 252 bytes and the 10 of the ending make 262, too many, although there are only 94
    // characters.
    QTest::newRow("Linux: 84 Japanese characters") << false << japanese84 << true;
    // 62 characters of 4 bytes are 248 bytes, or 258 with the ending. What is kept of them must
    // end on a multiple of 4 bytes.
    QTest::newRow("Linux: cut between characters of 4 bytes")
        << false << QString::fromUcs4(std::u32string(62, U'\U0001F600').data(), 62) << true;
    // Windows counts UTF-16 units instead of bytes: 84 and 10 make 94, far below 255.
    QTest::newRow("Windows: 84 Japanese characters fit") << true << japanese84 << false;
    // 246 units and 10 make 256, one more than fits.
    QTest::newRow("Windows: 246 units") << true << QString(246, QChar(0x65E5)) << true;
    // Each of these characters takes two units, so 123 of them make 246, again one too many with
    // the ending. A cut after an odd number of units would leave half a pair.
    QTest::newRow("Windows: never half a surrogate pair")
        << true << QString::fromUcs4(std::u32string(123, U'\U0001F600').data(), 123) << true;
}

void TChecksumListTest::longSourceNameGetsAListNameThatFits()
{
    QFETCH(bool, windows);
    QFETCH(QString, source);
    QFETCH(bool, shortened);

    // The rules are passed in rather than taken from the platform, so both sets of limits are
    // tested on any machine.
    const TPathRules rules = windows ? TPathRules::ForWindows() : TPathRules::ForPosix();
    const QString name = ChecksumListName(source, rules);
    QVERIFY(rules.NameFits(name));
    QVERIFY(IsChecksumListName(name));
    QVERIFY(name.endsWith(QStringLiteral("-parts.md5")));
    QCOMPARE(ChecksumListCandidates(source, rules).constFirst(), name);
    if (!shortened) {
        QCOMPARE(name, source + QStringLiteral("-parts.md5"));
        return;
    }
    QVERIFY(!name.startsWith(source)); // no "<source>.*" pattern can take it for a chunk
    // A lone surrogate would come back as U+FFFD.
    const QList<uint> characters = name.toUcs4();
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()),
                               characters.size()),
             name);
    // Two sources that differ only past the cut get two lists.
    QVERIFY(ChecksumListName(source + u'z', rules) != name);
    // The same source always gets the same name, so that the combine finds it.
    QCOMPARE(ChecksumListName(QString(source), rules), name);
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

    // The third chunk lies in another folder; matching goes by file name, so that must make no
    // difference.
    const QStringList set3{QStringLiteral("/p/a.bin.001"), QStringLiteral("/p/a.bin.002"),
                           QStringLiteral("/q/a.bin.003")};
    QTest::newRow("the list of the set")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin.002"),
                       QStringLiteral("a.bin.003"), QStringLiteral("a.bin")}
        << set3 << true << QList<int>{0, 1, 2} << 3 << QStringList() << QStringList();
    // Part 1 finds a.bin.0001 at index 2, part 2 finds a.bin.002 at index 3 and part 3 finds
    // A.bin.3 at index 1. Numbers are thus compared by value and names without regard to case.
    QTest::newRow("lines in any order, numbers written otherwise, case ignored")
        << QStringList{QStringLiteral("A.BIN"), QStringLiteral("A.bin.3"),
                       QStringLiteral("a.bin.0001"), QStringLiteral("a.bin.002")}
        << set3 << true << QList<int>{2, 3, 1} << 0 << QStringList() << QStringList();
    // Parts without a line keep their place with an empty digest and are reported by file name,
    // without the folder.
    QTest::newRow("stale higher chunks in the set")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin")} << set3 << true
        << QList<int>{0, -1, -1} << 1 << QStringList()
        << QStringList{QStringLiteral("a.bin.002"), QStringLiteral("a.bin.003")};
    // No line names a.bin itself, hence no whole digest either.
    QTest::newRow("a chunk of the list not selected")
        << QStringList{QStringLiteral("a.bin.001"), QStringLiteral("a.bin.002"),
                       QStringLiteral("a.bin.003"), QStringLiteral("a.bin.004")}
        << set3 << true << QList<int>{0, 1, 2} << -1 << QStringList{QStringLiteral("a.bin.004")}
        << QStringList();
    // A list that names no chunk of the set says nothing about its parts, so they are not reported
    // as missing from it. The line for other.iso is ignored.
    QTest::newRow("download list with the whole file only")
        << QStringList{QStringLiteral("other.iso"), QStringLiteral("a.bin")} << set3 << false
        << QList<int>{-1, -1, -1} << 1 << QStringList() << QStringList();
    // The ending "x" is no number, so a.bin.x is neither a chunk of a.bin nor the whole file.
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
    // Turns the table's indexes into the digests that Entries gave those lines, with -1 as an
    // empty string.
    for (int index : partDigests)
        expectedDigests << (index < 0 ? QString() : entries.at(index).Digest);
    // One digest per part, in joining order, so an empty one must stay in the list to keep the
    // later ones in place.
    QCOMPARE(match.PartDigests, expectedDigests);
    QCOMPARE(match.WholeDigest, wholeDigest < 0 ? QString() : entries.at(wholeDigest).Digest);
    QCOMPARE(match.ListedNotChosen, listedNotChosen);
    QCOMPARE(match.ChosenNotListed, chosenNotListed);
}

void TChecksumListTest::oneFileTwiceWithDifferentDigests_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("error"); // empty when the list can be used

    // Repeating a line does no harm as long as the digests agree, for a chunk and for the original
    // file alike, even if one spelling has a leading "./".
    QTest::newRow("same digest twice is fine")
        << QByteArray("0123456789abcdef0123456789abcdef  a.bin.001\n"
                      "0123456789abcdef0123456789abcdef  ./a.bin.001\n"
                      "00112233445566778899aabbccddeeff  a.bin\n"
                      "00112233445566778899aabbccddeeff  a.bin\n")
        << QString();
    // The two lines are not neighbours, so comparing each line with the one before it would not be
    // enough. The message gives the digests in the order of the lines.
    QTest::newRow("a chunk twice")
        << QByteArray("0123456789abcdef0123456789abcdef  a.bin.001\n"
                      "fedcba9876543210fedcba9876543210  a.bin.002\n"
                      "00112233445566778899aabbccddeeff  a.bin.001\n")
        << QStringLiteral("The checksum list a.bin-parts.md5 lists a.bin.001 twice with different "
                          "checksums: 0123456789abcdef0123456789abcdef and "
                          "00112233445566778899aabbccddeeff. Correct or remove the list and try "
                          "again.");
    // Both lines mean chunk 2: "./" is dropped, case is ignored and 002 equals 2. The message uses
    // the spelling that came first.
    QTest::newRow("a chunk under two spellings")
        << QByteArray("0123456789abcdef0123456789abcdef  a.bin.2\n"
                      "fedcba9876543210fedcba9876543210  ./A.BIN.002\n")
        << QStringLiteral("The checksum list a.bin-parts.md5 lists a.bin.2 twice with different "
                          "checksums: 0123456789abcdef0123456789abcdef and "
                          "fedcba9876543210fedcba9876543210. Correct or remove the list and try "
                          "again.");
    // The asterisk is the binary marker, so both lines are for a.bin.
    QTest::newRow("the original file twice")
        << QByteArray("0123456789abcdef0123456789abcdef  a.bin\n"
                      "fedcba9876543210fedcba9876543210 *a.bin\n")
        << QStringLiteral("The checksum list a.bin-parts.md5 lists a.bin twice with different "
                          "checksums: 0123456789abcdef0123456789abcdef and "
                          "fedcba9876543210fedcba9876543210. Correct or remove the list and try "
                          "again.");
    // The parts given are those of a.bin, so a contradiction about b.bin must leave Conflict
    // unset.
    QTest::newRow("another file twice is not this set's concern")
        << QByteArray("0123456789abcdef0123456789abcdef  b.bin.001\n"
                      "fedcba9876543210fedcba9876543210  b.bin.001\n")
        << QString();
}

void TChecksumListTest::oneFileTwiceWithDifferentDigests()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, error);

    const TListMatch match = MatchChecksumList(
        ParseChecksumList(list), {QStringLiteral("/p/a.bin.001"), QStringLiteral("/p/a.bin.002")});
    // Conflict is dereferenced only when it is set; unset becomes the empty string that the table
    // uses for a usable list.
    QCOMPARE(match.Conflict
                 ? ListConflictMessage(*match.Conflict, QStringLiteral("a.bin-parts.md5"))
                 : QString(),
             error);
}

void TChecksumListTest::mismatchMessage()
{
    TListMatch match;
    match.ListedNotChosen = QStringList{QStringLiteral("a.004")};
    for (int i = 11; i <= 18; ++i)
        match.ChosenNotListed << QStringLiteral("a.%1").arg(i, 3, 10, QLatin1Char('0'));
    QCOMPARE(ListMismatchMessage(match, QStringLiteral("a-parts.md5")),
             QStringLiteral("The selected parts do not match the checksum list a-parts.md5:\n"
                            "\n  listed but not selected: a.004."
                            "\n  selected but not listed: a.011, a.012, a.013, a.014, a.015, "
                            "... and 3 more.\n\n"
                            "Select exactly the chunks that the list names, or remove chunks left "
                            "from an earlier split, and try again."));
}

void TChecksumListTest::listLargerThanTheSetCanNeedIsRefused_data()
{
    QTest::addColumn<qint64>("parts");
    QTest::addColumn<qint64>("listBytes");
    QTest::addColumn<QString>("refusal");

    const qint64 MiB = 1024 * 1024;
    QTest::newRow("3 parts, at the bound")
        << qint64(3) << 4 * MaxChecksumLineBytes + MiB << QString();
    QTest::newRow("3 parts, one byte more")
        << qint64(3) << 4 * MaxChecksumLineBytes + MiB + 1
        << QStringLiteral("The checksum list x.md5 is 1.00 MB, larger than any list of 3 part(s) "
                          "can be (1.00 MB at most); it was not read. Remove or rename it and try "
                          "again.");
    QTest::newRow("3 parts, 3 GiB")
        << qint64(3) << 3 * 1024 * MiB
        << QStringLiteral("The checksum list x.md5 is 3.00 GB, larger than any list of 3 part(s) "
                          "can be (1.00 MB at most); it was not read. Remove or rename it and try "
                          "again.");
    // A list of a million chunks with long names is a real one.
    QTest::newRow("a million parts, 96 MB") << qint64(1000000) << 96 * MiB << QString();
    QTest::newRow("no overflow at the largest count")
        << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() << QString();
}

void TChecksumListTest::listLargerThanTheSetCanNeedIsRefused()
{
    QFETCH(qint64, parts);
    QFETCH(qint64, listBytes);
    QFETCH(QString, refusal);

    // Sizes go in as plain numbers, so no file of 3 GiB has to exist for the test.
    QCOMPARE(ChecksumListSizeRefusal(listBytes, parts, QStringLiteral("x.md5")), refusal);
}

// Starts a QCoreApplication, so the tests need no display. The include after it brings in the
// meta-object code, needed here because the Q_OBJECT class is declared in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TChecksumListTest)
#include "tst_checksumlist.moc"
