#include "appidentity.h"
#include "mainform.h"
#include "modaldialogs.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "uilanguage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Typed as qint64 so that a product with an int, such as 5 * MiB = 5242880, is worked out in 64
// bits and fits the size parameter of MakeFile.
constexpr qint64 MiB = 1024 * 1024;

// The list is taken by value, so the caller's order stays as it was; the Tab test needs both
// directions.
QStringList Reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// QTemporaryDir and QDir join paths with forward slashes, while the form shows paths it sets
// itself with the platform's separators. Expected values pass through here before they are
// compared with such text.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Focus and shortcuts work only in an active window, and a window can be activated only once it is
// on screen, hence the order. A failing QVERIFY returns from this helper, not from the test that
// called it.
void ShowActive(TMainForm &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// A drag that enters over target and is dropped there, delivered to the window as the window
// system delivers it, so the widget under the pointer gets the first chance. True when the
// drop was accepted.
QString AccessibleText(QWidget *widget, QAccessible::Text kind)
{
    // The query gives null for a widget without accessibility support. The empty text returned
    // then fails a caller's check for a name instead of crashing the test.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

} // namespace

// Takes the file URLs that would go to the desktop's file manager.
class TOpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival and compared as a whole list, so a folder opened twice fails as
    // surely as one not opened.
    QList<QUrl> Urls;

public slots:
    // Has to stay a slot that takes one QUrl: QDesktopServices::setUrlHandler finds it at run time
    // by the name "Open".
    void Open(const QUrl &url) { Urls << url; }
};

class TDesktopTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FSource;

    // A split of FSource into 2 MiB chunks in a fresh folder; gives that folder.
    QString PrepareSplit(TMainForm &form, const QString &folderName)
    {
        return PrepareTwoMegabyteSplit(form, FSource, FDir.filePath(folderName));
    }

    // Makes a file at a path relative to the temporary folder and returns its full path. The
    // default of 100 bytes is counted on elsewhere: three parts joined are expected to give 300
    // bytes.
    QString MakeFile(const QString &relative, qint64 size = 100)
    {
        const QString path = FDir.filePath(relative);
        WriteFileBytes(path, PatternBytes(size));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);
        // Three chunks of 2 MiB at most.
        FSource = FDir.filePath(QStringLiteral("movie.mkv"));
        QVERIFY(WriteFileBytes(FSource, PatternBytes(5 * MiB + 123, 7)));
    }

    // Qt Test calls this before each test function and again before each data row, so remembered
    // options, geometry and folders never carry over from one row to the next.
    void init() { QSettings().clear(); }

    // --- Keyboard ---------------------------------------------------------------------------

    void keys_data()
    {
        // The values streamed into a row must follow the order of these columns. An empty
        // focusAfter or checkedAfter means that property is not checked.
        QTest::addColumn<bool>("combine");
        QTest::addColumn<QString>("focus"); // control that has the focus first; empty: none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter");   // control expected to have the focus then
        QTest::addColumn<QString>("checkedAfter"); // radio button expected selected then
        // Empty means more than "not checked": keys() then demands that no dialog opened and that
        // the status still reads "Ready.".
        QTest::addColumn<QString>("request");      // first dialog: kind and title or text

        // A fresh window has neither source nor parts, so the run button answers with one of these
        // errors. That proves the key reached the button without any run being started.
        const QString noSource = QStringLiteral("error: Please choose a valid source file.");
        const QString noParts = QStringLiteral("error: Add the part files or a folder first.");
        // Leaves the focus column empty, so the key goes to the form itself. The combine flag
        // matters because a letter can serve both modes: Alt+F is the source edit in Split and the
        // add files button in Combine.
        const auto alt = [](const char *tag, bool combine, int key, const char *focusAfter,
                            const char *checkedAfter, const QString &request) {
            QTest::newRow(tag) << combine << QString() << key << int(Qt::AltModifier)
                               << QString::fromLatin1(focusAfter)
                               << QString::fromLatin1(checkedAfter) << request;
        };
        alt("Alt+F: source edit", false, Qt::Key_F, "edSource", "", QString());
        alt("Alt+O: output folder edit", false, Qt::Key_O, "edOutDir", "", QString());
        alt("Alt+B: browse source", false, Qt::Key_B, "", "",
            QStringLiteral("openFile: Select file to split"));
        alt("Alt+W: browse output folder", false, Qt::Key_W, "", "",
            QStringLiteral("chooseFolder: Select output folder"));
        // The mnemonic of a choice goes on to the field it names.
        alt("Alt+N: by number", false, Qt::Key_N, "edChunkCount", "rbByCount", QString());
        alt("Alt+Z: by chunk size", false, Qt::Key_Z, "edChunkSize", "rbBySize", QString());
        alt("Alt+C: combine", false, Qt::Key_C, "", "rbCombine", QString());
        alt("Alt+L: run split", false, Qt::Key_L, "", "", noSource);
        alt("Alt+T: export table", false, Qt::Key_T, "", "",
            QStringLiteral("information: The table is empty."));
        // Starts in Combine, so that finding rbSplit checked afterwards is the work of the key and
        // not of the default.
        alt("Alt+S: split", true, Qt::Key_S, "", "rbSplit", QString());
        alt("Alt+D: add folder", true, Qt::Key_D, "", "",
            QStringLiteral("chooseFolder: Select folder containing parts"));
        alt("Alt+U: output file edit", true, Qt::Key_U, "edOutFile", "", QString());
        alt("Alt+F: add files", true, Qt::Key_F, "", "",
            QStringLiteral("openFiles: Select part files"));
        alt("Alt+V: verify", true, Qt::Key_V, "", "", noParts);
        alt("Alt+I: repair", true, Qt::Key_I, "", "", noParts);
        alt("Alt+H: chunk name edit", false, Qt::Key_H, "edChunkName", "", QString());
        alt("Alt+Y: recovery", false, Qt::Key_Y, "edRecovery", "", QString());
        alt("Alt+A: save as", true, Qt::Key_A, "", "",
            QStringLiteral("saveFile: Save combined file as"));
        alt("Alt+M: run combine", true, Qt::Key_M, "", "", noParts);

        // Names a control to focus and leaves both "after" columns empty; such a row is judged by
        // the first dialog alone.
        const auto enter = [](const char *tag, bool combine, const char *focus, int key,
                              const QString &request) {
            QTest::newRow(tag) << combine << QString::fromLatin1(focus) << key
                               << int(Qt::NoModifier) << QString() << QString() << request;
        };
        enter("Enter in source edit", false, "edSource", Qt::Key_Return, noSource);
        enter("Enter in output folder edit", false, "edOutDir", Qt::Key_Return, noSource);
        // Qt has two key codes, Key_Return for the main key and Key_Enter for the keypad, and both
        // have to start the run.
        enter("keypad Enter in chunk size", false, "edChunkSize", Qt::Key_Enter, noSource);
        enter("Enter on unit box", false, "cbSizeUnit", Qt::Key_Return, noSource);
        enter("Enter on a mode radio", false, "rbSplit", Qt::Key_Return, noSource);
        enter("Enter in output file edit", true, "edOutFile", Qt::Key_Return, noParts);
        // A focused button is pressed by Enter, not the run button.
        enter("Enter on Browse presses it", false, "btnBrowseSource", Qt::Key_Return,
              QStringLiteral("openFile: Select file to split"));
        enter("Escape while idle does nothing", false, "edSource", Qt::Key_Escape, QString());
    }

    void keys()
    {
        QFETCH(bool, combine);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(QString, checkedAfter);
        QFETCH(QString, request);

        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        ShowActive(form);
        QWidget *receiver = &form;
        if (!focus.isEmpty()) {
            receiver = form.findChild<QWidget *>(focus);
            QVERIFY(receiver);
            receiver->setFocus();
            QTRY_VERIFY(receiver->hasFocus());
        }
        QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(RunToEnd(form));

        if (!request.isEmpty()) {
            QTRY_VERIFY(!window.dialogs->Requests.isEmpty());
            const TScriptedDialogs::TRequest &first = window.dialogs->Requests.constFirst();
            const QString shown =
                first.Kind == QStringLiteral("error") || first.Kind == QStringLiteral("information")
                    ? first.Text
                    : first.Title;
            QCOMPARE(first.Kind + QStringLiteral(": ") + shown, request);
        }
        if (!focusAfter.isEmpty())
            QTRY_COMPARE(QApplication::focusWidget(), form.findChild<QWidget *>(focusAfter));
        if (!checkedAfter.isEmpty())
            QTRY_VERIFY(form.findChild<QRadioButton *>(checkedAfter)->isChecked());
        if (request.isEmpty()) {
            QCOMPARE(window.dialogs->Requests.size(), 0);
            QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
        }
    }

    void escapeStopsARun()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        const QString source = MakeFile(QStringLiteral("escape/source.bin"), 5 * MiB);
        form.edSource->setText(source);
        form.edOutDir->setText(FDir.filePath(QStringLiteral("escape/out")));
        form.edChunkSize->setText(QStringLiteral("2"));
        form.edSource->setFocus();
        AtFirstProgress(form, [&form] { QTest::keyClick(form.edSource, Qt::Key_Escape); });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));

        QVERIFY(form.StopRequested());
        QCOMPARE(LogTexts(form).constLast(), QStringLiteral("Split aborted by user."));
        QCOMPARE(QDir(FDir.filePath(QStringLiteral("escape/out"))).entryList(QDir::Files).size(),
                 1);
    }

    // Checks Delete in both roles of the table: as the parts list in Combine, and as a list of
    // results in Split.
    void deleteRemovesSelectedParts()
    {
        TCombineTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        const QStringList parts = {MakeFile(QStringLiteral("del/a.bin.001")),
                                   MakeFile(QStringLiteral("del/a.bin.002")),
                                   MakeFile(QStringLiteral("del/a.bin.003"))};
        window.AddFiles(parts);
        QItemSelectionModel *selection = form.lvTable->selectionModel();
        // Rows 0 and 2 are not neighbours, so taking one out shifts the other. Removing 0 first
        // and then index 2 of the shortened list would miss the third part; just the second may
        // remain.
        for (int row : {0, 2})
            selection->select(form.ResultTable()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.lvTable->setFocus();
        QTRY_VERIFY(form.lvTable->hasFocus());
        QTest::keyClick(form.lvTable, Qt::Key_Delete);
        QCOMPARE(form.Parts(), QStringList{parts.at(1)});
        QCOMPARE(form.lblPartCount->text(), QStringLiteral("1 parts"));

        // Where the table shows a split's results, Delete leaves them and the list alone.
        form.rbSplit->setChecked(true);
        form.AddResultRow(QStringLiteral("x.001"), 1, QStringLiteral("d"));
        form.lvTable->selectAll();
        form.lvTable->setFocus();
        // One part is still listed behind the Split view and one result row is in the table, so a
        // Delete that reached either would show in the two counts below.
        QTest::keyClick(form.lvTable, Qt::Key_Delete);
        QCOMPARE(form.ResultTable()->rowCount(), 1);
        QCOMPARE(form.Parts(), QStringList{parts.at(1)});
    }

    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<bool>("combine");
        QTest::addColumn<QStringList>("order");

        const QStringList bottom = {QStringLiteral("lvTable"),    QStringLiteral("memLog"),
                                    QStringLiteral("btnExport"),  QStringLiteral("btnClearLog"),
                                    QStringLiteral("btnSaveLog"), QStringLiteral("btnRun")};
        QTest::newRow("split")
            << false
            << QStringList{QStringLiteral("rbSplit"),        QStringLiteral("btnHelp"),
                           QStringLiteral("edSource"),       QStringLiteral("btnBrowseSource"),
                           QStringLiteral("edOutDir"),       QStringLiteral("btnBrowseOutDir"),
                           QStringLiteral("edChunkName"),    QStringLiteral("rbBySize"),
                           QStringLiteral("edChunkSize"),    QStringLiteral("cbSizeUnit"),
                           QStringLiteral("btnSizePresets"), QStringLiteral("edRecovery")} +
                   bottom;
        QTest::newRow("combine")
            << true
            << QStringList{QStringLiteral("rbCombine"),         QStringLiteral("btnHelp"),
                           QStringLiteral("btnAddFolder"),      QStringLiteral("btnAddFiles"),
                           QStringLiteral("btnRemoveSelected"), QStringLiteral("btnClearList"),
                           QStringLiteral("btnVerify"),         QStringLiteral("btnRepair"),
                           QStringLiteral("btnAddRecovery"),    QStringLiteral("edOutFile"),
                           QStringLiteral("btnSaveAs")} +
                   bottom;
    }

    // Walks the whole window once forwards and once backwards by keyboard and compares the names
    // visited with the expected order.
    void tabFollowsReadingOrder()
    {
        QFETCH(bool, combine);
        QFETCH(QStringList, order);

        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        // A table with rows and a log with lines are passed through, not entered for good.
        form.AddResultRow(QStringLiteral("t.001"), 1, QStringLiteral("d"));
        form.AddResultRow(QStringLiteral("t.002"), 1, QStringLiteral("d"));
        // An empty log could hide a fault in how Tab behaves in it, so it gets a line as the table
        // gets rows.
        form.Log(QStringLiteral("a line"));
        ShowActive(form);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Backtab must retrace the same path, so the list is reversed and the walk starts at
            // the run button.
            const QStringList expected = key == Qt::Key_Tab ? order : Reversed(order);
            QWidget *first = form.findChild<QWidget *>(expected.constFirst());
            first->setFocus();
            QTRY_VERIFY(first->hasFocus());
            QStringList visited{expected.constFirst()};
            // Presses the key as often as there are controls, which leads through the others and
            // back to the first. In Combine that is 14 presses and 15 names, the first one at both
            // ends.
            for (qsizetype i = 1; i < expected.size() + 1; ++i) {
                // The key goes to whatever has the focus now. Sending it to a fixed widget would
                // test the same step over and over.
                QTest::keyClick(QApplication::focusWidget(), key);
                visited << QApplication::focusWidget()->objectName();
            }
            // Round to the start again.
            QCOMPARE(visited, expected + QStringList{expected.constFirst()});
        }
    }

    // No two controls in view share a mnemonic, and one that clears the parts list means
    // nothing else in the other mode; in every language.
    void mnemonicsAreUnique_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addRow("English") << QString();
        QTest::addRow("German") << QStringLiteral("de");
        QTest::addRow("French") << QStringLiteral("fr");
        QTest::addRow("Spanish") << QStringLiteral("es");
        QTest::addRow("Italian") << QStringLiteral("it");
        QTest::addRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
        QTest::addRow("Polish") << QStringLiteral("pl");
    }

    // Collects the mnemonics in view in Split and then in Combine, looks for clashes within a
    // mode, and finally compares the two buttons that empty the parts list with the letters used
    // in Split.
    void mnemonicsAreUnique()
    {
        QFETCH(QString, language);
        const QList<QTranslator *> translators =
            language.isEmpty() ? QList<QTranslator *>() : InstallTranslations({language});
        // Deleting a translator also takes it out of the application, so later rows start in
        // English even when a check fails half way. The window is declared after this guard and is
        // therefore destroyed before the translators.
        const auto removeTranslators = qScopeGuard([&translators] { qDeleteAll(translators); });
        // For a named language at least one translator must have been installed. Otherwise the row
        // would test the English texts again and pass.
        QCOMPARE(translators.isEmpty(), language.isEmpty());
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        // Returns a map from letter to control name and a list of clashes. It reads the current
        // state of the window, so it is called again after the mode changes.
        const auto mnemonics = [&form] {
            QMap<QChar, QString> owners;
            QStringList clashes;
            for (QWidget *widget : form.findChildren<QWidget *>()) {
                // The panel of the other mode is hidden, and its letters may be used again; only
                // controls in view at the same time compete.
                if (!widget->isVisible())
                    continue;
                QString text;
                if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    text = button->text();
                else if (auto *label = qobject_cast<QLabel *>(widget))
                    text = label->text();
                // An ampersand followed by another character marks the mnemonic. In "Run &split"
                // the match is at 4 and the letter is the character at 5, an S once in upper case.
                const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (at < 0)
                    continue;
                const QChar letter = text.at(at + 1).toUpper();
                if (owners.contains(letter))
                    clashes << owners.value(letter) + QStringLiteral(" and ") +
                                   widget->objectName();
                // Replaces an earlier owner of the letter, so a third control with the same letter
                // is reported against the second.
                owners.insert(letter, widget->objectName());
            }
            return std::pair{owners, clashes};
        };
        const auto [splitOwners, splitClashes] = mnemonics();
        QCOMPARE(splitClashes, QStringList());
        form.rbCombine->setChecked(true);
        const auto [combineOwners, combineClashes] = mnemonics();
        QCOMPARE(combineClashes, QStringList());
        for (const char *destructive : {"btnClearList", "btnRemoveSelected"}) {
            // A lookup from value to letter, which gives a null QChar if the button has no
            // mnemonic or is not in view. The check below keeps that from passing as "no clash".
            const QChar letter = combineOwners.key(QString::fromLatin1(destructive));
            QVERIFY2(!letter.isNull(), destructive);
            // A user who takes the window to be in Split and presses a familiar shortcut must not
            // lose the parts list.
            QVERIFY2(!splitOwners.contains(letter),
                     qPrintable(QString::fromLatin1(destructive) + QStringLiteral(" shares ") +
                                letter + QStringLiteral(" with ") + splitOwners.value(letter)));
        }
    }

    // Compares pictures of the log without and with the focus, as the sign of focus is something
    // painted.
    void logShowsFocus()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        // Puts the focus elsewhere first, so the first picture surely shows the log without it.
        form.edSource->setFocus();
        QTRY_VERIFY(form.edSource->hasFocus());
        const QImage without = form.memLog->grab().toImage();
        form.memLog->setFocus();
        QTRY_VERIFY(form.memLog->hasFocus());
        const QImage with = form.memLog->grab().toImage();
        // With equal sizes the pictures can differ only in what is painted, not through a change
        // of layout.
        QCOMPARE(with.size(), without.size());
        QVERIFY(with != without);
        // The frame only: the log keeps its colours.
        QCOMPARE(form.memLog->palette().color(QPalette::Base), QColor(Qt::black));
    }

    // --- Drag and drop ----------------------------------------------------------------------

    // In Split, one file that is no chunk becomes the source; anything else switches to Combine
    // and is added, as on the command line. A refusal says why in the status bar.
    void drops_data()
    {
        // The flag sets the mode before the drop and combineAfter the one expected after it. An
        // empty list of dropped items stands for a drag without files.
        QTest::addColumn<bool>("combine");
        QTest::addColumn<QString>("target");      // the control under the pointer
        QTest::addColumn<QStringList>("dropped"); // relative to the test folder, or a URL
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("combineAfter");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("refusal"); // "%dir%" stands for the test folder

        const QString movie = QStringLiteral("drop/media/movie.mkv");
        const QString p1 = QStringLiteral("drop/parts/m.bin.001");
        const QString p2 = QStringLiteral("drop/parts/m.bin.002");
        const QString parts = QStringLiteral("drop/parts");
        // The colon in it is what tells drops() to take an item as a URL and not as a path in the
        // test folder.
        const QString remote = QStringLiteral("https://example.org/movie.mkv");
        const QString two = QStringLiteral("Added 2 file(s).");
        const QString one = QStringLiteral("Added 1 file(s).");
        const QString fromFolder = QStringLiteral("Added 2 file(s) from ") + parts;

        // Taking a source also fills the output folder with the folder the source lies in, here
        // drop/media.
        QTest::newRow("split: file on the window")
            << false << QStringLiteral("lvTable") << QStringList{movie} << true << false << movie
            << QStringLiteral("drop/media") << QStringList() << QStringList() << QString();
        // The edit would have taken the URL as its text.
        QTest::newRow("split: file on the source edit")
            << false << QStringLiteral("edSource") << QStringList{movie} << true << false << movie
            << QStringLiteral("drop/media") << QStringList() << QStringList() << QString();
        // Refused without a word before.
        QTest::newRow("split: two files switch to combine")
            << false << QStringLiteral("edSource") << QStringList{p1, p2} << true << true
            << QString() << QString() << QStringList{p1, p2} << QStringList{two} << QString();
        // Dropping .002 alone lists .001 as well, and in number order: the other chunks are found
        // in the same folder.
        QTest::newRow("split: a chunk switches to combine with its set")
            << false << QStringLiteral("lvTable") << QStringList{p2} << true << true << QString()
            << QString() << QStringList{p1, p2}
            << QStringList{QStringLiteral("Added 2 chunk(s) of the set of m.bin.002 from ") + parts}
            << QString();
        QTest::newRow("split: folder switches to combine")
            << false << QStringLiteral("lvTable") << QStringList{parts} << true << true << QString()
            << QString() << QStringList{p1, p2} << QStringList{fromFolder} << QString();
        QTest::newRow("split: remote URL refused")
            << false << QStringLiteral("edSource") << QStringList{remote} << false << false
            << QString() << QString() << QStringList() << QStringList()
            << QStringLiteral("Only files on this computer can be dropped; "
                              "https://example.org/movie.mkv is not one.");
        QTest::newRow("split: missing file refused")
            << false << QStringLiteral("lvTable") << QStringList{QStringLiteral("drop/none")}
            << false << false << QString() << QString() << QStringList() << QStringList()
            << QStringLiteral("%dir%/drop/none cannot be dropped: it does not exist.");
        QTest::newRow("split: text refused")
            << false << QStringLiteral("lvTable") << QStringList() << false << false << QString()
            << QString() << QStringList() << QStringList()
            << QStringLiteral("Only files and folders can be dropped here.");
        // A file that is no chunk is a part too, where the user is listing parts.
        QTest::newRow("combine: one file")
            << true << QStringLiteral("lvTable") << QStringList{movie} << true << true << QString()
            << QString() << QStringList{movie} << QStringList{one} << QString();
        // Files dropped together keep the order they were given in, .002 before .001, and are not
        // sorted into joining order here.
        QTest::newRow("combine: files")
            << true << QStringLiteral("lvTable") << QStringList{p2, p1} << true << true << QString()
            << QString() << QStringList{p2, p1} << QStringList{two} << QString();
        QTest::newRow("combine: a chunk brings its set")
            << true << QStringLiteral("lvTable") << QStringList{p1} << true << true << QString()
            << QString() << QStringList{p1, p2}
            << QStringList{QStringLiteral("Added 2 chunk(s) of the set of m.bin.001 from ") + parts}
            << QString();
        QTest::newRow("combine: folder on the output edit")
            << true << QStringLiteral("edOutFile") << QStringList{parts} << true << true
            << QString() << QString() << QStringList{p1, p2} << QStringList{fromFolder}
            << QString();
        // One item that cannot be taken refuses the whole drop, so the valid local chunk beside it
        // is not added either.
        QTest::newRow("combine: a local file and a remote one refused")
            << true << QStringLiteral("lvTable") << QStringList{p1, remote} << false << true
            << QString() << QString() << QStringList() << QStringList()
            << QStringLiteral("Only files on this computer can be dropped; "
                              "https://example.org/movie.mkv is not one.");
    }

    // Makes the files, drops what the row names on the target, and compares mode, edits, parts,
    // log and status bar in full, so a side effect that was not expected fails as well.
    void drops()
    {
        QFETCH(bool, combine);
        QFETCH(QString, target);
        QFETCH(QStringList, dropped);
        QFETCH(bool, accepted);
        QFETCH(bool, combineAfter);
        QFETCH(QString, source);
        QFETCH(QString, outDir);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, log);
        QFETCH(QString, refusal);

        for (const char *file :
             {"drop/media/movie.mkv", "drop/parts/m.bin.001", "drop/parts/m.bin.002"})
            MakeFile(QString::fromLatin1(file));
        // Turns a path relative to the test folder into the text the form shows for it.
        const auto local = [this](const QString &relative) {
            return Native(FDir.filePath(relative));
        };
        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        // The drop needs a native window to be sent to, but no focus, so showing the form is
        // enough.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QUrl> urls;
        for (const QString &item : std::as_const(dropped))
            urls << (item.contains(QLatin1Char(':')) ? QUrl(item)
                                                     : QUrl::fromLocalFile(FDir.filePath(item)));

        // Sent through the window, so where the pointer is over an edit, the edit itself could
        // take the drop first.
        QCOMPARE(DropOn(form.findChild<QWidget *>(target), urls), accepted);
        QCOMPARE(form.rbCombine->isChecked(), combineAfter);
        // The checked button and the visible panel are checked separately, since one could change
        // without the other.
        QCOMPARE(form.pnlCombine->isVisible(), combineAfter);
        QCOMPARE(form.edSource->text(), source.isEmpty() ? QString() : local(source));
        QCOMPARE(form.edOutDir->text(), outDir.isEmpty() ? QString() : local(outDir));
        QStringList expectedParts;
        for (const QString &part : std::as_const(parts))
            expectedParts << local(part);
        QCOMPARE(form.Parts(), expectedParts);
        QStringList expectedLog;
        // The line is taken by value because replace changes it in place. The rows write the
        // folder as drop/parts, while the log shows its full native path.
        for (QString line : std::as_const(log))
            expectedLog << line.replace(QStringLiteral("drop/parts"),
                                        local(QStringLiteral("drop/parts")));
        QCOMPARE(LogTexts(form), expectedLog);
        // The message is compared in accepted rows too, where the expected text is empty: a drop
        // that succeeds leaves nothing in the bar.
        QCOMPARE(form.statusBar()->currentMessage(),
                 QString(refusal).replace(QStringLiteral("%dir%/"),
                                          Native(FDir.path() + QLatin1Char('/'))));
        // Refusals are told in the status bar alone; a dialog would hold up the program the files
        // were dragged from.
        QVERIFY(window.dialogs->Requests.isEmpty());
    }

    void dropWhileBusyRefused()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString source = MakeFile(QStringLiteral("busy/source.bin"), 5 * MiB);
        const QString other = MakeFile(QStringLiteral("busy/other.bin"));
        form.edSource->setText(source);
        form.edOutDir->setText(FDir.filePath(QStringLiteral("busy/out")));
        bool accepted = true;
        AtFirstProgress(form,
                        [&] { accepted = DropOn(form.lvTable, {QUrl::fromLocalFile(other)}); });
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY(!accepted);
        QCOMPARE(form.edSource->text(), source);
        QCOMPARE(form.statusBar()->currentMessage(),
                 QStringLiteral("Files cannot be dropped while a split or combine runs."));
        // Idle again, the same drop is taken.
        QVERIFY(DropOn(form.lvTable, {QUrl::fromLocalFile(other)}));
        QCOMPARE(form.edSource->text(), Native(other));
    }

    // --- Files given on the command line ----------------------------------------------------

    void openPaths_data()
    {
        // Paths are given relative, as a user would type them; source is empty where the window
        // should end up in Combine.
        QTest::addColumn<QStringList>("given"); // relative to the test folder
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("one file splits") << QStringList{QStringLiteral("cli/movie.mkv")} << true
                                         << QStringLiteral("cli/movie.mkv") << QStringList();
        QTest::newRow("one chunk combines its set")
            << QStringList{QStringLiteral("cli/m.bin.002")} << false << QString()
            << QStringList{QStringLiteral("cli/m.bin.001"), QStringLiteral("cli/m.bin.002")};
        // The chunk is replaced by its whole set at its own place in the list, and the other file
        // follows.
        QTest::newRow("several files combine, a chunk with its set")
            << QStringList{QStringLiteral("cli/m.bin.002"), QStringLiteral("cli/movie.mkv")}
            << false << QString()
            << QStringList{QStringLiteral("cli/m.bin.001"), QStringLiteral("cli/m.bin.002"),
                           QStringLiteral("cli/movie.mkv")};
        // The folder also holds movie.mkv, which is not listed: a folder contributes its chunks
        // and nothing else.
        QTest::newRow("a folder combines its chunks")
            << QStringList{QStringLiteral("cli")} << false << QString()
            << QStringList{QStringLiteral("cli/m.bin.001"), QStringLiteral("cli/m.bin.002")};
    }

    // Hands relative paths to OpenPaths and checks the mode it chose, the source and the parts.
    void openPaths()
    {
        QFETCH(QStringList, given);
        QFETCH(bool, split);
        QFETCH(QString, source);
        QFETCH(QStringList, parts);

        MakeFile(QStringLiteral("cli/movie.mkv"));
        MakeFile(QStringLiteral("cli/m.bin.001"));
        MakeFile(QStringLiteral("cli/m.bin.002"));
        TTestWindow window;
        TMainForm &form = *window.form;
        if (split)
            form.rbCombine->setChecked(true); // the files decide, not the mode shown
        // Paths as typed in a shell started in the test folder.
        const QString saved = QDir::currentPath();
        // Relative paths are resolved against the current folder of the process.
        QDir::setCurrent(FDir.path());
        form.OpenPaths(given);
        // Put back before the first check. A failing check returns at once and would leave the
        // later tests running in the temporary folder.
        QDir::setCurrent(saved);

        QCOMPARE(form.rbSplit->isChecked(), split);
        // The window is not shown in this test, so isVisible would be false for both panels.
        // isHidden tells whether the panel itself was switched off.
        QCOMPARE(form.pnlSplit->isHidden(), !split);
        QCOMPARE(form.edSource->text(),
                 source.isEmpty() ? QString() : Native(FDir.filePath(source)));
        QStringList expected;
        for (const QString &part : std::as_const(parts))
            expected << Native(FDir.filePath(part));
        QCOMPARE(form.Parts(), expected);
    }

    // --- Remembered places ------------------------------------------------------------------

    void geometryRemembered()
    {
        // Declared outside the block so that it outlives the first window, which must be gone
        // before the second one is compared.
        QRect closedAt;
        {
            TTestWindow window;
            TMainForm &form = *window.form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.setGeometry(QRect(QPoint(40, 60), QSize(1000, 750)));
            QTRY_COMPARE(form.size(), QSize(1000, 750));
            // The geometry is read back and not assumed, because the window system may place the
            // window somewhere other than 40, 60.
            closedAt = form.geometry();
            form.close();
        }
        TTestWindow window;
        // The second window is never shown, so its geometry must have been restored while it was
        // being built.
        QCOMPARE(window.form->geometry(), closedAt);
    }

    // Restored from maximised to a place above the screen's top, as a window first placed before
    // its frame was known can be, the window comes back with its title bar in view.
    void restoredWindowKeepsItsTitleBarOnScreen()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        // Starts from a normal window whatever state a first start chooses; moving a maximised
        // window would not set the place it returns to.
        form.setWindowState(Qt::WindowNoState);
        ShowActive(form);
        const QRect available = form.screen()->availableGeometry();
        // At its smallest the frame has the best chance to fit the free area of the screen, which
        // the last check requires it to do.
        form.resize(form.minimumSize());
        // Puts the window 40 pixels above the usable area, so its title bar is out of reach until
        // the program corrects it.
        form.move(available.left() + 10, available.top() - 40);
        form.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(form.isMaximized());
        form.setWindowState(Qt::WindowNoState);
        // Checks the frame and not just the contents, since the title bar belongs to the frame.
        // The position is corrected after the change of state, hence the retry; a failure prints
        // where the frame ended up.
        QTRY_VERIFY2(available.contains(form.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())));
    }

    // The height the user dragged the log to comes back with the window.
    void tableAndLogSplitRemembered()
    {
        // Carries the height out of the first window's scope to compare it with the second window.
        int dragged = 0;
        {
            TTestWindow window;
            TMainForm &form = *window.form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *splitter = form.findChild<QSplitter *>(QStringLiteral("splTableLog"));
            QVERIFY(splitter);
            // Handle 1 lies between the first and the second widget. Qt also creates a handle 0,
            // but keeps it hidden.
            QSplitterHandle *handle = splitter->handle(1);
            const QPoint from = handle->rect().center();
            // The log lies below the table, so dragging the handle up by 40 pixels makes the log
            // 40 pixels taller.
            const QPoint to = from - QPoint(0, 40);
            // Builds the event by hand to control the set of held buttons. The handle follows a
            // move only while the left button is held, and on release no button is.
            const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
                QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(handle, &event);
            };
            const int before = form.memLog->height();
            send(QEvent::MouseButtonPress, from, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::NoButton);
            QTRY_COMPARE(form.memLog->height(), before + 40);
            dragged = form.memLog->height();
            form.close();
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The layout settles after the window is shown, so the height is given time to reach its
        // value.
        QTRY_COMPARE(form.memLog->height(), dragged);
    }

    // A first start shows the usual options; later ones those of the last session.
    void optionsRemembered()
    {
        {
            // With empty settings the window must show its built-in defaults.
            TTestWindow window;
            TMainForm &form = *window.form;
            QCOMPARE(form.edChunkSize->text(), QStringLiteral("10"));
            QCOMPARE(form.cbSizeUnit->currentIndex(), 1);
            QVERIFY(form.rbBySize->isChecked());
            QVERIFY(form.rbSplit->isChecked());
            QCOMPARE(form.edOutDir->text(), QString());
            // The values set from here on differ from the defaults checked above, so finding them
            // in the next window cannot be chance.
            form.edChunkSize->setText(QStringLiteral("3"));
            form.cbSizeUnit->setCurrentIndex(2);
            form.edChunkCount->setText(QStringLiteral("7"));
            form.rbByCount->setChecked(true);
            form.edOutDir->setText(FDir.filePath(QStringLiteral("remembered")));
            form.rbCombine->setChecked(true);
            form.close();
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        QCOMPARE(form.edChunkSize->text(), QStringLiteral("3"));
        QCOMPARE(form.cbSizeUnit->currentIndex(), 2);
        QCOMPARE(form.edChunkCount->text(), QStringLiteral("7"));
        QVERIFY(form.rbByCount->isChecked());
        // Restoring the radio button must also bring its effect: the field for the number of
        // chunks is enabled only with that choice.
        QVERIFY(form.edChunkCount->isEnabled());
        QCOMPARE(form.edOutDir->text(), FDir.filePath(QStringLiteral("remembered")));
        QVERIFY(form.rbCombine->isChecked());
        // This window is not shown either. isVisibleTo asks whether the panel would be seen if the
        // form were.
        QVERIFY(form.pnlCombine->isVisibleTo(&form));
        form.edOutDir->clear();
        // The folder a source brought with it is no choice of the user's.
        form.OpenPaths({MakeFile(QStringLiteral("remembered/source.bin"))});
        // The same path as before, but now filled in from the source's folder after the edit had
        // been cleared. The next window must come up empty, which shows that such a path is not
        // saved as a choice.
        QCOMPARE(form.edOutDir->text(), FDir.filePath(QStringLiteral("remembered")));
        form.close();
        TTestWindow next;
        QCOMPARE(next.form->edOutDir->text(), QString());
    }

    // Every chooser opened in the folder the program was started from.
    void choosersOpenWhereLastUsed_data()
    {
        // A row names the button to press, what is picked the first time, and the folder in which
        // the second chooser should open.
        QTest::addColumn<bool>("combine");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosen"); // relative to the test folder
        QTest::addColumn<QString>("opensIn");

        QTest::newRow("source") << false << QStringLiteral("btnBrowseSource")
                                << QStringLiteral("places/a/movie.mkv")
                                << QStringLiteral("places/a");
        // For a folder chooser the chosen folder itself is remembered; for a file it is the folder
        // that holds it.
        QTest::newRow("output folder") << false << QStringLiteral("btnBrowseOutDir")
                                       << QStringLiteral("places/b") << QStringLiteral("places/b");
        QTest::newRow("add files")
            << true << QStringLiteral("btnAddFiles") << QStringLiteral("places/c/x.001")
            << QStringLiteral("places/c");
        QTest::newRow("add folder") << true << QStringLiteral("btnAddFolder")
                                    << QStringLiteral("places/d") << QStringLiteral("places/d");
        QTest::newRow("save as") << true << QStringLiteral("btnSaveAs")
                                 << QStringLiteral("places/e/joined.bin")
                                 << QStringLiteral("places/e");
    }

    // Uses the program's real dialogs in place of the scripted ones, because the folder a
    // QFileDialog starts in is exactly what is tested.
    void choosersOpenWhereLastUsed()
    {
        QFETCH(bool, combine);
        QFETCH(QString, button);
        QFETCH(QString, chosen);
        QFETCH(QString, opensIn);

        // The file named keep is there just so that the folder places/b exists.
        for (const char *file : {"places/a/movie.mkv", "places/b/keep", "places/c/x.001",
                                 "places/d/y.001", "places/e/joined.bin"})
            MakeFile(QString::fromLatin1(file));
        // The click does not return while the modal dialog is open, so the answerer is set up
        // first and acts on the dialog from within. Afterwards the answer must have been used and
        // no other dialog may have appeared.
        const auto clickIn = [&](TMainForm &form, TModalAnswer answer) {
            TModalAnswerer answerer({answer});
            if (combine)
                form.rbCombine->setChecked(true);
            form.findChild<QPushButton *>(button)->click();
            QVERIFY(answerer.Done());
            QVERIFY2(answerer.Unexpected.isEmpty(), qPrintable(answerer.Unexpected.join(u',')));
        };
        {
            // This form lives only inside the block and is gone before the second one is built.
            TMainForm form;
            clickIn(form, InFileDialog(
                              [&](QFileDialog *dialog) { Choose(dialog, FDir.filePath(chosen)); }));
        }
        // A new window, as after a restart, with the edits empty.
        TMainForm form;
        QString opened;
        // Notes the folder the dialog shows on opening, then cancels it, so nothing is chosen the
        // second time.
        clickIn(form, InFileDialog([&](QFileDialog *dialog) {
                    opened = dialog->directory().absolutePath();
                    dialog->reject();
                }));
        QCOMPARE(opened, FDir.filePath(opensIn));
    }

    // --- Progress ---------------------------------------------------------------------------

    void progressShowsRateAndTimeLeft()
    {
        // Feeds progress to the bar by hand, without a run, so the percentage is known exactly
        // while rate and time left may vary.
        TTestWindow window;
        TMainForm &form = *window.form;
        // Puts the form in the state of a run. The retry below reports the same 370 of 1000 MiB
        // again and again, so the text is made anew as time passes, until it includes a rate.
        form.SetBusy(true);
        const qint64 total = 1000 * MiB;
        static const QRegularExpression readable(QStringLiteral(
            "^37 % \u00b7 \\d+(\\.\\d)? (bytes|KB|MB|GB|TB)/s \u00b7 (\\d+:)?\\d+:\\d\\d left$"));
        // The rate needs some time of the run to pass.
        QTRY_VERIFY((form.ShowProgress(370 * MiB, total),
                     readable.match(form.pbProgress->text()).hasMatch()));
        QCOMPARE(form.pbProgress->value(), 37);
        // Progress is shown on the bar alone and leaves the status label as it was.
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));

        form.SetBusy(false);
        // When idle the bar returns to the plain percentage, without the space, and keeps its last
        // value.
        QCOMPARE(form.pbProgress->text(), QStringLiteral("37%"));
    }

    // --- Accessibility ----------------------------------------------------------------------

    void accessibleNames_data()
    {
        QTest::addColumn<bool>("combine");
        QTest::newRow("split") << false;
        QTest::newRow("combine") << true;
    }

    // Checks what a screen reader is told: controls in the Tab order need a name, and no two of
    // the same role may share one.
    void accessibleNames()
    {
        QFETCH(bool, combine);

        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QHash<QString, QString> seen; // role and name -> control
        // Added by hand because a progress bar takes no keyboard focus and the loop below would
        // pass over it.
        QList<QWidget *> controls = {form.pbProgress};
        for (QWidget *widget : form.findChildren<QWidget *>()) {
            // Widgets without an object name are left out, as a failure could not say which one
            // was meant.
            if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) &&
                !widget->objectName().isEmpty())
                controls << widget;
        }
        // Guards the filter above: if it let hardly anything through, the checks below would pass
        // without testing much.
        QVERIFY(controls.size() > 10);
        for (QWidget *control : std::as_const(controls)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            // Role and name together form the key, so a label and an edit may share a name while
            // two edits may not.
            const QString key = QString::number(int(accessible->role())) + u'/' + name;
            QVERIFY2(!seen.contains(key),
                     qPrintable(control->objectName() + QStringLiteral(" and ") + seen.value(key)));
            seen.insert(key, control->objectName());
        }
        // The casts give the three different widget classes one common type, which the braced list
        // needs.
        for (QWidget *described :
             {static_cast<QWidget *>(form.lvTable), static_cast<QWidget *>(form.memLog),
              static_cast<QWidget *>(form.pbProgress)})
            QVERIFY2(!AccessibleText(described, QAccessible::Description).isEmpty(),
                     qPrintable(described->objectName()));

        // Edits are named by the labels beside them; the unit box by what it is.
        for (QLabel *label : form.findChildren<QLabel *>()) {
            // The cast gives null for a label without a buddy, or with one that is no line edit,
            // and such labels are skipped. The ampersand marks the mnemonic and is not part of the
            // spoken name.
            if (auto *buddy = qobject_cast<QLineEdit *>(label->buddy()))
                QCOMPARE(AccessibleText(buddy, QAccessible::Name),
                         label->text().remove(QLatin1Char('&')));
        }
        // The unit box was announced as "MB": its name is its label's, where the platform
        // takes the name from a label.
        QAccessibleInterface *unit = QAccessible::queryAccessibleInterface(form.cbSizeUnit);
        // Gathers the box's own name and those of the labels related to it; either place may hold
        // the expected text.
        QStringList unitNames{unit->text(QAccessible::Name)};
        for (const auto &relation : unit->relations(QAccessible::Label))
            unitNames << relation.first->text(QAccessible::Name);
        QVERIFY2(unitNames.contains(QStringLiteral("Chunk size unit")),
                 qPrintable(unitNames.join(u',')));
    }

    // --- After a run ------------------------------------------------------------------------

    // The first Delete after a combine only switched the table back to the list and lost the
    // selection.
    void deleteAfterACombineRemovesOnTheFirstPress()
    {
        TCombineTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        const QStringList parts = {MakeFile(QStringLiteral("again/a.bin.001")),
                                   MakeFile(QStringLiteral("again/a.bin.002")),
                                   MakeFile(QStringLiteral("again/a.bin.003"))};
        window.AddFiles({parts.at(2), parts.at(0), parts.at(1)});
        form.edOutFile->setText(FDir.filePath(QStringLiteral("again/a.bin")));
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QCOMPARE(
            form.sbStatus->text(),
            QStringLiteral(
                "Done, not verified: no checksums beside the parts. 300 bytes written to a.bin."));
        QCOMPARE(TableTexts(form).size(), 3);
        QCOMPARE(TableTexts(form).at(0).at(0), QStringLiteral("a.bin.001"));

        // The result rows in joining order: .001 and .003, listed third and first.
        QItemSelectionModel *selection = form.lvTable->selectionModel();
        for (int row : {0, 2})
            selection->select(form.ResultTable()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.lvTable->setFocus();
        QTRY_VERIFY(form.lvTable->hasFocus());
        QTest::keyClick(form.lvTable, Qt::Key_Delete);
        QCOMPARE(form.Parts(), QStringList{parts.at(1)});
        QCOMPARE(TableTexts(form),
                 (QList<QStringList>{{QStringLiteral("a.bin.002"), QStringLiteral("100 bytes"),
                                      QStringLiteral("\u2014")}}));
    }

    // Chunks of one long name looked alike: the end of the name, with the chunk number, stays in
    // view, and the full path is the row's tooltip.
    void longNamesKeepTheirChunkNumber()
    {
        // The two names are the same up to their last digit, so a name cut off at its end would
        // look the same in both rows.
        const QString base = QStringLiteral("a-holiday-video-with-a-name-far-longer-than-its-"
                                            "column-can-show-in-the-table.mkv");
        const QStringList parts = {
            MakeFile(QStringLiteral("long/") + base + QStringLiteral(".001")),
            MakeFile(QStringLiteral("long/") + base + QStringLiteral(".002"))};
        TCombineTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        window.AddFiles(parts);

        // Taken once for both rows, so both cells come from the same state of the table.
        const QImage shown = form.lvTable->viewport()->grab().toImage();
        const auto nameCell = [&](int row) {
            const QRect cell = form.lvTable->visualRect(form.ResultTable()->index(row, 0));
            // The picture is in device pixels and the cell in logical ones. At a ratio of 2, a
            // cell of 200 by 20 at y 30 is cut out as 400 by 40 at y 60.
            return shown.copy(QRect(cell.topLeft() * shown.devicePixelRatio(),
                                    cell.size() * shown.devicePixelRatio()));
        };
        // Makes sure the case is met: not even the name without its number fits the column, so
        // something has to be left out.
        QVERIFY(form.lvTable->columnWidth(0) < form.lvTable->fontMetrics().horizontalAdvance(base));
        QVERIFY(nameCell(0) != nameCell(1));
        for (int row : {0, 1})
            QCOMPARE(form.ResultTable()->index(row, 0).data(Qt::ToolTipRole).toString(),
                     parts.at(row));
    }

    // Copy takes the selected rows, not one cell; the md5sum lines are read back by md5sum.
    void copyTheSelectedRows()
    {
        const QString source = MakeFile(QStringLiteral("copy/clip.bin"), 25 * 1024);
        const QString outDir = FDir.filePath(QStringLiteral("copy/out"));
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        form.edSource->setText(source);
        form.edOutDir->setText(outDir);
        form.edChunkSize->setText(QStringLiteral("10"));
        form.cbSizeUnit->setCurrentIndex(0);
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QCOMPARE(TableTexts(form).size(), 3);
        const QByteArray bytes = ReadFileBytes(source);
        const QString first = Md5Of(bytes.left(10 * 1024));
        const QString last = Md5Of(bytes.mid(20 * 1024));
        QItemSelectionModel *selection = form.lvTable->selectionModel();
        for (int row : {2, 0})
            selection->select(form.ResultTable()->index(row, 1),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.lvTable->setCurrentIndex(form.ResultTable()->index(2, 1));
        selection->select(form.ResultTable()->index(0, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QClipboard *clipboard = QGuiApplication::clipboard();
        const auto trigger = [&form](const char *name) {
            QAction *action = form.lvTable->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(action, name);
            action->trigger();
        };

        clipboard->clear();
        form.lvTable->setFocus();
        QTRY_VERIFY(form.lvTable->hasFocus());
        QTest::keyClick(form.lvTable, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(),
                 QStringLiteral(
                     "clip.bin.001\t10.00 KB\t%1\twritten\nclip.bin.003\t5.00 KB\t%2\twritten\n")
                     .arg(first, last));

        trigger("actCopyDigests");
        QCOMPARE(clipboard->text(), first + QLatin1Char('\n') + last + QLatin1Char('\n'));

        trigger("actCopyChecksumLines");
        const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
        if (md5sum.isEmpty())
            QSKIP("md5sum is not installed");
        const QString list = QDir(outDir).filePath(QStringLiteral("copied.md5"));
        QVERIFY(WriteFileBytes(list, clipboard->text().toUtf8()));
        QProcess check;
        check.setWorkingDirectory(outDir);
        check.start(md5sum, {QStringLiteral("-c"), list});
        QVERIFY(check.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()),
                 QStringLiteral("clip.bin.001: OK\nclip.bin.003: OK\n"));
        QCOMPARE(check.exitCode(), 0);

        // A chunk's folder opens in the file manager.
        TOpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
        form.lvTable->clearSelection();
        form.lvTable->selectRow(1);
        trigger("actOpenContainingFolder");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.Urls, QList<QUrl>{QUrl::fromLocalFile(outDir)});
        // Offscreen no file manager can be started: the click is not lost without a word.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
        QTest::mouseClick(form.btnOpenFolder, Qt::LeftButton);
        const QString none =
            QStringLiteral("No file manager could be started to show %1.").arg(outDir);
        QCOMPARE(form.sbStatus->text(), none);
        QCOMPARE(LogTexts(form).constLast(), none);

        // Listed parts have no digest to copy.
        form.rbCombine->setChecked(true);
        window.dialogs->Answers.append({source});
        form.findChild<QPushButton *>(QStringLiteral("btnAddFiles"))->click();
        form.lvTable->selectAll();
        clipboard->setText(QStringLiteral("before"));
        trigger("actCopyDigests");
        trigger("actCopyChecksumLines");
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
    }

    // A user who looked away learns from the title that the run ended, and opens the output
    // folder from the status bar.
    void runEndTellsAUserWhoLookedAway()
    {
        const QString source = MakeFile(QStringLiteral("away/movie.bin"), 3 * 1024);
        const QString outDir = FDir.filePath(QStringLiteral("away/out"));
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        const QString title = form.windowTitle();
        QVERIFY(!form.btnOpenFolder->isVisible());
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!form.isActiveWindow());

        form.edSource->setText(source);
        form.edOutDir->setText(outDir);
        form.edChunkSize->setText(QStringLiteral("1"));
        form.cbSizeUnit->setCurrentIndex(0);
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        const QString done = QStringLiteral("Done. 3 chunk(s) written to %1.").arg(outDir);
        QCOMPARE(form.sbStatus->text(), done);
        QCOMPARE(form.windowTitle(), done + QStringLiteral(" \u2013 ") + title);
        QVERIFY(form.btnOpenFolder->isVisible());
        TOpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
        QTest::mouseClick(form.btnOpenFolder, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.Urls, QList<QUrl>{QUrl::fromLocalFile(outDir)});
        // Offscreen no file manager can be started: the click is not lost without a word.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
        QTest::mouseClick(form.btnOpenFolder, Qt::LeftButton);
        const QString none =
            QStringLiteral("No file manager could be started to show %1.").arg(outDir);
        QCOMPARE(form.sbStatus->text(), none);
        QCOMPARE(LogTexts(form).constLast(), none);

        // Back in the window: its own title again.
        ShowActive(form);
        QTRY_COMPARE(form.windowTitle(), title);
    }

    // --- Chunk size -------------------------------------------------------------------------

    void presetsAndPreview()
    {
        // 2560 bytes are 2.50 KB, a size that gives a shorter last chunk at 1 KB and equal chunks
        // when divided by five.
        const QString source = MakeFile(QStringLiteral("preview/movie.bin"), 2560);
        TTestWindow window;
        TMainForm &form = *window.form;
        ShowActive(form);
        QCOMPARE(form.lblSplitPreview->text(),
                 QStringLiteral("Choose a source file to see the chunks a split makes."));

        // As the user types.
        form.edSource->setFocus();
        // Typed key by key so that the preview is updated by editing; the extra .x makes the path
        // one that does not exist.
        QTest::keyClicks(form.edSource, source + QStringLiteral(".x"));
        QCOMPARE(form.lblSplitPreview->text(), QStringLiteral("The source file does not exist."));
        QTest::keyClick(form.edSource, Qt::Key_Backspace);
        QTest::keyClick(form.edSource, Qt::Key_Backspace);
        // Two Backspaces took the .x away. The default chunk size is far larger than the file, so
        // one chunk holds all of it.
        QCOMPARE(form.lblSplitPreview->text(),
                 QStringLiteral("Source 2.50 KB: 1 chunk(s) of 2.50 KB."));
        form.cbSizeUnit->setCurrentIndex(0);
        // Selected so that the digit typed next replaces the old value and is not added to it.
        form.edChunkSize->selectAll();
        QTest::keyClicks(form.edChunkSize, QStringLiteral("1"));
        // 2560 = 1024 + 1024 + 512. The last chunk is mentioned because its size differs.
        QCOMPARE(form.lblSplitPreview->text(),
                 QStringLiteral("Source 2.50 KB: 3 chunk(s) of 1.00 KB, the last 512 bytes."));
        // Leaves the field empty, which must be reported as an invalid size.
        QTest::keyClick(form.edChunkSize, Qt::Key_Backspace);
        QCOMPARE(form.lblSplitPreview->text(), QStringLiteral("Enter a valid chunk size."));
        form.rbByCount->click();
        form.edChunkCount->selectAll();
        QTest::keyClicks(form.edChunkCount, QStringLiteral("5"));
        // 2560 / 5 = 512 exactly, so all chunks are equal and the last one gets no mention.
        QCOMPARE(form.lblSplitPreview->text(),
                 QStringLiteral("Source 2.50 KB: 5 chunk(s) of 512 bytes."));

        // A preset fills size and unit, and chooses the size over a number of chunks.
        auto *presets = form.findChild<QMenu *>(QStringLiteral("mnuSizePresets"));
        QVERIFY(presets);
        QStringList offered;
        for (const QAction *action : presets->actions())
            offered << action->text();
        // The tab separates the name from the size, which the menu shows in its right-hand column.
        // FAT32 takes files up to one byte less than 4 GB, so 4096 MB would be just too large and
        // 4095 MB is offered.
        QCOMPARE(offered, (QStringList{QStringLiteral("FAT32 drive (largest file 4 GB)\t4095 MB"),
                                       QStringLiteral("E-mail attachment (25 MB limit)\t17 MB"),
                                       QStringLiteral("CD (700 MB)\t700 MB"),
                                       QStringLiteral("DVD (4.7 GB)\t4470 MB"),
                                       QStringLiteral("Blu-ray (25 GB)\t23800 MB")}));
        // Triggered while the number of chunks is the chosen way, so the preset has to switch back
        // to the size.
        presets->actions().at(0)->trigger();
        QVERIFY(form.rbBySize->isChecked());
        // The number field follows the radio button and must be disabled again.
        QVERIFY(!form.edChunkCount->isEnabled());
        QCOMPARE(form.edChunkSize->text(), QStringLiteral("4095"));
        QCOMPARE(form.cbSizeUnit->currentText(), QStringLiteral("MB"));
        QCOMPARE(form.lblSplitPreview->text(),
                 QStringLiteral("Source 2.50 KB: 1 chunk(s) of 2.50 KB."));
    }

    // Named on the command line and gone: said in the window, and the others still open.
    void openPathsNamesMissingOnes()
    {
        // The only chunk of its set, so the list expected below holds one file and nothing that
        // was found beside it.
        MakeFile(QStringLiteral("named/m.bin.002"));
        TTestWindow window;
        TMainForm &form = *window.form;
        const QString saved = QDir::currentPath();
        // Changed just for the call, as in openPaths, and put back before anything is checked.
        QDir::setCurrent(FDir.path());
        form.OpenPaths({QStringLiteral("named/m.bin.002"), QStringLiteral("named/gone.bin")});
        QDir::setCurrent(saved);

        QCOMPARE(form.Parts(),
                 QStringList{Native(FDir.filePath(QStringLiteral("named/m.bin.002")))});
        // One error dialog for the whole call, giving the missing file by its full native path
        // though it was named relative.
        QCOMPARE(window.ErrorTexts(),
                 QStringList{QStringLiteral("Not found:\n") +
                             Native(FDir.filePath(QStringLiteral("named/gone.bin")))});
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

    // --- Help -------------------------------------------------------------------------------

    // F1 opens the manual beside the program in the web browser, and says so where it cannot;
    // the About box names the version and the code in use.
    void helpOpensTheManualAndTellsTheProgram()
    {
        TTestWindow window;
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillmere.html"));
        QFile::remove(beside);
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(form.sbStatus->text(), QStringLiteral("The manual is not installed beside %1.")
                                            .arg(QCoreApplication::applicationFilePath()));

        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/quillmere.html"), beside));
        const auto removeManual = qScopeGuard([&beside] { QFile::remove(beside); });
        TOpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
        QTest::keyClick(&form, Qt::Key_F1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.Urls,
                 QList<QUrl>{QUrl::fromLocalFile(QFileInfo(beside).canonicalFilePath())});
        // Offscreen no browser can be started: F1 is not lost without a word.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(LogTexts(form).constLast(),
                 QStringLiteral("No web browser could be started to show the manual %1.")
                     .arg(QFileInfo(beside).canonicalFilePath()));

        QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
        const QList<QAction *> help = form.btnHelp->menu()->actions();
        QCOMPARE(help.size(), 2);
        QCOMPARE(help.at(0)->shortcut(), QKeySequence(QKeySequence::HelpContents));
        help.at(1)->trigger();
        QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("about")});
        const QString about = window.dialogs->Texts().constFirst();
        QVERIFY2(about.startsWith(QStringLiteral("Quillmere " QUILLMERE_VERSION "\n\n")) &&
                     about.contains(QStringLiteral("\nMD5: ")) &&
                     about.contains(QStringLiteral("\nGF(2^16): ")),
                 qPrintable(about));
    }

    // The manual the window opens is the manual page, made by scripts/update-manual.
    void manualIsTheManualPage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString made = dir.filePath(QStringLiteral("quillmere.html"));
        QProcess update;
        update.start(QStringLiteral(QUILLMERE_SOURCE_DIR "/scripts/update-manual"), {made});
        QVERIFY(update.waitForFinished(30000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());
        QVERIFY2(ReadFileBytes(made) ==
                     ReadFileBytes(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/quillmere.html")),
                 "data/quillmere.html is older than data/quillmere.1: run scripts/update-manual");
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
        QVERIFY(RunToEnd(form));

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
        QVERIFY(RunToEnd(form));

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

// Creates the application object and runs the tests. The moc output is included after it because
// the classes with Q_OBJECT are declared in a source file and not in a header.
QTEST_MAIN(TDesktopTest)
#include "tst_desktop.moc"
