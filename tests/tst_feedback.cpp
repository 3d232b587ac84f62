#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <algorithm>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// Three chunks of 2 MiB at most; every chunk takes two buffer steps but the last.
constexpr qint64 sourceSize = 5 * MiB + 123;

int PartPosition(const TMainForm &form, int row)
{
    return form.ResultTable()->index(row, 0).data(TResultTableModel::PartPositionRole).toInt();
}

} // namespace

// What the window shows of a run: the log, the progress bar, the result rows and the status.
class TFeedbackTest : public QObject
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
        return PrepareTwoMegabyteSplit(form, FSource, FDir.filePath(folderName));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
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

    // --- The log ----------------------------------------------------------------------------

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

    // --- Progress and the busy state --------------------------------------------------------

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
             {"rbSplit",         "rbCombine",         "rbBySize",     "edSource",   "edOutDir",
              "btnBrowseSource", "btnBrowseOutDir",   "edChunkSize",  "cbSizeUnit", "btnAddFolder",
              "btnAddFiles",     "btnRemoveSelected", "btnClearList", "btnSaveAs",  "edOutFile",
              "btnExport",       "btnClearLog",       "btnSaveLog",   "lvTable",    "memLog"})
            QVERIFY2(form.findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!form.edChunkCount->isEnabled());
    }

    // --- Result rows ------------------------------------------------------------------------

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

    // --- After a stop -----------------------------------------------------------------------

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
        QVERIFY(RunToEnd(form));

        QCOMPARE(statusAfterStop, QStringLiteral("Stopping..."));
        QCOMPARE(ChunkFilesIn(outDir), QStringList{QStringLiteral("movie.mkv.001")});
        const QByteArray chunk = ReadFileBytes(outDir + QStringLiteral("/movie.mkv.001"));
        QCOMPARE(chunk, FSourceBytes.left(2 * MiB));
        QCOMPARE(TableTexts(form), (QList<QStringList>{{QStringLiteral("movie.mkv.001"),
                                                        QStringLiteral("2.00 MB"), Md5Of(chunk)}}));
        QCOMPARE(LogTexts(form).constLast(), QStringLiteral("Split aborted by user."));
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Stopped. 1 chunk(s) written to %1.").arg(outDir));
        // Where the run stopped: a full bar would read as done.
        QCOMPARE(form.pbProgress->value(), qRound(100.0 * chunk.size() / FSourceBytes.size()));
        QVERIFY(!form.IsBusy());
        QVERIFY(form.btnRun->isEnabled());
        QVERIFY(!form.btnStop->isEnabled());
        // The request outlives the run and is cleared by the next one.
        QVERIFY(form.StopRequested());

        window.dialogs->Confirmations << true; // the chunk of the stopped run is replaced
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY(!form.StopRequested());
        QCOMPARE(ChunkFilesIn(outDir).size(), 3);
        QCOMPARE(form.sbStatus->text(),
                 QStringLiteral("Done. 3 chunk(s) written to %1.").arg(outDir));
    }

    // Only a run that completed fills the bar; one that stopped or failed keeps the place it
    // reached, without the rate and the time left of a run still going.
    void barIsNotFullAfterAStopOrAFailure_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("stopped") << false;
        QTest::newRow("failed") << true;
    }

    void barIsNotFullAfterAStopOrAFailure()
    {
        QFETCH(bool, fail);

        TTestWindow window;
        TMainForm &form = *window.form;
        const QString source =
            FDir.filePath(fail ? QStringLiteral("changing.mkv") : QStringLiteral("kept.mkv"));
        QVERIFY(WriteFileBytes(source, FSourceBytes));
        PrepareSplit(form, fail ? QStringLiteral("barFailed") : QStringLiteral("barStopped"));
        form.edSource->setText(source);
        QString textDuringRun;
        AtProgress(
            form, [](int percent) { return percent >= 10; },
            [&] {
                textDuringRun = form.pbProgress->text();
                if (!fail) {
                    form.btnStop->click();
                    return;
                }
                QFile file(source);
                QVERIFY(file.open(QIODevice::Append) && file.write("more") == 4);
            });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));

        QCOMPARE(form.sbStatus->text(),
                 fail ? QStringLiteral("Error.")
                      : QStringLiteral("Stopped. 1 chunk(s) written to %1.")
                            .arg(FDir.filePath(QStringLiteral("barStopped"))));
        QVERIFY2(textDuringRun.contains(QStringLiteral(" left")), qPrintable(textDuringRun));
        const int value = form.pbProgress->value();
        QVERIFY2(value > 0 && value < 100, qPrintable(QString::number(value)));
        QCOMPARE(form.pbProgress->text(), QStringLiteral("%1%").arg(value));
    }

    // The status of the last run is about its parts list: a list cleared, or a new one in its
    // place, shows none.
    void lastRunStatusGoesWithItsList_data()
    {
        QTest::addColumn<bool>("clear"); // or remove every part, then list new ones
        QTest::newRow("Clear list") << true;
        QTest::newRow("a new list") << false;
    }

    void lastRunStatusGoesWithItsList()
    {
        QFETCH(bool, clear);

        TTestWindow window;
        TMainForm &form = *window.form;
        const QString folder =
            FDir.filePath(clear ? QStringLiteral("statusClear") : QStringLiteral("statusNew"));
        QStringList parts;
        for (const char *name : {"a.001", "a.002"}) {
            parts << QDir(folder).filePath(QString::fromLatin1(name));
            QVERIFY(WriteFileBytes(parts.constLast(), "part"));
        }
        form.rbCombine->setChecked(true);
        form.AddPartFiles(parts);
        form.edOutFile->setText(QDir(folder).filePath(QStringLiteral("a")));
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY2(form.sbStatus->text().startsWith(QStringLiteral("Done")),
                 qPrintable(form.sbStatus->text()));

        if (clear) {
            form.ClearListClick();
        } else {
            form.lvTable->selectAll();
            form.RemoveSelectedClick();
            QCOMPARE(form.Parts(), QStringList());
            form.AddPartFiles({parts.constFirst()});
        }
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
    }
};

QTEST_MAIN(TFeedbackTest)
#include "tst_feedback.moc"
