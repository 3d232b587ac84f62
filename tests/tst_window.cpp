#include "appidentity.h"
#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// A 64-bit type, so that sizes built from it, such as the 5 GiB in the progress rows, do not
// overflow an int.
constexpr qint64 MiB = 1024 * 1024;
// Three chunks of 2 MiB at most; every chunk takes two buffer steps but the last.
constexpr qint64 sourceSize = 5 * MiB + 123;

// The application's event loop as main() runs it; a loop that never ends fails instead of
// hanging the test.
int RunEventLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The code -1 differs from the 0 that the callers expect of a normal close, so a timeout shows
    // up as a failed comparison.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    watchdog.start(60000);
    // Blocks until exit() is called, so whatever is to end the loop must be queued before, as the
    // close tests do with a zero timer.
    return QApplication::exec();
}

// A close asked for by the program or by the window system (the title bar's close button).
void RequestClose(TMainForm &form, bool bySystem)
{
    // The window handle exists only once the native window has been created, so the form must have
    // been shown before a close by the system is asked for.
    if (bySystem)
        form.windowHandle()->close();
    else
        form.close();
}

// Shared by the data functions of both close tests, so that each runs once with close() and once
// through the window handle. The fetching side must use the same column name and type.
void AddCloseTriggerColumn()
{
    QTest::addColumn<bool>("bySystem");
    QTest::newRow("close()") << false;
    QTest::newRow("window system") << true;
}

int PartPosition(const TMainForm &form, int row)
{
    // The role is read from column 0. Parts in combine mode count from 1, while rows added by
    // AddResultRow() give 0; toInt() also gives 0 when the model has no value for the role.
    return form.ResultTable()->index(row, 0).data(TResultTableModel::PartPositionRole).toInt();
}

// A caption as the user reads it: the mnemonic's ampersand only underlines its letter.
QString Shown(const QAbstractButton *button)
{
    // Works on a copy, so the button keeps its mnemonic: "Sp&lit" is compared as "Split". It
    // removes every ampersand, which suits captions that contain no literal one.
    return QString(button->text()).remove(QLatin1Char('&'));
}

} // namespace

class TWindowTest : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests write and is deleted with the test object. It is not emptied
    // between tests, so files left by one are visible to the next.
    QTemporaryDir FDir;
    // Path of the shared source file. Tests only read it, or choose it in a dialog without writing
    // to it.
    QString FSource;
    // The content of FSource, kept in memory to compare written chunks with the matching slice.
    QByteArray FSourceBytes;
    // The default locale from before the current test, set by init() and put back by cleanup().
    QLocale FSavedLocale;

    // A split of FSource into 2 MiB chunks in a fresh folder; gives that folder.
    QString PrepareSplit(TMainForm &form, const QString &folderName)
    {
        return PrepareTwoMegabyteSplit(form, FSource, FDir.filePath(folderName));
    }

