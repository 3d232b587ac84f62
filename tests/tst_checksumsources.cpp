// Combine and verify against every kind of checksum that can lie beside a set: our list, the
// recovery files, the lists of sha*sum and b2sum, SFV and a file manager's ".crc", each made by
// the real tool, each with the set intact, one byte changed and the last chunk missing.
#include "blake2b.h"
#include "combinejob.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "splitjob.h"
#include "verifyjob.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 sourceSize = 100000;
constexpr qint64 chunkSize = 40000;
const QStringList chunkNames = {u"data.bin.001"_s, u"data.bin.002"_s, u"data.bin.003"_s};

// Runs a tool in folder; its standard output goes to the file outputName there, where given.
bool RunTool(const QString &folder, const QString &tool, const QStringList &arguments,
             const QString &outputName = QString())
{
    const QString executable = QStandardPaths::findExecutable(tool);
    if (executable.isEmpty())
        return false;
    QProcess run;
    run.setWorkingDirectory(folder);
    if (!outputName.isEmpty())
        run.setStandardOutputFile(folder + u'/' + outputName);
    run.start(executable, arguments);
    return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

// The CRC-32 of a file as gzip keeps it in its trailer (little-endian), eight hex digits.
QString GzipCrc32(const QString &path)
{
    QProcess run;
    run.start(QStandardPaths::findExecutable(u"gzip"_s), {u"-c"_s, path});
    if (!run.waitForFinished(120000))
        return QString();
    const QByteArray packed = run.readAllStandardOutput();
    if (packed.size() < 8)
        return QString();
    quint32 crc = 0;
    for (int i = 3; i >= 0; --i)
        crc = (crc << 8) | quint8(packed.at(packed.size() - 8 + i));
    return u"%1"_s.arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

// The set of source in folder set, cut by coreutils' split, or by our own where the source is
// our list; then the checksums of that source beside it.
bool MakeSet(const QString &dir, const QString &checksums, TCopier &copier)
{
    const QString set = dir + u"/set"_s;
    if (!QDir(dir).mkdir(u"set"_s))
        return false;
    if (checksums == u"our list") {
        TSplitRequest request;
        request.Source = dir + u"/data.bin"_s;
        request.OutDir = set;
        request.ChunkSize = chunkSize;
        TRecordingObserver split;
        return RunSplit(request, copier, split) == TJobOutcome::Done;
    }
    if (!RunTool(set, u"split"_s,
                 {u"-b"_s, QString::number(chunkSize), u"-a"_s, u"3"_s, u"--numeric-suffixes=1"_s,
                  u"../data.bin"_s, u"data.bin."_s}))
        return false;
    if (checksums == u"recovery files")
        return RunTool(set, u"par2"_s,
                       QStringList{u"create"_s, u"-q"_s, u"-r50"_s, u"-n1"_s, u"data.bin.par2"_s} +
                           chunkNames);
    if (checksums == u"sfv") {
        QByteArray sfv = "; made by hand from gzip's CRC-32\r\n";
        for (const QString &name : chunkNames)
            sfv += (name + u' ' + GzipCrc32(set + u'/' + name) + u"\r\n"_s).toUtf8();
        Write(set + u"/data.bin.sfv"_s, sfv);
        return !sfv.contains("  \r\n");
    }
    if (checksums == u".crc") {
        Write(set + u"/data.bin.crc"_s,
              "filename=data.bin\r\nsize=" + QByteArray::number(sourceSize) +
                  "\r\ncrc32=" + GzipCrc32(dir + u"/data.bin"_s).toLatin1() + "\r\n");
        return true;
    }
    if (checksums == u"none")
        return true;
    // "tool[ --tag] > list name"
    const QStringList words = checksums.split(u' ');
    return RunTool(set, words.constFirst(), words.mid(1, words.size() - 2) + chunkNames,
                   words.constLast());
}

struct TSource
{
    QString Checksums;    // how MakeSet makes them
    QString Named;        // as the messages name them
    QString Kind;         // the digest the messages give
    QString VerifiedLine; // what an intact combine logs last
};

} // namespace

class TChecksumSourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void combineAndVerifyAgainstTheChecksums_data();
    void combineAndVerifyAgainstTheChecksums();
    void everyListBesideTheSetIsChecked();
    void listBeingWrittenBesideTheSet_data();
    void listBeingWrittenBesideTheSet();
    void ownBlake2bIsB2sums_data();
    void ownBlake2bIsB2sums();

private:
    TCopier FCopier;
};

