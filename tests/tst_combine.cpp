#include "checksumlist.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "mainform.h"
#include "modaldialogs.h"
#include "resulttablemodel.h"
#include "scratchdisk.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Adds running the combine and reading its errors and log.
class TCombineWindow : public TCombineTestWindow
{
public:
    void Run()
    {
        form->btnRun->click();
        QVERIFY(RunToEnd(*form));
    }

    QStringList LogSince(qsizetype lineCount) const { return LogTexts(*form).mid(lineCount); }
};

// What the user can see of the window, to show that a refusal changes nothing.
struct TWindowState
{
    QList<QStringList> Table;
    QStringList Log;
    QString Status;
    int Progress = 0;
    bool Busy = false;
    bool RunEnabled = false;
    bool StopEnabled = false;
    QStringList Parts;
    QString OutFile;
};

TWindowState StateOf(const TMainForm &form)
{
    return {TableTexts(form),          LogTexts(form), form.sbStatus->text(),
            form.pbProgress->value(),  form.IsBusy(),  form.btnRun->isEnabled(),
            form.btnStop->isEnabled(), form.Parts(),   form.edOutFile->text()};
}

void CompareStates(const TWindowState &actual, const TWindowState &expected)
{
    QCOMPARE(actual.Table, expected.Table);
    QCOMPARE(actual.Log, expected.Log);
    QCOMPARE(actual.Status, expected.Status);
    QCOMPARE(actual.Progress, expected.Progress);
    QCOMPARE(actual.Busy, expected.Busy);
    QCOMPARE(actual.RunEnabled, expected.RunEnabled);
    QCOMPARE(actual.StopEnabled, expected.StopEnabled);
    QCOMPARE(actual.Parts, expected.Parts);
    QCOMPARE(actual.OutFile, expected.OutFile);
}

// Writes a part of the given size with bytes of its own; gives the bytes.
QByteArray WritePart(const QString &path, qint64 size, quint32 seed)
{
    const QByteArray bytes = PatternBytes(size, seed);
    if (!WriteFileBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return bytes;
}

QString FileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A combine that should have been refused and writes into one of its own parts would read its
// own output without end; this ends such a run by emptying the files under the folder.
class TRunawayGuard : public QObject
{
public:
    TRunawayGuard(TMainForm &form, const QString &folder) : FForm(form), FFolder(folder)
    {
        FTimer.setInterval(1);
        connect(&FTimer, &QTimer::timeout, this, &TRunawayGuard::Check);
        FTimer.start();
    }

    bool Started = false;

private:
    void Check()
    {
        // A run, not the checks before it.
        if (!FForm.btnStop->isEnabled())
            return;
        Started = true;
        FForm.StopClick();
        QDirIterator files(FFolder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::resize(files.next(), 0);
    }

    TMainForm &FForm;
    QString FFolder;
    QTimer FTimer;
};

// The files of the folder, hidden ones included: a temporary file of a run would show here.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Parts t.001 to t.003 of 100, 100 and 50 bytes in folder; gives their bytes.
QList<QByteArray> WriteThreeParts(const QString &folder,
                                  const QList<qint64> &sizes = {100, 100, 50})
{
    QList<QByteArray> contents;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        contents << WritePart(folder + QStringLiteral("/t.%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                              sizes.at(i), quint32(i + 1));
    return contents;
}

QStringList PartPaths(const QString &folder, qsizetype count = 3)
{
    QStringList paths;
    for (qsizetype i = 0; i < count; ++i)
        paths << folder + QStringLiteral("/t.%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    return paths;
}

} // namespace

class TestCombine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void joinsPartsInChunkOrder_data();
    void joinsPartsInChunkOrder();
    void splitThenCombineRestoresTheOriginal();
    void refusesWithoutChangingTheWindow_data();
    void refusesWithoutChangingTheWindow();
    void outputDifferingFromAPartOnlyInCaseIsAnotherFile();
    void refusesAnInvalidChunkSet_data();
    void refusesAnInvalidChunkSet();
    void asksBeforeOverwriting_data();
    void asksBeforeOverwriting();
    void stopFinishesThePartBeingCopied_data();
    void stopFinishesThePartBeingCopied();
    void unevenPartIsAskedAboutBeforeAnythingIsWritten_data();
    void unevenPartIsAskedAboutBeforeAnythingIsWritten();
    void renamedSetSuggestsItsSourceName_data();
    void renamedSetSuggestsItsSourceName();
    void existingOutputIsWrittenAsWhatItIs_data();
    void existingOutputIsWrittenAsWhatItIs();
    void asksWhenTheDiskLooksTooSmall_data();
    void asksWhenTheDiskLooksTooSmall();
    void quitQuestionSaysWhatIsKept();
    void listChangedDuringARunDoesNotReachIt();
    void failedPartIsAnErrorNeverDone_data();
    void failedPartIsAnErrorNeverDone();
    void verifyAndRepairShowEveryVerdict_data();
    void verifyAndRepairShowEveryVerdict();
    void outputThatCannotBeCreatedIsAnError();
    void failedCombineLeavesNoFileUnderTheOutputName_data();
    void failedCombineLeavesNoFileUnderTheOutputName();
    void outputIsNeverAFileTheCombineReads_data();
    void outputIsNeverAFileTheCombineReads();
    void unverifiedCombineSaysSo_data();
    void unverifiedCombineSaysSo();
    void recoveryFilesWithoutAListStopAChangedCombine_data();
    void recoveryFilesWithoutAListStopAChangedCombine();
    void outputNamedOtherwiseThanTheListSaysIsNoted_data();
    void outputNamedOtherwiseThanTheListSaysIsNoted();
    void windowStaysLiveWhileTheListIsRead();
    void realMessageBoxes();
    void asksToResumeAStoppedCombine_data();
    void asksToResumeAStoppedCombine();
    void resumeQuestionIsARealBox();

private:
    QString FInitialFolder;
};

// A window closed by a test keeps its settings away from the user's.
void TestCombine::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestCombine::init()
{
    QSettings().clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FInitialFolder = QDir::currentPath();
}

void TestCombine::cleanup()
{
    QDir::setCurrent(FInitialFolder);
    QLocale::setDefault(QLocale::system());
}

void TestCombine::joinsPartsInChunkOrder_data()
{
    QTest::addColumn<QStringList>("listed");    // relative paths, in list order
    QTest::addColumn<QList<qint64>>("sizes");   // of the listed parts
    QTest::addColumn<QList<int>>("joinOrder");  // indexes into listed
    QTest::addColumn<QStringList>("sizeTexts"); // of the joined parts, in joining order
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<bool>("oneSize"); // every part as large as the others: a lost last chunk
                                       // would not show

    QTest::newRow("listed a.003 a.001 a.002")
        << QStringList{QStringLiteral("a.003"), QStringLiteral("a.001"), QStringLiteral("a.002")}
        << QList<qint64>{3001, 1536, 1536} << QList<int>{1, 2, 0}
        << QStringList{QStringLiteral("1.50 KB"), QStringLiteral("1.50 KB"),
                       QStringLiteral("2.93 KB")}
        << QStringLiteral("5.93 KB") << false;
    QTest::newRow("parts in two folders")
        << QStringList{QStringLiteral("x/movie.mkv.002"), QStringLiteral("y/movie.mkv.001")}
        << QList<qint64>{700, 1048576 + 1} << QList<int>{1, 0}
        << QStringList{QStringLiteral("1.00 MB"), QStringLiteral("700 bytes")}
        << QStringLiteral("1.00 MB") << false;
    QTest::newRow("parts above one buffer")
        << QStringList{QStringLiteral("big.bin.001"), QStringLiteral("big.bin.002")}
        << QList<qint64>{3 * 1048576 + 17, 1048576} << QList<int>{0, 1}
        << QStringList{QStringLiteral("3.00 MB"), QStringLiteral("1.00 MB")}
        << QStringLiteral("4.00 MB") << false;
    QTest::newRow("one part") << QStringList{QStringLiteral("solo.dat.001")} << QList<qint64>{4096}
                              << QList<int>{0} << QStringList{QStringLiteral("4.00 KB")}
                              << QStringLiteral("4.00 KB") << false;
    QTest::newRow("empty parts among others")
        << QStringList{QStringLiteral("e.001"), QStringLiteral("e.002"), QStringLiteral("e.003")}
        << QList<qint64>{0, 0, 100} << QList<int>{0, 1, 2}
        << QStringList{QStringLiteral("0 bytes"), QStringLiteral("0 bytes"),
                       QStringLiteral("100 bytes")}
        << QStringLiteral("100 bytes") << false;
    QTest::newRow("all parts empty")
        << QStringList{QStringLiteral("z.002"), QStringLiteral("z.001")} << QList<qint64>{0, 0}
        << QList<int>{1, 0} << QStringList{QStringLiteral("0 bytes"), QStringLiteral("0 bytes")}
        << QStringLiteral("0 bytes") << true;
}

void TestCombine::joinsPartsInChunkOrder()
{
    QFETCH(QStringList, listed);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QList<int>, joinOrder);
    QFETCH(QStringList, sizeTexts);
    QFETCH(QString, totalText);
    QFETCH(bool, oneSize);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    QList<QByteArray> contents;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        paths << dir.filePath(listed.at(i));
        contents << WritePart(paths.last(), sizes.at(i), quint32(i + 1));
    }
    const QString outPath = dir.filePath(QStringLiteral("joined.bin"));

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(outPath);
    const qsizetype logBefore = LogTexts(*window.form).size();
    QList<int> progressSeen;
    QObject::connect(window.form->pbProgress, &QProgressBar::valueChanged, window.form.get(),
                     [&progressSeen](int value) { progressSeen << value; });

    window.Run();

    QByteArray expected;
    QList<QStringList> expectedRows;
    QStringList expectedLog{
        QStringLiteral("Combining %1 part(s) into 'joined.bin' (order by numeric extension).")
            .arg(listed.size())};
    for (qsizetype i = 0; i < joinOrder.size(); ++i) {
        const int index = joinOrder.at(i);
        const QString name = FileNameOf(listed.at(index));
        expected += contents.at(index);
        expectedRows << QStringList{name, sizeTexts.at(i), Md5Of(contents.at(index))};
        expectedLog << QStringLiteral("Appended %1  (%2)").arg(name, sizeTexts.at(i));
    }
    expectedLog
        << QStringLiteral("Combine complete. Output md5=%1  (%2)").arg(Md5Of(expected), totalText)
        << QStringLiteral("Not verified: there is no checksum list beside the parts, so the "
                          "joined file could not be checked.") +
               (oneSize ? QStringLiteral(" The last part is as large as the others: chunks after "
                                         "it, if there were any, would not be noticed.")
                        : QString());

    QCOMPARE(window.ErrorTexts(), QStringList());
    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("openFiles")});
    QCOMPARE(ReadFileBytes(outPath), expected);
    QCOMPARE(TableTexts(*window.form), expectedRows);
    // The rows are those of the parts list, in the order they were joined.
    for (int row = 0; row < window.form->ResultTable()->rowCount(); ++row)
        QCOMPARE(window.form->ResultTable()->Row(row).PartPosition, joinOrder.at(row) + 1);
    QCOMPARE(StatusTexts(*window.form),
             QStringList(joinOrder.size(), QStringLiteral("not verified")));
    QCOMPARE(window.LogSince(logBefore), expectedLog);
    QCOMPARE(window.form->sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. %1 written to joined.bin.")
                 .arg(totalText));
    QCOMPARE(window.form->pbProgress->value(), 100);
    QVERIFY(!window.form->IsBusy());
    QVERIFY(window.form->btnRun->isEnabled());
    QVERIFY(!window.form->btnStop->isEnabled());
    QCOMPARE(window.form->Parts(), paths);
    QVERIFY(!progressSeen.isEmpty());
    QCOMPARE(progressSeen.last(), 100);
    if (expected.isEmpty()) {
        // Nothing to copy: the bar stays at 0 until the end sets it to 100.
        for (int value : std::as_const(progressSeen))
            QVERIFY2(value == 0 || value == 100, qPrintable(QString::number(value)));
    }
    for (qsizetype i = 0; i < paths.size(); ++i)
        QCOMPARE(ReadFileBytes(paths.at(i)), contents.at(i));
}

