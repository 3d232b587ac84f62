// Our recovery files against Debian's par2 as the oracle, both ways, on real files.
#include "decodingmatrix.h"
#include "par2coding.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryrepair.h"
#include "recoveryset.h"
#include "recoveryverify.h"
#include "tst_par2fixture.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Five chunks of a split of odd size: four of 70,001 bytes and a shorter last one.
const std::vector<qint64> chunkSizes{70001, 70001, 70001, 70001, 33335};
// The index file is this stem plus ".par2". Tests that let EncodeChunks choose the stem still look
// for this name, so its default has to stay the same as this.
const std::string stem = "movie.mkv-recovery";

// Returns the tool's exit code, or -1 when it could not be started, ran out of time or crashed. A
// comparison with 0 therefore holds only for a normal exit that reported success.
int RunPar2(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    // The index, volume and chunk names are passed without a folder, so they resolve only because
    // the tool runs inside the test's folder.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("par2"), arguments);
    // The limit is in milliseconds, so two minutes. On the early return the QProcess destructor
    // kills a child that is still running.
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// "1:delete,3:flip": chunk 1 deleted, bytes of chunk 3 changed; also truncate and extend.
void Damage(const TChunkFiles &chunks, const QString &damage)
{
    // The Qt Test macros below leave by a plain return, so this function has to return void, and a
    // failed check ends this function but not the test that called it.
    for (const QString &item : damage.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        // Chunk numbers in a damage string count from 0, while the numbers at the end of the file
        // names count from 1.
        const QString path = chunks.PathOf(std::size_t(parts[0].toInt()));
        QByteArray bytes = ReadFileBytes(path);
        if (parts[1] == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
            continue;
        }
        // A chunk of 70,001 bytes loses 23,333 and keeps 46,668. Extending keeps all the original
        // bytes and adds more behind them. Flipping changes one bit in the middle and keeps the
        // size, so only the content gives it away; a second flip of the same chunk would undo the
        // first.
        if (parts[1] == QLatin1String("truncate"))
            bytes.chop(bytes.size() / 3);
        else if (parts[1] == QLatin1String("extend"))
            bytes.append(PatternBytes(999, 77));
        else if (parts[1] == QLatin1String("flip"))
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
        else
            QFAIL(qPrintable(QStringLiteral("unknown damage ") + item));
        QVERIFY(WriteFileBytes(path, bytes));
    }
}

// Rows shared by the tests that repair our own files, once with par2 and once with our code. N is
// the number of chunks the recovery data must be able to rebuild, so a new row must not damage
// more than N chunks, or both tests fail.
void AddDamageRows()
{
    QTest::addColumn<quint32>("chunksToRebuild");
    QTest::addColumn<QString>("damage");
    QTest::newRow("N=1, deleted") << 1u << QStringLiteral("2:delete");
    QTest::newRow("N=1, flipped") << 1u << QStringLiteral("0:flip");
    QTest::newRow("N=1, truncated") << 1u << QStringLiteral("3:truncate");
    QTest::newRow("N=1, extended") << 1u << QStringLiteral("1:extend");
    // The last chunk has 33,335 bytes where the others have 70,001, so its rebuilt file must end
    // at its own length and not at that of a full chunk.
    QTest::newRow("N=1, short last chunk deleted") << 1u << QStringLiteral("4:delete");
    QTest::newRow("N=2, deleted and flipped") << 2u << QStringLiteral("0:delete,4:flip");
    QTest::newRow("N=2, truncated and extended") << 2u << QStringLiteral("1:truncate,2:extend");
    // Less damage than the recovery data allows: the repair has more recovery data than it needs.
    QTest::newRow("N=2, one damaged") << 2u << QStringLiteral("3:flip");
    QTest::newRow("N=4, every kind") << 4u << QStringLiteral("0:extend,1:delete,2:flip,4:truncate");
    // No chunk survives here, so everything must come from the recovery files alone.
    QTest::newRow("N=5, all lost")
        << 5u << QStringLiteral("0:delete,1:delete,2:delete,3:delete,4:delete");
}

// Reads the folder afresh on each call. What it returns describes the recovery files as they were
// then, so a test that adds or removes such files has to call it again.
std::vector<TRecoverySet> SetsIn(const QString &folder)
{
    return ReadRecoverySets(FindRecoveryFiles(FsPath(folder)));
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    // Comparing two of these maps finds changed bytes as well as files added or removed. Hidden
    // files are included so that a leftover temporary file shows up too. Subfolders are not
    // entered.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadFileBytes(folder + QLatin1Char('/') + name));
    return files;
}

} // namespace

