#include "mainform.h"
#include "modaldialogs.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// Three chunks of 2 MiB at most; every chunk takes two buffer steps but the last.
constexpr qint64 sourceSize = 5 * MiB + 123;

// The application's event loop as main() runs it; a loop that never ends fails instead of
// hanging the test.
int RunEventLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    watchdog.start(60000);
    return QApplication::exec();
}

// A close asked for by the program or by the window system (the title bar's close button).
void RequestClose(TMainForm &form, bool bySystem)
{
    if (bySystem)
        form.windowHandle()->close();
    else
        form.close();
}

void AddCloseTriggerColumn()
{
    QTest::addColumn<bool>("bySystem");
    QTest::newRow("close()") << false;
    QTest::newRow("window system") << true;
}

// The window opens at its design size only on a screen with room for it and its frame.
constexpr char smallScreen[] = "The screen is smaller than the window's design size; the test "
                               "runner's screen is large enough";

bool HoldsDesignSize(const QWidget &form)
{
    return form.screen()->availableGeometry().contains(QRect(0, 0, 1000, 800));
}

int RightGap(const QWidget *control)
{
    return control->parentWidget()->width() - (control->x() + control->width());
}

int PartPosition(const TMainForm &form, int row)
{
    return form.ResultTable()->index(row, 0).data(TResultTableModel::PartPositionRole).toInt();
}

// A caption as the user reads it: the mnemonic's ampersand only underlines its letter.
QString Shown(const QAbstractButton *button)
{
    return QString(button->text()).remove(QLatin1Char('&'));
}

QStringList ChunkFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.[0-9][0-9][0-9]*")}, QDir::Files, QDir::Name);
}

} // namespace

class TWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FSource;
    QByteArray FSourceBytes;
    QLocale FSavedLocale;

    // A split of FSource into 2 MiB chunks in a fresh folder; gives that folder.
    QString PrepareSplit(TMainForm &form, const QString &folderName)
    {
        const QString outDir = FDir.filePath(folderName);
        form.edSource->setText(FSource);
        form.edOutDir->setText(outDir);
        form.edChunkSize->setText(QStringLiteral("2"));
        form.cbSizeUnit->setCurrentIndex(1);
        return outDir;
    }