void TestCombine::splitThenCombineRestoresTheOriginal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("original.bin"));
    const QByteArray original = WritePart(source, 2 * 1048576 + 524288 + 123, 7);
    const QString chunkFolder = dir.filePath(QStringLiteral("chunks"));

    TCombineWindow window;
    TMainForm &form = *window.form;
    form.rbSplit->setChecked(true);
    form.edSource->setText(source);
    form.edOutDir->setText(chunkFolder);
    form.rbBySize->setChecked(true);
    form.edChunkSize->setText(QStringLiteral("1"));
    form.cbSizeUnit->setCurrentIndex(form.cbSizeUnit->findText(QStringLiteral("MB")));
    window.Run();
    QCOMPARE(window.ErrorTexts(), QStringList());
    const QList<QStringList> splitRows = TableTexts(form);
    QCOMPARE(splitRows.size(), 3);

    form.rbCombine->setChecked(true);
    window.AddFolder(chunkFolder);
    QCOMPARE(form.Parts().size(), 3);
    const QString outPath = chunkFolder + QStringLiteral("/original.bin");
    QCOMPARE(form.edOutFile->text(), outPath);
    window.Run();

    QCOMPARE(window.ErrorTexts(), QStringList());
    const QByteArray joined = ReadFileBytes(outPath);
    QCOMPARE(joined.size(), original.size());
    QVERIFY(joined == original);
    QCOMPARE(TableTexts(form), splitRows);
    QCOMPARE(LogTexts(form).mid(LogTexts(form).size() - 2),
             (QStringList{
                 QStringLiteral("Combine complete. Output md5=%1  (2.50 MB)").arg(Md5Of(original)),
                 QStringLiteral("Verified: all 3 part(s) and the output match "
                                "original.bin-parts.md5.")}));
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Done. 2.50 MB written to original.bin."));
}

void TestCombine::refusesWithoutChangingTheWindow_data()
{
    QTest::addColumn<QStringList>("listed");    // relative paths; written as 1000-byte parts
    QTest::addColumn<QStringList>("symlinks");  // "link>target", both in the folder
    QTest::addColumn<QStringList>("hardlinks"); // "link>target"
    QTest::addColumn<QString>("outText");       // "{dir}" stands for the folder
    QTest::addColumn<bool>("relativeToFolder"); // the current folder is the parts' folder
    QTest::addColumn<QString>("deleted");       // a listed part removed before the run
    QTest::addColumn<QString>("message");

    const QStringList set{QStringLiteral("a.001"), QStringLiteral("a.002")};
    const QString noParts = QStringLiteral("Add the part files or a folder first.");
    const QString noOutput = QStringLiteral("Choose an output file name.");
    const QString samePart = QStringLiteral("Output file must differ from the parts.");

    QTest::newRow("empty parts list")
        << QStringList() << QStringList() << QStringList() << QStringLiteral("{dir}/out.bin")
        << false << QString() << noParts;
    QTest::newRow("empty parts list and no output")
        << QStringList() << QStringList() << QStringList() << QString() << false << QString()
        << noParts;
    QTest::newRow("output field empty")
        << set << QStringList() << QStringList() << QString() << false << QString() << noOutput;
    QTest::newRow("output field only blanks")
        << set << QStringList() << QStringList() << QStringLiteral("  \t  ") << false << QString()
        << noOutput;
    QTest::newRow("output is the second part")
        << set << QStringList() << QStringList() << QStringLiteral("{dir}/a.002") << false
        << QString() << samePart;
    QTest::newRow("output is a part, blanks around")
        << set << QStringList() << QStringList() << QStringLiteral("  {dir}/a.001 ") << false
        << QString() << samePart;
    QTest::newRow("output reaches a part through ..")
        << set << QStringList() << QStringList() << QStringLiteral("{dir}/sub/../a.001") << false
        << QString() << samePart;
    QTest::newRow("output reaches a part through . and //")
        << set << QStringList() << QStringList() << QStringLiteral("{dir}/.//a.002") << false
        << QString() << samePart;
    QTest::newRow("relative output names a part")
        << set << QStringList() << QStringList() << QStringLiteral("a.002") << true << QString()
        << samePart;
    QTest::newRow("output is a symbolic link to a part")
        << set << QStringList{QStringLiteral("link.bin>a.002")} << QStringList()
        << QStringLiteral("{dir}/link.bin") << false << QString() << samePart;
    QTest::newRow("output is a hard link to a part")
        << set << QStringList() << QStringList{QStringLiteral("hard.bin>a.001")}
        << QStringLiteral("{dir}/hard.bin") << false << QString() << samePart;
    QTest::newRow("output reaches a part through a linked folder")
        << set << QStringList{QStringLiteral("alias>.")} << QStringList()
        << QStringLiteral("{dir}/alias/a.001") << false << QString() << samePart;
    QTest::newRow("a part is a symbolic link to the output")
        << QStringList{QStringLiteral("a.001"), QStringLiteral("b/a.002")}
        << QStringList{QStringLiteral("b/a.002>target.bin")} << QStringList()
        << QStringLiteral("{dir}/target.bin") << false << QString() << samePart;
    // Compared as names: the part need not exist any more.
    QTest::newRow("output names a part deleted after listing")
        << set << QStringList() << QStringList() << QStringLiteral("{dir}/a.002") << false
        << QStringLiteral("a.002") << samePart;
}

void TestCombine::refusesWithoutChangingTheWindow()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, symlinks);
    QFETCH(QStringList, hardlinks);
    QFETCH(QString, outText);
    QFETCH(bool, relativeToFolder);
    QFETCH(QString, deleted);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("b")));
    WritePart(dir.filePath(QStringLiteral("target.bin")), 500, 42);
    // Links first: a listed path that is a link is not written as a part.
    for (const QString &link : std::as_const(symlinks)) {
        const QStringList ends = link.split(QLatin1Char('>'));
        QVERIFY(QFile::link(dir.filePath(ends.at(1)), dir.filePath(ends.at(0))));
    }
    QStringList paths;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        paths << dir.filePath(listed.at(i));
        if (!QFileInfo::exists(paths.last()))
            WritePart(paths.last(), 1000, quint32(i + 1));
    }
    for (const QString &link : std::as_const(hardlinks)) {
        const QStringList ends = link.split(QLatin1Char('>'));
        QCOMPARE(::link(QFile::encodeName(dir.filePath(ends.at(1))).constData(),
                        QFile::encodeName(dir.filePath(ends.at(0))).constData()),
                 0);
    }
    QMap<QString, QByteArray> filesBefore;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        filesBefore.insert(name, ReadFileBytes(dir.filePath(name)));
    if (relativeToFolder)
        QVERIFY(QDir::setCurrent(dir.path()));

    TCombineWindow window;
    if (!paths.isEmpty())
        window.AddFiles(paths);
    QCOMPARE(window.form->Parts(), paths);
    if (!deleted.isEmpty()) {
        QVERIFY(QFile::remove(dir.filePath(deleted)));
        filesBefore.remove(deleted);
    }
    window.form->edOutFile->setText(QString(outText).replace(QStringLiteral("{dir}"), dir.path()));
    window.form->SetStatus(QStringLiteral("Before the run."));
    window.form->pbProgress->setValue(37);
    const TWindowState before = StateOf(*window.form);
    window.dialogs->Requests.clear();
    window.dialogs->Confirmations = {true};
    TRunawayGuard guard(*window.form, dir.path());

    window.Run();

    QVERIFY2(!guard.Started, "the combine ran");
    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(window.dialogs->Requests.constFirst().Title, QStringLiteral("Quillmere"));
    QCOMPARE(window.dialogs->Requests.constFirst().Text, message);
    CompareStates(StateOf(*window.form), before);
    if (QTest::currentTestFailed())
        return;
    QMap<QString, QByteArray> filesAfter;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        filesAfter.insert(name, ReadFileBytes(dir.filePath(name)));
    QCOMPARE(filesAfter, filesBefore);
}