void TChecksumSourcesTest::combineAndVerifyAgainstTheChecksums_data()
{
    QTest::addColumn<QString>("checksums");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("combineOutcome");
    QTest::addColumn<QString>("combineEvent");
    QTest::addColumn<int>("verifyOutcome");
    QTest::addColumn<QString>("verifyEvent");

    const int done = int(TJobOutcome::Done);
    const int failed = int(TJobOutcome::Failed);
    const int refused = int(TJobOutcome::Refused);
    const QString allThree = u"Verified: all 3 part(s) match %1; it has no line for the output."_s;
    const QList<TSource> lists = {
        {u"our list"_s, u"the checksum list data.bin-parts.md5"_s, u"md5"_s,
         u"Verified: all 3 part(s) and the output match data.bin-parts.md5."_s},
        {u"recovery files"_s, u"the recovery files"_s, u"md5"_s,
         u"Verified: all 3 part(s) match the recovery files."_s},
        {u"sha256sum SHA256SUMS"_s, u"the checksum list SHA256SUMS"_s, u"sha256"_s,
         allThree.arg(u"SHA256SUMS"_s)},
        {u"sha256sum --tag data.bin.sha256"_s, u"the checksum list data.bin.sha256"_s, u"sha256"_s,
         allThree.arg(u"data.bin.sha256"_s)},
        {u"sha1sum SHA1SUMS"_s, u"the checksum list SHA1SUMS"_s, u"sha1"_s,
         allThree.arg(u"SHA1SUMS"_s)},
        {u"sha512sum data.bin.sha512"_s, u"the checksum list data.bin.sha512"_s, u"sha512"_s,
         allThree.arg(u"data.bin.sha512"_s)},
        {u"b2sum data.bin.b2"_s, u"the checksum list data.bin.b2"_s, u"blake2b"_s,
         allThree.arg(u"data.bin.b2"_s)},
        {u"b2sum --tag B2SUMS"_s, u"the checksum list B2SUMS"_s, u"blake2b"_s,
         allThree.arg(u"B2SUMS"_s)},
        // Found by its text: no tool names its lists so.
        {u"sha256sum checksums.txt"_s, u"the checksum list checksums.txt"_s, u"sha256"_s,
         allThree.arg(u"checksums.txt"_s)},
        {u"sfv"_s, u"the checksum list data.bin.sfv"_s, u"crc32"_s,
         allThree.arg(u"data.bin.sfv"_s)},
    };
    for (const TSource &list : lists) {
        const QString listName = list.Named.section(u' ', -1);
        const bool recovery = list.Checksums == u"recovery files";
        QTest::addRow("%s, intact", qPrintable(list.Checksums))
            << list.Checksums << u"intact"_s << done << u"log: "_s + list.VerifiedLine << done
            << (recovery ? u"status: Done. All 3 chunk(s) match the recovery files."_s
                         : u"status: Done. All 3 chunk(s) match %1."_s.arg(listName));
        QTest::addRow("%s, one byte changed", qPrintable(list.Checksums))
            << list.Checksums << u"changed byte"_s << failed
            << u"failed: data.bin.002 does not match %1 (listed %2="_s.arg(list.Named, list.Kind)
            << failed << u"log: data.bin.002: FAILED (listed %1="_s.arg(list.Kind);
        QTest::addRow("%s, last chunk missing", qPrintable(list.Checksums))
            << list.Checksums << u"last missing"_s << refused
            << (recovery ? u"refuse: The selected parts do not match the recovery files:\n\n"
                           u"  listed but not selected: data.bin.003"_s
                         : u"refuse: The selected parts do not match the checksum list %1:\n"
                           u"\n  listed but not selected: data.bin.003"_s.arg(listName))
            << failed << u"log: data.bin.003: MISSING"_s;
    }

    // The whole file's name, size and CRC-32: only the joined file shows the damage.
    const QString noChunks =
        u"refuse: The checksum list data.bin.crc names no chunks of data.bin."_s;
    QTest::newRow(".crc, intact") << u".crc"_s << u"intact"_s << done
                                  << u"log: Verified: the output matches data.bin.crc."_s << refused
                                  << noChunks;
    QTest::newRow(".crc, one byte changed")
        << u".crc"_s << u"changed byte"_s << failed
        << u"failed: The joined file data.bin does not match the checksum list data.bin.crc "
           u"(listed crc32="_s
        << refused << noChunks;
    QTest::newRow(".crc, last chunk missing")
        << u".crc"_s << u"last missing"_s << failed
        << u"failed: The joined file data.bin does not match the checksum list data.bin.crc: it "
           u"gives 100000 bytes, 80000 were written."_s
        << refused << noChunks;

    // Nothing tells: joined as it is, and said so.
    const QString noList =
        u"refuse: There is no checksum list beside the parts to verify them against."_s;
    QTest::newRow("none, intact")
        << u"none"_s << u"intact"_s << done
        << u"status: Done, not verified: no checksums beside the parts. 97.66 KB written to "
           u"data.bin."_s
        << refused << noList;
    QTest::newRow("none, one byte changed")
        << u"none"_s << u"changed byte"_s << done
        << u"status: Done, not verified: no checksums beside the parts. 97.66 KB written to "
           u"data.bin."_s
        << refused << noList;
    QTest::newRow("none, last chunk missing")
        << u"none"_s << u"last missing"_s << done
        << u"status: Done, not verified: no checksums beside the parts. 78.13 KB written to "
           u"data.bin."_s
        << refused << noList;
}

