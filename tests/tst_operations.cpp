// The split, combine and verify jobs without a window: what they do to real files and what they
// tell their observer, event by event.
#include "combinejob.h"
#include "copier.h"
#include "freespace.h"
#include "jobobserver.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "splitjob.h"
#include "verifyjob.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

class TOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void splitWritesChunksAndList_data();
    void splitWritesChunksAndList();
    void splitRefusals_data();
    void splitRefusals();
    void splitStopsBetweenChunks();
    void fatDrivesRefuseChunksOf4GiB_data();
    void fatDrivesRefuseChunksOf4GiB();
    void shortageGivesTheFigures();
    void combineJoinsAndVerifies();
    void combineFailsOnDamagedPart();
    void combineAsksBeforeOverwriting();
    void verifyReportsEveryChunk_data();
    void verifyReportsEveryChunk();
    void verifyRefusals_data();
    void verifyRefusals();
    void runEndsWhenItsClientThrows_data();
    void runEndsWhenItsClientThrows();

private:
    // Splits size bytes of a pattern named name into chunks of chunkSize in dir; the source.
    QByteArray SplitInto(const QString &dir, const QString &name, qint64 size, qint64 chunkSize);

    // One copier serves all the jobs of the run, so a refused, stopped or failed job has to leave
    // it usable for the next one.
    TCopier FCopier;
};

// The request names no output folder, so the chunks and their list land beside the source, which
// is where the callers look for them.
QByteArray TOperationsTest::SplitInto(const QString &dir, const QString &name, qint64 size,
                                      qint64 chunkSize)
{
    const QByteArray source = Pattern(size, 7);
    Write(dir + QLatin1Char('/') + name, source);
    TRecordingObserver observer;
    TSplitRequest request;
    request.Source = dir + QLatin1Char('/') + name;
    request.ChunkSize = chunkSize;
    // The QtTest macros return without a value, which a function with a result cannot do. An
    // unfinished split is therefore only printed here and left for the caller's own checks to
    // catch.
    if (RunSplit(request, FCopier, observer) != TJobOutcome::Done)
        qWarning() << observer.Events;
    return source;
}

void TOperationsTest::splitWritesChunksAndList_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<qint64>("chunkCount");
    QTest::addColumn<QList<qint64>>("chunkSizes");

    // A chunk count of 0 leaves the chunk size in charge. 3 MiB divides evenly, so there must be
    // no empty fourth chunk.
    QTest::newRow("3 MiB by 1 MiB") << qint64(3 << 20) << qint64(1 << 20) << qint64(0)
                                    << QList<qint64>{1 << 20, 1 << 20, 1 << 20};
    // Two full chunks take 2 * 1048576 = 2097152 bytes, which leaves 2500000 - 2097152 = 402848
    // for the third.
    QTest::newRow("remainder in the last") << qint64(2500000) << qint64(1 << 20) << qint64(0)
                                           << QList<qint64>{1 << 20, 1 << 20, 402848};
    // With a count instead of a size, 10 / 3 is rounded up to 4, giving 4 + 4 + 2. Rounded down to
    // 3, the tenth byte would need a fourth chunk.
    QTest::newRow("by count 3 of 10 bytes")
        << qint64(10) << qint64(0) << qint64(3) << QList<qint64>{4, 4, 2};
    // A source smaller than the chunk size still gets a numbered chunk and a list.
    QTest::newRow("one chunk") << qint64(100) << qint64(1 << 20) << qint64(0) << QList<qint64>{100};
}

