// Splits that write recovery files, and verify, repair and combine that use them, on real files;
// Debian's par2 checks that other clients read what the split writes, and the repair reads
// what par2 writes.
#include "combinejob.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "repairjob.h"
#include "splitjob.h"
#include "verifyjob.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a file of the folder looks like after damage of one kind.
void Damage(const QString &path, const QString &kind)
{
    QByteArray bytes = Read(path);
    if (kind == u"delete"_s) {
        QVERIFY(QFile::remove(path));
    } else if (kind == u"truncate"_s) {
        // Integer division keeps the first third, so a chunk of 150000 bytes shrinks to its first
        // 50000. The cut end is gone for good, and the rest still matches the start of the old
        // chunk.
        Write(path, bytes.left(bytes.size() / 3));
    } else if (kind == u"extend"_s) {
        Write(path, bytes + "tail");
    } else if (kind == u"flip"_s) {
        // Turns over one bit of the middle byte: the size stays the same and the content is sure
        // to differ, so the damage shows in a digest but not in the file's length. The file must
        // hold at least one byte; for a chunk of one byte the index is 0.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x10);
        Write(path, bytes);
    } else {
        // QFAIL returns from this function alone. It marks the running test as failed, but the
        // caller goes on with its next line.
        QFAIL("unknown damage");
    }
}

// The paths of chunks 1 to count in order, whether or not the files exist. The first arg call
// fills the folder and the name together, the second pads the number with zeros to at least three
// digits, so number 4 gives ".004".
QStringList ChunkPaths(const QString &dir, const QString &base, int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << u"%1/%2.%3"_s.arg(dir, base).arg(i, 3, 10, QLatin1Char('0'));
    return paths;
}

// Drops the paths whose files a test has deleted and keeps the order of the others. The jobs are
// handed this shorter list, so they have to find out by themselves which chunks are missing.
QStringList Existing(const QStringList &paths)
{
    QStringList found;
    for (const QString &path : paths) {
        if (QFile::exists(path))
            found << path;
    }
    return found;
}

// Empty when the search path holds no par2; the two tests that need the program skip themselves
// then.
QString Par2()
{
    return QStandardPaths::findExecutable(u"par2"_s);
}

// Runs par2 inside dir, so the arguments can be bare file names. The result is par2's exit code,
// or -1 when it did not start, crashed or was still running after ten minutes, so a comparison
// with 0 also fails for a run that did not end properly.
int RunPar2(const QString &dir, const QStringList &arguments)
{
    QProcess run;
    run.setWorkingDirectory(dir);
    run.start(Par2(), arguments);
    if (!run.waitForFinished(600000))
        return -1;
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

} // namespace

class TRecoveryJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void repairRebuildsDamage_data();
    void repairRebuildsDamage();
    void moreDamageThanRecoveryChangesNothing();
    void combineOffersRepair_data();
    void combineOffersRepair();
    void combineAfterRepairAsksNothingTwice_data();
    void combineAfterRepairAsksNothingTwice();
    void everyJobIsChecksThenOneRun_data();
    void everyJobIsChecksThenOneRun();
    void recoveryRefusals_data();
    void recoveryRefusals();
    void plainSplitRemovesEarlierRecovery();
    void par2RepairsWhatTheSplitWrote();
    void repairUsesFilesOfPar2();

private:
    // Splits a pattern of size bytes named base into chunkSize chunks with recovery for
    // recoveryChunks in dir; the source's bytes.
    QByteArray Split(const QString &dir, const QString &base, qint64 size, qint64 chunkSize,
                     int recoveryChunks, TRecordingObserver &observer);

    // Qt Test runs the tests on one object of this class, so the jobs of a test and those of the
    // tests after it go through this same copier.
    TCopier FCopier;
};

QByteArray TRecoveryJobsTest::Split(const QString &dir, const QString &base, qint64 size,
                                    qint64 chunkSize, int recoveryChunks,
                                    TRecordingObserver &observer)
{
    const QByteArray source = Pattern(size, quint32(size));
    // The source lies in a subfolder, so it is not among the files listed in dir when a test
    // compares the folder before and after a job.
    const QString path = dir + u"/src/"_s + base;
    QDir().mkpath(dir + u"/src"_s);
    Write(path, source);
    TSplitRequest request;
    request.Source = path;
    request.OutDir = dir;
    request.ChunkSize = chunkSize;
    request.RecoveryChunks = recoveryChunks;
    const TJobOutcome outcome = RunSplit(request, FCopier, observer);
    // The outcome is printed and not checked here: on failure QCOMPARE returns without a value,
    // which a function that returns the bytes cannot do. A split that went wrong shows up in the
    // checks the caller makes afterwards.
    if (outcome != TJobOutcome::Done)
        qWarning() << observer.Events;
    return source;
}