class TPar2InteropTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void par2AcceptsAndRepairsOurFiles_data();
    void par2AcceptsAndRepairsOurFiles();
    void weRepairOurFiles_data();
    void weRepairOurFiles();
    void weRepairPar2Files_data();
    void weRepairPar2Files();
    void moreDamageThanRecoveryChangesNothing_data();
    void moreDamageThanRecoveryChangesNothing();
    void indexFileLostOrDamaged_data();
    void indexFileLostOrDamaged();
    void secondPassWritesTheSameFiles();
    void readingTheFolderWritesTheSameFiles_data();
    void readingTheFolderWritesTheSameFiles();
    void singularCombinationTriesOtherSlices();
    void largeRecoverySlicesAreCheckedEach_data();
    void largeRecoverySlicesAreCheckedEach();
    void stopLeavesNoFile();
};

void TPar2InteropTest::initTestCase()
{
    // A skip in initTestCase skips the whole class, so without the tool even the tests that use
    // only our code do not run.
    if (QStandardPaths::findExecutable(QStringLiteral("par2")).isEmpty())
        QSKIP(
            "Debian's par2 is not installed (make test installs it): no oracle to check against.");
}

void TPar2InteropTest::par2AcceptsAndRepairsOurFiles_data()
{
    AddDamageRows();
}

// The order of the three runs matters. A clean verify first shows that the tool accepts our files,
// the failing verify shows that it notices the damage, and only then does a successful repair say
// something about our recovery data.
void TPar2InteropTest::par2AcceptsAndRepairsOurFiles()
{
    QFETCH(quint32, chunksToRebuild);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    const TRecoveryFilesWritten written =
        EncodeChunks(chunks, PlanRecovery(chunks.Sizes(), chunksToRebuild));
    // The index comes first in the list of written paths; other tests rely on this when they pick
    // files by position.
    QCOMPARE(written.Paths.front().filename().string(), stem + ".par2");
    const QString index = QString::fromStdString(stem) + QStringLiteral(".par2");
    QCOMPARE(RunPar2(dir.path(), {QStringLiteral("verify"), QStringLiteral("-q"), index}), 0);
    Damage(chunks, damage);
    QVERIFY(RunPar2(dir.path(), {QStringLiteral("verify"), QStringLiteral("-q"), index}) != 0);
    QCOMPARE(RunPar2(dir.path(), {QStringLiteral("repair"), QStringLiteral("-q"), index}), 0);
    QVERIFY(chunks.Intact());
}

void TPar2InteropTest::weRepairOurFiles_data()
{
    AddDamageRows();
}