void TestCombine::outputDifferingFromAPartOnlyInCaseIsAnotherFile()
{
#ifdef Q_OS_WIN
    QSKIP("File names ignore letter case here, so such an output is one of the parts.");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray first = WritePart(dir.filePath(QStringLiteral("a.001")), 1000, 1);
    const QByteArray second = WritePart(dir.filePath(QStringLiteral("a.002")), 1000, 2);

    TCombineWindow window;
    window.AddFiles({dir.filePath(QStringLiteral("a.001")), dir.filePath(QStringLiteral("a.002"))});
    window.form->edOutFile->setText(dir.filePath(QStringLiteral("A.001")));
    window.Run();

    QCOMPARE(window.ErrorTexts(), QStringList());
    QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("A.001"))), first + second);
    QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("a.001"))), first);
}

void TestCombine::refusesAnInvalidChunkSet_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");

    QTest::newRow("a file that is no chunk")
        << QStringList{QStringLiteral("x.001"), QStringLiteral("readme.txt"),
                       QStringLiteral("y.001")}
        << QStringLiteral("These selected file(s) are not numbered chunks and don't belong to "
                          "the set:\n\n  readme.txt\n\nRemove them and try again.");
    QTest::newRow("chunks of two files")
        << QStringList{QStringLiteral("b.001"), QStringLiteral("a.001"), QStringLiteral("b.002")}
        << QStringLiteral("The selected chunks belong to more than one original file:\n\n"
                          "  a\n  b\n\nCombine one set at a time.");
    QTest::newRow("same chunk in two folders")
        << QStringList{QStringLiteral("one/a.001"), QStringLiteral("two/a.001")}
        << QStringLiteral("Duplicate chunk number .001 was selected:\n\n  a.001\n  a.001");
    QTest::newRow("first chunk missing")
        << QStringList{QStringLiteral("a.002"), QStringLiteral("a.003")}
        << QStringLiteral("The chunk sequence must start at .001, but the lowest chunk found is "
                          ".002.\n\nThe first part (.001) is missing.");
    QTest::newRow("gap .003 .004")
        << QStringList{QStringLiteral("a.005"), QStringLiteral("a.001"), QStringLiteral("a.002")}
        << QStringLiteral("The chunk set is incomplete. Expected .001 through .005 (5 parts) but "
                          "these are missing:\n\n  .003, .004");
}

void TestCombine::refusesAnInvalidChunkSet()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        paths << dir.filePath(listed.at(i));
        WritePart(paths.last(), 100, quint32(i + 1));
    }
    const QString outPath = dir.filePath(QStringLiteral("out.bin"));

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(outPath);
    const TWindowState before = StateOf(*window.form);
    window.dialogs->Requests.clear();

    window.Run();

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(window.dialogs->Requests.constFirst().Text, message);
    TWindowState expected = before;
    // The whole message on one line: a first line alone would end in a dangling colon.
    expected.Log << QStringLiteral("ERROR: ") + OneLine(message);
    expected.Status = QStringLiteral("Invalid chunk set.");
    CompareStates(StateOf(*window.form), expected);
    QVERIFY(!QFile::exists(outPath));
}

void TestCombine::asksBeforeOverwriting_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("relative"); // the output entered relative to the current folder
    QTest::newRow("No keeps everything") << false << false;
    QTest::newRow("Yes replaces a longer file") << true << false;
    QTest::newRow("relative path asked as entered, No") << false << true;
    QTest::newRow("relative path asked as entered, Yes") << true << true;
}

void TestCombine::asksBeforeOverwriting()
{
    QFETCH(bool, answer);
    QFETCH(bool, relative);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray first = WritePart(dir.filePath(QStringLiteral("p.001")), 3000, 1);
    const QByteArray second = WritePart(dir.filePath(QStringLiteral("p.002")), 2000, 2);
    const QString outPath = dir.filePath(QStringLiteral("out.bin"));
    const QByteArray previous = WritePart(outPath, 50000, 9);

    TCombineWindow window;
    window.AddFiles({dir.filePath(QStringLiteral("p.002")), dir.filePath(QStringLiteral("p.001"))});
    const QString entered = relative ? QStringLiteral("out.bin") : outPath;
    if (relative)
        QVERIFY(QDir::setCurrent(dir.path()));
    window.form->edOutFile->setText(QStringLiteral("  ") + entered + QStringLiteral(" \t"));
    const TWindowState before = StateOf(*window.form);
    window.dialogs->Requests.clear();
    window.dialogs->Confirmations = {answer};

    window.Run();

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
    QCOMPARE(window.dialogs->Requests.constFirst().Text,
             QStringLiteral("'%1' exists. Overwrite?").arg(entered));
    if (!answer) {
        CompareStates(StateOf(*window.form), before);
        QCOMPARE(ReadFileBytes(outPath), previous);
        return;
    }
    QCOMPARE(ReadFileBytes(outPath), first + second);
    QCOMPARE(window.form->sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. 4.88 KB written to out.bin."));
    QCOMPARE(
        LogTexts(*window.form).at(LogTexts(*window.form).size() - 2),
        QStringLiteral("Combine complete. Output md5=%1  (4.88 KB)").arg(Md5Of(first + second)));
}

void TestCombine::stopFinishesThePartBeingCopied_data()
{
    QTest::addColumn<int>("stopDuringPart"); // 1-based, of 5
    QTest::addColumn<bool>("relative");      // the output entered relative to the current folder
    QTest::addColumn<QString>("how");        // "button", "escape" or "close" (and quit)
    QTest::addColumn<bool>("existing");      // a file is at the output's name, to be overwritten
    QTest::newRow("stop during part 2 of 5") << 2 << false << "button" << false;
    QTest::newRow("stop during the last part") << 5 << false << "button" << false;
    QTest::newRow("stop with a relative output path") << 3 << true << "button" << false;
    QTest::newRow("Escape over an existing output") << 2 << false << "escape" << true;
    QTest::newRow("closing the window and quitting") << 3 << false << "close" << true;
}

void TestCombine::stopFinishesThePartBeingCopied()
{
    QFETCH(int, stopDuringPart);
    QFETCH(bool, relative);
    QFETCH(QString, how);
    QFETCH(bool, existing);
    const int partCount = 5;
    const qint64 partSize = 2 * 1048576;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    QList<QByteArray> contents;
    for (int i = 1; i <= partCount; ++i) {
        paths << dir.filePath(QStringLiteral("big.iso.%1").arg(i, 3, 10, QLatin1Char('0')));
        contents << WritePart(paths.last(), partSize, quint32(i));
    }
    const QString outPath = dir.filePath(QStringLiteral("big.iso"));
    const QString partialPath = outPath + QStringLiteral(".partial");
    const QByteArray previous = existing ? WritePart(outPath, 1000, 9) : QByteArray();

    TCombineWindow window;
    TMainForm &form = *window.form;
    window.AddFiles(paths);
    QCOMPARE(form.edOutFile->text(), outPath);
    const QString entered = relative ? QStringLiteral("big.iso") : outPath;
    if (relative) {
        QVERIFY(QDir::setCurrent(dir.path()));
        form.edOutFile->setText(QStringLiteral(" ") + entered + QStringLiteral(" "));
    }
    if (existing)
        window.dialogs->Confirmations << true; // overwrite
    if (how == QStringLiteral("close"))
        window.dialogs->Confirmations << true; // quit anyway
    if (how != QStringLiteral("button")) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    const qsizetype logBefore = LogTexts(form).size();
    bool stopped = false;
    QString statusAfterStop;
    // The first progress step of the part shows that it has begun.
    AtProgress(
        form,
        [&](int percent) { return RowsWithVerdict(form) == stopDuringPart - 1 && percent > 0; },
        [&] {
            stopped = true;
            if (how == QStringLiteral("button"))
                form.btnStop->click();
            else if (how == QStringLiteral("escape"))
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
            statusAfterStop = form.sbStatus->text();
        });

    window.Run();

    QVERIFY(stopped);
    if (how != QStringLiteral("close"))
        QCOMPARE(statusAfterStop, QStringLiteral("Stopping..."));
    QCOMPARE(window.ErrorTexts(), QStringList());
    QByteArray expected;
    QList<QStringList> expectedRows;
    QStringList expectedLog{
        QStringLiteral("Combining 5 part(s) into 'big.iso' (order by numeric extension).")};
    QStringList expectedStatus;
    for (int i = 0; i < partCount; ++i) {
        const QString name = FileNameOf(paths.at(i));
        const bool joined = i < stopDuringPart;
        expectedRows << QStringList{name, QStringLiteral("2.00 MB"),
                                    joined ? Md5Of(contents.at(i)) : QStringLiteral("\u2014")};
        expectedStatus << (joined ? QStringLiteral("not verified") : QString());
        if (!joined)
            continue;
        expected += contents.at(i);
        expectedLog << QStringLiteral("Appended %1  (2.00 MB)").arg(name);
    }
    if (stopDuringPart < partCount)
        expectedLog << QStringLiteral("Combine aborted by user.");
    QCOMPARE(window.LogSince(logBefore), expectedLog);
    // Every part stays in the table; those not reached have no digest.
    QCOMPARE(TableTexts(form), expectedRows);
    QCOMPARE(StatusTexts(form), expectedStatus);
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral("Stopped. Partial output at %1.")
                 .arg(relative ? QStringLiteral("big.iso.partial") : partialPath));
    // The bar stays where the run stopped: a full bar would read as done.
    QCOMPARE(form.pbProgress->value(), std::min(99, 100 * stopDuringPart / partCount));
    // Never a cut-short file under the output's name: the bytes are under a name that says so.
    QVERIFY(ReadFileBytes(partialPath) == expected);
    QCOMPARE(QFileInfo::exists(outPath), existing);
    if (existing)
        QCOMPARE(ReadFileBytes(outPath), previous);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             partCount + 1 + existing);
    QVERIFY(!form.IsBusy());
    QVERIFY(form.btnRun->isEnabled());
    QVERIFY(!form.btnStop->isEnabled());
    QVERIFY(form.StopRequested());
}

void TestCombine::unevenPartIsAskedAboutBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QList<qint64>>("sizes"); // of r.bin.001, .002, ...
    QTest::addColumn<bool>("withList");       // a checksum list of the parts as they are
    QTest::addColumn<QString>("question");    // empty: none, the set is joined

    const qint64 size = 5 * 1024;
    QTest::newRow("equal") << QList<qint64>{size, size, size} << false << QString();
    QTest::newRow("last smaller") << QList<qint64>{size, size, 10} << false << QString();
    QTest::newRow("last larger, as a split by count may leave it")
        << QList<qint64>{size, size, size + 3} << false << QString();
    QTest::newRow("single part") << QList<qint64>{7} << false << QString();
    const QString shortQuestion = QStringLiteral("r.bin.002 is 4.00 KB where the parts before it "
                                                 "are 5.00 KB: it may be cut short. Join anyway?");
    QTest::newRow("middle short") << QList<qint64>{size, 4096, size} << false << shortQuestion;
    QTest::newRow("middle short, with a list")
        << QList<qint64>{size, 4096, size} << true << shortQuestion;
    QTest::newRow("middle one byte short: sizes in bytes")
        << QList<qint64>{size, size, size - 1, size} << false
        << QStringLiteral("r.bin.003 is 5119 bytes where the parts before it are 5120 bytes: it "
                          "may be cut short. Join anyway?");
    QTest::newRow("middle long")
        << QList<qint64>{size, 6144, size} << false
        << QStringLiteral("r.bin.002 is 6.00 KB where the parts before it are 5.00 KB: it may be "
                          "cut short. Join anyway?");
}

void TestCombine::unevenPartIsAskedAboutBeforeAnythingIsWritten()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(bool, withList);
    QFETCH(QString, question);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    QByteArray whole;
    QByteArray list;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        paths << dir.filePath(QStringLiteral("r.bin.%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        const QByteArray bytes = WritePart(paths.last(), sizes.at(i), quint32(i + 1));
        whole += bytes;
        list += (Md5Of(bytes) + QStringLiteral("  ") + FileNameOf(paths.last()) + u'\n').toUtf8();
    }
    if (withList)
        QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("r.bin-parts.md5")), list));
    const QString outPath = dir.filePath(QStringLiteral("r.bin"));
    const QByteArray previous = WritePart(outPath, 100, 9);

    TCombineWindow window;
    window.AddFiles(paths);
    if (question.isEmpty())
        window.dialogs->Confirmations << true; // overwrite
    window.Run();

    const QString overwrite = QStringLiteral("'%1' exists. Overwrite?").arg(outPath);
    if (question.isEmpty()) {
        QCOMPARE(window.dialogs->Texts().mid(1), QStringList{overwrite});
        QVERIFY(ReadFileBytes(outPath) == whole);
        return;
    }
    // Answered No: nothing written, the file there as it was.
    QCOMPARE(window.dialogs->Texts().mid(1), QStringList{question});
    QCOMPARE(window.dialogs->Requests.constLast().DefaultAnswer, QStringLiteral("No"));
    QCOMPARE(ReadFileBytes(outPath), previous);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             sizes.size() + 1 + (withList ? 1 : 0));

    // Joined anyway: the overwrite question follows.
    window.dialogs->Requests.clear();
    window.dialogs->Confirmations << true << true;
    window.Run();
    QCOMPARE(window.dialogs->Texts(), (QStringList{question, overwrite}));
    QCOMPARE(window.dialogs->Requests.constLast().DefaultAnswer, QStringLiteral("No"));
    QVERIFY(ReadFileBytes(outPath) == whole);
}

void TestCombine::renamedSetSuggestsItsSourceName_data()
{
    QTest::addColumn<QString>("wholeLine"); // the list's line for the original file; none: no list
    QTest::addColumn<QString>("suggested");

    QTest::newRow("the list names the source") << QStringLiteral("a very long original name.mkv")
                                               << QStringLiteral("a very long original name.mkv");
    QTest::newRow("no list") << QString() << QStringLiteral("short");
    // A name from a file is never a path to somewhere else.
    QTest::newRow("the list names a path")
        << QStringLiteral("../elsewhere.mkv") << QStringLiteral("short");
}

void TestCombine::renamedSetSuggestsItsSourceName()
{
    QFETCH(QString, wholeLine);
    QFETCH(QString, suggested);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths{dir.filePath(QStringLiteral("short.001")),
                            dir.filePath(QStringLiteral("short.002"))};
    const QByteArray first = WritePart(paths.at(0), 100, 1);
    const QByteArray second = WritePart(paths.at(1), 50, 2);
    if (!wholeLine.isEmpty())
        QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("short-parts.md5")),
                               (Md5Of(first) + QStringLiteral("  short.001\n") + Md5Of(second) +
                                QStringLiteral("  short.002\n") + Md5Of(first + second) +
                                QStringLiteral("  ") + wholeLine + u'\n')
                                   .toUtf8()));

    TCombineWindow window;
    window.AddFiles(paths);
    QCOMPARE(window.form->edOutFile->text(), dir.filePath(suggested));
    window.Run();
    QVERIFY(ReadFileBytes(dir.filePath(suggested)) == first + second);
    // The joined file is checked against the list's line for it, whatever its name.
    if (suggested == wholeLine)
        QCOMPARE(LogTexts(*window.form).constLast(),
                 QStringLiteral("Verified: all 2 part(s) and the output match short-parts.md5."));
}

void TestCombine::asksWhenTheDiskLooksTooSmall_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// 3 MiB of parts for a disk of 2: asked before anything is written, No being the default;
// written anyway, the write that fills the disk is named, and nothing is left on it.
void TestCombine::asksWhenTheDiskLooksTooSmall()
{
    QFETCH(bool, answer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths{dir.filePath(QStringLiteral("j.bin.001")),
                            dir.filePath(QStringLiteral("j.bin.002"))};
    WritePart(paths.at(0), 2 * 1024 * 1024, 1);
    WritePart(paths.at(1), 1024 * 1024, 2);
    TScratchDisk disk(dir.filePath(QStringLiteral("disk")), QStringLiteral("2m"));
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Why()));
    const QString output = disk.Path() + QStringLiteral("/joined.bin");

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(output);
    const qsizetype requestsBefore = window.dialogs->Requests.size();
    const qsizetype linesBefore = LogTexts(*window.form).size();
    window.dialogs->Confirmations << answer;
    window.Run();

    const QList<TScriptedDialogs::TRequest> requests = window.dialogs->Requests.mid(requestsBefore);
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.constFirst().Kind, QStringLiteral("confirm"));
    QCOMPARE(requests.constFirst().Text,
             QStringLiteral("'joined.bin' needs 3.00 MB, 2.00 MB is free on %1. Write anyway?")
                 .arg(disk.Path()));
    QCOMPARE(requests.constFirst().DefaultAnswer, QStringLiteral("No"));
    if (!answer) {
        QCOMPARE(requests.size(), 1);
        QCOMPARE(window.LogSince(linesBefore), QStringList());
    } else {
        QCOMPARE(window.ErrorTexts(), QStringList{QStringLiteral("Unable to write file \"%1\": %2")
                                                      .arg(output, SystemReason(ENOSPC))});
        QVERIFY(window.LogSince(linesBefore)
                    .contains(QStringLiteral("Nothing was written under the name 'joined.bin'.")));
    }
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// Closing the window during a combine: No is the default, and the question says where the bytes
// would stay.
void TestCombine::quitQuestionSaysWhatIsKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths{dir.filePath(QStringLiteral("q.bin.001")),
                            dir.filePath(QStringLiteral("q.bin.002"))};
    const QByteArray whole =
        WritePart(paths.at(0), 2 * 1024 * 1024, 5) + WritePart(paths.at(1), 1024 * 1024, 6);
    const QString output = dir.filePath(QStringLiteral("q.bin"));

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(output);
    const qsizetype requestsBefore = window.dialogs->Requests.size();
    window.dialogs->Confirmations << false;
    AtFirstProgress(*window.form, [&] { window.form->close(); });
    window.Run();

    const QList<TScriptedDialogs::TRequest> requests = window.dialogs->Requests.mid(requestsBefore);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.constFirst().Text,
             QStringLiteral("An operation is running. The bytes written so far are kept as "
                            "%1.partial. Quit anyway?")
                 .arg(output));
    QCOMPARE(requests.constFirst().DefaultAnswer, QStringLiteral("No"));
    QVERIFY(ReadFileBytes(output) == whole);
}