void TRecoveryJobsTest::repairRebuildsDamage_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<int>("recoveryChunks");
    QTest::addColumn<QStringList>("damage"); // per chunk from .001 on, "" for none

    // 328680 bytes in chunks of 65536 make five full chunks and a last one of 1000 bytes. The list
    // has an empty entry for .001 and deletes .002; chunks past the end of the list stay intact.
    QTest::newRow("one deleted of 5")
        << qint64(5 * 65536 + 1000) << qint64(65536) << 1 << QStringList{{}, u"delete"_s};
    // 300001 bytes leave a fourth chunk of a single byte, so the flip hits the whole content of
    // that chunk and the rebuilt file has to be cut back to one byte.
    QTest::newRow("last short chunk flipped")
        << qint64(300001) << qint64(100000) << 1 << QStringList{{}, {}, {}, u"flip"_s};
    // 1048576 bytes make six chunks of 150000 and one of 148576. Chunk .001 becomes too short and
    // .005 four bytes too long, so both damaged files are still there with a wrong size.
    QTest::newRow("two of a mix") << qint64(1 << 20) << qint64(150000) << 2
                                  << QStringList{u"truncate"_s, {}, {}, {}, u"extend"_s};
    // Seven chunks of 99998 bytes and a last one of 77791. The chunk size is no multiple of 4,
    // which PAR2 demands of its slices, so chunks and slices cannot have the same length here.
    QTest::newRow("three of odd sizes")
        << qint64(777777) << qint64(99998) << 3
        << QStringList{u"delete"_s, {}, u"flip"_s, {}, {}, {}, {}, u"truncate"_s};
}