// Checks our verdict on each chunk against the damage string, then repairs twice with different
// memory budgets, and lets par2 judge the final state.
void TPar2InteropTest::weRepairOurFiles()
{
    QFETCH(quint32, chunksToRebuild);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    EncodeChunks(chunks, PlanRecovery(chunks.Sizes(), chunksToRebuild));
    Damage(chunks, damage);

    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    QCOMPARE(sets.size(), std::size_t(1));
    // The set is looked up by the chunk names and may be null, so it is checked before it is
    // dereferenced.
    const TRecoverySet *set = RecoverySetFor(sets, chunks.Names);
    QVERIFY(set);
    std::uint64_t lastDone = 0;
    const TVerifyReport report =
        VerifyRecoverySet(*set, FsPath(dir.path()), [&](std::uint64_t done, std::uint64_t total) {
            // Progress may stand still but must not go back or pass the total. A failed check
            // returns from the lambda only, so the verification itself runs on.
            QVERIFY(done >= lastDone && done <= total);
            lastDone = done;
        });
    QStringList damaged;
    for (const TFileVerdict &verdict : report.Files) {
        const QString name = QString::fromStdString(verdict.Name);
        // Names end in a three-digit number that starts at 1: "001" is chunk 0 of the damage
        // string.
        const int chunk = name.right(3).toInt() - 1;
        // The deletion is looked for first, because the shorter pattern would match it as well.
        // With "0:delete,4:flip", chunk 0 is expected missing, chunk 4 damaged and chunk 1
        // complete. Matching by plain text works while chunk numbers have one digit; "1:" would
        // also be found in "11:".
        const QString expected =
            damage.contains(QStringLiteral("%1:delete").arg(chunk)) ? QStringLiteral("missing")
            : damage.contains(QStringLiteral("%1:").arg(chunk))     ? QStringLiteral("damaged")
                                                                    : QStringLiteral("complete");
        const QString condition =
            verdict.Condition == TFileCondition::Complete  ? QStringLiteral("complete")
            : verdict.Condition == TFileCondition::Damaged ? QStringLiteral("damaged")
                                                           : QStringLiteral("missing");
        // The name is put on both sides so that a failure message tells which chunk was judged
        // wrongly.
        QCOMPARE(name + QLatin1Char(' ') + condition, name + QLatin1Char(' ') + expected);
        if (verdict.Condition != TFileCondition::Complete)
            damaged.append(name);
        if (verdict.Condition == TFileCondition::Missing)
            QCOMPARE(verdict.GoodSlices, quint64(0));
    }
    QVERIFY(report.CanRepair());
    // The count behind CanRepair: the recovery slices at hand must at least equal the slices to
    // rebuild.
    QVERIFY(report.SlicesNeeded <= report.RecoverySlicesAvailable);

    // Then the same damage again, with a budget far below the slices' size: the repair works
    // in many stripes.
    damaged.sort();
    for (const std::uint64_t budget : {DefaultRepairMemoryBudget, std::uint64_t(100000)}) {
        // Each round verifies again, because the first repair and the renewed damage have changed
        // the chunks since the report above was made.
        const TRepairResult result = RepairRecoverySet(
            *set, FsPath(dir.path()), VerifyRecoverySet(*set, FsPath(dir.path())), {}, {}, budget);
        QStringList rebuilt;
        for (const std::string &name : result.Rebuilt)
            rebuilt.append(QString::fromStdString(name));
        // Both lists are sorted, so the test does not depend on the order in which the repair
        // lists its files.
        rebuilt.sort();
        QCOMPARE(rebuilt, damaged);
        QVERIFY(chunks.Intact());
        // Only the first round is followed by new damage. It hits chunks just found intact, so it
        // gives the same state as before and the list of damaged names still holds; after the
        // second round the chunks stay whole for par2 to verify.
        if (budget == DefaultRepairMemoryBudget)
            Damage(chunks, damage);
    }
    QCOMPARE(RunPar2(dir.path(), {QStringLiteral("verify"), QStringLiteral("-q"),
                                  QString::fromStdString(stem) + QStringLiteral(".par2")}),
             0);
    // Neither repair may leave a temporary file behind, hidden or not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")),
             QStringList());
}

void TPar2InteropTest::weRepairPar2Files_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    // PAR2 slice sizes are multiples of 4, and 70,004 is the first one that holds a chunk of
    // 70,001 bytes. Each chunk is then one slice, and the single recovery slice is just enough for
    // the deleted one.
    QTest::newRow("one slice per chunk, deleted")
        << QStringLiteral("-s70004 -c1") << QStringLiteral("1:delete");
    QTest::newRow("small slices, damaged")
        << QStringLiteral("-s4096 -c20") << QStringLiteral("3:flip");
    // A full chunk takes 18 slices of 4,096 bytes. The deleted chunk needs all 18; the truncated
    // one keeps 46,668 bytes, which is 11 whole slices, and needs the other 7. That makes 25 of
    // the 40 recovery slices.
    QTest::newRow("small slices, deleted and truncated")
        << QStringLiteral("-s4096 -c40") << QStringLiteral("0:delete,2:truncate");
    // The last chunk takes 5 slices of 8,192 bytes, the fifth mostly padding. The extended chunk
    // still holds all its data, so 23 recovery slices are ample.
    QTest::newRow("odd slice count, extended and short last deleted")
        << QStringLiteral("-s8192 -c23") << QStringLiteral("2:extend,4:delete");
    // Here par2 picks the slice size itself and is given only a redundancy of 40 percent. The
    // deleted last chunk is about 11 percent of the data.
    QTest::newRow("par2's default slicing")
        << QStringLiteral("-r40") << QStringLiteral("4:delete,1:flip");
}