void TestCombine::existingOutputIsWrittenAsWhatItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty when the join is written; "%1" the output

    QTest::newRow("regular file") << QStringLiteral("regular") << QString();
    QTest::newRow("read-only file") << QStringLiteral("read-only") << QString();
    QTest::newRow("symbolic link to a file") << QStringLiteral("link") << QString();
    QTest::newRow("symbolic link to nothing yet") << QStringLiteral("dangling") << QString();
    QTest::newRow("pipe with a reader") << QStringLiteral("fifo") << QString();
    QTest::newRow("pipe nobody reads")
        << QStringLiteral("lonely fifo")
        << QStringLiteral("Unable to create file \"%1\": ") + SystemReason(ENXIO);
    QTest::newRow("device that takes everything") << QStringLiteral("null") << QString();
    QTest::newRow("device that is always full")
        << QStringLiteral("full")
        << QStringLiteral("Unable to write file \"%1\": ") + SystemReason(ENOSPC);
}

void TestCombine::existingOutputIsWrittenAsWhatItIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths{dir.filePath(QStringLiteral("j.bin.001")),
                            dir.filePath(QStringLiteral("j.bin.002"))};
    const QByteArray whole = WritePart(paths.at(0), 300000, 1) + WritePart(paths.at(1), 1000, 2);
    const QString outPath = dir.filePath(QStringLiteral("out"));
    const QString target = dir.filePath(QStringLiteral("target.bin"));
    const QByteArray outName = QFile::encodeName(outPath);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    const QFileDevice::Permissions custom = readOnly | QFileDevice::WriteOwner;

    if (kind == QStringLiteral("regular")) {
        WritePart(outPath, 10, 9);
        QVERIFY(QFile::setPermissions(outPath, custom));
    } else if (kind == QStringLiteral("read-only")) {
        WritePart(outPath, 10, 9);
        QVERIFY(QFile::setPermissions(outPath, readOnly));
    } else if (kind == QStringLiteral("link") || kind == QStringLiteral("dangling")) {
        if (kind == QStringLiteral("link"))
            WritePart(target, 10, 9);
        QVERIFY(QFile::link(QStringLiteral("target.bin"), outPath)); // relative, as ln -s makes
    } else if (kind.endsWith(QStringLiteral("fifo"))) {
        QCOMPARE(::mkfifo(outName.constData(), 0600), 0);
    } else {
        const dev_t device = kind == QStringLiteral("null") ? makedev(1, 3) : makedev(1, 7);
        if (::mknod(outName.constData(), S_IFCHR | 0600, device) != 0)
            QSKIP("Device nodes cannot be made here.");
    }
    // A reader that takes everything the pipe is given, from the moment it exists.
    int reader = -1;
    QByteArray received;
    std::thread reading;
    if (kind == QStringLiteral("fifo")) {
        reader = ::open(outName.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QVERIFY(::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK) == 0);
        reading = std::thread([reader, &received] {
            char buffer[65536];
            // Until a writer has come and gone.
            for (bool written = false;;) {
                const ssize_t got = ::read(reader, buffer, sizeof buffer);
                if (got > 0) {
                    written = true;
                    received.append(buffer, got);
                } else if (got == 0 && written) {
                    break;
                } else if (got < 0 && errno != EINTR) {
                    break;
                }
            }
        });
    }

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(outPath);
    window.dialogs->Confirmations << true; // overwrite, where asked
    window.Run();

    if (reading.joinable()) {
        reading.join();
        ::close(reader);
    }
    const QFileInfo after(outPath);
    if (!error.isEmpty()) {
        QCOMPARE(window.ErrorTexts(), QStringList{error.arg(outPath)});
        QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Error."));
    } else {
        QCOMPARE(window.ErrorTexts(), QStringList());
        QCOMPARE(
            window.form->sbStatus->text(),
            QStringLiteral(
                "Done, not verified: no checksums beside the parts. 293.95 KB written to out."));
    }
    if (kind == QStringLiteral("regular") || kind == QStringLiteral("read-only")) {
        QVERIFY(ReadFileBytes(outPath) == whole);
        QCOMPARE(QFile::permissions(outPath) & 0x7077, // the owner, group and others
                 kind == QStringLiteral("regular") ? custom : readOnly);
    } else if (kind == QStringLiteral("link") || kind == QStringLiteral("dangling")) {
        QVERIFY(after.isSymLink());
        QCOMPARE(after.symLinkTarget(), target);
        QVERIFY(ReadFileBytes(target) == whole);
    } else if (kind.endsWith(QStringLiteral("fifo"))) {
        QVERIFY(after.exists() && !after.isFile());
        QVERIFY(received == (kind == QStringLiteral("fifo") ? whole : QByteArray()));
    } else {
        struct stat status;
        QCOMPARE(::lstat(outName.constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    }
    // No temporary file or partial output is left beside it.
    QStringList expectedNames{QStringLiteral("j.bin.001"), QStringLiteral("j.bin.002"),
                              QStringLiteral("out")};
    if (QFileInfo::exists(target))
        expectedNames << QStringLiteral("target.bin");
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name),
             expectedNames);
}

void TestCombine::listChangedDuringARunDoesNotReachIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    QList<QByteArray> contents;
    for (int i = 1; i <= 3; ++i) {
        paths << dir.filePath(QStringLiteral("live.%1").arg(i, 3, 10, QLatin1Char('0')));
        contents << WritePart(paths.last(), 2 * 1048576, quint32(i));
    }
    const QString outPath = dir.filePath(QStringLiteral("live"));

    TCombineWindow window;
    TMainForm &form = *window.form;
    window.AddFiles(paths);
    bool cleared = false;
    AtProgress(
        form, [&](int percent) { return RowsWithVerdict(form) == 1 && percent > 0; },
        [&] {
            cleared = true;
            window.Click(QStringLiteral("btnClearList"));
        });

    window.Run();

    QVERIFY(cleared);
    QCOMPARE(window.ErrorTexts(), QStringList());
    QVERIFY(ReadFileBytes(outPath) == contents.at(0) + contents.at(1) + contents.at(2));
    QCOMPARE(form.Parts(), QStringList());
    QCOMPARE(form.lblPartCount->text(), QStringLiteral("0 parts"));
    // The refill emptied the table; the run went on adding its rows after that.
    QCOMPARE(TableTexts(form),
             (QList<QStringList>{
                 {QStringLiteral("live.002"), QStringLiteral("2.00 MB"), Md5Of(contents.at(1))},
                 {QStringLiteral("live.003"), QStringLiteral("2.00 MB"), Md5Of(contents.at(2))}}));
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. 6.00 MB written to live."));
}

void TestCombine::failedPartIsAnErrorNeverDone_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("reason");

    QTest::newRow("part deleted after listing")
        << QStringLiteral("deleted") << QStringLiteral("open") << SystemReason(ENOENT);
    QTest::newRow("part is a folder named like a chunk")
        << QStringLiteral("folder") << QStringLiteral("open")
        << QStringLiteral("not a regular file");
    QTest::newRow("part gives an I/O error")
        << QStringLiteral("ioerror") << QStringLiteral("read") << SystemReason(EIO);
}

void TestCombine::failedPartIsAnErrorNeverDone()
{
    QFETCH(QString, failure);
    QFETCH(QString, verb);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("f.001"));
    const QString second = dir.filePath(QStringLiteral("f.002"));
    const QString third = dir.filePath(QStringLiteral("f.003"));
    const QByteArray firstBytes = WritePart(first, 1000, 1);
    WritePart(third, 1000, 3);
    if (failure == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(second));
    } else if (failure == QStringLiteral("ioerror")) {
        // Reading this process's memory from address 0 fails.
        if (!QFile::exists(QStringLiteral("/proc/self/mem")))
            QSKIP("No /proc/self/mem to read from.");
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), second));
    } else {
        WritePart(second, 1000, 2);
    }
    const QString outPath = dir.filePath(QStringLiteral("f"));

    TCombineWindow window;
    TMainForm &form = *window.form;
    window.AddFiles({first, second, third});
    QCOMPARE(form.Parts().size(), 3);
    QCOMPARE(form.edOutFile->text(), outPath);
    if (failure == QStringLiteral("deleted"))
        QVERIFY(QFile::remove(second));
    window.dialogs->Confirmations << true; // memory reads as an empty file: join it anyway
    const qsizetype logBefore = LogTexts(form).size();

    window.Run();

    const QString message =
        QStringLiteral("Unable to %1 file \"%2\": %3").arg(verb, second, reason);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.LogSince(logBefore),
             (QStringList{QStringLiteral("Combining 3 part(s) into 'f' (order by numeric "
                                         "extension)."),
                          QStringLiteral("Appended f.001  (1000 bytes)"),
                          QStringLiteral("Nothing was written under the name 'f'."),
                          QStringLiteral("ERROR: ") + message}));
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Error."));
    // Every part stays; the one the combine failed at says so, and why.
    QCOMPARE(
        TableTexts(form),
        (QList<QStringList>{
            {QStringLiteral("f.001"), QStringLiteral("1000 bytes"), Md5Of(firstBytes)},
            {QStringLiteral("f.002"), QString(), QString()},
            {QStringLiteral("f.003"), QStringLiteral("1000 bytes"), QStringLiteral("\u2014")}}));
    QCOMPARE(StatusTexts(form),
             (QStringList{QStringLiteral("not verified"), QStringLiteral("FAILED"), QString()}));
    QCOMPARE(form.ResultTable()->Row(1).VerdictTip, message);
    QVERIFY(!QFileInfo::exists(outPath));
    QCOMPARE(form.pbProgress->value(), 50); // as it was after the first part
    QVERIFY(!form.IsBusy());
    QVERIFY(form.btnRun->isEnabled());
    QVERIFY(!form.btnStop->isEnabled());
}