void TRecoveryJobsTest::repairRebuildsDamage()
{
    QFETCH(qint64, size);
    QFETCH(qint64, chunkSize);
    QFETCH(int, recoveryChunks);
    QFETCH(QStringList, damage);

    QTemporaryDir dir;
    TRecordingObserver split;
    const QByteArray source = Split(dir.path(), u"r.bin"_s, size, chunkSize, recoveryChunks, split);
    // Rounds up, so a started chunk counts: 328680 bytes at 65536 give 394215 / 65536, which is 6.
    const int count = int((size + chunkSize - 1) / chunkSize);
    QVERIFY(QFile::exists(dir.filePath(u"r.bin-recovery.par2"_s)));
    QCOMPARE(split
                 .Matching(u"log: Recovery data for any %1 lost or damaged chunk(s) written to "
                           "r.bin-recovery.par2, r.bin-recovery.vol"_s.arg(recoveryChunks))
                 .size(),
             1);
    const QStringList chunks = ChunkPaths(dir.path(), u"r.bin"_s, count);
    for (qsizetype i = 0; i < damage.size(); ++i) {
        if (!damage.at(i).isEmpty())
            Damage(chunks.at(i), damage.at(i));
    }

    TRecordingObserver verify;
    // Verify fails although the recovery data would do, because the chunks on disk are still bad.
    // The number it reports is the count of entries that are not empty: for the row with eight
    // entries, five of them empty, it is 3.
    QCOMPARE(RunVerify({Existing(chunks), QString()}, FCopier, verify), TJobOutcome::Failed);
    QVERIFY(verify.Events.contains(
        u"log: The recovery data can rebuild the %1 missing or damaged chunk(s)."_s.arg(
            damage.size() - damage.count(QString()))));

    TRecordingObserver repair;
    QCOMPARE(RunRepair({Existing(chunks)}, FCopier, repair), TJobOutcome::Done);
    // One line for each damaged chunk and no more, so an intact chunk must not be reported as
    // rebuilt.
    QCOMPARE(repair.Matching(u"log: Rebuilt "_s).size(), damage.size() - damage.count(QString()));
    for (const QString &line : repair.Matching(u"log: Rebuilt "_s))
        QVERIFY2(line.endsWith(u"(matches the checksum list)"_s), qPrintable(line));
    // One row for every chunk, the intact ones too, each with the digest of its bytes.
    QCOMPARE(repair.Matching(u"item: "_s).size(), count);
    for (int i = 0; i < count; ++i) {
        // mid stops at the end of the source, so the last row expects the short size, such as
        // 148576 for the source of 1048576 bytes.
        const QByteArray bytes = source.mid(i * chunkSize, chunkSize);
        const QString item = u"item: %1 %2 %3"_s.arg(
            QFileInfo(chunks.at(i)).fileName(), QString::number(bytes.size()),
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
        QVERIFY2(repair.Events.contains(item), qPrintable(item));
    }

    TRecordingObserver combine;
    const QString output = dir.filePath(u"joined.bin"_s);
    // Joins the full list of paths, rebuilt chunks among the intact ones. The bytes must equal the
    // source, and the log must say that they were verified as well.
    QCOMPARE(RunCombine({chunks, output}, FCopier, combine), TJobOutcome::Done);
    QCOMPARE(Read(output), source);
    QVERIFY(!combine.Matching(u"log: Verified: all "_s).isEmpty());
}

void TRecoveryJobsTest::moreDamageThanRecoveryChangesNothing()
{
    QTemporaryDir dir;
    TRecordingObserver split;
    // Four chunks with recovery data for one of them, and then two are damaged, one more than can
    // be rebuilt.
    Split(dir.path(), u"m.bin"_s, 400000, 100000, 1, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"m.bin"_s, 4);
    Damage(chunks.at(0), u"flip"_s);
    Damage(chunks.at(2), u"delete"_s);
    // Taken after the damage, with the checksum list and the recovery files included, so this is
    // the state the failed repair has to leave behind, down to the flipped chunk.
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        before.insert(name, Read(dir.filePath(name)));

    TRecordingObserver repair;
    QCOMPARE(RunRepair({Existing(chunks)}, FCopier, repair), TJobOutcome::Failed);
    const QStringList failed = repair.Matching(u"failed: "_s);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.constFirst().contains(u"2"_s), qPrintable(failed.constFirst()));
    QMap<QString, QByteArray> after;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        after.insert(name, Read(dir.filePath(name)));
    // Comparing the names first makes a file that was added or lost show up by name; the contents
    // are compared afterwards without printing them.
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

void TRecoveryJobsTest::combineOffersRepair_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("asked");  // empty: no repair is offered
    QTest::addColumn<bool>("firstOnly"); // only c.bin.001 chosen, the others left beside it
    // The runs, questions and refusals in their order: every question and refusal between runs.
    QTest::addColumn<QStringList>("shape");

    // A missing chunk is found before anything is written, a damaged one while it is joined.
    const QString missing = u"but these are missing:\n\n  .003\n\nRecovery files"_s;
    const QString damaged = u"c.bin.003 does not match the checksum list"_s;
    const QString offer = u"confirm %1"_s.arg(int(TQuestion::Repair));
    const QString run = u"run"_s;
    QTest::newRow("missing, repaired") << u"delete"_s << true << int(TJobOutcome::Done) << missing
                                       << false << QStringList{offer, run, run};
    QTest::newRow("missing, declined") << u"delete"_s << false << int(TJobOutcome::Refused)
                                       << missing << false << QStringList{offer, u"refuse"_s};
    QTest::newRow("damaged, repaired") << u"flip"_s << true << int(TJobOutcome::Done) << damaged
                                       << false << QStringList{run, offer, run, run};
    QTest::newRow("damaged, declined") << u"flip"_s << false << int(TJobOutcome::Failed) << damaged
                                       << false << QStringList{run, offer};
    // Chunks that are there but were not chosen are not offered for repair.
    QTest::newRow("one chosen, one missing")
        << u"delete"_s << true << int(TJobOutcome::Done)
        << u"These chunks are missing: c.bin.003.\n\nRecovery files"_s << true
        << QStringList{offer, run, run};
    QTest::newRow("one chosen, none missing") << QString() << true << int(TJobOutcome::Refused)
                                              << QString() << true << QStringList{u"refuse"_s};
}

