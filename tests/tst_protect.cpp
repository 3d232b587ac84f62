// Recovery data added to chunk sets that exist already: made by a split of ours or by coreutils
// split, with a checksum list or without; from the command line, the job and the window. Debian's
// par2 checks that what is written is sound PAR2 and repairs from it.
#include "copier.h"
#include "mainform.h"
#include "protectjob.h"
#include "recordingobserver.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;
// Four chunks of 1 MiB and a shorter last one.
const QByteArray source = PatternBytes(4 * MiB + 12345, 5);

int RunIn(const QString &folder, const QString &program, const QStringList &arguments,
          QString *err = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

int Quillmere(const QString &folder, const QStringList &arguments, QString *err = nullptr)
{
    return RunIn(folder, QStringLiteral(QUILLMERE_PROGRAM), arguments, err);
}

int Par2(const QString &folder, const QStringList &arguments)
{
    return RunIn(folder, QStandardPaths::findExecutable(u"par2"_s), arguments);
}

enum class TMaker { Quillmere, Coreutils, CoreutilsWithList, CoreutilsWithSha256List };

// data.bin.001 ... .005 in folder, made as maker makes them, data.bin beside.
bool MakeSet(const QString &folder, TMaker maker)
{
    if (!WriteFileBytes(folder + u"/data.bin"_s, source))
        return false;
    if (maker == TMaker::Quillmere)
        return Quillmere(folder, {u"split"_s, u"data.bin"_s, u"--size"_s, u"1M"_s, u"--out"_s,
                                  u"set"_s}) == 0;
    if (!QDir(folder).mkdir(u"set"_s) ||
        RunIn(folder + u"/set"_s, u"split"_s,
              {u"-b"_s, u"1M"_s, u"-d"_s, u"-a"_s, u"3"_s, u"--numeric-suffixes=1"_s,
               u"../data.bin"_s, u"data.bin."_s}) != 0)
        return false;
    if (maker == TMaker::Coreutils)
        return true;
    const bool sha256 = maker == TMaker::CoreutilsWithSha256List;
    QProcess list;
    list.setWorkingDirectory(folder + u"/set"_s);
    list.setStandardOutputFile(folder +
                               (sha256 ? u"/set/data.bin.sha256"_s : u"/set/data.bin.md5"_s));
    list.start(u"sh"_s, {u"-c"_s, sha256 ? u"sha256sum data.bin.0*"_s : u"md5sum data.bin.0*"_s});
    return list.waitForFinished() && list.exitCode() == 0;
}

QStringList Par2Files(const QString &folder)
{
    return QDir(folder).entryList({u"*.par2"_s}, QDir::Files, QDir::Name);
}

QString Joined(const QString &folder)
{
    QByteArray bytes;
    for (int i = 1; i <= 5; ++i)
        bytes += ReadFileBytes(folder + u"/data.bin.00%1"_s.arg(i));
    return Md5Of(bytes);
}

} // namespace

class TProtectTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void protectedSetsRepair_data();
    void protectedSetsRepair();
    void refusals_data();
    void refusals();
    void forceReplacesEveryEarlierFile();
    void stopWritesNothing();
    void windowAddsRecoveryData_data();
    void windowAddsRecoveryData();
};

void TProtectTest::initTestCase()
{
    if (QStandardPaths::findExecutable(u"par2"_s).isEmpty())
        QSKIP("par2 is not installed");
}

void TProtectTest::protectedSetsRepair_data()
{
    QTest::addColumn<int>("maker");
    QTest::addColumn<QStringList>("arguments"); // after "protect", in the set's folder
    QTest::addColumn<QString>("firstLine");
    // An MD5 list is checked in the same read.
    QTest::newRow("our split, its list")
        << int(TMaker::Quillmere) << QStringList{u"."_s}
        << u"Writing recovery data for the 5 chunk(s) of data.bin.\ndata.bin.001: OK\n"_s;
    QTest::newRow("coreutils, no list") << int(TMaker::Coreutils) << QStringList{u"data.bin.003"_s}
                                        << u"Added 5 chunk(s) of the set of data.bin.003 from "_s;
    QTest::newRow("coreutils, md5sum list given")
        << int(TMaker::CoreutilsWithList) << QStringList{u"data.bin.md5"_s}
        << u"Writing recovery data for the 5 chunk(s) of data.bin.\ndata.bin.001: OK\n"_s;
    // Another digest is verified first.
    QTest::newRow("coreutils, sha256sum list")
        << int(TMaker::CoreutilsWithSha256List) << QStringList{u"."_s}
        << u"Verifying the chunks of data.bin against data.bin.sha256."_s;
}