void TestCombine::verifyAndRepairShowEveryVerdict_data()
{
    QTest::addColumn<QStringList>("damage");   // "<chunk number> delete|flip|extra"
    QTest::addColumn<QStringList>("verified"); // the Status column after Verify, .001 first
    QTest::addColumn<QStringList>("repaired"); // after Repair; empty: none is tried

    const QString ok = QStringLiteral("OK");
    QTest::newRow("intact") << QStringList{} << QStringList{ok, ok, ok, ok} << QStringList{};
    QTest::newRow("one damaged") << QStringList{QStringLiteral("3 flip")}
                                 << QStringList{ok, ok, QStringLiteral("FAILED"), ok}
                                 << QStringList{ok, ok, QStringLiteral("REPAIRED"), ok};
    QTest::newRow("one missing, one damaged")
        << QStringList{QStringLiteral("2 delete"), QStringLiteral("4 flip")}
        << QStringList{ok, QStringLiteral("MISSING"), ok, QStringLiteral("FAILED")}
        << QStringList{ok, QStringLiteral("REPAIRED"), ok, QStringLiteral("REPAIRED")};
    QTest::newRow("one not listed")
        << QStringList{QStringLiteral("5 extra")}
        << QStringList{ok, ok, ok, ok, QStringLiteral("NOT LISTED")} << QStringList{};
}

// What Verify and Repair found of each chunk reads in the table, in numeric order, without the
// log: a row for a missing chunk, the wrong ones marked, the listed digest at hand.
void TestCombine::verifyAndRepairShowEveryVerdict()
{
    QFETCH(QStringList, damage);
    QFETCH(QStringList, verified);
    QFETCH(QStringList, repaired);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("src/v.bin"));
    QVERIFY(WriteFileBytes(source, PatternBytes(3500, 7)));
    {
        TTestWindow splitter;
        TMainForm &form = *splitter.form;
        form.edSource->setText(source);
        form.edOutDir->setText(dir.path());
        form.edChunkSize->setText(QStringLiteral("1"));
        form.cbSizeUnit->setCurrentIndex(0); // KB
        form.edRecovery->setValue(2);
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY2(form.sbStatus->text().startsWith(QStringLiteral("Done.")),
                 qPrintable(form.sbStatus->text()));
    }
    const auto chunk = [&dir](int number) {
        return dir.filePath(QStringLiteral("v.bin.%1").arg(number, 3, 10, QLatin1Char('0')));
    };
    QStringList listed;
    for (int number = 1; number <= 4; ++number)
        listed << Md5Of(ReadFileBytes(chunk(number)));
    for (const QString &what : std::as_const(damage)) {
        const int number = what.section(u' ', 0, 0).toInt();
        const QString kind = what.section(u' ', 1);
        if (kind == QStringLiteral("delete")) {
            QVERIFY(QFile::remove(chunk(number)));
        } else if (kind == QStringLiteral("flip")) {
            QByteArray bytes = ReadFileBytes(chunk(number));
            bytes[10] = char(bytes.at(10) ^ 0x01);
            QVERIFY(WriteFileBytes(chunk(number), bytes));
        } else {
            QVERIFY(WriteFileBytes(chunk(number), PatternBytes(100, 9)));
        }
    }
    QStringList present;
    for (int number = 1; number <= 5; ++number) {
        if (QFileInfo::exists(chunk(number)))
            present << chunk(number);
    }

    TCombineWindow window;
    TMainForm &form = *window.form;
    // The list in reverse: the table still reads in numeric order.
    std::reverse(present.begin(), present.end());
    window.AddFiles(present);
    window.Click(QStringLiteral("btnVerify"));
    QVERIFY(RunToEnd(*window.form));

    QCOMPARE(StatusTexts(form), verified);
    const TResultTableModel &table = *form.ResultTable();
    for (int row = 0; row < verified.size(); ++row) {
        QCOMPARE(table.Row(row).FileName, QFileInfo(chunk(row + 1)).fileName());
        const QModelIndex status = table.index(row, TResultTableModel::StatusColumn);
        const bool fault = verified.at(row) == QStringLiteral("FAILED") ||
                           verified.at(row) == QStringLiteral("MISSING");
        QCOMPARE(status.data(Qt::ForegroundRole).isValid(), fault);
        QCOMPARE(table.index(row, 0).data(Qt::ForegroundRole).isValid(), fault);
        QCOMPARE(status.data(Qt::DecorationRole).isValid(), fault);
        if (fault)
            QCOMPARE(status.data(Qt::ToolTipRole).toString(),
                     QStringLiteral("Listed MD5: ") + listed.at(row));
        if (verified.at(row) == QStringLiteral("MISSING")) {
            QCOMPARE(table.Row(row).SizeText, QString());
            QCOMPARE(table.Row(row).Digest, QString());
        }
    }
    QCOMPARE(form.lblPartCount->text(), QStringLiteral("%1 parts").arg(present.size()));
    if (repaired.isEmpty())
        return;

    window.dialogs->Confirmations << true;
    window.Click(QStringLiteral("btnRepair"));
    QVERIFY(RunToEnd(*window.form));

    QCOMPARE(StatusTexts(form), repaired);
    for (int row = 0; row < repaired.size(); ++row) {
        QCOMPARE(table.Row(row).FileName, QFileInfo(chunk(row + 1)).fileName());
        QCOMPARE(table.Row(row).Digest, listed.at(row));
        QVERIFY(!table.index(row, 0).data(Qt::ForegroundRole).isValid());
    }
    QCOMPARE(form.Parts().size(), 4);
    QCOMPARE(form.lblPartCount->text(), QStringLiteral("4 parts"));
}

void TestCombine::outputThatCannotBeCreatedIsAnError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("g.001"));
    WritePart(first, 100, 1);
    // The output's folder is a regular file.
    const QString blocker = dir.filePath(QStringLiteral("plain"));
    WritePart(blocker, 10, 2);
    const QString outPath = blocker + QStringLiteral("/g");

    TCombineWindow window;
    window.AddFiles({first});
    window.form->edOutFile->setText(outPath);
    const qsizetype logBefore = LogTexts(*window.form).size();
    window.Run();

    const QString message =
        QStringLiteral("Unable to create file \"%1\": %2").arg(outPath, SystemReason(ENOTDIR));
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.LogSince(logBefore),
             (QStringList{QStringLiteral("Combining 1 part(s) into 'g' (order by numeric "
                                         "extension)."),
                          QStringLiteral("Nothing was written under the name 'g'."),
                          QStringLiteral("ERROR: ") + message}));
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Error."));
    // The part stays listed, unread and unmarked: the output is what failed.
    QCOMPARE(TableTexts(*window.form),
             (QList<QStringList>{{QStringLiteral("g.001"), QStringLiteral("100 bytes"),
                                  QStringLiteral("\u2014")}}));
    QCOMPARE(StatusTexts(*window.form), QStringList{QString()});
    QCOMPARE(window.form->pbProgress->value(), 0);
    QVERIFY(!window.form->IsBusy());
}

void TestCombine::failedCombineLeavesNoFileUnderTheOutputName_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("outputExists");
    QTest::addColumn<QString>("error"); // {1}, {2}, {all}: digests; {bad}: the wrong one

    const QString deleted =
        QStringLiteral("Unable to open file \"{dir}/t.002\": ") + SystemReason(ENOENT);
    const QString partDiffers = QStringLiteral("t.002 does not match the checksum list "
                                               "t-parts.md5 (listed md5={bad}, read md5={2}).");
    const QString wholeDiffers = QStringLiteral("The joined file out.bin does not match the "
                                                "checksum list t-parts.md5 (listed md5={bad}, "
                                                "read md5={all}).");
    for (const bool exists : {false, true}) {
        const char *output = exists ? "over an existing output" : "no output before";
        QTest::addRow("part deleted, %s", output) << QStringLiteral("deleted") << exists << deleted;
        QTest::addRow("part differs from the list, %s", output)
            << QStringLiteral("part") << exists << partDiffers;
        QTest::addRow("joined file differs from the list, %s", output)
            << QStringLiteral("whole") << exists << wholeDiffers;
    }
}

void TestCombine::failedCombineLeavesNoFileUnderTheOutputName()
{
    QFETCH(QString, failure);
    QFETCH(bool, outputExists);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QByteArray> contents = WriteThreeParts(dir.path());
    const QString bad = Md5Of("something else");
    if (failure != QStringLiteral("deleted")) {
        const bool partWrong = failure == QStringLiteral("part");
        QVERIFY(WriteFileBytes(
            dir.filePath(QStringLiteral("t-parts.md5")),
            (Md5Of(contents.at(0)) + QStringLiteral("  t.001\n") +
             (partWrong ? bad : Md5Of(contents.at(1))) + QStringLiteral("  t.002\n") +
             Md5Of(contents.at(2)) + QStringLiteral("  t.003\n") +
             (partWrong ? Md5Of(contents.join()) : bad) + QStringLiteral("  t\n"))
                .toUtf8()));
    }
    const QString outPath = dir.filePath(QStringLiteral("out.bin"));
    const QByteArray previous = "the precious file that was there before";
    if (outputExists)
        QVERIFY(WriteFileBytes(outPath, previous));
    const QStringList filesBefore = FilesIn(dir.path());

    TCombineWindow window;
    window.AddFiles(PartPaths(dir.path()));
    window.form->edOutFile->setText(outPath);
    window.dialogs->Confirmations = {true};
    if (failure == QStringLiteral("deleted"))
        AtFirstProgress(*window.form,
                        [&] { QVERIFY(QFile::remove(dir.filePath(QStringLiteral("t.002")))); });
    window.Run();

    error.replace(QStringLiteral("{dir}"), dir.path())
        .replace(QStringLiteral("{2}"), Md5Of(contents.at(1)))
        .replace(QStringLiteral("{all}"), Md5Of(contents.join()))
        .replace(QStringLiteral("{bad}"), bad);
    QCOMPARE(window.ErrorTexts(), QStringList{error});
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Error."));
    const QStringList log = LogTexts(*window.form);
    QCOMPARE(log.mid(log.size() - 2),
             (QStringList{QStringLiteral("Nothing was written under the name 'out.bin'%1.")
                              .arg(outputExists ? QStringLiteral(": the existing file is as it was")
                                                : QString()),
                          QStringLiteral("ERROR: ") + error}));
    if (outputExists)
        QCOMPARE(ReadFileBytes(outPath), previous);
    else
        QVERIFY(!QFileInfo::exists(outPath));
    QStringList expectedFiles = filesBefore;
    if (failure == QStringLiteral("deleted"))
        expectedFiles.removeOne(QStringLiteral("t.002"));
    QCOMPARE(FilesIn(dir.path()), expectedFiles);
}