private slots:
    void initTestCase()
    {
        // A failed check in this slot makes Qt Test skip all the tests, which is right here
        // because they depend on the folder and the source file.
        QVERIFY(FDir.isValid());
        // As in main(): only the window's close handler ends the event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        // Remembered places go to a throwaway store, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        FSourceBytes = PatternBytes(sourceSize, 7);
        FSource = FDir.filePath(QStringLiteral("movie.mkv"));
        QVERIFY(WriteFileBytes(FSource, FSourceBytes));
    }

    void init()
    {
        // Saved before it is replaced. The C locale makes the expected numbers use a decimal point
        // on every machine; tests of other locales set their own afterwards.
        FSavedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        // Drops what an earlier test left in the settings, so that no test depends on the order.
        // It relies on the test mode switched on in initTestCase(), which runs first.
        QSettings().clear();
    }

    // Runs after a failed test as well, so a locale set inside a test cannot leak into the next
    // one.
    void cleanup() { QLocale::setDefault(FSavedLocale); }

    // --- Start state and layout -------------------------------------------------------------

    void initialState()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Quillmere  v" QUILLMERE_VERSION));
        QVERIFY(form.rbSplit->isChecked());
        QVERIFY(!form.rbCombine->isChecked());
        QVERIFY(!form.pnlSplit->isHidden());
        QVERIFY(form.pnlCombine->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Split"));
        QVERIFY(form.btnRun->isEnabled());
        QCOMPARE(Shown(form.btnStop), QStringLiteral("Stop"));
        QVERIFY(!form.btnStop->isEnabled());
        QVERIFY(form.rbBySize->isChecked());
        QVERIFY(!form.rbByCount->isChecked());
        QVERIFY(form.edChunkSize->isEnabled());
        QVERIFY(form.cbSizeUnit->isEnabled());
        QVERIFY(!form.edChunkCount->isEnabled());
        QCOMPARE(form.edSource->text(), QString());
        QCOMPARE(form.edOutDir->text(), QString());
        QCOMPARE(form.edOutFile->text(), QString());
        QCOMPARE(form.edChunkSize->text(), QStringLiteral("10"));
        QCOMPARE(form.edChunkCount->text(), QStringLiteral("5"));
        QVERIFY(!form.cbSizeUnit->isEditable());
        QCOMPARE(form.cbSizeUnit->count(), 3);
        QCOMPARE(form.cbSizeUnit->itemText(0), QStringLiteral("KB"));
        QCOMPARE(form.cbSizeUnit->itemText(1), QStringLiteral("MB"));
        QCOMPARE(form.cbSizeUnit->itemText(2), QStringLiteral("GB"));
        QCOMPARE(form.cbSizeUnit->currentIndex(), 1);
        QCOMPARE(form.lblPartCount->text(), QStringLiteral("0 parts"));
        QCOMPARE(form.memLog->toPlainText(), QString());
        QCOMPARE(form.pbProgress->minimum(), 0);
        QCOMPARE(form.pbProgress->maximum(), 100);
        QCOMPARE(form.pbProgress->value(), 0);
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
        QCOMPARE(form.ResultTable()->rowCount(), 0);
        QVERIFY(form.Parts().isEmpty());
        QVERIFY(!form.IsBusy());
        QVERIFY(!form.StopRequested());
        // Building the window asks the user nothing and reports nothing.
        QVERIFY(window.dialogs->Requests.isEmpty());
    }

    void table()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        QAbstractItemModel *model = form.lvTable->model();
        // The view must show the form's own model directly. Rows used with ResultTable() and rows
        // seen in the view are then the same, without a proxy that sorts or filters.
        QCOMPARE(model, static_cast<QAbstractItemModel *>(form.ResultTable()));
        QCOMPARE(model->columnCount(), 4);
        const QStringList headers = {QStringLiteral("File name"), QStringLiteral("Size"),
                                     QStringLiteral("MD5 checksum"), QStringLiteral("Status")};
        // The first three columns keep these widths, 720 pixels together; the fourth has no number
        // because it depends on the view.
        const int widths[] = {300, 120, 300};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        // The status column takes the rest of the width, at the window's size and maximised.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The size is taken once before any resize, then the whole work area of the screen. Each
        // round waits for the size first, as the window system may apply it later.
        for (const QSize &size : {form.size(), form.screen()->availableGeometry().size()}) {
            form.resize(size);
            QTRY_COMPARE(form.size(), size);
            QCOMPARE(form.lvTable->columnWidth(0), widths[0]);
            QCOMPARE(form.lvTable->columnWidth(1), widths[1]);
            QCOMPARE(form.lvTable->columnWidth(2), widths[2]);
            // Equal lengths mean that the columns neither leave a gap at the right nor need
            // horizontal scrolling.
            QCOMPARE(form.lvTable->horizontalHeader()->length(), form.lvTable->viewport()->width());
        }
        // An index is valid only for an existing row, so one is added before the cell alignment is
        // read.
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("d41d8"));
        const auto alignment = [model](int column) {
            // The role may combine horizontal and vertical flags, for example right with vertical
            // centre, so the vertical part is masked off before comparing. A cell without the role
            // gives 0, which passes the checks for "not right-aligned".
            return Qt::Alignment(model->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
                   Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(alignment(1), Qt::Alignment(Qt::AlignRight));
        QVERIFY(!(alignment(0) & Qt::AlignRight));
        QVERIFY(!(alignment(2) & Qt::AlignRight));
        QCOMPARE(form.lvTable->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(form.lvTable->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(form.lvTable->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(form.lvTable->showGrid());
        QVERIFY(!form.lvTable->horizontalHeader()->isHidden());
    }

    void controlsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // Button, label, radio or frame text; "&" marks the mnemonic, which the user sees
        // underlined, not as a character.
        QTest::addColumn<QString>("caption");

        const auto row = [](const char *name, const char *className, const char *caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                                << QString::fromLatin1(caption);
        };
        row("gbFunction", "QGroupBox", "Function");
        row("rbSplit", "QRadioButton", "&Split");
        row("rbCombine", "QRadioButton", "&Combine");
        row("pnlOptions", "QWidget", "");
        row("pnlSplit", "QWidget", "");
        row("pnlCombine", "QWidget", "");
        row("lblSource", "QLabel", "Source &file:");
        row("edSource", "QLineEdit", "");
        row("btnBrowseSource", "QPushButton", "&Browse...");
        row("lblOutDir", "QLabel", "&Output folder:");
        row("edOutDir", "QLineEdit", "");
        row("btnBrowseOutDir", "QPushButton", "Bro&wse...");
        row("lblChunkName", "QLabel", "C&hunk name:");
        row("edChunkName", "QLineEdit", "");
        row("rbBySize", "QRadioButton", "By chunk si&ze:");
        row("edChunkSize", "QLineEdit", "10");
        row("cbSizeUnit", "QComboBox", "");
        row("rbByCount", "QRadioButton", "By &number of chunks:");
        row("edChunkCount", "QLineEdit", "5");
        row("btnAddFolder", "QPushButton", "Add fol&der...");
        row("btnAddFiles", "QPushButton", "Add &files...");
        row("btnRemoveSelected", "QPushButton", "&Remove selected");
        row("btnClearList", "QPushButton", "Cl&ear list");
        row("lblPartCount", "QLabel", "0 parts");
        row("lblOutFile", "QLabel", "O&utput file:");
        row("edOutFile", "QLineEdit", "");
        row("btnSaveAs", "QPushButton", "Save &as...");
        row("lvTable", "QTableView", "");
        row("pnlLog", "QWidget", "");
        row("memLog", "QPlainTextEdit", "");
        row("pbProgress", "QProgressBar", "");
        row("pnlButtonBar", "QWidget", "");
        row("btnExport", "QPushButton", "Export &table...");
        row("btnClearLog", "QPushButton", "Clear lo&g");
        row("btnSaveLog", "QPushButton", "");
        row("btnStop", "QPushButton", "Sto&p");
        row("btnRun", "QPushButton", "Sp&lit");
        row("sbStatus", "QLabel", "Ready.");
    }

    void controlsByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, caption);

        TTestWindow window;
        TMainForm &form = *window.form;
        const QList<QWidget *> found = form.findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
        QWidget *control = found.constFirst();
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);

        const QHash<QString, QWidget *> fields = {
            {QStringLiteral("gbFunction"), form.gbFunction},
            {QStringLiteral("rbSplit"), form.rbSplit},
            {QStringLiteral("rbCombine"), form.rbCombine},
            {QStringLiteral("pnlSplit"), form.pnlSplit},
            {QStringLiteral("pnlCombine"), form.pnlCombine},
            {QStringLiteral("edSource"), form.edSource},
            {QStringLiteral("edOutDir"), form.edOutDir},
            {QStringLiteral("edChunkName"), form.edChunkName},
            {QStringLiteral("rbBySize"), form.rbBySize},
            {QStringLiteral("rbByCount"), form.rbByCount},
            {QStringLiteral("edChunkSize"), form.edChunkSize},
            {QStringLiteral("edChunkCount"), form.edChunkCount},
            {QStringLiteral("cbSizeUnit"), form.cbSizeUnit},
            {QStringLiteral("edOutFile"), form.edOutFile},
            {QStringLiteral("lblPartCount"), form.lblPartCount},
            {QStringLiteral("lvTable"), form.lvTable},
            {QStringLiteral("memLog"), form.memLog},
            {QStringLiteral("pbProgress"), form.pbProgress},
            {QStringLiteral("btnExport"), form.btnExport},
            {QStringLiteral("btnClearLog"), form.btnClearLog},
            {QStringLiteral("btnSaveLog"), form.btnSaveLog},
            {QStringLiteral("btnStop"), form.btnStop},
            {QStringLiteral("btnRun"), form.btnRun},
            {QStringLiteral("sbStatus"), form.sbStatus},
        };
        if (fields.contains(name))
            QCOMPARE(control, fields.value(name));

        if (auto *button = qobject_cast<QAbstractButton *>(control))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            QCOMPARE(frame->title(), caption);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            QCOMPARE(edit->text(), caption);
    }

    // Every button reaches its own handler, seen through the first dialog that handler opens.
    void buttonBindings_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("Browse source")
            << QStringLiteral("btnBrowseSource") << QStringLiteral("openFile")
            << QStringLiteral("Select file to split") << QString();
        QTest::newRow("Browse output folder")
            << QStringLiteral("btnBrowseOutDir") << QStringLiteral("chooseFolder")
            << QStringLiteral("Select output folder") << QString();
        QTest::newRow("Save as") << QStringLiteral("btnSaveAs") << QStringLiteral("saveFile")
                                 << QStringLiteral("Save combined file as") << QString();
        QTest::newRow("Add folder")
            << QStringLiteral("btnAddFolder") << QStringLiteral("chooseFolder")
            << QStringLiteral("Select folder containing parts") << QString();
        QTest::newRow("Add files") << QStringLiteral("btnAddFiles") << QStringLiteral("openFiles")
                                   << QStringLiteral("Select part files") << QString();
        QTest::newRow("Export table")
            << QStringLiteral("btnExport") << QStringLiteral("information")
            << QStringLiteral("Quillmere") << QStringLiteral("The table is empty.");
        QTest::newRow("Save log") << QStringLiteral("btnSaveLog") << QStringLiteral("information")
                                  << QStringLiteral("Quillmere")
                                  << QStringLiteral("The log is empty.");
        QTest::newRow("Run") << QStringLiteral("btnRun") << QStringLiteral("error")
                             << QStringLiteral("Quillmere")
                             << QStringLiteral("Please choose a valid source file.");
    }

    void buttonBindings()
    {
        QFETCH(QString, button);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);

        TTestWindow window;
        auto *control = window.form->findChild<QPushButton *>(button);
        QVERIFY(control);
        control->click();
        QVERIFY(RunToEnd(*window.form));
        QCOMPARE(window.dialogs->Kinds(), QStringList{kind});
        QCOMPARE(window.dialogs->Requests.constFirst().Title, title);
        QCOMPARE(window.dialogs->Requests.constFirst().Text, text);
    }

    void clearLogAndStopButtons()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.Log(QStringLiteral("first"));
        form.btnClearLog->click();
        QCOMPARE(form.memLog->toPlainText(), QString());

        // The Stop button is disabled while idle, and click() does nothing on a disabled button.
        form.SetBusy(true);
        form.btnStop->click();
        QVERIFY(form.StopRequested());
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Stopping..."));
    }

    // --- Modes ------------------------------------------------------------------------------

    void chunkBySwitches()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.rbByCount->click();
        QVERIFY(!form.rbBySize->isChecked());
        QVERIFY(!form.edChunkSize->isEnabled());
        QVERIFY(!form.cbSizeUnit->isEnabled());
        QVERIFY(form.edChunkCount->isEnabled());
        form.rbBySize->click();
        QVERIFY(form.edChunkSize->isEnabled());
        QVERIFY(form.cbSizeUnit->isEnabled());
        QVERIFY(!form.edChunkCount->isEnabled());
        QVERIFY(window.dialogs->Requests.isEmpty());
    }

    void combineShowsPartsAndSplitEmptiesTable()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString first = FDir.filePath(QStringLiteral("modes/a.bin.001"));
        const QString second = FDir.filePath(QStringLiteral("modes/a.bin.002"));
        QVERIFY(WriteFileBytes(first, PatternBytes(2048)));
        QVERIFY(WriteFileBytes(second, PatternBytes(10)));
        // One answer holding two paths, for a single dialog that allows several files.
        window.dialogs->Answers = {{first, second}};
        // The button is on the hidden combine panel, but click() works on a hidden button as long
        // as it is enabled. The parts are thus collected while the table is still in split mode.
        form.findChild<QPushButton *>(QStringLiteral("btnAddFiles"))->click();
        QCOMPARE(form.Parts().size(), 2);
        form.rbByCount->click();

        // A split's result rows are replaced by the parts list.
        form.AddResultRow(QStringLiteral("movie.mkv.001"), 5, QStringLiteral("x"));
        form.rbCombine->click();
        QVERIFY(form.pnlSplit->isHidden());
        QVERIFY(!form.pnlCombine->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Combine"));
        const QList<QStringList> rows = TableTexts(form);
        QCOMPARE(rows.size(), 2);
        // Only name and size are compared; the checksum column is left out.
        QCOMPARE(rows.at(0).mid(0, 2),
                 (QStringList{QStringLiteral("a.bin.001"), QStringLiteral("2.00 KB")}));
        QCOMPARE(rows.at(1).mid(0, 2),
                 (QStringList{QStringLiteral("a.bin.002"), QStringLiteral("10 bytes")}));
        // Parts are numbered from 1 in list order, which sets them apart from result rows with 0.
        QCOMPARE(PartPosition(form, 0), 1);
        QCOMPARE(PartPosition(form, 1), 2);
        QCOMPARE(form.lblPartCount->text(), QStringLiteral("2 parts"));

        // Rows of a combine are removed by the switch back; the list and chunk mode stay.
        form.AddResultRow(QStringLiteral("a.bin"), 2058, QStringLiteral("y"));
        form.rbSplit->click();
        QVERIFY(!form.pnlSplit->isHidden());
        QVERIFY(form.pnlCombine->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Split"));
        QCOMPARE(form.ResultTable()->rowCount(), 0);
        // Leaving combine mode empties the table but not the list behind it, so switching back can
        // show the parts again.
        QCOMPARE(form.Parts(), (QStringList{first, second}));
        QVERIFY(form.edChunkCount->isEnabled());
        QVERIFY(!form.edChunkSize->isEnabled());
    }

    void combineWithEmptyListShowsNoRows()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.AddResultRow(QStringLiteral("movie.mkv.001"), 5, QStringLiteral("x"));
        form.rbCombine->click();
        QCOMPARE(form.ResultTable()->rowCount(), 0);
        QCOMPARE(form.lblPartCount->text(), QStringLiteral("0 parts"));
        QVERIFY(window.dialogs->Requests.isEmpty());
    }

    // The switch is made by the radio button, whatever handler order its group gives.
    void modeFollowsSelectionSetInCode()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        // setChecked() emits toggled() but not clicked(), so this fails if the form listens to
        // clicks alone.
        form.rbCombine->setChecked(true);
        QVERIFY(form.pnlSplit->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Combine"));
        form.rbSplit->setChecked(true);
        QVERIFY(form.pnlCombine->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Split"));
    }

    // The run button said "Split" after such a run, and then ran a combine.
    void modeChosenDuringSplitAppliesWhenItEnds()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString outDir = PrepareSplit(form, QStringLiteral("modeWhileBusy"));
        bool checked = false;
        AtFirstProgress(form, [&] {
            form.rbCombine->click();
            checked = true;
            QVERIFY(form.rbCombine->isChecked());
            QVERIFY(!form.pnlSplit->isHidden());
            QVERIFY(form.pnlCombine->isHidden());
            QCOMPARE(Shown(form.btnRun), QStringLiteral("Split"));
        });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY(checked);
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
        QVERIFY(LogTexts(form).contains(
            QStringLiteral("Split complete: 3 chunk(s) in %1").arg(outDir)));
        QVERIFY(form.pnlSplit->isHidden());
        QVERIFY(!form.pnlCombine->isHidden());
        QCOMPARE(Shown(form.btnRun), QStringLiteral("Combine"));
        QCOMPARE(form.ResultTable()->rowCount(), 0); // the parts list, empty

        // The run button starts what it says.
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QCOMPARE(window.dialogs->Texts(),
                 QStringList{QStringLiteral("Add the part files or a folder first.")});
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
    }

    void chunkBySwitchDuringSplitAppliesAtOnce()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString outDir = PrepareSplit(form, QStringLiteral("chunkByWhileBusy"));
        bool checked = false;
        AtFirstProgress(form, [&] {
            form.rbByCount->click();
            checked = true;
            QVERIFY(form.edChunkCount->isEnabled());
            QVERIFY(!form.edChunkSize->isEnabled());
            QVERIFY(!form.cbSizeUnit->isEnabled());
        });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY(checked);
        // The running split keeps the plan it read at its start: 2 MiB chunks, not 5 chunks.
        QCOMPARE(ChunkFilesIn(outDir),
                 (QStringList{QStringLiteral("movie.mkv.001"), QStringLiteral("movie.mkv.002"),
                              QStringLiteral("movie.mkv.003")}));
    }

    // --- Run, stop and close ----------------------------------------------------------------

    void runStartsOnlyOneOperation()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString outDir = PrepareSplit(form, QStringLiteral("runWhileBusy"));
        int nestedRuns = 0;
        AtFirstProgress(form, [&] {
            form.RunClick(); // the button is disabled; the handler itself must refuse as well
            ++nestedRuns;
        });
        form.RunClick();
        QVERIFY(RunToEnd(form));
        QCOMPARE(nestedRuns, 1);
        QCOMPARE(LogTexts(form).filter(QStringLiteral("Splitting '")).size(), 1);
        QCOMPARE(form.ResultTable()->rowCount(), 3);
        QVERIFY(window.dialogs->Requests.isEmpty());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
    }

    // Whatever is pressed while a job exists, in its checks (here its overwrite question) or
    // in its run, starts no second job, and the first ends as it would have.
    void secondJobNeverStarts_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("inChecks");
        QTest::addColumn<QString>("refusal"); // what the window says at once; empty: nothing
        const QString dropped =
            QStringLiteral("Files cannot be dropped while a split or combine runs.");
        const QString opened =
            QStringLiteral("Files cannot be opened while a split or combine runs.");
        for (const bool inChecks : {true, false}) {
            const char *phase = inChecks ? "in the checks" : "in the run";
            QTest::addRow("Run %s", phase) << QStringLiteral("run") << inChecks << QString();
            QTest::addRow("Verify %s", phase) << QStringLiteral("verify") << inChecks << QString();
            QTest::addRow("Repair %s", phase) << QStringLiteral("repair") << inChecks << QString();
            QTest::addRow("drop %s", phase) << QStringLiteral("drop") << inChecks << dropped;
            QTest::addRow("open %s", phase) << QStringLiteral("open") << inChecks << opened;
            QTest::addRow("mode switch %s", phase)
                << QStringLiteral("mode") << inChecks << QString();
        }
    }

    void secondJobNeverStarts()
    {
        QFETCH(QString, press);
        QFETCH(bool, inChecks);
        QFETCH(QString, refusal);

        // Chunks with their checksum list, and a joined file for the combine to overwrite.
        const QString folderName =
            QStringLiteral("second-") + press + (inChecks ? QStringLiteral("-checks") : QString());
        QString folder;
        QStringList parts;
        {
            TTestWindow split;
            folder = PrepareSplit(*split.form, folderName);
            split.form->btnRun->click();
            QVERIFY(RunToEnd(*split.form));
            for (const QString &chunk : ChunkFilesIn(folder))
                parts << QDir(folder).filePath(chunk);
            QCOMPARE(parts.size(), 3);
        }
        const QString output = QDir(folder).filePath(QStringLiteral("joined.mkv"));
        QVERIFY(WriteFileBytes(output, "earlier"));
        const auto prepare = [&](TTestWindow &window) {
            window.form->rbCombine->setChecked(true);
            window.form->AddPartFiles(parts);
            window.form->edOutFile->setText(output);
            window.dialogs->Confirmations = {true}; // overwrite
        };
        const auto combine = [&](TTestWindow &window) {
            const qsizetype logBefore = LogTexts(*window.form).size();
            window.form->btnRun->click();
            return RunToEnd(*window.form) ? LogTexts(*window.form).mid(logBefore)
                                          : QStringList{QStringLiteral("no end")};
        };
        TTestWindow undisturbed;
        prepare(undisturbed);
        const QStringList expectedLog = combine(undisturbed);
        QCOMPARE(ReadFileBytes(output), FSourceBytes);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        prepare(window);
        const QString other = FDir.filePath(QStringLiteral("other.bin"));
        QVERIFY(WriteFileBytes(other, "other"));
        int presses = 0;
        QString shownAtOnce;
        const auto pressNow = [&] {
            ++presses;
            const QString statusBefore = form.sbStatus->text();
            if (press == u"run")
                form.btnRun->click();
            else if (press == u"verify")
                form.findChild<QPushButton *>(QStringLiteral("btnVerify"))->click();
            else if (press == u"repair")
                form.findChild<QPushButton *>(QStringLiteral("btnRepair"))->click();
            else if (press == u"drop")
                QVERIFY(!DropOn(form.lvTable, {QUrl::fromLocalFile(other)}));
            else if (press == u"open")
                form.OpenPaths({other});
            else
                form.rbSplit->click();
            shownAtOnce = press == u"drop" ? form.statusBar()->currentMessage()
                          : form.sbStatus->text() != statusBefore ? form.sbStatus->text()
                                                                  : QString();
            QVERIFY(form.IsBusy());
        };
        if (inChecks)
            window.dialogs->OnRequest = [&](const TScriptedDialogs::TRequest &request) {
                if (request.Kind == u"confirm" && presses == 0)
                    pressNow();
            };
        else
            AtFirstProgress(form, pressNow);
        const QStringList log = combine(window);

        QCOMPARE(presses, 1);
        QCOMPARE(shownAtOnce, refusal);
        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
        QCOMPARE(log, expectedLog);
        QCOMPARE(ReadFileBytes(output), FSourceBytes);
        QCOMPARE(form.Parts(), parts);
        QCOMPARE(form.sbStatus->text(), undisturbed.form->sbStatus->text());
        // The function chosen meanwhile is shown once the job has ended.
        QCOMPARE(form.pnlSplit->isVisible(), press == u"mode");
    }

    void closeWhileIdleEndsEventLoop_data() { AddCloseTriggerColumn(); }

    void closeWhileIdleEndsEventLoop()
    {
        QFETCH(bool, bySystem);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Queued, so that the close happens inside the event loop. Called directly it would come
        // before exec(), where asking the loop to exit has no effect.
        QTimer::singleShot(0, &form, [&form, bySystem] { RequestClose(form, bySystem); });
        // Qt's own quit on the last closed window is switched off in initTestCase(), so 0 proves
        // that the form's close handler ended the loop. The watchdog would give -1.
        QCOMPARE(RunEventLoop(), 0);
        QVERIFY(window.dialogs->Requests.isEmpty());
        QVERIFY(!form.isVisible());
    }

    void closeWhileBusyAnsweredNoKeepsRunning()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString outDir = PrepareSplit(form, QStringLiteral("closeNo"));
        window.dialogs->Confirmations = {false};
        bool stillVisible = false;
        AtFirstProgress(form, [&] {
            form.close();
            stillVisible = form.isVisible();
        });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));

        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
        QCOMPARE(window.dialogs->Requests.constFirst().Title, QStringLiteral("Quillmere"));
        QCOMPARE(window.dialogs->Requests.constFirst().DefaultAnswer, QStringLiteral("No"));
        QCOMPARE(window.dialogs->Texts(),
                 QStringList{QStringLiteral(
                     "An operation is running. The chunks written so far are kept. Quit anyway?")});
        QVERIFY(stillVisible);
        QVERIFY(form.isVisible());
        QVERIFY(!form.StopRequested());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Done. 3 chunk(s) written to %1.").arg(outDir));
    }

    void closeWhileBusyAnsweredYesStopsThenEnds_data() { AddCloseTriggerColumn(); }

    void closeWhileBusyAnsweredYesStopsThenEnds()
    {
        QFETCH(bool, bySystem);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString outDir = PrepareSplit(form, bySystem ? QStringLiteral("closeYesSystem")
                                                           : QStringLiteral("closeYes"));
        window.dialogs->Confirmations = {true};
        bool hidden = false;
        bool busyAfterClose = false;
        AtFirstProgress(form, [&] {
            RequestClose(form, bySystem);
            hidden = !form.isVisible();
            busyAfterClose = form.IsBusy();
        });
        QTimer::singleShot(0, form.btnRun, &QPushButton::click);
        QCOMPARE(RunEventLoop(), 0);
        QVERIFY(RunToEnd(form));

        QCOMPARE(window.dialogs->Texts(),
                 QStringList{QStringLiteral(
                     "An operation is running. The chunks written so far are kept. Quit anyway?")});
        QVERIFY(hidden);
        QVERIFY(busyAfterClose);
        QVERIFY(form.StopRequested());
        QCOMPARE(ChunkFilesIn(outDir), QStringList{QStringLiteral("movie.mkv.001")});
        QCOMPARE(ReadFileBytes(outDir + QStringLiteral("/movie.mkv.001")),
                 FSourceBytes.left(2 * MiB));
        QCOMPARE(LogTexts(form).constLast(), QStringLiteral("Split aborted by user."));
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Stopped. 1 chunk(s) written to %1.").arg(outDir));
        QVERIFY(!form.IsBusy());
        QVERIFY(form.btnRun->isEnabled());
        QVERIFY(!form.btnStop->isEnabled());
    }

    // --- Errors leaving a handler -----------------------------------------------------------

    void errorLeavingHandlerIsReported()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("x"));
        // The folder "missing" is never created by any test, so creating the file fails. The
        // message tests at the end rely on the same.
        const QString target = FDir.filePath(QStringLiteral("missing/table.csv"));
        window.dialogs->Answers = {{target}};
        form.btnExport->click();

        // The order matters: the file is chosen first, and the error appears only when writing
        // fails.
        QCOMPARE(window.dialogs->Kinds(),
                 (QStringList{QStringLiteral("saveFile"), QStringLiteral("error")}));
        QCOMPARE(window.dialogs->Requests.at(1).Title, QStringLiteral("Quillmere"));
        QCOMPARE(
            window.dialogs->Requests.at(1).Text,
            QStringLiteral("Unable to create file \"%1\": No such file or directory").arg(target));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!form.IsBusy());
        QVERIFY(form.btnRun->isEnabled());
        // The error goes to the box only and leaves the log empty.
        QCOMPARE(form.memLog->toPlainText(), QString());

        // The window stays usable.
        const QString good = FDir.filePath(QStringLiteral("table.csv"));
        window.dialogs->Answers = {{good}};
        form.btnExport->click();
        QVERIFY(QFileInfo::exists(good));
    }
};

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TWindowTest)
#include "tst_window.moc"