void TOperationsTest::splitWritesChunksAndList()
{
    QFETCH(qint64, size);
    QFETCH(qint64, chunkSize);
    QFETCH(qint64, chunkCount);
    QFETCH(QList<qint64>, chunkSizes);

    QTemporaryDir dir;
    const QByteArray source = Pattern(size, 3);
    Write(dir.filePath(QStringLiteral("src.bin")), source);
    TRecordingObserver observer;
    TSplitRequest request;
    request.Source = dir.filePath(QStringLiteral("src.bin"));
    // Nothing here creates this folder; the job has to, or the reads below find no chunks.
    request.OutDir = dir.filePath(QStringLiteral("out"));
    request.ChunkSize = chunkSize;
    request.ChunkCount = chunkCount;

    QCOMPARE(RunSplit(request, FCopier, observer), TJobOutcome::Done);

    QStringList items;
    QByteArray list;
    qint64 offset = 0;
    for (qsizetype i = 0; i < chunkSizes.size(); ++i) {
        // Numbers start at 1 and are padded to three digits: i = 0 gives "src.bin.001".
        const QString name = QStringLiteral("src.bin.%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        const QByteArray expected = source.mid(offset, chunkSizes.at(i));
        offset += chunkSizes.at(i);
        QCOMPARE(Read(request.OutDir + QLatin1Char('/') + name), expected);
        items << QStringLiteral("item: %1 %2 %3").arg(name).arg(expected.size()).arg(Md5(expected));
        // Digest, two spaces, file name, newline: the layout md5sum uses. The list is compared
        // byte for byte, so spacing and order count.
        list += Md5(expected).toLatin1() + "  " + name.toUtf8() + '\n';
    }
    // The digest of the whole source closes the list under the source's own name. It is what a
    // combine can hold its joined output against.
    list += Md5(source).toLatin1() + "  src.bin\n";
    QCOMPARE(observer.Matching(QStringLiteral("item: ")), items);
    QCOMPARE(Read(request.OutDir + QStringLiteral("/src.bin-parts.md5")), list);
    QCOMPARE(observer.Events.constFirst(), QStringLiteral("started"));
    QCOMPARE(observer.Events.constLast(), QStringLiteral("ended"));
    // The full list of status events is compared, so an extra one would fail as well. The outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(observer.Matching(QStringLiteral("status: ")),
             (QStringList{QStringLiteral("status: Splitting..."),
                          QStringLiteral("status: Done. %1 chunk(s) written to %2.")
                              .arg(chunkSizes.size())
                              .arg(request.OutDir)}));
    // Progress counts bytes over the whole split, not within one chunk: it must end at 2500000 in
    // the second row, not at 402848.
    QCOMPARE(observer.LastDone, size);
}

void TOperationsTest::splitRefusals_data()
{
    // The chunkRefusal column holds the text a caller hands over when it could not make a size out
    // of the user's input; the size is then 0.
    QTest::addColumn<QString>("source"); // relative to the test folder
    QTest::addColumn<qint64>("chunkSize");
    QTest::addColumn<QString>("chunkRefusal");
    QTest::addColumn<QString>("message");

    const QString invalidSource = u"Please choose a valid source file."_s;
    const QString invalidSize = u"Enter a valid chunk size."_s;
    QTest::newRow("missing source")
        << u"nothing.bin"_s << qint64(1024) << QString() << invalidSource;
    // The dot resolves to the test folder itself, a path that exists but is no file.
    QTest::newRow("folder as source") << u"."_s << qint64(1024) << QString() << invalidSource;
    // The source's fault is named first, then the size text's.
    QTest::newRow("source first") << u"nothing.bin"_s << qint64(0) << invalidSize << invalidSource;
    // The source is valid here, so the caller's text is what remains, and the job must pass it on
    // unchanged.
    QTest::newRow("size text") << u"ten.bin"_s << qint64(0) << invalidSize << invalidSize;
    // An empty file gets past the check for a valid source and is refused with a message of its
    // own.
    QTest::newRow("empty source") << u"empty.bin"_s << qint64(1024) << QString()
                                  << u"The input file is empty; nothing to split."_s;
}

void TOperationsTest::splitRefusals()
{
    QFETCH(QString, source);
    QFETCH(qint64, chunkSize);
    QFETCH(QString, chunkRefusal);
    QFETCH(QString, message);

    QTemporaryDir dir;
    // Both files are written for each row, so the listing at the end is the same whichever source
    // the row names.
    Write(dir.filePath(QStringLiteral("ten.bin")), "0123456789");
    Write(dir.filePath(QStringLiteral("empty.bin")), QByteArray());
    TRecordingObserver observer;
    TSplitRequest request;
    request.Source = dir.filePath(source);
    request.ChunkSize = chunkSize;
    request.ChunkRefusal = chunkRefusal;

    QCOMPARE(RunSplit(request, FCopier, observer), TJobOutcome::Refused);
    // The refusal is the whole event list: a refused job sends neither "started" nor "ended".
    QCOMPARE(observer.Events, QStringList{QStringLiteral("refuse: ") + message});
    // QDir sorts by name unless told otherwise, so "empty.bin" comes first. An unchanged listing
    // shows that no chunk or checksum list was written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("empty.bin"), QStringLiteral("ten.bin")}));
}