void TChecksumSourcesTest::combineAndVerifyAgainstTheChecksums()
{
    QFETCH(QString, checksums);
    QFETCH(QString, damage);
    QFETCH(int, combineOutcome);
    QFETCH(QString, combineEvent);
    QFETCH(int, verifyOutcome);
    QFETCH(QString, verifyEvent);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray source = Pattern(sourceSize, 5);
    Write(dir.filePath(u"data.bin"_s), source);
    if (!MakeSet(dir.path(), checksums, FCopier))
        QSKIP("The tool that makes these checksums is not installed or failed.");
    QStringList parts;
    for (const QString &name : chunkNames)
        parts << dir.filePath(u"set/"_s + name);
    if (damage == u"changed byte") {
        QByteArray bytes = Read(parts.at(1));
        bytes[123] = char(bytes.at(123) ^ 0x40);
        Write(parts.at(1), bytes);
    } else if (damage == u"last missing") {
        QVERIFY(QFile::remove(parts.takeLast()));
    }

    TRecordingObserver combine;
    combine.Answer = false; // no repair
    const QString output = dir.filePath(u"out/data.bin"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"out"_s));
    QCOMPARE(int(RunCombine({parts, output}, FCopier, combine)), combineOutcome);
    QVERIFY2(!combine.Matching(combineEvent).isEmpty(), qPrintable(combine.Events.join(u'\n')));
    if (combineOutcome == int(TJobOutcome::Done) && damage == u"intact")
        QCOMPARE(Read(output), source);
    if (combineOutcome != int(TJobOutcome::Done))
        QVERIFY(!QFile::exists(output));
    if (checksums != u"none") {
        for (const QString &event : std::as_const(combine.Events))
            QVERIFY2(!event.contains(u"no checksum"_s), qPrintable(event));
    }
    // Where the recovery files can rebuild the damage, the combine offers it.
    const bool offered = !combine.Matching(u"confirm %1: "_s.arg(int(TQuestion::Repair))).isEmpty();
    QCOMPARE(offered, checksums == u"recovery files" && damage != u"intact");

    TRecordingObserver verify;
    QCOMPARE(int(RunVerify({parts, QString()}, FCopier, verify)), verifyOutcome);
    QVERIFY2(!verify.Matching(verifyEvent).isEmpty(), qPrintable(verify.Events.join(u'\n')));
}