private slots:
    void initTestCase()
    {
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
        FSavedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        QSettings().clear();
    }

    void cleanup() { QLocale::setDefault(FSavedLocale); }

    // --- Start state and layout -------------------------------------------------------------

    void initialState()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Quillmere  v1.0"));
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
        QCOMPARE(model, static_cast<QAbstractItemModel *>(form.ResultTable()));
        QCOMPARE(model->columnCount(), 4);
        const QStringList headers = {QStringLiteral("File name"), QStringLiteral("Size"),
                                     QStringLiteral("MD5 checksum"), QStringLiteral("Status")};
        const int widths[] = {300, 120, 300};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        // The status column takes the rest of the width, at the window's size and maximised.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QSize &size : {form.size(), form.screen()->availableGeometry().size()}) {
            form.resize(size);
            QTRY_COMPARE(form.size(), size);
            QCOMPARE(form.lvTable->columnWidth(0), widths[0]);
            QCOMPARE(form.lvTable->columnWidth(1), widths[1]);
            QCOMPARE(form.lvTable->columnWidth(2), widths[2]);
            QCOMPARE(form.lvTable->horizontalHeader()->length(), form.lvTable->viewport()->width());
        }
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("d41d8"));
        const auto alignment = [model](int column) {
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

    void logAppearance()
    {
        TTestWindow window;
        const QPlainTextEdit *log = window.form->memLog;
        QCOMPARE(log->font().family(), QStringLiteral("Consolas"));
        QCOMPARE(log->font().styleHint(), QFont::Monospace);
        QCOMPARE(log->font().pointSize(), 9);
        // Without Consolas, the log falls back to a fixed-pitch face wherever one is installed.
        // Pitch is measured, not read from a face's metadata, which some monospaced faces
        // (Noto Sans Mono) do not set.
        const auto measuresFixed = [](const QFont &font) {
            const QFontMetrics metrics(font);
            return metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")) ==
                       metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW")) &&
                   metrics.horizontalAdvance(QStringLiteral("..........")) ==
                       metrics.horizontalAdvance(QStringLiteral("mmmmmmmmmm"));
        };
        const QStringList families = QFontDatabase::families();
        const bool anyFixed =
            std::any_of(families.cbegin(), families.cend(),
                        [&measuresFixed](const QString &f) { return measuresFixed(QFont(f, 9)); });
        QVERIFY2(!anyFixed || measuresFixed(log->font()),
                 qPrintable(QFontInfo(log->font()).family()));
        QCOMPARE(log->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x00));
        QCOMPARE(log->palette().color(QPalette::Text), QColor(0xc0, 0xc0, 0xc0));
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(log->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(log->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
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

        form.SetBusy(true);
        form.btnStop->click();
        QVERIFY(form.StopRequested());
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Stopping..."));
    }

    // --- Geometry of the shown window -------------------------------------------------------

    void placesAtDesignSize()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (!HoldsDesignSize(form))
            QSKIP(smallScreen);
        QCOMPARE(form.size(), QSize(900, 700));
        QCOMPARE(form.minimumSize(), QSize(780, 580));
        if (const QScreen *screen = form.screen()) {
            // Centred up to the window frame, whose size is not known before the first show.
            const QPoint offset = form.geometry().center() - screen->availableGeometry().center();
            QVERIFY2(qAbs(offset.x()) <= 24 && qAbs(offset.y()) <= 24,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        }

        auto *options = form.findChild<QWidget *>(QStringLiteral("pnlOptions"));
        auto *logPanel = form.findChild<QWidget *>(QStringLiteral("pnlLog"));
        auto *buttonBar = form.findChild<QWidget *>(QStringLiteral("pnlButtonBar"));
        QVERIFY(options && logPanel && buttonBar);
        const QWidget *client = form.centralWidget();
        // The options, the table and the log scroll together: places in the client area.
        const auto inClient = [client](const QWidget *control) {
            return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
        };
        // The design's 195 pixels and a row of 30 for the chunk name.
        const int optionsHeight = 195 + 30;
        QCOMPARE(inClient(options), QRect(8, 8, client->width() - 16, optionsHeight));
        QCOMPARE(inClient(form.lvTable).top(), 8 + optionsHeight + 8);
        QCOMPARE(inClient(form.lvTable).x(), 8);
        QCOMPARE(form.lvTable->width(), client->width() - 16);
        QCOMPARE(inClient(form.lvTable).bottom() + 1 + 8, inClient(logPanel).y());
        // The log's 250 pixels hold the progress bar and the run buttons below it.
        auto *runBar = form.findChild<QWidget *>(QStringLiteral("pnlRunBar"));
        QVERIFY(runBar);
        QCOMPARE(inClient(logPanel).united(inClient(runBar)),
                 QRect(8, client->height() - 8 - 250, client->width() - 16, 250));
        QVERIFY(form.statusBar()->geometry().top() >= client->geometry().bottom());

        QCOMPARE(form.gbFunction->geometry(), QRect(0, 0, options->width(), 60));
        // Inside the frame's client area, as in every group box.
        const QRect inFrame = form.gbFunction->contentsRect();
        QCOMPARE(form.rbSplit->x() - inFrame.left(), 16);
        QCOMPARE(form.rbCombine->x() - inFrame.left(), 120);
        for (const QRadioButton *mode : {form.rbSplit, form.rbCombine})
            QVERIFY(qAbs(mode->geometry().center().y() - inFrame.center().y()) <= 1);
        QCOMPARE(form.pnlSplit->geometry(), QRect(0, 60, options->width(), optionsHeight - 60));

        // Split options, placed relative to their panel.
        const auto inSplit = [&form](const QWidget *control) {
            return QRect(control->mapTo(form.pnlSplit, QPoint(0, 0)), control->size());
        };
        auto *browseSource = form.findChild<QPushButton *>(QStringLiteral("btnBrowseSource"));
        auto *browseOutDir = form.findChild<QPushButton *>(QStringLiteral("btnBrowseOutDir"));
        auto *lblSource = form.findChild<QLabel *>(QStringLiteral("lblSource"));
        QVERIFY(browseSource && browseOutDir && lblSource);
        QCOMPARE(inSplit(browseSource).topLeft(), QPoint(form.pnlSplit->width() - 4 - 90, 8));
        QCOMPARE(inSplit(browseSource).size(), QSize(90, 27));
        QCOMPARE(inSplit(browseOutDir).topLeft(), QPoint(form.pnlSplit->width() - 4 - 90, 40));
        QCOMPARE(inSplit(form.edSource).topLeft(), QPoint(96, 8));
        QCOMPARE(inSplit(form.edOutDir).topLeft(), QPoint(96, 40));
        QCOMPARE(form.edSource->height(), 25);
        QCOMPARE(inSplit(browseSource).left() - inSplit(form.edSource).right() - 1, 6);
        QCOMPARE(inSplit(lblSource).left(), 4);
        // The chunk name's row: no button, its edit as long as the path edits.
        auto *lblChunkName = form.findChild<QLabel *>(QStringLiteral("lblChunkName"));
        QVERIFY(lblChunkName);
        QCOMPARE(inSplit(lblChunkName).left(), 4);
        QCOMPARE(inSplit(form.edChunkName),
                 QRect(QPoint(96, 72), QSize(form.edOutDir->width(), 25)));
        QCOMPARE(inSplit(form.rbBySize).topLeft(), QPoint(4, 80 + 30));
        QCOMPARE(inSplit(form.edChunkSize), QRect(126, 78 + 30, 70, 25));
        QCOMPARE(inSplit(form.cbSizeUnit), QRect(202, 78 + 30, 60, 25));
        QCOMPARE(inSplit(form.rbByCount).topLeft(), QPoint(300, 80 + 30));
        QCOMPARE(inSplit(form.edChunkCount), QRect(460, 78 + 30, 70, 25));

        // Below the log: the progress bar 6 above the button bar, buttons in the bar.
        QCOMPARE(buttonBar->geometry(), QRect(0, runBar->height() - 36, runBar->width(), 36));
        // The bar is 18 high at least, and as high as its text needs; the log takes the rest.
        const int barHeight = std::max(18, form.pbProgress->sizeHint().height());
        QCOMPARE(form.pbProgress->geometry(), QRect(0, 0, runBar->width(), barHeight));
        QCOMPARE(runBar->height(), barHeight + 6 + 36);
        QCOMPARE(form.memLog->geometry(), QRect(0, 0, logPanel->width(), 250 - 36 - 6 - barHeight));
        QCOMPARE(form.btnExport->geometry(), QRect(0, 6, 120, 27));
        QCOMPARE(form.btnClearLog->geometry(), QRect(128, 6, 90, 27));
        QCOMPARE(form.btnRun->geometry(), QRect(buttonBar->width() - 110, 6, 110, 27));
        QCOMPARE(form.btnStop->geometry(), QRect(buttonBar->width() - 110 - 8 - 80, 6, 80, 27));

        // Combine options.
        form.rbCombine->click();
        QTRY_VERIFY(form.pnlCombine->isVisible());
        QCOMPARE(form.pnlCombine->geometry(), form.pnlSplit->geometry());
        const auto inCombine = [&form](const QWidget *control) {
            return QRect(control->mapTo(form.pnlCombine, QPoint(0, 0)), control->size());
        };
        const struct
        {
            const char *name;
            QRect bounds;
        } partButtons[] = {
            {"btnAddFolder", QRect(4, 8, 110, 27)},
            {"btnAddFiles", QRect(120, 8, 110, 27)},
            {"btnRemoveSelected", QRect(236, 8, 130, 27)},
            {"btnClearList", QRect(372, 8, 90, 27)},
        };
        for (const auto &expected : partButtons) {
            auto *button = form.findChild<QPushButton *>(QString::fromLatin1(expected.name));
            QVERIFY2(button, expected.name);
            QCOMPARE(inCombine(button), expected.bounds);
        }
        QCOMPARE(inCombine(form.edOutFile).topLeft(), QPoint(96, 48));
        auto *saveAs = form.findChild<QPushButton *>(QStringLiteral("btnSaveAs"));
        QCOMPARE(inCombine(saveAs), QRect(form.pnlCombine->width() - 4 - 90, 48, 90, 27));
        QCOMPARE(form.pnlCombine->width() - inCombine(form.lblPartCount).right() - 1, 6);
    }

    void cannotShrinkBelowMinimum()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(300, 200);
        QTRY_COMPARE(form.size(), QSize(780, 580));
        // The layout itself fits in the minimum size.
        QVERIFY(form.minimumSizeHint().width() <= 780);
        QVERIFY(form.minimumSizeHint().height() <= 580);
        QVERIFY(form.lvTable->height() > 0);
    }

    void widerWindowStretchesRows()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (!HoldsDesignSize(form))
            QSKIP(smallScreen);
        form.rbCombine->click();
        form.rbSplit->click();

        QList<QWidget *> fixed;
        for (const char *name :
             {"rbBySize", "edChunkSize", "cbSizeUnit", "rbByCount", "edChunkCount", "btnAddFolder",
              "btnAddFiles", "btnRemoveSelected", "btnClearList", "btnExport", "btnClearLog"})
            fixed << form.findChild<QWidget *>(QString::fromLatin1(name));
        QList<QRect> fixedBefore;
        for (const QWidget *control : std::as_const(fixed))
            fixedBefore << control->geometry();
        const int sourceWidth = form.edSource->width();
        const int outDirWidth = form.edOutDir->width();
        const int tableWidth = form.lvTable->width();
        const int logWidth = form.memLog->width();
        const int progressWidth = form.pbProgress->width();

        form.resize(1300, 700);
        QTRY_COMPARE(form.size(), QSize(1300, 700));
        QCOMPARE(form.edSource->width(), sourceWidth + 400);
        QCOMPARE(form.edOutDir->width(), outDirWidth + 400);
        QCOMPARE(form.edChunkName->width(), outDirWidth + 400);
        QCOMPARE(form.lvTable->width(), tableWidth + 400);
        QCOMPARE(form.memLog->width(), logWidth + 400);
        QCOMPARE(form.pbProgress->width(), progressWidth + 400);
        for (const char *name : {"btnBrowseSource", "btnBrowseOutDir"})
            QCOMPARE(RightGap(form.findChild<QWidget *>(QString::fromLatin1(name))), 4);
        QCOMPARE(RightGap(form.btnRun), 0);
        QCOMPARE(form.btnRun->x() - (form.btnStop->x() + form.btnStop->width()), 8);
        for (int i = 0; i < fixed.size(); ++i)
            QCOMPARE(fixed.at(i)->geometry(), fixedBefore.at(i));

        form.rbCombine->click();
        QTRY_VERIFY(form.pnlCombine->isVisible());
        QCOMPARE(form.edOutFile->width(), sourceWidth + 400);
        QCOMPARE(RightGap(form.findChild<QWidget *>(QStringLiteral("btnSaveAs"))), 4);
        QCOMPARE(RightGap(form.lblPartCount), 6);
        // A longer count text grows to the left.
        form.lblPartCount->setText(QStringLiteral("123456 parts"));
        form.pnlCombine->layout()->activate();
        QCOMPARE(RightGap(form.lblPartCount), 6);
    }

    void tallerWindowGrowsOnlyTable()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *options = form.findChild<QWidget *>(QStringLiteral("pnlOptions"));
        auto *logPanel = form.findChild<QWidget *>(QStringLiteral("pnlLog"));
        const int tableHeight = form.lvTable->height();
        const int logHeight = form.memLog->height();

        form.resize(900, 1000);
        QTRY_COMPARE(form.size(), QSize(900, 1000));
        QCOMPARE(options->height(), 195 + 30);
        // The progress bar and the run buttons below it take the rest of the design's 250.
        QCOMPARE(logPanel->height() +
                     form.findChild<QWidget *>(QStringLiteral("pnlRunBar"))->height(),
                 250);
        QCOMPARE(form.memLog->height(), logHeight);
        QCOMPARE(form.lvTable->height(), tableHeight + 300);
    }

    // --- Operation feedback -----------------------------------------------------------------

    void showProgress_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("position");

        QTest::newRow("nothing of nothing") << qint64(0) << qint64(0) << 100;
        QTest::newRow("negative total") << qint64(5) << qint64(-1) << 100;
        QTest::newRow("1 of 8, tie down to even") << qint64(1) << qint64(8) << 12;
        QTest::newRow("3 of 8, tie up to even") << qint64(3) << qint64(8) << 38;
        QTest::newRow("7 of 8, tie up to even") << qint64(7) << qint64(8) << 88;
        QTest::newRow("1 of 3") << qint64(1) << qint64(3) << 33;
        QTest::newRow("2 of 3") << qint64(2) << qint64(3) << 67;
        QTest::newRow("1 of 200, half to zero") << qint64(1) << qint64(200) << 0;
        QTest::newRow("1 of 40, 2.5 to 2") << qint64(1) << qint64(40) << 2;
        QTest::newRow("5 of 200, 2.5 to 2") << qint64(5) << qint64(200) << 2;
        QTest::newRow("7 of 200, just above 3.5") << qint64(7) << qint64(200) << 4;
        QTest::newRow("0 of 1") << qint64(0) << qint64(1) << 0;
        QTest::newRow("0 of 5 GiB") << qint64(0) << qint64(5) * 1024 * MiB << 0;
        QTest::newRow("1 of 1") << qint64(1) << qint64(1) << 100;
        QTest::newRow("5 GiB of 5 GiB") << qint64(5) * 1024 * MiB << qint64(5) * 1024 * MiB << 100;
        QTest::newRow("near 2^63") << qint64(Q_INT64_C(4611686018427387904))
                                   << qint64(Q_INT64_C(9223372036854775807)) << 50;
        // Full only at the end, however near it is.
        QTest::newRow("999 of 1000 is not yet full") << qint64(999) << qint64(1000) << 99;
        // A source that grew while it was copied: the bar cannot go past its maximum.
        QTest::newRow("grown source shows full") << qint64(150) << qint64(100) << 100;
    }

    void showProgress()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, position);

        TTestWindow window;
        window.form->pbProgress->setValue(77); // no row expects this
        window.form->SetBusy(true);
        window.form->ShowProgress(done, total);
        QCOMPARE(window.form->pbProgress->value(), position);
        // The text says the bar's own number, also when the speed was just shown.
        window.form->ShowProgress(done, total);
        const QString text = window.form->pbProgress->text();
        QVERIFY2(text.startsWith(QString::number(position) + u' ') ||
                     text == QString::number(position) + u'%',
                 qPrintable(text));
        window.form->SetBusy(false);
    }

    void logLineFormat_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("plain") << QStringLiteral("Created a.bin.001  (1.00 MB)  md5=00");
        QTest::newRow("empty text keeps one blank") << QString();
        QTest::newRow("blanks kept") << QStringLiteral("  padded  ");
        QTest::newRow("non-ASCII") << QStringLiteral("Splitting 'f\u00e9\u00e9.bin'");
    }

    void logLineFormat()
    {
        QFETCH(QString, text);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.Log(QStringLiteral("earlier"));
        const QTime before = QTime::currentTime();
        form.Log(text);
        const QTime after = QTime::currentTime();

        const QStringList lines = form.memLog->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        const QString line = lines.at(1);
        static const QRegularExpression stamped(
            QStringLiteral("^\\[(\\d\\d:\\d\\d:\\d\\d)\\] (.*)$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = stamped.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(2), text);
        QCOMPARE(line.size(), 11 + text.size());
        const QTime stamp = QTime::fromString(match.captured(1), QStringLiteral("hh:mm:ss"));
        QVERIFY(stamp.isValid());
        if (before <= after) // not across midnight
            QVERIFY(stamp >= before.addMSecs(-before.msec()) && stamp <= after);
    }

    void logTimeIn24HourClock()
    {
        // The stamp stays "hh:mm:ss" (24-hour, two digits) in a 12-hour locale as well.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TTestWindow window;
        window.form->Log(QStringLiteral("x"));
        static const QRegularExpression stamped(
            QStringLiteral("^\\[([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\\] x$"));
        QVERIFY2(stamped.match(window.form->memLog->toPlainText()).hasMatch(),
                 qPrintable(window.form->memLog->toPlainText()));
    }

    void logShowsNewestLine()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 1; i <= 400; ++i)
            form.Log(QStringLiteral("line %1").arg(i));
        QCOMPARE(LogTexts(form).size(), 400);
        QCOMPARE(LogTexts(form).constLast(), QStringLiteral("line 400"));
        QVERIFY(form.memLog->textCursor().atEnd());
        const QScrollBar *bar = form.memLog->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QVERIFY(form.memLog->viewport()->rect().contains(form.memLog->cursorRect()));

        // Also after the user has scrolled back and placed the caret elsewhere.
        QTextCursor start = form.memLog->textCursor();
        start.movePosition(QTextCursor::Start);
        form.memLog->setTextCursor(start);
        QTRY_COMPARE(bar->value(), 0);
        form.Log(QStringLiteral("line 401"));
        QVERIFY(form.memLog->textCursor().atEnd());
        QTRY_VERIFY(form.memLog->viewport()->rect().contains(form.memLog->cursorRect()));
        QVERIFY(bar->value() > 0);

        // A line wider than the log leaves its start, the time stamp, in view.
        form.Log(QStringLiteral("wide ").repeated(100));
        QVERIFY(form.memLog->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(form.memLog->horizontalScrollBar()->value(), 0);
        const QRect shown = form.memLog->viewport()->rect();
        QTRY_VERIFY(shown.top() <= form.memLog->cursorRect().top() &&
                    form.memLog->cursorRect().bottom() <= shown.bottom());
    }

    void addResultRow()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString digest = Md5Of(QByteArray());
        form.AddResultRow(QStringLiteral("same.bin.001"), 0, digest);
        form.AddResultRow(QStringLiteral("same.bin.001"), 1536, QStringLiteral("second"));
        form.AddResultRow(QStringLiteral("same.bin.002"), 1023, QStringLiteral("third"));
        const QList<QStringList> expected = {
            {QStringLiteral("same.bin.001"), QStringLiteral("0 bytes"), digest},
            {QStringLiteral("same.bin.001"), QStringLiteral("1.50 KB"), QStringLiteral("second")},
            {QStringLiteral("same.bin.002"), QStringLiteral("1023 bytes"), QStringLiteral("third")},
        };
        QCOMPARE(TableTexts(form), expected);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(PartPosition(form, row), 0);
        // What the view shows is the same.
        QCOMPARE(form.lvTable->model()->index(1, 1).data().toString(), QStringLiteral("1.50 KB"));
    }

    void addResultRowDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TTestWindow window;
        window.form->AddResultRow(QStringLiteral("a"), 1536, QString());
        QCOMPARE(TableTexts(*window.form).constFirst().at(1), QStringLiteral("1,50 KB"));
    }

    void addResultRowShowsNewestRow()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 1; i <= 300; ++i)
            form.AddResultRow(QStringLiteral("f.%1").arg(i), i, QString());
        const QModelIndex last = form.ResultTable()->index(299, 0);
        QTRY_VERIFY(form.lvTable->viewport()->rect().contains(form.lvTable->visualRect(last)));
        QVERIFY(form.lvTable->verticalScrollBar()->value() > 0);
    }

    void setBusy_data()
    {
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<bool>("busy");

        QTest::newRow("busy once") << QList<bool>{true} << true;
        QTest::newRow("busy twice") << QList<bool>{true, true} << true;
        QTest::newRow("idle while idle") << QList<bool>{false} << false;
        QTest::newRow("busy then idle") << QList<bool>{true, false} << false;
        QTest::newRow("idle twice after busy") << QList<bool>{true, false, false} << false;
    }

    void setBusy()
    {
        QFETCH(QList<bool>, calls);
        QFETCH(bool, busy);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.pbProgress->setValue(42);
        form.SetStatus(QStringLiteral("kept"));
        form.StopClick(); // a request left over from an earlier run
        form.SetStatus(QStringLiteral("kept"));
        for (bool call : std::as_const(calls))
            form.SetBusy(call);

        QCOMPARE(form.IsBusy(), busy);
        QCOMPARE(form.btnRun->isEnabled(), !busy);
        QCOMPARE(form.btnStop->isEnabled(), busy);
        QVERIFY(form.StopRequested());
        QCOMPARE(form.pbProgress->value(), 42);
        QCOMPARE(form.sbStatus->text(), QStringLiteral("kept"));
        for (const char *name :
             {"rbSplit", "rbCombine", "rbBySize", "edSource", "edOutDir", "btnBrowseSource",
              "btnBrowseOutDir", "edChunkSize", "cbSizeUnit", "btnAddFolder", "btnAddFiles",
              "btnRemoveSelected", "btnClearList", "btnSaveAs", "edOutFile", "btnExport",
              "btnClearLog", "lvTable", "memLog"})
            QVERIFY2(form.findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!form.edChunkCount->isEnabled());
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
        window.dialogs->Answers = {{first, second}};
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
        QCOMPARE(rows.at(0).mid(0, 2),
                 (QStringList{QStringLiteral("a.bin.001"), QStringLiteral("2.00 KB")}));
        QCOMPARE(rows.at(1).mid(0, 2),
                 (QStringList{QStringLiteral("a.bin.002"), QStringLiteral("10 bytes")}));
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
        QCOMPARE(nestedRuns, 1);
        QCOMPARE(LogTexts(form).filter(QStringLiteral("Splitting '")).size(), 1);
        QCOMPARE(form.ResultTable()->rowCount(), 3);
        QVERIFY(window.dialogs->Requests.isEmpty());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
    }

    void stopFinishesCurrentChunk()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString outDir = PrepareSplit(form, QStringLiteral("stop"));
        QString statusAfterStop;
        AtFirstProgress(form, [&] {
            form.btnStop->click();
            statusAfterStop = form.sbStatus->text();
        });
        form.btnRun->click();

        QCOMPARE(statusAfterStop, QStringLiteral("Stopping..."));
        QCOMPARE(ChunkFilesIn(outDir), QStringList{QStringLiteral("movie.mkv.001")});
        const QByteArray chunk = ReadFileBytes(outDir + QStringLiteral("/movie.mkv.001"));
        QCOMPARE(chunk, FSourceBytes.left(2 * MiB));
        QCOMPARE(TableTexts(form), (QList<QStringList>{{QStringLiteral("movie.mkv.001"),
                                                        QStringLiteral("2.00 MB"), Md5Of(chunk)}}));
        QCOMPARE(LogTexts(form).constLast(), QStringLiteral("Split aborted by user."));
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Stopped. 1 chunk(s) written to %1.").arg(outDir));
        // A full bar says that the split is done.
        QVERIFY(form.pbProgress->value() < 100);
        QVERIFY(!form.IsBusy());
        QVERIFY(form.btnRun->isEnabled());
        QVERIFY(!form.btnStop->isEnabled());
        // The request outlives the run and is cleared by the next one.
        QVERIFY(form.StopRequested());

        window.dialogs->Confirmations << true; // the chunk of the stopped run is replaced
        form.btnRun->click();
        QVERIFY(!form.StopRequested());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Done. 3 chunk(s) written to %1.").arg(outDir));
    }

    void closeWhileIdleEndsEventLoop_data() { AddCloseTriggerColumn(); }

    void closeWhileIdleEndsEventLoop()
    {
        QFETCH(bool, bySystem);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTimer::singleShot(0, &form, [&form, bySystem] { RequestClose(form, bySystem); });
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

    // --- Choosers ---------------------------------------------------------------------------

    void browseSource_data()
    {
        QTest::addColumn<QString>("outDirBefore");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("outDir");

        QTest::newRow("empty folder filled")
            << QString() << QStringLiteral("/data/media/movie.mkv")
            << QStringLiteral("/data/media/movie.mkv") << QStringLiteral("/data/media");
        QTest::newRow("file at the root") << QString() << QStringLiteral("/big.iso")
                                          << QStringLiteral("/big.iso") << QStringLiteral("/");
        QTest::newRow("single space kept") << QStringLiteral(" ") << QStringLiteral("/d/m.mkv")
                                           << QStringLiteral("/d/m.mkv") << QStringLiteral(" ");
        QTest::newRow("typed folder kept")
            << QStringLiteral("/elsewhere") << QStringLiteral("/d/m.mkv")
            << QStringLiteral("/d/m.mkv") << QStringLiteral("/elsewhere");
        QTest::newRow("cancelled")
            << QString() << QString() << QStringLiteral("/old/source.bin") << QString();
        QTest::newRow("cancelled with folder")
            << QStringLiteral("/kept") << QString() << QStringLiteral("/old/source.bin")
            << QStringLiteral("/kept");
    }

    void browseSource()
    {
        QFETCH(QString, outDirBefore);
        QFETCH(QString, answer);
        QFETCH(QString, source);
        QFETCH(QString, outDir);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.edSource->setText(QStringLiteral("/old/source.bin"));
        form.edOutDir->setText(outDirBefore);
        if (!answer.isEmpty())
            window.dialogs->Answers = {{answer}};
        form.BrowseSourceClick();

        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("openFile")});
        QCOMPARE(window.dialogs->Requests.constFirst().Title,
                 QStringLiteral("Select file to split"));
        QCOMPARE(form.edSource->text(), source);
        QCOMPARE(form.edOutDir->text(), outDir);
        QCOMPARE(form.memLog->toPlainText(), QString());
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
    }

    void browseOutDir_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("outDir");

        QTest::newRow("chosen") << QStringLiteral("/data") << QStringLiteral("/data/chunks")
                                << QStringLiteral("/data/chunks");
        QTest::newRow("empty start")
            << QString() << QStringLiteral("/out") << QStringLiteral("/out");
        QTest::newRow("untrimmed start, cancelled")
            << QStringLiteral("  /data/my chunks  ") << QString()
            << QStringLiteral("  /data/my chunks  ");
        QTest::newRow("cancelled")
            << QStringLiteral("/typed") << QString() << QStringLiteral("/typed");
    }

    void browseOutDir()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, outDir);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.edSource->setText(QStringLiteral("/src/file.bin"));
        form.edOutDir->setText(typed);
        if (!answer.isEmpty())
            window.dialogs->Answers = {{answer}};
        form.BrowseOutDirClick();

        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("chooseFolder")});
        QCOMPARE(window.dialogs->Requests.constFirst().Title,
                 QStringLiteral("Select output folder"));
        QCOMPARE(window.dialogs->Requests.constFirst().Text, typed);
        QCOMPARE(form.edOutDir->text(), outDir);
        QCOMPARE(form.edSource->text(), QStringLiteral("/src/file.bin"));
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("outFile");

        QTest::newRow("chosen replaces suggestion")
            << QStringLiteral("/else/joined") << QStringLiteral("/else/joined");
        QTest::newRow("cancel keeps suggestion") << QString() << QStringLiteral("/parts/movie.mkv");
    }

    void saveAs()
    {
        QFETCH(QString, answer);
        QFETCH(QString, outFile);

        TTestWindow window;
        TMainForm &form = *window.form;
        form.edOutFile->setText(QStringLiteral("/parts/movie.mkv"));
        if (!answer.isEmpty())
            window.dialogs->Answers = {{answer}};
        form.SaveAsClick();

        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("saveFile")});
        const TScriptedDialogs::TRequest &request = window.dialogs->Requests.constFirst();
        QCOMPARE(request.Title, QStringLiteral("Save combined file as"));
        QCOMPARE(request.Filters, QStringList());
        QCOMPARE(request.DefaultSuffix, QString());
        QCOMPARE(form.edOutFile->text(), outFile);
    }

    // --- Errors leaving a handler -----------------------------------------------------------

    void errorLeavingHandlerIsReported()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("x"));
        const QString target = FDir.filePath(QStringLiteral("missing/table.csv"));
        window.dialogs->Answers = {{target}};
        form.btnExport->click();

        QCOMPARE(window.dialogs->Kinds(),
                 (QStringList{QStringLiteral("saveFile"), QStringLiteral("error")}));
        QCOMPARE(window.dialogs->Requests.at(1).Title, QStringLiteral("Quillmere"));
        QCOMPARE(
            window.dialogs->Requests.at(1).Text,
            QStringLiteral("Unable to create file \"%1\": No such file or directory").arg(target));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!form.IsBusy());
        QVERIFY(form.btnRun->isEnabled());
        QCOMPARE(form.memLog->toPlainText(), QString());

        // The window stays usable.
        const QString good = FDir.filePath(QStringLiteral("table.csv"));
        window.dialogs->Answers = {{good}};
        form.btnExport->click();
        QVERIFY(QFileInfo::exists(good));
    }

    // --- The real Qt dialogs ----------------------------------------------------------------

    void realErrorBox()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.edSource->setText(FDir.filePath(QStringLiteral("no such file")));
        TBoxSeen seen;
        TModalAnswerer answerer({PressInBox(seen, QMessageBox::Ok)});
        form.btnRun->click();

        QVERIFY(answerer.Done());
        QVERIFY2(seen.Shown, qPrintable(seen.Instead));
        QCOMPARE(seen.Title, QStringLiteral("Quillmere"));
        QCOMPARE(seen.Text, QStringLiteral("Please choose a valid source file."));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(answerer.Unexpected.isEmpty());
        QCOMPARE(form.memLog->toPlainText(), QString());
    }

    void realInformationBox()
    {
        TMainForm form;
        TBoxSeen seen;
        TModalAnswerer answerer({PressInBox(seen, QMessageBox::Ok)});
        form.btnExport->click();

        QVERIFY2(seen.Shown, qPrintable(seen.Instead));
        QCOMPARE(seen.Title, QStringLiteral("Quillmere"));
        QCOMPARE(seen.Text, QStringLiteral("The table is empty."));
        QCOMPARE(seen.Icon, QMessageBox::Information);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void realConfirmationAnsweredNo()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString outDir = PrepareSplit(form, QStringLiteral("realCloseNo"));
        TBoxSeen seen;
        TModalAnswerer answerer({PressInBox(seen, QMessageBox::No)});
        AtFirstProgress(form, [&form] { form.close(); });
        form.btnRun->click();

        QVERIFY2(seen.Shown, qPrintable(seen.Instead));
        QCOMPARE(seen.Title, QStringLiteral("Quillmere"));
        QCOMPARE(seen.Text,
                 QStringLiteral(
                     "An operation is running. The chunks written so far are kept. Quit anyway?"));
        QCOMPARE(seen.Icon, QMessageBox::Question);
        QCOMPARE(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.DefaultButton, QMessageBox::No);
        QVERIFY(form.isVisible());
        QVERIFY(!form.StopRequested());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
        QVERIFY(answerer.Unexpected.isEmpty());
    }

    void realOpenFileDialog()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString title;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QFileDialog::FileMode fileMode = QFileDialog::ExistingFiles;
        QStringList filters;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            mode = dialog->acceptMode();
            fileMode = dialog->fileMode();
            filters = dialog->nameFilters();
            Choose(dialog, FSource);
        })});
        form.findChild<QPushButton *>(QStringLiteral("btnBrowseSource"))->click();

        QCOMPARE(title, QStringLiteral("Select file to split"));
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QVERIFY(fileMode != QFileDialog::ExistingFiles); // one file
        for (const QString &filter : std::as_const(filters))
            QVERIFY2(filter.contains(QStringLiteral("(*)")), qPrintable(filter));
        QCOMPARE(form.edSource->text(), QDir::toNativeSeparators(FSource));
        QCOMPARE(form.edOutDir->text(), QDir::toNativeSeparators(FDir.path()));
        QVERIFY(answerer.Unexpected.isEmpty());
    }

    void realFolderChooser()
    {
        TMainForm form;
        const QString start = FDir.filePath(QStringLiteral("start"));
        const QString chosen = FDir.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(start));
        QVERIFY(QDir().mkpath(chosen));
        form.edOutDir->setText(start);
        QString title;
        QString opened;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            opened = dialog->directory().absolutePath();
            Choose(dialog, chosen);
        })});
        form.BrowseOutDirClick();

        QCOMPARE(title, QStringLiteral("Select output folder"));
        QCOMPARE(opened, start);
        QCOMPARE(form.edOutDir->text(), QDir::toNativeSeparators(chosen));
        QVERIFY(answerer.Unexpected.isEmpty());
    }

    void realSaveDialogAsksNoOverwriteQuestion()
    {
        TMainForm form;
        form.edOutFile->setText(QStringLiteral("/parts/suggested.bin"));
        QString title;
        QString suffix = QStringLiteral("unset");
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString startFile = QStringLiteral("unset");
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            suffix = dialog->defaultSuffix();
            filters = dialog->nameFilters();
            mode = dialog->acceptMode();
            startFile = dialog->selectedFiles().value(0);
            Choose(dialog, FSource); // an existing file
        })});
        form.SaveAsClick();

        QCOMPARE(title, QStringLiteral("Save combined file as"));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(suffix, QString());
        for (const QString &filter : std::as_const(filters))
            QVERIFY2(filter.contains(QStringLiteral("(*)")), qPrintable(filter));
        QVERIFY2(!startFile.contains(QStringLiteral("suggested")), qPrintable(startFile));
        QVERIFY2(answerer.Unexpected.isEmpty(), qPrintable(answerer.Unexpected.join(u',')));
        QCOMPARE(form.edOutFile->text(), QDir::toNativeSeparators(FSource));
    }

    // Ctrl+S in the log saves its lines as shown, through the real save dialog, under a name
    // with the date and time; an empty log is not saved.
    void logSavedThroughTheRealDialog()
    {
        TTestWindow empty;
        empty.form->SaveLogClick();
        QCOMPARE(empty.dialogs->Texts(), QStringList{QStringLiteral("The log is empty.")});

        TMainForm form;
        form.Log(QStringLiteral("first line"));
        form.Log(QStringLiteral("second line"));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("run.log"));
        QString title;
        QString proposed;
        QStringList filters;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            proposed = dialog->selectedFiles().value(0);
            filters = dialog->nameFilters();
            Choose(dialog, path);
        })});
        form.memLog->setFocus();
        QTest::keyClick(form.memLog, Qt::Key_S, Qt::ControlModifier);

        QVERIFY2(answerer.Unexpected.isEmpty(), qPrintable(answerer.Unexpected.join(u',')));
        QCOMPARE(title, QStringLiteral("Save log"));
        QVERIFY(filters.contains(QStringLiteral("Log files (*.log)")));
        QVERIFY2(QRegularExpression(QStringLiteral("/quillmere-\\d{8}-\\d{6}\\.log$"))
                     .match(proposed)
                     .hasMatch(),
                 qPrintable(proposed));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(path)), form.memLog->toPlainText() + u'\n');
        QVERIFY(form.memLog->toPlainText().endsWith(QStringLiteral("] second line")));
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Log saved to run.log."));
    }

    void sizeFieldSaysHowDecimalsAreWritten_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("point") << QStringLiteral("en_US") << QString();
        QTest::newRow("comma") << QStringLiteral("de_DE")
                               << QStringLiteral("Write decimals as in 1,5");
    }

    void sizeFieldSaysHowDecimalsAreWritten()
    {
        QFETCH(QString, locale);
        QFETCH(QString, toolTip);
        QLocale::setDefault(QLocale(locale));
        TMainForm form;
        QLocale::setDefault(QLocale::system());
        QCOMPARE(form.edChunkSize->toolTip(), toolTip);
    }

    // A name of 250 characters has no space to wrap at: the box breaks it instead of growing
    // past the screen, and the text reads as it was.
    void messageBoxWrapsALongName()
    {
        TMainForm form;
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("x"));
        const QString target =
            FDir.filePath(QStringLiteral("missing/") + QString(246, u'n') + QStringLiteral(".csv"));
        TBoxSeen seen;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) { Choose(dialog, target); }),
                                 PressInBox(seen, QMessageBox::Ok)});
        form.btnExport->click();

        QVERIFY2(seen.Shown, qPrintable(seen.Instead));
        QVERIFY2(seen.Text.startsWith(QStringLiteral("Unable to create file \"")) &&
                     seen.Text.endsWith(QStringLiteral("/missing/") + QString(246, u'n') +
                                        QStringLiteral(".csv\": No such file or directory")),
                 qPrintable(seen.Text));
        QVERIFY2(seen.Width <= 700, qPrintable(QString::number(seen.Width)));
    }

    // An error leaving a handler, in the real error box. Its message names the file, and a name
    // that looks like markup was shown rendered instead of as it is.
    void messageBoxTookFileNameForMarkup()
    {
        TMainForm form;
        form.AddResultRow(QStringLiteral("a.bin.001"), 1, QStringLiteral("x"));
        const QString target = FDir.filePath(QStringLiteral("missing/<b>real</b>.csv"));
        TBoxSeen seen;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) { Choose(dialog, target); }),
                                 PressInBox(seen, QMessageBox::Ok)});
        form.btnExport->click();

        QVERIFY2(seen.Shown, qPrintable(seen.Instead));
        QCOMPARE(seen.Title, QStringLiteral("Quillmere"));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.Text,
                 QStringLiteral("Unable to create file \"%1\": No such file or directory")
                     .arg(QDir::toNativeSeparators(target)));
        QVERIFY(Qt::mightBeRichText(seen.Text));
        QCOMPARE(seen.Format, Qt::PlainText);
    }
};

QTEST_MAIN(TWindowTest)
#include "tst_window.moc"