// The opposite direction: par2 writes the recovery files and our code reads them, with slice sizes
// and counts that our own planning need not produce.
void TPar2InteropTest::weRepairPar2Files()
{
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    QStringList arguments{QStringLiteral("create"), QStringLiteral("-q")};
    // The options are split at single spaces, so a row must not contain double spaces or values
    // with a space in them.
    arguments += options.split(QLatin1Char(' '));
    arguments.append(QStringLiteral("set.par2"));
    for (const std::string &name : chunks.Names)
        arguments.append(QString::fromStdString(name));
    QCOMPARE(RunPar2(dir.path(), arguments), 0);
    Damage(chunks, damage);

    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    const TRecoverySet *set = RecoverySetFor(sets, chunks.Names);
    QVERIFY(set);
    // Makes sure the set that was read really comes from par2 and not from our own writer.
    QVERIFY(set->Creator.find("par2cmdline") != std::string::npos);
    const TVerifyReport report = VerifyRecoverySet(*set, FsPath(dir.path()));
    QVERIFY(!report.AllComplete());
    QVERIFY(report.CanRepair());
    RepairRecoverySet(*set, FsPath(dir.path()), report);
    QVERIFY(chunks.Intact());
}

void TPar2InteropTest::moreDamageThanRecoveryChangesNothing_data()
{
    QTest::addColumn<quint32>("chunksToRebuild");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("N=1, two deleted")
        << 1u << QStringLiteral("0:delete,1:delete")
        << QStringLiteral("Too much damage to repair: 2 chunks are missing or damaged, with 2 "
                          "chunks' worth of data to rebuild, but the recovery data can rebuild "
                          "only 1 chunk's worth. Nothing was changed.");
    // Three chunks are hit but only 2.5 chunks' worth is to be rebuilt, as what is still good in a
    // damaged chunk counts. That is above the 2 available, so the repair is refused. The rows also
    // cover "1 chunk's" and "2 chunks'".
    QTest::newRow("N=2, three in any mix")
        << 2u << QStringLiteral("0:flip,2:truncate,3:delete")
        << QStringLiteral("Too much damage to repair: 3 chunks are missing or damaged, with 2.5 "
                          "chunks' worth of data to rebuild, but the recovery data can rebuild "
                          "only 2 chunks' worth. Nothing was changed.");
}