void TOperationsTest::splitStopsBetweenChunks()
{
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("s.bin")), Pattern(5000, 1));
    TRecordingObserver observer;
    // 5000 bytes by 1000 would make five chunks. The observer asks for the stop after the second
    // item, and the job must act on it before it writes the third.
    observer.StopAfterItems = 2;
    TSplitRequest request;
    request.Source = dir.filePath(QStringLiteral("s.bin"));
    request.ChunkSize = 1000;

    QCOMPARE(RunSplit(request, FCopier, observer), TJobOutcome::Stopped);
    QCOMPARE(observer.Matching(QStringLiteral("item: ")).size(), 2);
    QVERIFY(observer.Events.contains(QStringLiteral("log: Split aborted by user.")));
    // The output folder was left empty in the request, so the status names the source's own
    // folder. The two finished chunks are kept and counted.
    QVERIFY(observer.Events.contains(
        QStringLiteral("status: Stopped. 2 chunk(s) written to %1.").arg(dir.path())));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("s.bin.003"))));
    // No list for a split that did not complete.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("s.bin-parts.md5"))));
}

void TOperationsTest::combineJoinsAndVerifies()
{
    QTemporaryDir dir;
    const QByteArray source = SplitInto(dir.path(), QStringLiteral("j.bin"), 2500000, 1 << 20);
    TRecordingObserver observer;
    const QString output = dir.filePath(QStringLiteral("joined.bin"));
    // Any order: the job joins by number.
    const QStringList parts{dir.filePath(QStringLiteral("j.bin.003")),
                            dir.filePath(QStringLiteral("j.bin.001")),
                            dir.filePath(QStringLiteral("j.bin.002"))};

    // The request holds just the parts and the output. The job finds j.bin-parts.md5, left by the
    // split, beside the parts by itself.
    QCOMPARE(RunCombine({parts, output}, FCopier, observer), TJobOutcome::Done);
    QCOMPARE(Read(output), source);
    QCOMPARE(observer.Matching(QStringLiteral("item: ")).size(), 3);
    // The first item is chunk 1 with its 1048576 bytes, although chunk 3 was passed first. The
    // digest that follows the last space is not compared.
    QVERIFY(observer.Matching(QStringLiteral("item: "))
                .constFirst()
                .startsWith(QStringLiteral("item: j.bin.001 1048576 ")));
    QVERIFY(observer.Events.contains(QStringLiteral("log: Checking against j.bin-parts.md5.")));
    QVERIFY(observer.Events.contains(
        QStringLiteral("log: Verified: all 3 part(s) and the output match j.bin-parts.md5.")));
}

void TOperationsTest::combineFailsOnDamagedPart()
{
    QTemporaryDir dir;
    SplitInto(dir.path(), QStringLiteral("d.bin"), 3000, 1000);
    const QString damaged = dir.filePath(QStringLiteral("d.bin.002"));
    QByteArray bytes = Read(damaged);
    // Taken before the damage, as this is the digest the list holds for the chunk.
    const QString listed = Md5(bytes);
    // One flipped bit leaves the size at 1000 bytes, so only the digest can give the damage away.
    bytes[500] = char(bytes.at(500) ^ 1);
    Write(damaged, bytes);
    TRecordingObserver observer;

    QCOMPARE(RunCombine({{dir.filePath(QStringLiteral("d.bin.001")), damaged,
                          dir.filePath(QStringLiteral("d.bin.003"))},
                         dir.filePath(QStringLiteral("out.bin"))},
                        FCopier, observer),
             TJobOutcome::Failed);
    const QString message = QStringLiteral("d.bin.002 does not match the checksum list "
                                           "d.bin-parts.md5 (listed md5=%1, read md5=%2).")
                                .arg(listed, Md5(bytes));
    // Only the last four events are fixed, in this order: error log, status, failure, end. Unlike
    // a refused job, a failed one has started and so must also send "ended".
    QCOMPARE(
        observer.Events.mid(observer.Events.size() - 4),
        (QStringList{QStringLiteral("log: ERROR: ") + message, QStringLiteral("status: Error."),
                     QStringLiteral("failed: ") + message, QStringLiteral("ended")}));
}

void TOperationsTest::combineAsksBeforeOverwriting()
{
    QTemporaryDir dir;
    SplitInto(dir.path(), QStringLiteral("o.bin"), 10, 4);
    const QString output = dir.filePath(QStringLiteral("keep.bin"));
    // Known content, so that the last check can tell whether the file was touched.
    Write(output, "precious");
    TRecordingObserver observer;
    observer.Answer = false;

    QCOMPARE(RunCombine({{dir.filePath(QStringLiteral("o.bin.001")),
                          dir.filePath(QStringLiteral("o.bin.002")),
                          dir.filePath(QStringLiteral("o.bin.003"))},
                         output},
                        FCopier, observer),
             TJobOutcome::Refused);
    // The question is the only event. It comes before "started", and a "no" ends the job without a
    // refusal message, since the user has just decided it.
    QCOMPARE(observer.Events, QStringList{QStringLiteral("confirm %1: '%2' exists. Overwrite?")
                                              .arg(int(TQuestion::Overwrite))
                                              .arg(output)});
    QCOMPARE(Read(output), QByteArray("precious"));
}