// What protect writes, par2 takes as a sound set and repairs from; so does our repair.
void TProtectTest::protectedSetsRepair()
{
    QFETCH(int, maker);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    QTemporaryDir dir;
    QVERIFY(MakeSet(dir.path(), TMaker(maker)));
    const QString set = dir.filePath(u"set"_s);
    QProcess protect;
    protect.setWorkingDirectory(set);
    protect.start(QStringLiteral(QUILLMERE_PROGRAM),
                  QStringList{u"protect"_s, u"--recovery"_s, u"2"_s} + arguments);
    QVERIFY(protect.waitForFinished(120000));
    const QString out = QString::fromUtf8(protect.readAllStandardOutput());
    QCOMPARE(protect.exitCode(), 0);
    QVERIFY2(out.startsWith(firstLine), qPrintable(out));
    QVERIFY2(out.endsWith(u"Done. Recovery data written.\n"_s), qPrintable(out));
    QCOMPARE(Par2Files(set).constFirst(), u"data.bin-recovery.par2"_s);
    QCOMPARE(Par2(set, {u"verify"_s, u"-q"_s, u"data.bin-recovery.par2"_s}), 0);

    // Two chunks lost or damaged, in any mix.
    const QString copy = dir.filePath(u"copy"_s);
    QVERIFY(QDir().mkdir(copy));
    for (const QString &name : QDir(set).entryList(QDir::Files))
        QVERIFY(QFile::copy(set + QLatin1Char('/') + name, copy + QLatin1Char('/') + name));
    QVERIFY(QFile::remove(set + u"/data.bin.002"_s));
    QByteArray last = ReadFileBytes(set + u"/data.bin.005"_s);
    last[7] = char(last.at(7) ^ 0x40);
    QVERIFY(WriteFileBytes(set + u"/data.bin.005"_s, last));
    QCOMPARE(Par2(set, {u"repair"_s, u"-q"_s, u"data.bin-recovery.par2"_s}), 0);
    QCOMPARE(Joined(set), Md5Of(source));

    QVERIFY(QFile::remove(copy + u"/data.bin.004"_s));
    QCOMPARE(Quillmere(copy, {u"repair"_s, u"."_s}), 0);
    QCOMPARE(Joined(copy), Md5Of(source));
}

void TProtectTest::refusals_data()
{
    QTest::addColumn<int>("maker");
    // "flip", "delete", "recovery" (par2 create beside), "long name" (chunks renamed)
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // the start of standard error

    const QStringList one{u"."_s, u"--recovery"_s, u"1"_s};
    QTest::newRow("chunk differs from the list")
        << int(TMaker::Quillmere) << u"flip"_s << one << 1
        << u"quillmere: The chunks do not match data.bin-parts.md5; no recovery data was "
           "written.\n"_s;
    QTest::newRow("chunk differs from an md5sum list")
        << int(TMaker::CoreutilsWithList) << u"flip"_s << one << 1
        << u"quillmere: The chunks do not match data.bin.md5; no recovery data was written.\n"_s;
    QTest::newRow("chunk differs from a sha256sum list")
        << int(TMaker::CoreutilsWithSha256List) << u"flip"_s << one << 1
        << u"quillmere: The chunks do not match data.bin.sha256; no recovery data was "
           "written.\n"_s;
    QTest::newRow("gap") << int(TMaker::Coreutils) << u"delete"_s << one << 1
                         << u"quillmere: The chunk set is incomplete. Expected .001 through .005 "
                            "(5 parts) but these are missing:"_s;
    QTest::newRow("recovery there") << int(TMaker::Coreutils) << u"recovery"_s << one << 2
                                    << u"quillmere: Recovery files for the chunks of data.bin "
                                       "exist in "_s;
    // The chunks' names fit, the recovery files' would not.
    QTest::newRow("recovery names too long")
        << int(TMaker::Coreutils) << u"long name"_s << one << 1
        << u"quillmere: The recovery file '%1-recovery.vol0+4.par2' would be 266 bytes, and file "
           "names may be at most 255 bytes.\n"_s.arg(QString(245, u'd'));
    QTest::newRow("more than the chunks")
        << int(TMaker::Coreutils) << QString() << QStringList{u"."_s, u"--recovery"_s, u"6"_s} << 1
        << u"quillmere: "_s;
    for (const char *count : {"0", "-1", "two", ""}) {
        QStringList arguments{u"."_s};
        if (*count)
            arguments << u"--recovery"_s << QString::fromLatin1(count);
        QTest::addRow("--recovery '%s'", count)
            << int(TMaker::Coreutils) << QString() << arguments << 2
            << u"quillmere: --recovery N is needed, N a whole number of chunks, 1 or more\n"_s;
    }
}