// The refusal has to come before anything is written, so the folder is compared with a snapshot
// taken after the damage and before the repair is tried.
void TPar2InteropTest::moreDamageThanRecoveryChangesNothing()
{
    QFETCH(quint32, chunksToRebuild);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    EncodeChunks(chunks, PlanRecovery(chunks.Sizes(), chunksToRebuild));
    Damage(chunks, damage);
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    const TVerifyReport report = VerifyRecoverySet(sets.front(), FsPath(dir.path()));
    QVERIFY(!report.CanRepair());
    // The text made from the report and the text of the exception below must both equal the
    // expected message, so a user reads the same words either way.
    QCOMPARE(QString::fromStdString(TooMuchDamageText(report).English()), message);
    try {
        RepairRecoverySet(sets.front(), FsPath(dir.path()), report);
        QFAIL("repaired more than the recovery data can");
    } catch (const ERecoveryError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(Snapshot(dir.path()), before);
    // par2 agrees that this cannot be repaired.
    QVERIFY(RunPar2(dir.path(), {QStringLiteral("repair"), QStringLiteral("-q"),
                                 QString::fromStdString(stem) + QStringLiteral(".par2")}) != 0);
}

void TPar2InteropTest::indexFileLostOrDamaged_data()
{
    QTest::addColumn<QString>("indexDamage");
    QTest::newRow("index deleted") << QStringLiteral("delete");
    QTest::newRow("index bytes changed everywhere") << QStringLiteral("flip");
    QTest::newRow("index cut short") << QStringLiteral("truncate");
}

// The index is only one of the files that describe the set. The volumes must be enough on their
// own, for our repair as well as for par2.
void TPar2InteropTest::indexFileLostOrDamaged()
{
    QFETCH(QString, indexDamage);
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    const TRecoveryFilesWritten written = EncodeChunks(chunks, PlanRecovery(chunks.Sizes(), 2));
    // The index and two volumes; the positions used below depend on this.
    QCOMPARE(written.Paths.size(), std::size_t(3));
    const QString index = QString::fromStdU16String(written.Paths[0].u16string());
    QByteArray bytes = ReadFileBytes(index);
    if (indexDamage == QLatin1String("delete")) {
        QVERIFY(QFile::remove(index));
    } else {
        // One bit changes at bytes 100, 300, 500 and so on, which spreads the damage over the
        // whole file and not just one packet. The other case keeps the first half unchanged.
        if (indexDamage == QLatin1String("flip"))
            for (qsizetype at = 100; at < bytes.size(); at += 200)
                bytes[at] = char(bytes[at] ^ 1);
        else
            bytes.truncate(bytes.size() / 2);
        QVERIFY(WriteFileBytes(index, bytes));
    }
    Damage(chunks, QStringLiteral("1:delete,3:flip"));

    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    RepairRecoverySet(sets.front(), FsPath(dir.path()),
                      VerifyRecoverySet(sets.front(), FsPath(dir.path())));
    QVERIFY(chunks.Intact());

    // New damage after the repair, this time for par2, which is pointed at a volume and not at the
    // index.
    Damage(chunks, QStringLiteral("0:delete"));
    const QString volume = QString::fromStdU16String(written.Paths[1].filename().u16string());
    QCOMPARE(RunPar2(dir.path(), {QStringLiteral("repair"), QStringLiteral("-q"), volume}), 0);
    QVERIFY(chunks.Intact());
}

// Recovery data that exceeds the memory budget is computed in stripes from the chunks on disk:
// the files are the same, byte for byte, whatever the steps the data was fed in.
void TPar2InteropTest::readingTheFolderWritesTheSameFiles_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<quint32>("chunksToRebuild");
    QTest::addColumn<qint64>("memoryBudget"); // small: the slices are made in a second pass

    const qint64 budget = qint64(TRecoveryEncoder::DefaultMemoryBudget);
    QTest::newRow("one chunk") << QList<qint64>{70001} << 1u << budget;
    QTest::newRow("two, odd and even") << QList<qint64>{70001, 70000} << 1u << budget;
    QTest::newRow("five, the last short")
        << QList<qint64>(chunkSizes.begin(), chunkSizes.end()) << 2u << budget;
    QTest::newRow("with an empty chunk") << QList<qint64>{65536, 0, 65536, 3} << 1u << budget;
    QList<qint64> many;
    for (int i = 0; i < 40; ++i)
        many << 20000 + 777 * (i % 5) + (i % 2);
    many.back() = 999;
    QTest::newRow("forty uneven") << many << 3u << budget;
    QTest::newRow("five, in a second pass")
        << QList<qint64>(chunkSizes.begin(), chunkSizes.end()) << 3u << qint64(50000);
}