void TOperationsTest::verifyReportsEveryChunk_data()
{
    QTest::addColumn<QString>("damage"); // "flip N", "delete N", "extra"
    QTest::addColumn<bool>("byList");    // the list named instead of the parts
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("lines");

    const QStringList allOk{u"v.bin.001: OK"_s, u"v.bin.002: OK"_s, u"v.bin.003: OK"_s};
    const int done = int(TJobOutcome::Done);
    const int failed = int(TJobOutcome::Failed);
    QTest::newRow("intact") << QString() << false << done << allOk;
    QTest::newRow("intact by list") << QString() << true << done << allOk;
    // The deleted chunk is also dropped from the request, so the job can learn of it only from the
    // list.
    QTest::newRow("missing middle")
        << u"delete 2"_s << false << failed
        << QStringList{u"v.bin.001: OK"_s, u"v.bin.002: MISSING"_s, u"v.bin.003: OK"_s};
    QTest::newRow("missing by list")
        << u"delete 3"_s << true << failed
        << QStringList{u"v.bin.001: OK"_s, u"v.bin.002: OK"_s, u"v.bin.003: MISSING"_s};
    // A bad first chunk must not end the run: the two after it are still read and reported.
    QTest::newRow("flipped") << u"flip 1"_s << false << failed
                             << QStringList{u"v.bin.001: FAILED"_s, u"v.bin.002: OK"_s,
                                            u"v.bin.003: OK"_s};
    // All listed chunks match here, yet a chunk-named file without a line in the list makes the
    // verify fail.
    QTest::newRow("chunk of a longer split")
        << u"extra"_s << false << failed << (allOk + QStringList{u"v.bin.004: NOT LISTED"_s});
}

void TOperationsTest::verifyReportsEveryChunk()
{
    QFETCH(QString, damage);
    QFETCH(bool, byList);
    QFETCH(int, outcome);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    SplitInto(dir.path(), QStringLiteral("v.bin"), 3000, 1000);
    QStringList parts;
    for (int i = 1; i <= 3; ++i)
        parts << dir.filePath(QStringLiteral("v.bin.00%1").arg(i));
    // The last character is the chunk number: "flip 1" picks index 0, "delete 3" index 2. For
    // "extra" digitValue() gives -1, and value() answers the index -2 with an empty string instead
    // of failing.
    const QString target =
        damage.isEmpty() ? QString() : parts.value(damage.back().digitValue() - 1);
    if (damage.startsWith(QStringLiteral("flip"))) {
        QByteArray bytes = Read(target);
        bytes[0] = char(bytes.at(0) ^ 0x80);
        Write(target, bytes);
    } else if (damage.startsWith(QStringLiteral("delete"))) {
        QVERIFY(QFile::remove(target));
        parts.removeOne(target);
    } else if (damage == QStringLiteral("extra")) {
        parts << dir.filePath(QStringLiteral("v.bin.004"));
        Write(parts.constLast(), "left over");
    }
    // Taken after the damage was done, so the comparison at the end shows whether the verify
    // itself added or removed a file.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    TRecordingObserver observer;
    const TVerifyRequest request =
        byList ? TVerifyRequest{{}, dir.filePath(QStringLiteral("v.bin-parts.md5"))}
               : TVerifyRequest{parts, QString()};

    QCOMPARE(int(RunVerify(request, FCopier, observer)), outcome);
    QStringList logged;
    // Turns "log: v.bin.001: OK (...)" into "v.bin.001: OK": mid(5) drops "log: " and section()
    // what follows " (". The dot at the end of the prefix keeps out lines that start with
    // "v.bin-parts.md5".
    for (const QString &event : observer.Matching(QStringLiteral("log: v.bin.")))
        logged << event.mid(5).section(QStringLiteral(" ("), 0, 0);
    QCOMPARE(logged, lines);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QVERIFY(observer.Matching(QStringLiteral("log: Verify complete: ")).size() == 1);
}

void TOperationsTest::verifyRefusals_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << QStringList() << u"Add the part files or a folder first."_s;
    QTest::newRow("no list")
        << QStringList{u"n.bin.001"_s}
        << u"There is no checksum list beside the parts to verify them against."_s;
    // There is no list in the folder for this row or the next, yet the names are what is refused,
    // so they must be checked before the list is looked for.
    QTest::newRow("two originals")
        << QStringList{u"n.bin.001"_s, u"m.bin.002"_s}
        << u"The files are chunks of more than one original file ('n.bin' and 'm.bin')."_s;
    QTest::newRow("not a chunk") << QStringList{u"n.bin"_s}
                                 << u"'n.bin' is not a chunk file (no numeric extension)."_s;
}