// Refused or failed: no recovery file is written, none changed.
void TProtectTest::refusals()
{
    QFETCH(int, maker);
    QFETCH(QString, change);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(MakeSet(dir.path(), TMaker(maker)));
    const QString set = dir.filePath(u"set"_s);
    if (change == u"flip") {
        QByteArray bytes = ReadFileBytes(set + u"/data.bin.003"_s);
        bytes[100] = char(bytes.at(100) ^ 1);
        QVERIFY(WriteFileBytes(set + u"/data.bin.003"_s, bytes));
    } else if (change == u"delete") {
        QVERIFY(QFile::remove(set + u"/data.bin.002"_s));
    } else if (change == u"long name") {
        for (int i = 1; i <= 5; ++i)
            QVERIFY(QFile::rename(set + u"/data.bin.00%1"_s.arg(i),
                                  set + u"/%1.00%2"_s.arg(QString(245, u'd')).arg(i)));
    } else if (change == u"recovery") {
        QCOMPARE(
            Par2(set, {u"create"_s, u"-q"_s, u"-r5"_s, u"old.par2"_s, u"data.bin.001"_s,
                       u"data.bin.002"_s, u"data.bin.003"_s, u"data.bin.004"_s, u"data.bin.005"_s}),
            0);
    }
    QStringList before;
    for (const QString &name : Par2Files(set))
        before << name + QLatin1Char(' ') + Md5Of(ReadFileBytes(set + QLatin1Char('/') + name));

    QString stderrText;
    QCOMPARE(Quillmere(set, QStringList{u"protect"_s} + arguments, &stderrText), exitCode);
    QVERIFY2(stderrText.startsWith(err), qPrintable(stderrText));
    QStringList after;
    for (const QString &name : Par2Files(set))
        after << name + QLatin1Char(' ') + Md5Of(ReadFileBytes(set + QLatin1Char('/') + name));
    QCOMPARE(after, before);
    QCOMPARE(QDir(set).entryList({u"*.tmp"_s}, QDir::Files | QDir::Hidden), QStringList());
}

// Ours of an earlier protect with more volumes, and another client's: all give way to the new.
void TProtectTest::forceReplacesEveryEarlierFile()
{
    QTemporaryDir dir;
    QVERIFY(MakeSet(dir.path(), TMaker::Coreutils));
    const QString set = dir.filePath(u"set"_s);
    QCOMPARE(Quillmere(set, {u"protect"_s, u"."_s, u"--recovery"_s, u"2"_s}), 0);
    QCOMPARE(
        Par2(set, {u"create"_s, u"-q"_s, u"-r5"_s, u"other.par2"_s, u"data.bin.001"_s,
                   u"data.bin.002"_s, u"data.bin.003"_s, u"data.bin.004"_s, u"data.bin.005"_s}),
        0);
    // A set of other files stays.
    QVERIFY(QFile::copy(dir.filePath(u"data.bin"_s), set + u"/other.bin"_s));
    QCOMPARE(Par2(set, {u"create"_s, u"-q"_s, u"-r5"_s, u"unrelated.par2"_s, u"other.bin"_s}), 0);
    const QStringList unrelated =
        QDir(set).entryList({u"unrelated*.par2"_s}, QDir::Files, QDir::Name);
    QVERIFY(!unrelated.isEmpty());

    QProcess protect;
    protect.setWorkingDirectory(set);
    protect.start(QStringLiteral(QUILLMERE_PROGRAM),
                  {u"protect"_s, u"."_s, u"--recovery"_s, u"1"_s, u"--force"_s});
    QVERIFY(protect.waitForFinished(120000));
    QCOMPARE(protect.exitCode(), 0);
    const QString out = QString::fromUtf8(protect.readAllStandardOutput());
    QVERIFY2(out.contains(u"Removed "_s), qPrintable(out));
    QCOMPARE(Par2Files(set),
             QStringList({u"data.bin-recovery.par2"_s, u"data.bin-recovery.vol0+4.par2"_s}) +
                 unrelated);
    QCOMPARE(Par2(set, {u"verify"_s, u"-q"_s, u"data.bin-recovery.par2"_s}), 0);
}