// The chunks read from the folder on several threads give the recovery files that feeding their
// bytes in order gives, byte for byte; par2 accepts them.
void TPar2InteropTest::readingTheFolderWritesTheSameFiles()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(quint32, chunksToRebuild);
    QFETCH(qint64, memoryBudget);

    QTemporaryDir fedDir;
    QTemporaryDir readDir;
    const std::vector<qint64> sizeList(sizes.begin(), sizes.end());
    const TChunkFiles fed = WriteChunks(fedDir.path(), sizeList);
    const TChunkFiles read = WriteChunks(readDir.path(), sizeList);
    const TRecoveryPlan plan = PlanRecovery(fed.Sizes(), chunksToRebuild);
    const TRecoveryFilesWritten fromFeed =
        EncodeChunks(fed, plan, stem, std::uint64_t(memoryBudget), 4097);

    std::vector<TRecoveryInput> inputs;
    for (std::size_t i = 0; i < read.Names.size(); ++i) {
        const QByteArray &bytes = read.Bytes[i];
        inputs.push_back({read.Names[i], std::uint64_t(bytes.size()),
                          par2::Md5Of(bytes.constData(),
                                      std::size_t(std::min<qint64>(bytes.size(), 16 * 1024)))});
    }
    TRecoveryEncoder encoder(inputs, plan, std::uint64_t(memoryBudget));
    std::uint64_t lastDone = 0;
    encoder.FeedFromFolder(FsPath(read.Folder), [&](std::uint64_t done, std::uint64_t total) {
        QVERIFY(done >= lastDone && done <= total);
        lastDone = done;
    });
    const TRecoveryFilesWritten fromFolder = encoder.Write(FsPath(read.Folder), stem);
    QCOMPARE(fromFolder.Paths.size(), fromFeed.Paths.size());
    for (std::size_t i = 0; i < fromFeed.Paths.size(); ++i) {
        QCOMPARE(fromFolder.Paths[i].filename(), fromFeed.Paths[i].filename());
        QVERIFY(ReadFileBytes(QString::fromStdU16String(fromFolder.Paths[i].u16string())) ==
                ReadFileBytes(QString::fromStdU16String(fromFeed.Paths[i].u16string())));
    }
    // par2 itself does not take an empty file into a set, and fails on one that has it: the rows
    // with one are only compared.
    if (sizes.contains(0))
        return;
    const QString index = QString::fromStdString(stem) + QStringLiteral(".par2");
    QCOMPARE(RunPar2(read.Folder, {QStringLiteral("verify"), QStringLiteral("-q"), index}), 0);
}

void TPar2InteropTest::largeRecoverySlicesAreCheckedEach_data()
{
    QTest::addColumn<QString>("damage"); // in the first volume file

    QTest::newRow("intact") << QString();
    QTest::newRow("a byte of one slice changed") << QStringLiteral("flip");
    QTest::newRow("cut short inside its last slice") << QStringLiteral("truncate");
}

// Recovery slices too large to hold are checked several at once after the scan: each damaged one
// is left out, and only it.
void TPar2InteropTest::largeRecoverySlicesAreCheckedEach()
{
    QFETCH(QString, damage);

    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), {9 << 20, 9 << 20, (5 << 20) + 3});
    const TRecoveryPlan plan = PlanRecovery(chunks.Sizes(), 2);
    QVERIFY2(plan.SliceSize > (4u << 20), "the slices must be too large to hold");
    const TRecoveryFilesWritten written =
        EncodeChunks(chunks, plan, stem, TRecoveryEncoder::DefaultMemoryBudget, 1 << 20);
    const std::size_t slices = SetsIn(dir.path()).front().RecoverySlices.size();
    QCOMPARE(slices, std::size_t(plan.RecoverySliceCount));
    const QString volume = QString::fromStdU16String(written.Paths.at(1).u16string());
    QByteArray bytes = ReadFileBytes(volume);
    if (damage == u"flip")
        bytes[bytes.size() / 3] = char(bytes.at(bytes.size() / 3) ^ 0x40);
    else if (damage == u"truncate")
        bytes.chop(1000);
    QVERIFY(WriteFileBytes(volume, bytes));
    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    QCOMPARE(sets.size(), std::size_t(1));
    QCOMPARE(sets.front().RecoverySlices.size(), damage.isEmpty() ? slices : slices - 1);
    // The chunks are intact: par2 needs none of the slices.
    const QString index = QString::fromStdString(stem) + QStringLiteral(".par2");
    const int verified =
        RunPar2(dir.path(), {QStringLiteral("verify"), QStringLiteral("-q"), index});
    QCOMPARE(verified, 0);
}