void TestCombine::outputIsNeverAFileTheCombineReads_data()
{
    QTest::addColumn<QString>("list");   // the list beside the parts, named so; empty for none
    QTest::addColumn<QString>("output"); // a name in the parts' folder
    QTest::addColumn<QString>("error");

    const QString readMessage =
        QStringLiteral("The output must differ from the checksum list %1, which is read to check "
                       "the parts. Choose another output file name.");
    QTest::newRow("the split's list")
        << QStringLiteral("t-parts.md5") << QStringLiteral("t-parts.md5")
        << readMessage.arg(QStringLiteral("t-parts.md5"));
    QTest::newRow("a download list") << QStringLiteral("t.md5") << QStringLiteral("t.md5")
                                     << readMessage.arg(QStringLiteral("t.md5"));
    QTest::newRow("the list's name where none is yet")
        << QString() << QStringLiteral("t.md5") << readMessage.arg(QStringLiteral("t.md5"));
    QTest::newRow("a list under another name")
        << QStringLiteral("sums.md5") << QStringLiteral("sums.md5")
        << readMessage.arg(QStringLiteral("sums.md5"));
    QTest::newRow("a part") << QStringLiteral("t-parts.md5") << QStringLiteral("t.002")
                            << QStringLiteral("Output file must differ from the parts.");
}

void TestCombine::outputIsNeverAFileTheCombineReads()
{
    QFETCH(QString, list);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QByteArray> contents = WriteThreeParts(dir.path());
    QByteArray listText;
    for (int i = 0; i < 3; ++i)
        listText += ChecksumLine(Md5Of(contents.at(i)),
                                 QStringLiteral("t.%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    if (!list.isEmpty())
        QVERIFY(WriteFileBytes(dir.filePath(list), listText));
    const QStringList filesBefore = FilesIn(dir.path());

    TCombineWindow window;
    window.AddFiles(PartPaths(dir.path()));
    window.form->edOutFile->setText(dir.filePath(output));
    window.dialogs->Confirmations = {true};
    const TWindowState before = StateOf(*window.form);
    window.Run();

    QCOMPARE(window.dialogs->Kinds(),
             (QStringList{QStringLiteral("openFiles"), QStringLiteral("error")}));
    QCOMPARE(window.ErrorTexts(), QStringList{error});
    CompareStates(StateOf(*window.form), before);
    QCOMPARE(FilesIn(dir.path()), filesBefore);
    if (!list.isEmpty())
        QCOMPARE(ReadFileBytes(dir.filePath(list)), listText);
}

void TestCombine::unverifiedCombineSaysSo_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QString>("list"); // "name=text" beside the parts; empty for none
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("verified");

    const QString noList = QStringLiteral("Not verified: there is no checksum list beside the "
                                          "parts, so the joined file could not be checked.");
    const QString unnoticed = QStringLiteral(" The last part is as large as the others: chunks "
                                             "after it, if there were any, would not be noticed.");
    QTest::newRow("no list, the last part smaller")
        << QList<qint64>{100, 100, 50} << QString() << noList << false;
    QTest::newRow("no list, every part of one size")
        << QList<qint64>{100, 100, 100} << QString() << noList + unnoticed << false;
    QTest::newRow("no list, one part") << QList<qint64>{100} << QString() << noList << false;
    QTest::newRow("a list of other files")
        << QList<qint64>{100, 100, 100}
        << QStringLiteral("t.md5=0123456789abcdef0123456789abcdef  other.iso\n")
        << QStringLiteral("Not verified: t.md5 names neither these parts nor their original "
                          "file, so the joined file could not be checked.") +
               unnoticed
        << false;
    QTest::newRow("a list of the set")
        << QList<qint64>{100, 100, 50}
        << QStringLiteral("t-parts.md5={1}  t.001\n{2}  t.002\n{3}  t.003\n")
        << QStringLiteral("Verified: all 3 part(s) match t-parts.md5; it has no line for the "
                          "output.")
        << true;
}

void TestCombine::unverifiedCombineSaysSo()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(QString, list);
    QFETCH(bool, verified);
    QFETCH(QString, lastLine);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QByteArray> contents = WriteThreeParts(dir.path(), sizes);
    if (!list.isEmpty()) {
        QString text = list.section(QLatin1Char('='), 1);
        for (qsizetype i = 0; i < contents.size(); ++i)
            text.replace(QStringLiteral("{%1}").arg(i + 1), Md5Of(contents.at(i)));
        QVERIFY(WriteFileBytes(dir.filePath(list.section(QLatin1Char('='), 0, 0)), text.toUtf8()));
    }

    TCombineWindow window;
    window.AddFiles(PartPaths(dir.path(), sizes.size()));
    window.Run();

    QCOMPARE(window.ErrorTexts(), QStringList());
    const QStringList log = LogTexts(*window.form);
    QCOMPARE(log.mid(log.size() - 2),
             (QStringList{QStringLiteral("Combine complete. Output md5=%1  (%2)")
                              .arg(Md5Of(contents.join()), FormatSize(contents.join().size())),
                          lastLine}));
    QCOMPARE(window.form->sbStatus->text(),
             (verified ? QStringLiteral("Done. %1 written to t.")
                       : QStringLiteral("Done, not verified: no checksums beside the parts. %1 "
                                        "written to t."))
                 .arg(FormatSize(contents.join().size())));
}

void TestCombine::recoveryFilesWithoutAListStopAChangedCombine_data()
{
    QTest::addColumn<bool>("repair");

    QTest::newRow("repair declined") << false;
    QTest::newRow("repair accepted") << true;
}

// As downloads often come: chunks and recovery files, no checksum list.
void TestCombine::recoveryFilesWithoutAListStopAChangedCombine()
{
    QFETCH(bool, repair);

    const QString par2 = QStandardPaths::findExecutable(QStringLiteral("par2"));
    if (par2.isEmpty())
        QSKIP("par2 is not installed.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray source = PatternBytes(300000, 4);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << QStringLiteral("t.00%1").arg(i + 1);
        QVERIFY(WriteFileBytes(dir.filePath(names.constLast()), source.mid(i * 100000, 100000)));
    }
    QProcess create;
    create.setWorkingDirectory(dir.path());
    create.start(par2, QStringList{QStringLiteral("create"), QStringLiteral("-q"),
                                   QStringLiteral("-r40"), QStringLiteral("t.par2")} +
                           names);
    QVERIFY(create.waitForFinished(120000));
    QCOMPARE(create.exitCode(), 0);
    QByteArray changed = source.mid(100000, 100000);
    changed[500] = char(changed.at(500) ^ 0x08);
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("t.002")), changed));

    TCombineWindow window;
    window.AddFiles(PartPaths(dir.path(), 3));
    window.dialogs->Confirmations = {repair};
    window.Run();

    const QString mismatch =
        QStringLiteral("t.002 does not match the recovery files (listed md5=%1, read md5=%2).")
            .arg(Md5Of(source.mid(100000, 100000)), Md5Of(changed));
    const QStringList log = LogTexts(*window.form);
    QVERIFY(log.contains(QStringLiteral("Checking against the recovery files.")));
    QVERIFY(log.contains(QStringLiteral("ERROR: ") + mismatch));
    for (const QString &line : log)
        QVERIFY2(!line.contains(QStringLiteral("no checksum list")), qPrintable(line));
    // One box: the repair offer, which names the failure.
    QCOMPARE(window.dialogs->Kinds().mid(1), QStringList{QStringLiteral("confirm")});
    QVERIFY2(window.dialogs->Texts().at(1).startsWith(mismatch + QLatin1Char('\n')),
             qPrintable(window.dialogs->Texts().at(1)));
    const QString output = dir.filePath(QStringLiteral("t"));
    if (repair) {
        QCOMPARE(ReadFileBytes(output), source);
        QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Done. 292.97 KB written to t."));
        QCOMPARE(StatusTexts(*window.form), QStringList(3, QStringLiteral("OK")));
    } else {
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Error."));
        QCOMPARE(StatusTexts(*window.form),
                 (QStringList{QStringLiteral("OK"), QStringLiteral("FAILED"), QString()}));
    }
}

void TestCombine::outputNamedOtherwiseThanTheListSaysIsNoted_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("noted");

    QTest::newRow("the list's name") << QStringLiteral("t") << false;
    QTest::newRow("another name") << QStringLiteral("renamed.bin") << true;
}