void TChecksumSourcesTest::everyListBesideTheSetIsChecked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Write(dir.filePath(u"data.bin"_s), Pattern(sourceSize, 9));
    if (!MakeSet(dir.path(), u"sha256sum SHA256SUMS"_s, FCopier))
        QSKIP("sha256sum or split is not installed.");
    const QString set = dir.filePath(u"set"_s);
    QVERIFY(RunTool(dir.path(), u"b2sum"_s, {u"data.bin"_s}, u"set/data.bin.b2"_s));
    // A list of another set beside it is no list of this one.
    Write(set + u"/other.sha1"_s, "0123456789abcdef0123456789abcdef01234567  other.iso.001\n");

    TRecordingObserver combine;
    QStringList parts;
    for (const QString &name : chunkNames)
        parts << set + u'/' + name;
    QCOMPARE(RunCombine({parts, dir.filePath(u"joined.bin"_s)}, FCopier, combine),
             TJobOutcome::Done);
    QCOMPARE(combine.Matching(u"log: Checking against "_s),
             (QStringList{u"log: Checking against data.bin.b2."_s,
                          u"log: Checking against SHA256SUMS."_s}));
    QVERIFY(combine.Events.contains(u"log: Verified: the output matches data.bin.b2."_s));
    QVERIFY(combine.Events.contains(
        u"log: Verified: all 3 part(s) match SHA256SUMS; it has no line for the output."_s));

    // Where one of them disagrees, the combine fails on that one.
    Write(set + u"/data.bin.b2"_s, QByteArray(128, '0') + "  data.bin\n");
    TRecordingObserver again;
    QCOMPARE(RunCombine({parts, dir.filePath(u"joined.bin"_s)}, FCopier, again),
             TJobOutcome::Failed);
    QCOMPARE(again.Matching(u"failed: "_s),
             QStringList{
                 u"failed: The joined file joined.bin does not match the checksum list "
                 u"data.bin.b2 (listed blake2b=%1, read blake2b=%2)."_s.arg(
                     QString(128, u'0'),
                     QString::fromLatin1(QCryptographicHash::hash(Pattern(sourceSize, 9),
                                                                  QCryptographicHash::Blake2b_512)
                                             .toHex()))});
}

// Another program writing a file beside the set: notes are passed over, a list is not trusted.
void TChecksumSourcesTest::listBeingWrittenBesideTheSet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("outcome");
    QTest::newRow("notes.txt") << u"notes.txt"_s << int(TJobOutcome::Done);
    QTest::newRow("data.bin.sums") << u"data.bin.sums"_s << int(TJobOutcome::Done);
    QTest::newRow("SHA256SUMS") << u"SHA256SUMS"_s << int(TJobOutcome::Refused);
}

void TChecksumSourcesTest::listBeingWrittenBesideTheSet()
{
    QFETCH(QString, name);
    QFETCH(int, outcome);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Write(dir.filePath(u"data.bin"_s), Pattern(sourceSize, 3));
    QVERIFY(MakeSet(dir.path(), u"our list"_s, FCopier));
    const QString set = dir.filePath(u"set"_s);
    QFile writing(set + u'/' + name);
    QVERIFY(writing.open(QIODevice::WriteOnly));
    QVERIFY(writing.write("in the making\n") > 0);
    QVERIFY(writing.flush());

    QStringList parts;
    for (const QString &chunk : chunkNames)
        parts << set + u'/' + chunk;
    TRecordingObserver verify;
    QCOMPARE(int(RunVerify({parts, QString()}, FCopier, verify)), outcome);
    if (outcome == int(TJobOutcome::Refused))
        QCOMPARE(verify.Matching(u"refuse: "_s),
                 QStringList{u"refuse: Unable to open file \"%1\": another program has it open "
                             u"for writing"_s.arg(writing.fileName())});
}

void TChecksumSourcesTest::ownBlake2bIsB2sums_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece");

    // Around the 128-byte block, whose last one is compressed only at the end.
    for (const int size : {0, 1, 127, 128, 129, 256, 1000003})
        for (const int piece : {1, 128, 65536})
            QTest::addRow("%d bytes in pieces of %d", size, piece) << size << piece;
}

// Windows has no BLAKE2b of its own; ours stands in there and is checked against b2sum here.
void TChecksumSourcesTest::ownBlake2bIsB2sums()
{
    QFETCH(int, size);
    QFETCH(int, piece);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = Pattern(size, quint32(size));
    Write(dir.filePath(u"f"_s), bytes);
    if (!RunTool(dir.path(), u"b2sum"_s, {u"f"_s}, u"f.b2"_s))
        QSKIP("b2sum is not installed.");
    TBlake2b digest;
    for (int at = 0; at < size; at += piece)
        digest.Update(bytes.constData() + at, std::size_t(std::min(piece, size - at)));
    QCOMPARE(QString::fromStdString(digest.FinishHex()),
             QString::fromLatin1(Read(dir.filePath(u"f.b2"_s)).left(128)));
}

QTEST_GUILESS_MAIN(TChecksumSourcesTest)
#include "tst_checksumsources.moc"