// Recovery data that exceeds the memory budget is computed in stripes from the chunks on disk:
// the files are the same, byte for byte, whatever the steps the data was fed in.
void TPar2InteropTest::secondPassWritesTheSameFiles()
{
    QTemporaryDir memoryDir;
    QTemporaryDir stripesDir;
    const TChunkFiles inMemory = WriteChunks(memoryDir.path(), chunkSizes);
    const TChunkFiles inStripes = WriteChunks(stripesDir.path(), chunkSizes);
    const TRecoveryPlan plan = PlanRecovery(inMemory.Sizes(), 3);
    const TRecoveryFilesWritten fromMemory =
        EncodeChunks(inMemory, plan, stem, TRecoveryEncoder::DefaultMemoryBudget, 1);
    // The budget of 50,000 bytes is less than a single full chunk, while the recovery data must
    // cover three, so it cannot all be held at once. The last argument differs as well, 7,777
    // against 1.
    const TRecoveryFilesWritten fromStripes = EncodeChunks(inStripes, plan, stem, 50000, 7777);
    QCOMPARE(fromStripes.Paths.size(), fromMemory.Paths.size());
    QCOMPARE(fromStripes.TotalSize, fromMemory.TotalSize);
    for (std::size_t i = 0; i < fromMemory.Paths.size(); ++i) {
        QCOMPARE(fromStripes.Paths[i].filename(), fromMemory.Paths[i].filename());
        QVERIFY(ReadFileBytes(QString::fromStdU16String(fromStripes.Paths[i].u16string())) ==
                ReadFileBytes(QString::fromStdU16String(fromMemory.Paths[i].u16string())));
    }
    // The reported total has to include every written file, the index too.
    std::uint64_t total = 0;
    for (const std::filesystem::path &path : fromMemory.Paths)
        total += std::filesystem::file_size(path);
    QCOMPARE(fromMemory.TotalSize, total);
    QCOMPARE(RunPar2(stripesDir.path(), {QStringLiteral("verify"), QStringLiteral("-q"),
                                         QString::fromStdString(stem) + QStringLiteral(".par2")}),
             0);
}

// Exponents e and e + 65535 give the same coefficients: with only such a pair the system
// cannot be solved, and with a third slice the repair takes that one instead.
void TPar2InteropTest::singularCombinationTriesOtherSlices()
{
    // Coefficients are powers of the slice constants in a field whose nonzero elements form a
    // group of order 65,535. So c^65535 = c^0 = 1, both rows become (1, 1), and the determinant
    // 1*1 - 1*1 is 0.
    const std::vector<gf16::Element> missing = par2::InputSliceConstants(2);
    QVERIFY(!SolveForMissing(missing, std::vector<std::uint32_t>{0, 65535}));
    const std::optional<TDecodingMatrix> matrix =
        SolveForMissing(missing, std::vector<std::uint32_t>{0, 65535, 1});
    QVERIFY(matrix);
    // Rows holds positions in the list of exponents, not the exponents: 0 and 2 stand for the
    // exponents 0 and 1.
    QCOMPARE(matrix->Rows, (std::vector<std::size_t>{0, 2}));

    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), {4000, 4000, 4000});
    // Each chunk is exactly one slice of 4,000 bytes, so two lost chunks need two recovery slices
    // that are independent of each other.
    const TRecoveryPlan plan{4000, 3, 2, 2};
    const TRecoveryFilesWritten written = EncodeChunks(chunks, plan);
    // The data of exponent 0 again, as exponent 65535.
    std::vector<TRecoverySet> sets = SetsIn(dir.path());
    // A copy and not a reference, as the vector it comes from is assigned again further down.
    const TRecoverySliceLocation first = sets.front().RecoverySlices.front();
    QCOMPARE(first.Exponent, 0u);
    const QByteArray volume = ReadFileBytes(QString::fromStdU16String(first.File.u16string()));
    const QByteArray data = volume.mid(qsizetype(first.DataOffset), 4000);
    const par2::TRecoverySlicePacket twin{65535,
                                          std::vector<std::uint8_t>(data.begin(), data.end())};
    // Written with the id of the existing set, so that the reader counts the extra slice as part
    // of it.
    const std::string twinBytes = twin.Write(sets.front().SetId);
    const QString twinPath = dir.path() + QStringLiteral("/twin.par2");
    QVERIFY(WriteFileBytes(twinPath, QByteArray(twinBytes.data(), qsizetype(twinBytes.size()))));
    // This volume holds exponent 1. Without it only the exponents 0 and 65535 remain, the pair
    // that cannot be solved.
    QVERIFY(QFile::remove(QString::fromStdU16String(written.Paths[2].u16string())));
    Damage(chunks, QStringLiteral("0:delete,2:flip"));
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    sets = SetsIn(dir.path());
    QCOMPARE(sets.front().RecoverySlices.size(), std::size_t(2));
    const TVerifyReport report = VerifyRecoverySet(sets.front(), FsPath(dir.path()));
    // True although the repair must fail: the report only compares numbers, two slices needed and
    // two available. That the pair is singular comes out when the system is solved.
    QVERIFY(report.CanRepair());
    try {
        RepairRecoverySet(sets.front(), FsPath(dir.path()), report);
        QFAIL("solved a singular system");
    } catch (const ERecoveryError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("These recovery files cannot rebuild this damage: no combination "
                                "of their recovery data rebuilds the 2 missing or damaged "
                                "chunks. Nothing was changed."));
    }
    QCOMPARE(Snapshot(dir.path()), before);

    // Written again with both slices: exponent 1 stands in for the twin.
    EncodeChunks(WriteChunks(dir.path() + QStringLiteral("/again"), {4000, 4000, 4000}), plan);
    // Only the volumes are copied, so the damaged chunks stay damaged. The old file is removed
    // first because QFile::copy does not overwrite; for the volume deleted above there is nothing
    // to remove, which is why that result is not checked.
    for (const QString &name :
         QDir(dir.path() + QStringLiteral("/again")).entryList({QStringLiteral("*.vol*")})) {
        QFile::remove(dir.path() + QLatin1Char('/') + name);
        QVERIFY(QFile::copy(dir.path() + QStringLiteral("/again/") + name,
                            dir.path() + QLatin1Char('/') + name));
    }
    sets = SetsIn(dir.path());
    // The exponents 0 and 1 and the twin. Taking the first two that come along could still pick
    // the singular pair, so the repair has to try another combination.
    QCOMPARE(sets.front().RecoverySlices.size(), std::size_t(3));
    RepairRecoverySet(sets.front(), FsPath(dir.path()),
                      VerifyRecoverySet(sets.front(), FsPath(dir.path())));
    QVERIFY(chunks.Intact());
}