void TestCombine::outputNamedOtherwiseThanTheListSaysIsNoted()
{
    QFETCH(QString, output);
    QFETCH(bool, noted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QByteArray> contents = WriteThreeParts(dir.path());
    QByteArray listText;
    for (int i = 0; i < 3; ++i)
        listText += ChecksumLine(Md5Of(contents.at(i)),
                                 QStringLiteral("t.%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("t-parts.md5")),
                           listText + ChecksumLine(Md5Of(contents.join()), QStringLiteral("t"))));

    TCombineWindow window;
    window.AddFiles(PartPaths(dir.path()));
    window.form->edOutFile->setText(dir.filePath(output));
    const qsizetype logBefore = LogTexts(*window.form).size();
    window.Run();

    QCOMPARE(window.ErrorTexts(), QStringList());
    const QString note = QStringLiteral("Note: t-parts.md5 names the original file 't'; the output "
                                        "is named '%1'.")
                             .arg(output);
    QCOMPARE(
        window.LogSince(logBefore).mid(0, 3),
        (QStringList{QStringLiteral("Combining 3 part(s) into '%1' (order by numeric extension).")
                         .arg(output),
                     QStringLiteral("Checking against t-parts.md5."),
                     noted ? note : QStringLiteral("Appended t.001  (100 bytes)")}));
    QCOMPARE(ReadFileBytes(dir.filePath(output)), contents.join());
}

void TestCombine::windowStaysLiveWhileTheListIsRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QByteArray> contents = WriteThreeParts(dir.path());
    // Comments first, so that reading the list takes more than one step.
    QByteArray listText(1000000, '#');
    listText += '\n';
    for (int i = 0; i < 3; ++i)
        listText += ChecksumLine(Md5Of(contents.at(i)),
                                 QStringLiteral("t.%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("t-parts.md5")), listText));

    TCombineWindow window;
    TMainForm &form = *window.form;
    window.AddFiles(PartPaths(dir.path()));
    bool ranDuringTheJob = false;
    // Queued now, run at the first chance the window has to handle its events.
    QTimer::singleShot(0, &form, [&] {
        ranDuringTheJob = form.IsBusy();
        form.btnRun->click(); // a second run cannot start inside the first
    });
    window.Run();

    QVERIFY(ranDuringTheJob);
    QCOMPARE(window.ErrorTexts(), QStringList());
    QCOMPARE(LogTexts(form).filter(QStringLiteral("Combining ")).size(), 1);
    QCOMPARE(LogTexts(form).constLast(),
             QStringLiteral("Verified: all 3 part(s) match t-parts.md5; it has no line for the "
                            "output."));
    QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("t"))), contents.join());
}

// The standard Qt boxes: the refusal of an empty list and the overwrite question.
void TestCombine::realMessageBoxes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString partFolder = dir.filePath(QStringLiteral("parts"));
    WritePart(partFolder + QStringLiteral("/r.bin.001"), 100, 1);
    WritePart(partFolder + QStringLiteral("/r.bin.002"), 100, 2);
    const QString outPath = partFolder + QStringLiteral("/r.bin");

    TMainForm form;
    form.rbCombine->setChecked(true);
    TModalAnswerer answerer;

    TBoxSeen emptyList;
    answerer.Answers << PressInBox(emptyList, QMessageBox::Ok);
    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    QCOMPARE(emptyList.Title, QStringLiteral("Quillmere"));
    QCOMPARE(emptyList.Text, QStringLiteral("Add the part files or a folder first."));
    QCOMPARE(emptyList.Icon, QMessageBox::Critical);
    QCOMPARE(emptyList.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QString chooserTitle;
    answerer.Answers << InFileDialog([&](QFileDialog *chooser) {
        chooserTitle = chooser->windowTitle();
        chooser->setDirectory(partFolder);
        Choose(chooser, partFolder);
    });
    form.findChild<QPushButton *>(QStringLiteral("btnAddFolder"))->click();
    QCOMPARE(chooserTitle, QStringLiteral("Select folder containing parts"));
    QCOMPARE(form.Parts().size(), 2);
    QCOMPARE(form.edOutFile->text(), outPath);
    const QByteArray previous = WritePart(outPath, 1000, 3);

    TBoxSeen question;
    answerer.Answers << PressInBox(question, QMessageBox::No);
    const QStringList logBefore = LogTexts(form);
    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    QCOMPARE(question.Title, QStringLiteral("Quillmere"));
    QCOMPARE(question.Text, QStringLiteral("'%1' exists. Overwrite?").arg(outPath));
    QCOMPARE(question.Icon, QMessageBox::Question);
    QCOMPARE(question.Buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.DefaultButton, QMessageBox::No);
    QCOMPARE(ReadFileBytes(outPath), previous);
    QCOMPARE(LogTexts(form), logBefore);
    QCOMPARE(answerer.Unexpected, QStringList());
}

void TestCombine::asksToResumeAStoppedCombine_data()
{
    QTest::addColumn<bool>("resume");       // Yes, or Start again
    QTest::addColumn<bool>("changed");      // the second part's bytes in the .partial changed
    QTest::addColumn<QStringList>("steps"); // the log's Kept and Appended lines
    QTest::addColumn<QString>("cutLine");   // the log's line about bytes cut, if any

    const QString kept = QStringLiteral("Kept p.%1  (2.93 KB)");
    const QString appended = QStringLiteral("Appended p.%1  (2.93 KB)");
    QTest::newRow("Yes keeps the parts it holds")
        << true << false
        << QStringList{kept.arg(QStringLiteral("001")), kept.arg(QStringLiteral("002")),
                       appended.arg(QStringLiteral("003")), appended.arg(QStringLiteral("004"))}
        << QString();
    QTest::newRow("Yes cuts what no longer matches its part")
        << true << true
        << QStringList{kept.arg(QStringLiteral("001")), appended.arg(QStringLiteral("002")),
                       appended.arg(QStringLiteral("003")), appended.arg(QStringLiteral("004"))}
        << QStringLiteral("out.bin.partial does not match from 2.93 KB on: its last 2.93 KB are "
                          "cut and joined again.");
    QTest::newRow("Start again removes it")
        << false << false
        << QStringList{appended.arg(QStringLiteral("001")), appended.arg(QStringLiteral("002")),
                       appended.arg(QStringLiteral("003")), appended.arg(QStringLiteral("004"))}
        << QString();
}

// The window offers to go on from what a stopped combine kept; Yes is the default, and the other
// answer starts again. Nothing that does not match the parts reaches the output.
void TestCombine::asksToResumeAStoppedCombine()
{
    QFETCH(bool, resume);
    QFETCH(bool, changed);
    QFETCH(QStringList, steps);
    QFETCH(QString, cutLine);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    QByteArray whole;
    for (int i = 1; i <= 4; ++i) {
        paths << dir.filePath(QStringLiteral("p.%1").arg(i, 3, 10, QLatin1Char('0')));
        whole += WritePart(paths.last(), 3000, quint32(i));
    }
    const QString outPath = dir.filePath(QStringLiteral("out.bin"));
    const QString partialPath = outPath + QStringLiteral(".partial");
    QByteArray kept = whole.left(6000);
    if (changed)
        kept[4500] = char(kept.at(4500) ^ 0x01);
    QVERIFY(WriteFileBytes(partialPath, kept));

    TCombineWindow window;
    window.AddFiles(paths);
    window.form->edOutFile->setText(outPath);
    window.dialogs->Requests.clear();
    window.dialogs->Confirmations = {resume};
    const qsizetype logBefore = LogTexts(*window.form).size();

    window.Run();

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
    const TScriptedDialogs::TRequest &asked = window.dialogs->Requests.constFirst();
    QCOMPARE(asked.Text, QStringLiteral("Resume the stopped combine from 5.86 KB?"));
    QCOMPARE(asked.DefaultAnswer, QStringLiteral("Yes"));
    QCOMPARE(asked.OtherAnswer, QStringLiteral("Start again"));
    QCOMPARE(ReadFileBytes(outPath), whole);
    QVERIFY(!QFileInfo::exists(partialPath));
    const QStringList log = window.LogSince(logBefore);
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^(Kept|Appended) "))), steps);
    QCOMPARE(log.filter(QStringLiteral("are cut and joined again.")),
             cutLine.isEmpty() ? QStringList() : QStringList{cutLine});
    QCOMPARE(window.form->sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. 11.72 KB written to out.bin."));
    QCOMPARE(RowsWithVerdict(*window.form), 4);
}

// The real question: Yes as its default, and a button that says what the other answer does.
void TestCombine::resumeQuestionIsARealBox()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray first = WritePart(dir.filePath(QStringLiteral("r.bin.001")), 1000, 1);
    const QByteArray second = WritePart(dir.filePath(QStringLiteral("r.bin.002")), 1000, 2);
    const QString outPath = dir.filePath(QStringLiteral("r.bin"));
    QVERIFY(WriteFileBytes(outPath + QStringLiteral(".partial"), first));

    TMainForm form;
    form.rbCombine->setChecked(true);
    form.AddPartFiles({dir.filePath(QStringLiteral("r.bin.001")),
                       dir.filePath(QStringLiteral("r.bin.002"))});
    form.edOutFile->setText(outPath);
    QString text;
    QStringList buttons;
    QString defaultButton;
    TModalAnswerer answerer({[&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            widget->close();
            return;
        }
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        defaultButton = box->defaultButton() ? box->defaultButton()->text().remove(u'&')
                                             : QString();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Start again"))
                button->click();
        }
    }});
    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    QCOMPARE(answerer.Unexpected, QStringList());
    QCOMPARE(text, QStringLiteral("Resume the stopped combine from 1000 bytes?"));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Start again"), QStringLiteral("Yes")}));
    QCOMPARE(defaultButton, QStringLiteral("Yes"));
    QCOMPARE(ReadFileBytes(outPath), first + second);
    QVERIFY(!QFileInfo::exists(outPath + QStringLiteral(".partial")));
    QVERIFY(!LogTexts(form).join(u'\n').contains(QStringLiteral("Kept ")));
}

QTEST_MAIN(TestCombine)
#include "tst_combine.moc"