void TRecoveryJobsTest::combineOffersRepair()
{
    QFETCH(QString, damage);
    QFETCH(bool, answer);
    QFETCH(int, outcome);
    QFETCH(QString, asked);
    QFETCH(bool, firstOnly);
    QFETCH(QStringList, shape);

    QTemporaryDir dir;
    TRecordingObserver split;
    const QByteArray source = Split(dir.path(), u"c.bin"_s, 450000, 100000, 1, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"c.bin"_s, 5);
    const QByteArray third = Read(chunks.at(2));
    if (!damage.isEmpty())
        Damage(chunks.at(2), damage);

    TRecordingObserver combine;
    combine.Answer = answer;
    const QString output = dir.filePath(u"joined.bin"_s);
    const QStringList chosen = firstOnly ? chunks.mid(0, 1) : Existing(chunks);
    QCOMPARE(int(RunCombine({chosen, output}, FCopier, combine)), outcome);
    QCOMPARE(combine.RunShape(), shape);
    const QStringList questions = combine.Matching(u"confirm %1: "_s.arg(int(TQuestion::Repair)));
    if (asked.isEmpty()) {
        QCOMPARE(questions, QStringList());
        QVERIFY(!QFile::exists(output));
        return;
    }
    QCOMPARE(questions.size(), 1);
    // The question says which chunk is missing or damaged.
    QVERIFY2(questions.constFirst().contains(asked), qPrintable(questions.constFirst()));
    if (answer) {
        QCOMPARE(Read(output), source);
        QCOMPARE(Read(chunks.at(2)), third);
        QVERIFY(combine.Events.contains(
            u"log: Rebuilt c.bin.003  md5=%1 (matches the checksum "
            "list)"_s.arg(QString::fromLatin1(
                QCryptographicHash::hash(third, QCryptographicHash::Md5).toHex()))));
    } else {
        QVERIFY(!QFile::exists(output));
        QVERIFY(Read(chunks.at(2)) != third);
    }
}

// The combine after the repair asks again only what it has not asked: an output to replace is
// asked about once, before the first attempt's run or, where that attempt found a chunk missing,
// before the second.
void TRecoveryJobsTest::combineAfterRepairAsksNothingTwice_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("damaged") << u"flip"_s;
    QTest::newRow("missing") << u"delete"_s;
}

void TRecoveryJobsTest::combineAfterRepairAsksNothingTwice()
{
    QFETCH(QString, damage);

    QTemporaryDir dir;
    TRecordingObserver split;
    const QByteArray source = Split(dir.path(), u"c.bin"_s, 450000, 100000, 1, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"c.bin"_s, 5);
    Damage(chunks.at(2), damage);
    const QString output = dir.filePath(u"joined.bin"_s);
    QVERIFY(QFile(output).open(QIODevice::WriteOnly));

    TRecordingObserver combine;
    QCOMPARE(RunCombine({Existing(chunks), output}, FCopier, combine), TJobOutcome::Done);
    QCOMPARE(Read(output), source);
    QCOMPARE(combine.Matching(u"confirm %1: "_s.arg(int(TQuestion::Overwrite))).size(), 1);
    QCOMPARE(combine.Matching(u"confirm %1: "_s.arg(int(TQuestion::Repair))).size(), 1);
}