// Stops first the writing of recovery files and then a repair, each after a few polls, and checks
// that the folder is as it was before.
void TPar2InteropTest::stopLeavesNoFile()
{
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), chunkSizes);
    const TRecoveryPlan plan = PlanRecovery(chunks.Sizes(), 2);
    try {
        std::vector<TRecoveryInput> inputs;
        // Each input carries a checksum of its first 16,384 bytes. Reading that many is in bounds
        // because even the shortest chunk has 33,335.
        for (std::size_t i = 0; i < chunks.Names.size(); ++i)
            inputs.push_back({chunks.Names[i], std::uint64_t(chunks.Bytes[i].size()),
                              par2::Md5Of(chunks.Bytes[i].constData(), 16384)});
        TRecoveryEncoder encoder(inputs, plan, 50000);
        // The chunks are fed in the order of the inputs, each one whole.
        for (const QByteArray &bytes : chunks.Bytes)
            encoder.Feed(bytes.constData(), std::size_t(bytes.size()));
        int polls = 0;
        // The first three polls let the work go on and the fourth stops it, so the stop arrives
        // after writing has begun and not before it.
        encoder.Write(FsPath(dir.path()), stem, {}, [&] { return ++polls > 3; });
        QFAIL("not stopped");
    } catch (const ERecoveryStopped &) {
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), int(chunks.Names.size()));

    // The same plan again, this time to the end, so that the stopped repair has complete recovery
    // files to work from.
    EncodeChunks(chunks, plan);
    Damage(chunks, QStringLiteral("1:delete,2:flip"));
    const QMap<QString, QByteArray> before = Snapshot(dir.path());
    const std::vector<TRecoverySet> sets = SetsIn(dir.path());
    const TVerifyReport report = VerifyRecoverySet(sets.front(), FsPath(dir.path()));
    int polls = 0;
    // The third poll asks for the stop. The exception must reach the caller, and the damaged
    // chunks must stay exactly as they were.
    QVERIFY_THROWS_EXCEPTION(ERecoveryStopped,
                             RepairRecoverySet(sets.front(), FsPath(dir.path()), report, {},
                                               [&] { return ++polls > 2; }));
    QCOMPARE(Snapshot(dir.path()), before);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TPar2InteropTest)
#include "tst_par2interop.moc"