void TProtectTest::stopWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(MakeSet(dir.path(), TMaker::Coreutils));
    const QString set = dir.filePath(u"set"_s);
    // Stops at the first step past StopAt bytes of the read, or at the first step of writing the
    // files (a step of another total).
    struct TStopAtProgress : TRecordingObserver
    {
        qint64 StopAt = 0;
        bool Stop = false;
        void Progress(qint64 done, qint64 total) override
        {
            TRecordingObserver::Progress(done, total);
            Stop = Stop || (total == source.size() ? StopAt >= 0 && done >= StopAt : StopAt < 0);
        }
        bool StopRequested() override { return Stop; }
    };
    // Before the first chunk, within the read, and as the files are written.
    for (const qint64 stopAt : {qint64(0), 2 * MiB, qint64(-1)}) {
        TStopAtProgress observer;
        observer.StopAt = stopAt;
        observer.Stop = stopAt == 0;
        TCopier copier;
        const TJobOutcome outcome = RunProtect(
            {{set + u"/data.bin.001"_s, set + u"/data.bin.002"_s, set + u"/data.bin.003"_s,
              set + u"/data.bin.004"_s, set + u"/data.bin.005"_s},
             QString(),
             1},
            copier, observer);
        QCOMPARE(outcome, TJobOutcome::Stopped);
        QCOMPARE(observer.Events.last(), u"ended"_s);
        QVERIFY(observer.Events.contains(u"status: Stopped. Nothing was written."_s));
        QCOMPARE(QDir(set).entryList(QDir::Files | QDir::Hidden).filter(u"par2"_s), QStringList());
        QCOMPARE(QDir(set).entryList({u"*.tmp"_s}, QDir::Files | QDir::Hidden), QStringList());
    }
}

void TProtectTest::windowAddsRecoveryData_data()
{
    QTest::addColumn<bool>("earlier"); // recovery files of an earlier protect lie beside
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<bool>>("confirmations");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("par2Files");
    QTest::addColumn<QString>("status");

    const QStringList one{u"data.bin-recovery.par2"_s, u"data.bin-recovery.vol0+4.par2"_s};
    const QStringList two{u"data.bin-recovery.par2"_s, u"data.bin-recovery.vol0+2.par2"_s,
                          u"data.bin-recovery.vol2+2.par2"_s};
    QTest::newRow("written") << false << QList<int>{1} << QList<bool>{}
                             << QStringList{u"recoveryCount"_s} << one
                             << u"Done. Recovery data written."_s;
    QTest::newRow("cancelled") << false << QList<int>{} << QList<bool>{}
                               << QStringList{u"recoveryCount"_s} << QStringList() << u"Ready."_s;
    QTest::newRow("earlier ones kept")
        << true << QList<int>{1} << QList<bool>{false}
        << QStringList{u"recoveryCount"_s, u"confirm"_s} << two << u"Ready."_s;
    QTest::newRow("earlier ones replaced") << true << QList<int>{1} << QList<bool>{true}
                                           << QStringList{u"recoveryCount"_s, u"confirm"_s} << one
                                           << u"Done. Recovery data written."_s;
}

void TProtectTest::windowAddsRecoveryData()
{
    QFETCH(bool, earlier);
    QFETCH(QList<int>, counts);
    QFETCH(QList<bool>, confirmations);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, par2Files);
    QFETCH(QString, status);

    QTemporaryDir dir;
    QVERIFY(MakeSet(dir.path(), TMaker::Coreutils));
    const QString set = dir.filePath(u"set"_s);
    if (earlier)
        QCOMPARE(Quillmere(set, {u"protect"_s, u"."_s, u"--recovery"_s, u"2"_s}), 0);
    TCombineTestWindow window;
    window.AddFolder(set);
    window.dialogs->Requests.clear();
    window.dialogs->RecoveryCounts = counts;
    window.dialogs->Confirmations = confirmations;
    window.Click(u"btnAddRecovery"_s);
    QVERIFY(RunToEnd(*window.form));

    QCOMPARE(window.dialogs->Kinds(), kinds);
    // The count field opens with the split's recovery count, at least 1.
    QCOMPARE(window.dialogs->Requests.constFirst().Text, u"1"_s);
    if (kinds.size() > 1) {
        QCOMPARE(window.dialogs->Requests.at(1).DefaultAnswer, u"No"_s);
        QVERIFY(window.dialogs->Requests.at(1).Text.endsWith(u" Replace them?"_s));
    }
    QCOMPARE(Par2Files(set), par2Files);
    QCOMPARE(window.form->sbStatus->text(), status);
    if (!status.startsWith(u"Done"_s))
        return;
    QCOMPARE(Par2(set, {u"verify"_s, u"-q"_s, u"data.bin-recovery.par2"_s}), 0);
    // Without a list, the table shows every chunk's MD5 as read.
    const QList<QStringList> rows = TableTexts(*window.form);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(2).at(2), Md5Of(source.mid(2 * MiB, MiB)));
    QCOMPARE(rows.at(4).at(2), Md5Of(source.mid(4 * MiB)));
}

QTEST_MAIN(TProtectTest)
#include "tst_protect.moc"
