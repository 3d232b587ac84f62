#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "uilanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A 50 MB source, sparse, so that the preview names chunks of 10 MB.
bool ChooseLargeSource(TMainForm &form, const QTemporaryDir &dir)
{
    const QString source = dir.filePath(QStringLiteral("holiday film.mkv"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(50'000'000))
        return false;
    file.close();
    form.edSource->setText(source);
    return true;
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

} // namespace

// Runs on every screen the test runner gives it: scaled, small, with large fonts. Whatever the
// screen, the window fits on it and no caption is cut.
class TLayoutTest : public QObject
{
    Q_OBJECT

private:
    QFont FSavedFont;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        FSavedFont = QApplication::font();
        // Laid out once more with the captions of a language whose words run longer.
        if (const QString language = qEnvironmentVariable("QUILLMERE_TEST_LANGUAGE");
            !language.isEmpty())
            QVERIFY(!InstallTranslations({language}).isEmpty());
    }

    // A window another test closed must not hand its size or its log's height to these.
    void init() { QSettings().clear(); }
    void cleanup() { QApplication::setFont(FSavedFont); }

    // The preview line that grows with recovery data but still fits took a second line's height
    // from the table: the layouts asked for its height at a width far narrower than its own.
    void tableStaysAsThePreviewGrows()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(ChooseLargeSource(form, dir));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(50);
        const auto neededHeight = [&form] {
            return form.lblSplitPreview->heightForWidth(form.lblSplitPreview->width());
        };
        const int needed = neededHeight();
        const QRect table = form.lvTable->geometry();

        form.edRecovery->setValue(2);
        QTest::qWait(50);
        QVERIFY(form.lblSplitPreview->text().contains(u'+'));
        if (neededHeight() == needed)
            QCOMPARE(form.lvTable->geometry(), table);
        else // wrapped: the table gives up no more than the lines gained
            QVERIFY(table.height() - form.lvTable->height() <= neededHeight() - needed);
    }

    void nothingClips_data()
    {
        QTest::addColumn<int>("pointSize"); // 0: the system's font
        QTest::addColumn<QString>("scene");

        // "split with recovery" has the longest preview line.
        for (int pointSize : {0, 15})
            for (const char *scene : {"split", "split with recovery", "combine"})
                QTest::addRow("%s at %d pt", scene, pointSize)
                    << pointSize << QString::fromLatin1(scene);
    }

    void nothingClips()
    {
        QFETCH(int, pointSize);
        QFETCH(QString, scene);

        if (pointSize > 0) {
            QFont font = FSavedFont;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (scene == u"combine") {
            form.rbCombine->setChecked(true);
        } else if (scene == u"split with recovery") {
            QVERIFY(ChooseLargeSource(form, dir));
            form.edRecovery->setValue(2);
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Buttons that wrap to a second row ask for it once they are laid out.
        QTest::qWait(50);

        // The whole window, title bar included, on the screen.
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));

        // Every caption has the room it asks for.
        for (QWidget *control : form.findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(control))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                text = button->text();
            else if (auto *box = qobject_cast<QComboBox *>(control))
                text = box->currentText();
            else if (auto *frame = qobject_cast<QGroupBox *>(control))
                text = frame->title();
            // A wrapped line has the height its text needs at its width.
            if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1 \"%2\": %3 high, needs %4")
                                        .arg(label->objectName(), text)
                                        .arg(label->height())
                                        .arg(label->heightForWidth(label->width()))));
                continue;
            }
            if (text.isEmpty())
                continue;
            const QSize wanted = qobject_cast<QGroupBox *>(control) ? control->minimumSizeHint()
                                                                    : control->sizeHint();
            QVERIFY2(control->width() >= wanted.width() && control->height() >= wanted.height(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
                                    .arg(control->objectName(), text)
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(wanted.width())
                                    .arg(wanted.height())));
        }

        // A caption ends clear of the edit it names: a long German one ran into its edit.
        for (QLabel *label : form.findChildren<QLabel *>()) {
            QWidget *buddy = label->buddy();
            if (!label->isVisible() || !buddy || buddy->parentWidget() != label->parentWidget())
                continue;
            const int captionEnd =
                label->x() + label->contentsRect().left() +
                label->fontMetrics().horizontalAdvance(QString(label->text()).remove(u'&'));
            QVERIFY2(captionEnd + 3 <= buddy->x(),
                     qPrintable(QStringLiteral("%1 ends at %2, %3 begins at %4")
                                    .arg(label->objectName())
                                    .arg(captionEnd)
                                    .arg(buddy->objectName())
                                    .arg(buddy->x())));
        }

        // No control lies over another: the colon of "By number of chunks:" went under the
        // count field.
        for (QWidget *container :
             form.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(pnl|gb)")))) {
            QList<QWidget *> placed;
            for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && !child->objectName().isEmpty())
                    placed << child;
            for (qsizetype i = 0; i < placed.size(); ++i)
                for (qsizetype j = i + 1; j < placed.size(); ++j)
                    QVERIFY2(!placed.at(i)->geometry().intersects(placed.at(j)->geometry()),
                             qPrintable(placed.at(i)->objectName() + QStringLiteral(" over ") +
                                        placed.at(j)->objectName()));
        }
    }

    // The verdicts and the log in view: at 150 % on a 1366 x 768 screen the log showed two lines
    // cut off by the progress bar, and at 1024 x 600 the Status column lay off screen.
    void logAndVerdictsInView_data()
    {
        QTest::addColumn<bool>("combine");
        QTest::newRow("split") << false;
        QTest::newRow("combine") << true;
    }

    void logAndVerdictsInView()
    {
        QFETCH(bool, combine);
        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(50);

        const QHeaderView *header = form.lvTable->horizontalHeader();
        const int status = TResultTableModel::StatusColumn;
        QVERIFY2(header->sectionViewportPosition(status) + header->sectionSize(status) <=
                     form.lvTable->viewport()->width(),
                 qPrintable(
                     QStringLiteral("Status ends at %1 of %2")
                         .arg(header->sectionViewportPosition(status) + header->sectionSize(status))
                         .arg(form.lvTable->viewport()->width())));
        const int rowHeight = form.lvTable->verticalHeader()->defaultSectionSize();
        QVERIFY(form.lvTable->viewport()->height() >= 3 * rowHeight);

        auto *client = form.findChild<QScrollArea *>(QStringLiteral("scrClient"));
        QVERIFY(client);
        // A screen of 500 pixels or more shows it all; on a shorter one the log is at the end.
        if (form.screen()->availableGeometry().height() >= 500)
            QCOMPARE(client->verticalScrollBar()->maximum(), 0);
        client->verticalScrollBar()->setValue(client->verticalScrollBar()->maximum());
        QTest::qWait(20);
        const QRect log(form.memLog->mapTo(client->viewport(), QPoint(0, 0)), form.memLog->size());
        QVERIFY2(client->viewport()->rect().contains(log),
                 qPrintable(QStringLiteral("log at %1 high %2 in %3")
                                .arg(log.y())
                                .arg(log.height())
                                .arg(client->viewport()->height())));
        QVERIFY2(form.memLog->viewport()->height() >= 4 * form.memLog->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(form.memLog->viewport()->height())));
        const QRect run(form.btnRun->mapTo(&form, QPoint(0, 0)), form.btnRun->size());
        QVERIFY(form.rect().contains(run) && form.childAt(run.center()) == form.btnRun);
    }

    // At the smallest size the window takes on this screen, Run and Stop can be clicked, the
    // progress and the status can be read and the table shows three rows. They were cut off
    // below the window at 150 % on a 1366 x 768 screen.
    void runAndStopReachableAtMinimumSize()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        QVERIFY(WriteFileBytes(source, PatternBytes(5 * 1024 * 1024)));
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // As it opens, the options are in view whole: a short screen scrolls what is below.
        auto *client = form.findChild<QScrollArea *>(QStringLiteral("scrClient"));
        auto *options = form.findChild<QWidget *>(QStringLiteral("pnlOptions"));
        QVERIFY(client && options);
        QTRY_VERIFY(client->viewport()->rect().contains(
            QRect(options->mapTo(client->viewport(), QPoint(0, 0)), options->size())));

        const QRect available = form.screen()->availableGeometry();
        QVERIFY(form.minimumWidth() <= available.width());
        QVERIFY(form.minimumHeight() <= available.height());
        form.setWindowState(Qt::WindowNoState);
        form.resize(form.minimumSize());
        QTRY_COMPARE(form.size(), form.minimumSize());

        for (QWidget *control : std::initializer_list<QWidget *>{form.btnRun, form.btnStop,
                                                                 form.pbProgress, form.sbStatus}) {
            const QRect inWindow(control->mapTo(&form, QPoint(0, 0)), control->size());
            QVERIFY2(form.rect().contains(inWindow) && form.childAt(inWindow.center()) == control,
                     qPrintable(control->objectName()));
        }
        const int rowHeight = form.lvTable->verticalHeader()->defaultSectionSize();
        QVERIFY2(form.lvTable->viewport()->height() >= 3 * rowHeight,
                 qPrintable(QString::number(form.lvTable->viewport()->height())));

        form.edSource->setText(source);
        form.edChunkSize->setText(QStringLiteral("2"));
        AtFirstProgress(form, [&form] { QTest::mouseClick(form.btnStop, Qt::LeftButton); });
        QTest::mouseClick(form.btnRun, Qt::LeftButton);
        QVERIFY(RunToEnd(form));
        // In the language the test runs in.
        QCOMPARE(LogTexts(form).constLast(),
                 QCoreApplication::translate("Split", "Split aborted by user."));
    }

    // From the smallest window up: the log keeps more than its minimum only while the table has
    // five rows, and the table gets more than five only once the log has its 250 pixels back,
    // the progress bar and the run buttons below it included.
    void tableKeepsItsRowsBeforeTheLog()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setWindowState(Qt::WindowNoState);
        auto *log = form.findChild<QWidget *>(QStringLiteral("pnlLog"));
        // Less the progress bar and the run buttons below it, also where a short window puts
        // them in one row.
        const int logHeight = 250 - form.pbProgress->sizeHint().height() - 6 -
                              form.findChild<QWidget *>(QStringLiteral("pnlButtonBar"))->height();
        const int logMinimum = log->minimumSizeHint().height();
        // Where the columns fit, the table's minimum holds no horizontal scroll bar.
        const int tablePreferred = form.lvTable->minimumHeight() -
                                   form.lvTable->horizontalScrollBar()->sizeHint().height() +
                                   2 * form.lvTable->verticalHeader()->defaultSectionSize();
        for (int height = form.minimumHeight(); height <= form.minimumHeight() + 600;
             height += 25) {
            form.resize(form.width(), height);
            QTRY_COMPARE(form.height(), height);
            const QString heights = QStringLiteral("window %1: table %2, log %3")
                                        .arg(height)
                                        .arg(form.lvTable->height())
                                        .arg(log->height());
            QVERIFY2(log->height() == logMinimum || form.lvTable->height() >= tablePreferred,
                     qPrintable(heights));
            QVERIFY2(form.lvTable->height() <= tablePreferred || log->height() == logHeight,
                     qPrintable(heights));
        }
        QCOMPARE(log->height(), logHeight);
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
        // An icon beside Clear log, which its tooltip names.
        QCOMPARE(form.btnSaveLog->geometry().topLeft(), QPoint(226, 6));
        QCOMPARE(form.btnSaveLog->height(), 27);
        QVERIFY(!form.btnSaveLog->icon().isNull());
        QCOMPARE(form.btnSaveLog->toolTip(), QStringLiteral("Save log..."));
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
        if (!HoldsDesignSize(form))
            QSKIP(smallScreen);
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
        for (const char *name : {"rbBySize", "edChunkSize", "cbSizeUnit", "rbByCount",
                                 "edChunkCount", "btnAddFolder", "btnAddFiles", "btnRemoveSelected",
                                 "btnClearList", "btnExport", "btnClearLog", "btnSaveLog"})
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
        if (!HoldsDesignSize(form))
            QSKIP(smallScreen);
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
};

QTEST_MAIN(TLayoutTest)
#include "tst_layout.moc"
