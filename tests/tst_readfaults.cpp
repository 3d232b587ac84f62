// Chunks with unreadable bytes, as a scratched disc or a dying stick gives them: this test runs
// with the read fault library preloaded, and names the file and offset where reads fail with EIO.
#include "combinejob.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "recoverylookup.h"
#include "recoveryverify.h"
#include "repairjob.h"
#include "splitjob.h"
#include "verifyjob.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Reads of path from offset on fail with EIO until the next call.
void MakeUnreadable(const QString &path, qint64 offset)
{
    qputenv("QUILLMERE_READ_FAULT_OFFSET", QByteArray::number(offset));
    qputenv("QUILLMERE_READ_FAULT_FILE", QFile::encodeName(path));
}

void ReadEverything()
{
    qunsetenv("QUILLMERE_READ_FAULT_FILE");
}

QStringList ChunkPaths(const QString &dir, int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << u"%1/f.bin.%2"_s.arg(dir).arg(i, 3, 10, QLatin1Char('0'));
    return paths;
}

} // namespace

class TReadFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { ReadEverything(); }
    void libraryIsLoaded();
    void recoveryVerifyKeepsTheReadableSlices_data();
    void recoveryVerifyKeepsTheReadableSlices();
    void jobsTakeItForDamage_data();
    void jobsTakeItForDamage();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QByteArray FSource;
    QStringList FChunks;
    TCopier FCopier;
};

// Five chunks of 200000 bytes and a short last one, with recovery for two chunks.
void TReadFaultsTest::init()
{
    ReadEverything();
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FSource = Pattern(5 * 200000 + 12345, 29);
    QDir().mkpath(FDir->filePath(u"src"_s));
    Write(FDir->filePath(u"src/f.bin"_s), FSource);
    TSplitRequest request;
    request.Source = FDir->filePath(u"src/f.bin"_s);
    request.OutDir = FDir->path();
    request.ChunkSize = 200000;
    request.RecoveryChunks = 2;
    TRecordingObserver split;
    QCOMPARE(RunSplit(request, FCopier, split), TJobOutcome::Done);
    FChunks = ChunkPaths(FDir->path(), 6);
}

// Without the library every other test here would pass for nothing.
void TReadFaultsTest::libraryIsLoaded()
{
    MakeUnreadable(FChunks.at(0), 10);
    QFile file(FChunks.at(0));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(file.read(10).size(), 10);
    QCOMPARE(file.read(10).size(), 0);
    QVERIFY(file.error() != QFile::NoError);
}

void TReadFaultsTest::recoveryVerifyKeepsTheReadableSlices_data()
{
    QTest::addColumn<int>("chunk"); // index of the unreadable one
    QTest::addColumn<qint64>("offset");

    QTest::newRow("from its first byte") << 1 << qint64(0);
    QTest::newRow("in its middle") << 2 << qint64(100001);
    QTest::newRow("at its last byte") << 3 << qint64(199999);
    QTest::newRow("in the short last chunk") << 5 << qint64(5000);
}

// Every slice wholly before the unreadable bytes is still good; the others are to rebuild, and
// the other chunks are complete.
void TReadFaultsTest::recoveryVerifyKeepsTheReadableSlices()
{
    QFETCH(int, chunk);
    QFETCH(qint64, offset);

    const std::optional<TRecoverySet> set =
        FindRecoveryFor(FDir->path(), u"f.bin"_s, {QFileInfo(FChunks.at(0)).fileName()});
    QVERIFY(set);
    MakeUnreadable(FChunks.at(chunk), offset);
    const TVerifyReport report = VerifyRecoverySet(*set, FDir->path().toStdString());
    QCOMPARE(report.Files.size(), std::size_t(6));
    const std::string name = QFileInfo(FChunks.at(chunk)).fileName().toStdString();
    for (const TFileVerdict &verdict : report.Files) {
        QCOMPARE(verdict.Condition,
                 verdict.Name == name ? TFileCondition::Damaged : TFileCondition::Complete);
        if (verdict.Name != name)
            continue;
        const std::uint64_t good = std::uint64_t(offset) / set->SliceSize;
        QCOMPARE(verdict.GoodSlices, good);
        for (std::uint64_t slice = 0; slice < verdict.SliceCount; ++slice)
            QCOMPARE(bool(verdict.GoodSlice[slice]), slice < good);
    }
    QVERIFY(report.CanRepair());
}

void TReadFaultsTest::jobsTakeItForDamage_data()
{
    QTest::addColumn<bool>("list"); // f.bin-parts.md5 stays beside the chunks

    QTest::newRow("with the list") << true;
    QTest::newRow("recovery files only") << false;
}

// Verify gives the unreadable chunk FAILED with the reason and goes on; repair rebuilds it;
// combine offers the repair and joins after it.
void TReadFaultsTest::jobsTakeItForDamage()
{
    QFETCH(bool, list);

    if (!list)
        QVERIFY(QFile::remove(FDir->filePath(u"f.bin-parts.md5"_s)));
    MakeUnreadable(FChunks.at(2), 150000);

    TRecordingObserver verify;
    QCOMPARE(RunVerify({FChunks, QString()}, FCopier, verify), TJobOutcome::Failed);
    const QStringList verdicts = verify.Matching(u"log: f.bin.0"_s);
    QCOMPARE(verdicts,
             (QStringList{u"log: f.bin.001: OK"_s, u"log: f.bin.002: OK"_s,
                          u"log: f.bin.003: FAILED (Input/output error)"_s, u"log: f.bin.004: OK"_s,
                          u"log: f.bin.005: OK"_s, u"log: f.bin.006: OK"_s}));
    QVERIFY(verify.Events.contains(
        u"log: The recovery data can rebuild the 1 missing or damaged chunk(s)."_s));
    QVERIFY(verify.Events.contains(u"item: f.bin.003 -1 "_s));

    TRecordingObserver combine;
    const QString output = FDir->filePath(u"joined.bin"_s);
    combine.Answer = true;
    QCOMPARE(RunCombine({FChunks, output}, FCopier, combine), TJobOutcome::Done);
    QCOMPARE(combine.Matching(u"confirm "_s).size(), 1);
    QVERIFY(combine.Matching(u"confirm "_s).constFirst().contains(u"Input/output error"_s));
    QVERIFY(combine.Events.contains(u"log: f.bin.003: DAMAGED"_s));
    QVERIFY2(Read(output) == FSource, qPrintable(combine.Events.mid(30).join(u'\n')));
    QCOMPARE(Read(FChunks.at(2)), FSource.mid(400000, 200000));

    // The rebuilt chunk reads well: the repair finds nothing more to do.
    TRecordingObserver repair;
    QCOMPARE(RunRepair({FChunks}, FCopier, repair), TJobOutcome::Done);
    QVERIFY(repair.Events.contains(u"status: Done. Nothing to repair."_s));
}

QTEST_GUILESS_MAIN(TReadFaultsTest)
#include "tst_readfaults.moc"
