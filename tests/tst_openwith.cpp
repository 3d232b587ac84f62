// What the window does with the files a file manager or the command line hands it: the mode it
// shows, the source or parts it takes, and whether Verify starts, on real chunk sets with their
// checksum lists and recovery files.
#include "copier.h"
#include "mainform.h"
#include "recordingobserver.h"
#include "scripteddialogs.h"
#include "splitjob.h"
#include "testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window holds paths with the platform's separators, which differ from Qt's on Windows, so
// expected paths go through here too.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Any other name, the empty one of rows without --mode included, gives Auto.
TOpenMode ModeNamed(const QString &name)
{
    if (name == u"split")
        return TOpenMode::Split;
    if (name == u"combine")
        return TOpenMode::Combine;
    if (name == u"verify")
        return TOpenMode::Verify;
    return TOpenMode::Auto;
}

// What a Verify started from the event loop has done once that call is delivered: it runs to
// its end inside it.
bool VerifyRan(const TMainForm &form)
{
    for (const QString &line : LogTexts(form))
        if (line.startsWith(QStringLiteral("Verifying the chunks of ")))
            return true;
    return false;
}

} // namespace

class TOpenWithTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. The folders "set" and "other" are made once and only read; a test that
    // damages chunks makes a folder of its own.
    QTemporaryDir FDir;

    QString Path(const QString &relative) const { return FDir.filePath(relative); }

    // movie.bin (10000 bytes, in src/) split into folder as movie.bin.001 to .003 of 4096 bytes
    // with movie.bin-parts.md5 and recovery files for one chunk.
    void MakeSet(const QString &folder)
    {
        // Written by the first call and kept, so each set comes from the same source.
        const QString source = Path(QStringLiteral("src/movie.bin"));
        if (!QFile::exists(source))
            QVERIFY(WriteFileBytes(source, PatternBytes(10000)));
        TSplitRequest request;
        request.Source = source;
        request.OutDir = Path(folder);
        // 10000 = 2 x 4096 + 1808, so the third chunk is the short one.
        request.ChunkSize = 4096;
        // Enough to rebuild one lost chunk but not two, which the rows of verifyTellsWhatCanBeDone
        // depend on.
        request.RecoveryChunks = 1;
        TCopier copier;
        TRecordingObserver observer;
        // A split that fails prints the recorded events as the reason.
        QVERIFY2(RunSplit(request, copier, observer) == TJobOutcome::Done,
                 qPrintable(observer.Events.join(u'\n')));
    }

    // The recovery volume the split wrote into folder, relative to the test folder.
    QString Volume(const QString &folder) const
    {
        // The pattern leaves out the index file movie.bin-recovery.par2, which has no ".vol" in
        // its name.
        const QStringList volumes = QDir(Path(folder)).entryList({QStringLiteral("*.vol*.par2")});
        return volumes.isEmpty() ? QString() : folder + QLatin1Char('/') + volumes.constFirst();
    }

    // Keeps the order, which matters because the lists of parts are compared entry by entry.
    QStringList NativePaths(const QStringList &relative) const
    {
        QStringList paths;
        for (const QString &path : relative)
            paths << Native(Path(path));
        return paths;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        // Qt would otherwise quit the application once its last visible window has closed, while
        // later tests still need it.
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);
        MakeSet(QStringLiteral("set"));
        // A second set of two chunks, with neither a checksum list nor recovery files.
        QVERIFY(WriteFileBytes(Path(QStringLiteral("other/notes.txt.001")), PatternBytes(50)));
        QVERIFY(WriteFileBytes(Path(QStringLiteral("other/notes.txt.002")), PatternBytes(20)));
    }

    // Settings that a window saved in one row must not shape the window of the next.
    void init() { QSettings().clear(); }

    // QTest calls this after initTestCase, so the set is already on disk when Volume looks up the
    // name of its recovery volume.
    void openWith_data()
    {
        QTest::addColumn<QStringList>("given"); // relative to the test folder
        QTest::addColumn<QString>("mode");      // the value of --mode; empty: none given
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("verifies");

        const QString source = QStringLiteral("src/movie.bin");
        const QString chunk1 = QStringLiteral("set/movie.bin.001");
        const QString chunk2 = QStringLiteral("set/movie.bin.002");
        const QString chunk3 = QStringLiteral("set/movie.bin.003");
        const QStringList set{chunk1, chunk2, chunk3};
        const QString recovery = QStringLiteral("set/movie.bin-recovery.par2");
        const QString list = QStringLiteral("set/movie.bin-parts.md5");
        // Stands for "no --mode" in one column and for an empty source field in another.
        const QString none;

        QTest::newRow("a source file splits")
            << QStringList{source} << none << true << source << QStringList() << false;
        // The middle chunk is enough: its neighbours are found in its folder and listed from .001
        // on.
        QTest::newRow("one chunk combines its set")
            << QStringList{chunk2} << none << false << none << set << false;
        // Given as .003 and .001, the set still comes out in numeric order, with .002 added and
        // nothing listed twice.
        QTest::newRow("several chunks combine their set once")
            << QStringList{chunk3, chunk1} << none << false << none << set << false;
        // The sets follow each other in the order of the files given, each one complete although
        // only one chunk of it was named.
        QTest::newRow("chunks of two sets combine both")
            << QStringList{chunk1, QStringLiteral("other/notes.txt.002")} << none << false << none
            << set + QStringList{QStringLiteral("other/notes.txt.001"),
                                 QStringLiteral("other/notes.txt.002")}
            << false;
        // The folder also holds the checksum list and the recovery files; they don't count as
        // parts.
        QTest::newRow("a folder combines its chunks")
            << QStringList{QStringLiteral("set")} << none << false << none << set << false;
        // The recovery file is not listed itself: it leads to the chunks it describes, and Verify
        // starts without being asked for.
        QTest::newRow("a recovery file verifies its set")
            << QStringList{recovery} << none << false << none << set << true;
        // Read through the index file beside it.
        QTest::newRow("a recovery volume verifies its set")
            << QStringList{Volume(QStringLiteral("set"))} << none << false << none << set << true;
        QTest::newRow("a checksum list verifies its set")
            << QStringList{list} << none << false << none << set << true;
        // The list makes the difference: the same chunk alone, a few rows above, only fills the
        // parts.
        QTest::newRow("a chunk with its checksum list verifies")
            << QStringList{chunk2, list} << none << false << none << set << true;

        // Without the mode this chunk would bring up Combine with its whole set; the mode given
        // wins over what the file looks like.
        QTest::newRow("--mode split takes a chunk as the source")
            << QStringList{chunk2} << QStringLiteral("split") << true << chunk2 << QStringList()
            << false;
        QTest::newRow("--mode split without a file")
            << QStringList() << QStringLiteral("split") << true << none << QStringList() << false;
        // A file without a chunk number belongs to no set and is listed just as it is.
        QTest::newRow("--mode combine lists a source file as a part")
            << QStringList{source} << QStringLiteral("combine") << false << none
            << QStringList{source} << false;
        // The set is still looked up from the recovery file, but a mode of combine holds back the
        // Verify that Auto would start.
        QTest::newRow("--mode combine lists the set of a recovery file without verifying")
            << QStringList{recovery} << QStringLiteral("combine") << false << none << set << false;
        QTest::newRow("--mode combine without files") << QStringList() << QStringLiteral("combine")
                                                      << false << none << QStringList() << false;
        QTest::newRow("--mode verify on one chunk verifies its set")
            << QStringList{chunk2} << QStringLiteral("verify") << false << none << set << true;
        QTest::newRow("--mode verify on a folder")
            << QStringList{QStringLiteral("set")} << QStringLiteral("verify") << false << none
            << set << true;
        // Nothing to check is no error either: openWith expects an empty list of error texts for
        // this row too.
        QTest::newRow("--mode verify without files verifies nothing")
            << QStringList() << QStringLiteral("verify") << false << none << QStringList() << false;
    }

    void openWith()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, mode);
        QFETCH(bool, split);
        QFETCH(QString, source);
        QFETCH(QStringList, parts);
        QFETCH(bool, verifies);

        TTestWindow window;
        TMainForm &form = *window.form;
        // The files or the mode decide, not the mode shown before.
        (split ? form.rbCombine : form.rbSplit)->setChecked(true);
        form.OpenPaths(NativePaths(given), ModeNamed(mode));
        QVERIFY(RunToEnd(form));

        QCOMPARE(form.rbSplit->isChecked(), split);
        QCOMPARE(form.pnlSplit->isHidden(), !split);
        QCOMPARE(form.edSource->text(), source.isEmpty() ? QString() : Native(Path(source)));
        QCOMPARE(form.Parts(), NativePaths(parts));
        QCOMPARE(VerifyRan(form), verifies);
        if (verifies)
            QCOMPARE(form.sbStatus->text(),
                     QStringLiteral("Done. All 3 chunk(s) match movie.bin-parts.md5."));
        QCOMPARE(window.ErrorTexts(), QStringList());
    }

    // A file that describes no set that is there: said in the window, nothing listed, no verify.
    void openWithRefused_data()
    {
        QTest::addColumn<QString>("file"); // relative to the test folder
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error"); // "%dir%" stands for the test folder

        // Shaped like an MD5, 32 hex digits, so the lines can be read as list entries. Its value
        // doesn't matter, since no file is there to be hashed.
        const QByteArray digest = "0123456789abcdef0123456789abcdef";
        // The entry is well formed, but notes.txt carries no chunk number.
        QTest::newRow("a checksum list naming no chunks")
            << QStringLiteral("refused/sums.md5") << QByteArray(digest + "  notes.txt\n")
            << QStringLiteral("sums.md5 names no chunk files.");
        // This list does name a chunk, gone.bin.001, but the folder doesn't hold it.
        QTest::newRow("a checksum list whose chunks are gone")
            << QStringLiteral("refused/gone.bin-parts.md5")
            << QByteArray(digest + "  gone.bin.001\n" + digest + "  gone.bin\n")
            << QStringLiteral("None of the chunks that gone.bin-parts.md5 names is in "
                              "%dir%/refused.");
        QTest::newRow("a recovery file without recovery data")
            << QStringLiteral("refused/junk.par2") << QByteArray("no packets here")
            << QStringLiteral("%dir%/refused/junk.par2: No recovery data was found in these "
                              "files.");
    }

    void openWithRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);

        QVERIFY(WriteFileBytes(Path(file), content));
        TTestWindow window;
        TMainForm &form = *window.form;
        form.OpenPaths({Path(file)});
        QVERIFY(RunToEnd(form));

        QVERIFY(form.rbCombine->isChecked());
        QCOMPARE(form.Parts(), QStringList());
        QVERIFY(!VerifyRan(form));
        QCOMPARE(window.ErrorTexts(),
                 QStringList{QString(error).replace(QStringLiteral("%dir%"), Native(FDir.path()))});
    }

    // Opening a checksum list or recovery file tells whether its set can be joined or repaired.
    void verifyTellsWhatCanBeDone_data()
    {
        // "flip <ext>", "delete <ext>", "no recovery", "no list"
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("opened"); // the file opened, in the set's folder
        QTest::addColumn<QString>("status");
        // Only the start is compared, so a row can leave out how a longer sentence ends.
        QTest::addColumn<QString>("verdict"); // how the log's last line starts

        const QString recovery = QStringLiteral("movie.bin-recovery.par2");
        const QString list = QStringLiteral("movie.bin-parts.md5");
        const QString rebuild =
            QStringLiteral("The recovery data can rebuild the 1 missing or damaged chunk(s).");
        // With nothing to repair, the last line of the log is the count and not a word about
        // recovery.
        QTest::newRow("intact")
            << QStringList() << recovery
            << QStringLiteral("Done. All 3 chunk(s) match movie.bin-parts.md5.")
            << QStringLiteral("Verify complete: 3 OK, 0 FAILED, 0 MISSING of 3 listed chunk(s) "
                              "in movie.bin-parts.md5.");
        // A changed chunk is still there and counts as FAILED. One is lost and the set has
        // recovery data for one, so it can be rebuilt.
        QTest::newRow("one chunk damaged")
            << QStringList{QStringLiteral("flip 002")} << recovery
            << QStringLiteral("Verify found problems: 2 OK, 1 FAILED, 0 MISSING.") << rebuild;
        // A deleted chunk counts as MISSING, and recovery data makes up for it just the same. Here
        // the checksum list is opened, and the recovery files beside it are found from there.
        QTest::newRow("one chunk missing")
            << QStringList{QStringLiteral("delete 002")} << list
            << QStringLiteral("Verify found problems: 2 OK, 0 FAILED, 1 MISSING.") << rebuild;
        // FAILED and MISSING add up: one of each makes two lost chunks against recovery data for
        // one.
        QTest::newRow("more damage than the recovery data rebuilds")
            << QStringList{QStringLiteral("flip 001"), QStringLiteral("delete 003")} << recovery
            << QStringLiteral("Verify found problems: 1 OK, 1 FAILED, 1 MISSING.")
            << QStringLiteral("Too much damage to repair: 2 chunks are missing or damaged");
        // Recovery files hold each chunk's MD5 too.
        QTest::newRow("intact, without a checksum list")
            << QStringList{QStringLiteral("no list")} << recovery
            << QStringLiteral("Done. All 3 chunk(s) match the recovery files.")
            << QStringLiteral("Verify complete: 3 OK, 0 FAILED, 0 MISSING of 3 listed chunk(s) "
                              "in the recovery files.");
        // The damaged chunk is found through the recovery files alone, as the list has been
        // deleted.
        QTest::newRow("one chunk damaged, without a checksum list")
            << QStringList{QStringLiteral("flip 001"), QStringLiteral("no list")} << recovery
            << QStringLiteral("Verify found problems: 2 OK, 1 FAILED, 0 MISSING.") << rebuild;
        // The list has to be the file opened here, because the step "no recovery" deletes the
        // others.
        QTest::newRow("damage without recovery files")
            << QStringList{QStringLiteral("flip 003"), QStringLiteral("no recovery")} << list
            << QStringLiteral("Verify found problems: 2 OK, 1 FAILED, 0 MISSING.")
            << QStringLiteral("There are no recovery files to rebuild the missing or damaged "
                              "chunks.");
    }

    void verifyTellsWhatCanBeDone()
    {
        QFETCH(QStringList, damage);
        QFETCH(QString, opened);
        QFETCH(QString, status);
        QFETCH(QString, verdict);

        const QString folder =
            QStringLiteral("verdict/") + QString::fromLatin1(QTest::currentDataTag());
        MakeSet(folder);
        const QDir dir(Path(folder));
        for (const QString &step : std::as_const(damage)) {
            const QString chunk =
                dir.filePath(QStringLiteral("movie.bin.") + step.section(u' ', 1));
            if (step.startsWith(QStringLiteral("flip"))) {
                QByteArray bytes = ReadFileBytes(chunk);
                bytes[100] = char(bytes.at(100) ^ 0x01);
                QVERIFY(WriteFileBytes(chunk, bytes));
            } else if (step.startsWith(QStringLiteral("delete"))) {
                QVERIFY(QFile::remove(chunk));
            } else if (step == u"no list") {
                QVERIFY(QFile::remove(dir.filePath(QStringLiteral("movie.bin-parts.md5"))));
            } else {
                for (const QString &file : dir.entryList({QStringLiteral("*.par2")}))
                    QVERIFY(QFile::remove(dir.filePath(file)));
            }
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        form.OpenPaths({dir.filePath(opened)});
        QVERIFY(RunToEnd(form));

        QCOMPARE(form.sbStatus->text(), status);
        const QStringList log = LogTexts(form);
        QVERIFY(!log.isEmpty());
        QVERIFY2(log.constLast().startsWith(verdict), qPrintable(log.join(u'\n')));
        QCOMPARE(window.ErrorTexts(), QStringList());
    }
};

QTEST_MAIN(TOpenWithTest)
#include "tst_openwith.moc"