void TRecoveryJobsTest::everyJobIsChecksThenOneRun_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("damage");     // to the chunks of a split with recovery for one chunk
    QTest::addColumn<bool>("withoutInput");  // no parts, no source, no output
    QTest::addColumn<int>("stopAfterItems"); // -1: no stop
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("shape");

    const QStringList run{u"run"_s};
    const QStringList refuse{u"refuse"_s};
    const int done = int(TJobOutcome::Done);
    const int stopped = int(TJobOutcome::Stopped);
    const int refused = int(TJobOutcome::Refused);
    QTest::newRow("split done") << u"split"_s << QString() << false << -1 << done << run;
    QTest::newRow("split stopped") << u"split"_s << QString() << false << 2 << stopped << run;
    QTest::newRow("split failed at chunk 2")
        << u"split"_s << u"folder"_s << false << -1 << int(TJobOutcome::SystemFailed) << run;
    QTest::newRow("split refused") << u"split"_s << QString() << true << -1 << refused << refuse;
    QTest::newRow("combine done") << u"combine"_s << QString() << false << -1 << done << run;
    QTest::newRow("combine stopped") << u"combine"_s << QString() << false << 2 << stopped << run;
    QTest::newRow("combine refused")
        << u"combine"_s << QString() << true << -1 << refused << refuse;
    QTest::newRow("verify done") << u"verify"_s << QString() << false << -1 << done << run;
    QTest::newRow("verify stopped") << u"verify"_s << QString() << false << 1 << stopped << run;
    QTest::newRow("verify refused") << u"verify"_s << QString() << true << -1 << refused << refuse;
    QTest::newRow("repair done") << u"repair"_s << u"delete"_s << false << -1 << done << run;
    QTest::newRow("repair with nothing to do")
        << u"repair"_s << QString() << false << -1 << done << run;
    QTest::newRow("repair stopped") << u"repair"_s << u"delete"_s << false << 0 << stopped << run;
    QTest::newRow("repair failed, more damage than recovery")
        << u"repair"_s << u"two"_s << false << -1 << int(TJobOutcome::Failed) << run;
    QTest::newRow("repair refused") << u"repair"_s << QString() << true << -1 << refused << refuse;
}

void TRecoveryJobsTest::everyJobIsChecksThenOneRun()
{
    QFETCH(QString, job);
    QFETCH(QString, damage);
    QFETCH(bool, withoutInput);
    QFETCH(int, stopAfterItems);
    QFETCH(int, outcome);
    QFETCH(QStringList, shape);

    QTemporaryDir dir;
    TRecordingObserver split;
    Split(dir.path(), u"e.bin"_s, 450000, 100000, 1, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"e.bin"_s, 5);
    if (damage == u"delete"_s) {
        Damage(chunks.at(2), damage);
    } else if (damage == u"two"_s) {
        Damage(chunks.at(1), u"delete"_s);
        Damage(chunks.at(3), u"flip"_s);
    }
    const QStringList parts = withoutInput ? QStringList() : Existing(chunks);

    TRecordingObserver observer;
    observer.StopAfterItems = stopAfterItems;
    TJobOutcome result = TJobOutcome::Refused;
    if (job == u"split"_s) {
        TSplitRequest request;
        request.Source = withoutInput ? dir.filePath(u"none.bin"_s) : dir.filePath(u"src/e.bin"_s);
        request.OutDir = dir.filePath(u"again"_s);
        request.ChunkSize = 100000;
        // A folder where the second chunk goes: the run fails there.
        if (damage == u"folder"_s)
            QVERIFY(QDir().mkpath(dir.filePath(u"again/e.bin.002"_s)));
        result = RunSplit(request, FCopier, observer);
    } else if (job == u"combine"_s) {
        result = RunCombine({parts, withoutInput ? QString() : dir.filePath(u"joined.bin"_s)},
                            FCopier, observer);
    } else if (job == u"verify"_s) {
        result = RunVerify({parts, QString()}, FCopier, observer);
    } else {
        result = RunRepair({parts}, FCopier, observer);
    }
    QCOMPARE(int(result), outcome);
    QCOMPARE(observer.RunShape(), shape);
    QCOMPARE(observer.Matching(u"started"_s).size(), observer.Matching(u"ended"_s).size());
    // Stopped or failed before its last byte, a run shows no full progress.
    QCOMPARE(observer.FullProgress > 0, result == TJobOutcome::Done);
}

void TRecoveryJobsTest::recoveryRefusals_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<int>("recoveryChunks");
    QTest::addColumn<QString>("message");

    QTest::newRow("more than the chunks")
        << qint64(300) << qint64(100) << 4
        << u"Recovery data cannot rebuild 4 chunks of a split into 3 chunks."_s;
    // A chunk is a file of its own and takes at least one PAR2 slice, and a PAR2 set holds at most
    // 32768 of them; chunks of one byte pass that limit with a small source.
    QTest::newRow("more chunks than the format holds")
        << qint64(40000) << qint64(1) << 1
        << u"Recovery data can protect at most 32768 chunks; this split has 40000."_s;
}