void TOperationsTest::verifyRefusals()
{
    QFETCH(QStringList, names);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QStringList parts;
    for (const QString &name : names) {
        parts << dir.filePath(name);
        // The files do exist, so a refusal cannot come from a missing part.
        Write(parts.constLast(), "x");
    }
    TRecordingObserver observer;
    QCOMPARE(RunVerify({parts, QString()}, FCopier, observer), TJobOutcome::Refused);
    QCOMPARE(observer.Events, QStringList{QStringLiteral("refuse: ") + message});
}

void TOperationsTest::fatDrivesRefuseChunksOf4GiB_data()
{
    QTest::addColumn<qint64>("largestChunk");
    QTest::addColumn<bool>("fat");
    QTest::addColumn<bool>("refused");

    constexpr qint64 GiB = qint64(1) << 30;
    QTest::newRow("the largest a FAT file may be") << 4 * GiB - 1 << true << false;
    QTest::newRow("4 GiB") << 4 * GiB << true << true;
    QTest::newRow("the fat32 size") << qint64(4095) * 1024 * 1024 << true << false;
    QTest::newRow("5 GiB elsewhere") << 5 * GiB << false << false;
}

void TOperationsTest::fatDrivesRefuseChunksOf4GiB()
{
    QFETCH(qint64, largestChunk);
    QFETCH(bool, fat);
    QFETCH(bool, refused);

    TVolumeSpace space;
    space.FreeBytes = std::uint64_t(1) << 40;
    space.Root = "/media/usb";
    space.FatFileSizes = fat;
    QCOMPARE(FatChunkRefusal(largestChunk, space),
             refused ? QStringLiteral("Chunks of 4.00 GB do not fit on /media/usb: a FAT32 drive "
                                      "stores no file of 4 GiB or more. Choose 4095 MB (fat32) "
                                      "or less.")
                     : QString());
    // Where the system does not tell, nothing is refused.
    QCOMPARE(FatChunkRefusal(largestChunk, std::nullopt), QString());
}

void TOperationsTest::shortageGivesTheFigures()
{
    TVolumeSpace space;
    space.FreeBytes = std::uint64_t(1) << 30;
    space.Root = "/media/usb";
    const std::optional<TSpaceShortage> shortage = SpaceShortage(qint64(2) << 30, space);
    QVERIFY(shortage);
    QCOMPARE(shortage->Needed, QStringLiteral("2.00 GB"));
    QCOMPARE(shortage->Free, QStringLiteral("1.00 GB"));
    QCOMPARE(shortage->Root, QStringLiteral("/media/usb"));
    // Exactly what is free fits.
    QVERIFY(!SpaceShortage(qint64(1) << 30, space));
    QVERIFY(!SpaceShortage(qint64(2) << 30, std::nullopt));
}

void TOperationsTest::runEndsWhenItsClientThrows_data()
{
    QTest::addColumn<QString>("job");

    QTest::newRow("split") << u"split"_s;
    QTest::newRow("combine") << u"combine"_s;
    QTest::newRow("verify") << u"verify"_s;
}

void TOperationsTest::runEndsWhenItsClientThrows()
{
    QFETCH(QString, job);

    // A client that fails on the run's first status: its error leaves the job, which has still
    // ended its run.
    class TFailingObserver : public TRecordingObserver
    {
    public:
        void Status(const QString &text) override
        {
            TRecordingObserver::Status(text);
            throw std::logic_error("the client failed");
        }
    };

    QTemporaryDir dir;
    SplitInto(dir.path(), u"t.bin"_s, 3000, 1000);
    const QStringList parts{dir.filePath(u"t.bin.001"_s), dir.filePath(u"t.bin.002"_s),
                            dir.filePath(u"t.bin.003"_s)};
    TFailingObserver observer;
    if (job == u"split"_s) {
        TSplitRequest request;
        request.Source = dir.filePath(u"t.bin"_s);
        request.OutDir = dir.filePath(u"again"_s);
        request.ChunkSize = 1000;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, RunSplit(request, FCopier, observer));
    } else if (job == u"combine"_s) {
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error,
            RunCombine({parts, dir.filePath(u"joined.bin"_s)}, FCopier, observer));
    } else {
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 RunVerify({parts, QString()}, FCopier, observer));
    }
    QCOMPARE(observer.RunShape(), QStringList{u"run"_s});
    QCOMPARE(observer.Events.constLast(), u"ended"_s);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TOperationsTest)
#include "tst_operations.moc"