void TRecoveryJobsTest::recoveryRefusals()
{
    QFETCH(qint64, size);
    QFETCH(qint64, chunkSize);
    QFETCH(int, recoveryChunks);
    QFETCH(QString, message);

    QTemporaryDir dir;
    Write(dir.filePath(u"s.bin"_s), Pattern(size, 1));
    TRecordingObserver observer;
    TSplitRequest request;
    request.Source = dir.filePath(u"s.bin"_s);
    request.ChunkSize = chunkSize;
    request.RecoveryChunks = recoveryChunks;
    // The request names no output folder, so files would land beside the source; the listing below
    // shows that the refusal came before anything was written.
    QCOMPARE(RunSplit(request, FCopier, observer), TJobOutcome::Refused);
    QCOMPARE(observer.Events.constLast(), u"refuse: "_s + message);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"s.bin"_s});
}

void TRecoveryJobsTest::plainSplitRemovesEarlierRecovery()
{
    QTemporaryDir dir;
    TRecordingObserver first;
    Split(dir.path(), u"p.bin"_s, 300000, 100000, 1, first);
    QVERIFY(!QDir(dir.path()).entryList({u"p.bin-recovery*"_s}).isEmpty());

    TRecordingObserver second;
    // The second split makes two chunks with other bytes under the same names and asks for no
    // recovery. Recovery files left from the first would describe chunks that no longer exist in
    // that form.
    Split(dir.path(), u"p.bin"_s, 200000, 100000, 0, second);
    QCOMPARE(QDir(dir.path()).entryList({u"p.bin-recovery*"_s}), QStringList());
    QVERIFY(second.Events.contains(u"log: Removed the recovery files of an earlier split of "
                                   "p.bin; they would not match the new chunks."_s));
}

void TRecoveryJobsTest::par2RepairsWhatTheSplitWrote()
{
    if (Par2().isEmpty())
        QSKIP("par2 is not installed");
    QTemporaryDir dir;
    TRecordingObserver split;
    // Six chunks, the last of only 3 bytes, with recovery for two. The intact set must pass par2's
    // verify first, so that the later failure can be put down to the damage.
    Split(dir.path(), u"o.bin"_s, 1000003, 200000, 2, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"o.bin"_s, 6);
    const QByteArray second = Read(chunks.at(1));
    const QByteArray last = Read(chunks.at(5));
    QCOMPARE(RunPar2(dir.path(), {u"verify"_s, u"o.bin-recovery.par2"_s}), 0);
    Damage(chunks.at(1), u"delete"_s);
    Damage(chunks.at(5), u"flip"_s);
    QVERIFY(RunPar2(dir.path(), {u"verify"_s, u"o.bin-recovery.par2"_s}) != 0);
    QCOMPARE(RunPar2(dir.path(), {u"repair"_s, u"o.bin-recovery.par2"_s}), 0);
    QCOMPARE(Read(chunks.at(1)), second);
    QCOMPARE(Read(chunks.at(5)), last);
}

void TRecoveryJobsTest::repairUsesFilesOfPar2()
{
    if (Par2().isEmpty())
        QSKIP("par2 is not installed");
    QTemporaryDir dir;
    TRecordingObserver split;
    Split(dir.path(), u"q.bin"_s, 500000, 100000, 0, split);
    const QStringList chunks = ChunkPaths(dir.path(), u"q.bin"_s, 5);
    // par2 is told to use blocks of 40000 bytes and to write three recovery blocks. A chunk of
    // 100000 bytes covers three blocks, the last one partly filled, so the three recovery blocks
    // are just enough for one lost chunk.
    QStringList arguments{u"create"_s, u"-q"_s, u"-s40000"_s, u"-c3"_s, u"q.bin.par2"_s};
    for (const QString &chunk : chunks)
        arguments << QFileInfo(chunk).fileName();
    QCOMPARE(RunPar2(dir.path(), arguments), 0);
    const QByteArray third = Read(chunks.at(2));
    Damage(chunks.at(2), u"delete"_s);

    TRecordingObserver repair;
    QCOMPARE(RunRepair({Existing(chunks)}, FCopier, repair), TJobOutcome::Done);
    QCOMPARE(Read(chunks.at(2)), third);
    QVERIFY(repair.Events.contains(u"log: q.bin.003: MISSING"_s));
}

// Runs without a window system, on a QCoreApplication. The class is declared in a .cpp file, so
// the output of moc has to be included below it.
QTEST_GUILESS_MAIN(TRecoveryJobsTest)
#include "tst_recoveryjobs.moc"
