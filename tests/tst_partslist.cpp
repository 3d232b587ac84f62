#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Text of the digest column, the third one, in a row that has no digest. Rows filled from the list
// show it, and rows filled by a combine do not.
const QString noDigest = QStringLiteral("\u2014");

// Adds selecting, removing and reading the listed parts.
class TListWindow : public TCombineTestWindow
{
public:
    // Adds to the current selection, because the flags hold Select without Clear. The rows are
    // selected one at a time, so the order of the argument is the order in which the selection
    // grows.
    void SelectRows(const QList<int> &rows)
    {
        for (int row : rows)
            form->lvTable->selectionModel()->select(form->ResultTable()->index(row, 0),
                                                    QItemSelectionModel::Select |
                                                        QItemSelectionModel::Rows);
    }

    void RemoveSelected() { Click(QStringLiteral("btnRemoveSelected")); }
    void ClearList() { Click(QStringLiteral("btnClearList")); }

    // Takes the first cell of each row, as shown in the table. Comparing it along with Parts()
    // catches a table that is out of step with the stored paths.
    QStringList FileNameColumn() const
    {
        QStringList names;
        for (const QStringList &row : TableTexts(*form))
            names << row.at(0);
        return names;
    }

    // Reads the position from the model by its role, since it is not the row number. A row without
    // one would yield 0 through toInt(), which cannot match Positions(), whose values start at 1.
    QList<int> PartPositions() const
    {
        QList<int> positions;
        const TResultTableModel *table = form->ResultTable();
        for (int row = 0; row < table->rowCount(); ++row)
            positions << table->index(row, 0).data(TResultTableModel::PartPositionRole).toInt();
        return positions;
    }
};

// Makes a folder for a name ending in "/" and a file of 10 bytes for any other name. Names such as
// "inner/k.003" count on WriteFileBytes to create the folder in between. A failing QVERIFY leaves
// only this helper: the test is marked as failed, but its caller runs on.
void WriteFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(folder).mkpath(name));
        else
            QVERIFY(WriteFileBytes(folder + QLatin1Char('/') + name, PatternBytes(10)));
    }
}

// Joins by plain text and keeps order and duplicates, so a comparison with Parts() also checks the
// order and the exact spelling of the stored paths.
QStringList InFolder(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

// Positions 1 to n, as the rows made from a list of n entries carry them.
QList<int> Positions(int count)
{
    QList<int> positions;
    for (int i = 1; i <= count; ++i)
        positions << i;
    return positions;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once for each row; init() and
// cleanup() run around every such run.
class TestPartsList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addFolder_data();
    void addFolder();
    void addingAFolderTwiceAddsNothing();
    void cancelledChoosersChangeNothing();
    void addFiles_data();
    void addFiles();
    void removeSelected_data();
    void removeSelected();
    void removeSelectedWithNothingSelectedDoesNotRefill();
    void removeSelectedAfterACombineRemovesThoseParts();
    void removedOrClearedPathsCanBeAddedAgain();
    void clearList();
    void suggestOutputFile_data();
    void suggestOutputFile();
    void emptiedOutputIsSuggestedAgain();
    void suggestionFollowsTheSet_data();
    void suggestionFollowsTheSet();
    void sizesShownOnEveryRefill();
    void modeSwitchKeepsTheList();
    void tenThousandFileFolder();
};

void TestPartsList::init()
{
    // Pins the decimal point in size texts such as "1.50 KB", whatever the machine is set to.
    // Tests that need another locale set it themselves afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPartsList::cleanup()
{
    // Runs after a failed test too, so a locale set by addFolder() or sizesShownOnEveryRefill()
    // does not reach the next test.
    QLocale::setDefault(QLocale::system());
}

void TestPartsList::addFolder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("files"); // a name ending in "/" is a folder
    QTest::addColumn<QStringList>("expected");

    // Chunk numbers are ordered as text, not by value: x.1000 and x.101 agree up to "x.10", and
    // then "0" sorts before "1".
    const QStringList byText{QStringLiteral("x.101"), QStringLiteral("x.1000"),
                             QStringLiteral("x.001")};
    const QStringList byTextSorted{QStringLiteral("x.001"), QStringLiteral("x.1000"),
                                   QStringLiteral("x.101")};
    // An order by character code would put the capitals first and give B.002, D.004, a.001, c.003.
    const QStringList mixedCase{QStringLiteral("c.003"), QStringLiteral("B.002"),
                                QStringLiteral("a.001"), QStringLiteral("D.004")};
    const QStringList mixedCaseSorted{QStringLiteral("a.001"), QStringLiteral("B.002"),
                                      QStringLiteral("c.003"), QStringLiteral("D.004")};

    QTest::newRow("x.1000 before x.101") << QStringLiteral("en_US") << byText << byTextSorted;
    QTest::newRow("letter case ignored") << QStringLiteral("en_US") << mixedCase << mixedCaseSorted;
    QTest::newRow("letter case ignored, German")
        << QStringLiteral("de_DE") << mixedCase << mixedCaseSorted;
    // The order may not depend on the language set: even in the C locale, a.001 has to come before
    // B.002.
    QTest::newRow("letter case ignored, C locale")
        << QStringLiteral("C") << mixedCase << mixedCaseSorted;
    // The source beside its chunks, a joined file, what a stopped combine kept, and names whose
    // digits no splitter writes.
    QTest::newRow("hidden chunks included, other files left out")
        << QStringLiteral("en_US")
        << QStringList{QStringLiteral("readme.txt"), QStringLiteral(".hidden.002"),
                       QStringLiteral("m.001"),      QStringLiteral("m"),
                       QStringLiteral("m.partial"),  QStringLiteral("x.12")}
        << QStringList{QStringLiteral(".hidden.002"), QStringLiteral("m.001")};
    // k.002 has the name of a chunk but is a folder, and k.003 lies one level down. Neither is
    // added, and neither is counted among the files left out.
    QTest::newRow("subfolders neither added nor searched")
        << QStringLiteral("en_US")
        << QStringList{QStringLiteral("k.001"), QStringLiteral("k.002/"),
                       QStringLiteral("inner/k.003")}
        << QStringList{QStringLiteral("k.001")};
    // An empty folder is no error: the count reads "0 parts" and the log still gets its line, with
    // 0 files.
    QTest::newRow("empty folder") << QStringLiteral("en_US") << QStringList() << QStringList();
}

void TestPartsList::addFolder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    // Set before the window is built, so that the locale holds for all the form does in this test.
    QLocale::setDefault(QLocale(locale));
    // Declared before the window and so destroyed after it, since locals go in reverse order: the
    // files outlive the form that lists them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("parts"));
    QVERIFY(QDir().mkpath(folder));
    WriteFiles(folder, files);

    TListWindow window;
    window.AddFolder(folder);

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("chooseFolder")});
    QCOMPARE(window.dialogs->Requests.constFirst().Title,
             QStringLiteral("Select folder containing parts"));
    QCOMPARE(window.dialogs->Requests.constFirst().Text, QString()); // no initial folder
    // The files were written in the order of the data row, while the expected names are sorted, so
    // this checks both the choice of files and their order.
    QCOMPARE(window.form->Parts(), InFolder(folder, expected));
    QCOMPARE(window.FileNameColumn(), expected);
    QCOMPARE(window.PartPositions(), Positions(int(expected.size())));
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("%1 parts").arg(expected.size()));
    QStringList log{QStringLiteral("Added %1 file(s) from %2").arg(expected.size()).arg(folder)};
    // Entries with a "/" are taken off because they are folders or lie in one. With the hidden
    // chunks this gives 6 - 2 - 0 = 4 files left out; with the subfolders it gives 3 - 1 - 2 = 0,
    // and then no second log line is expected.
    const qsizetype leftOut =
        files.size() - expected.size() - files.filter(QStringLiteral("/")).size();
    // The example name in the log line is fixed to "m", so a data row that leaves files out must
    // have m as the one the form names.
    if (leftOut > 0)
        log << QStringLiteral("Left out %1 file(s) not named like chunks, such as m.").arg(leftOut);
    QCOMPARE(LogTexts(*window.form), log);
}

// The second add finds both paths listed and leaves rows and count alone, yet logs "Added 0
// file(s)". Adding files that are all listed differs here: addFiles() expects no log line for
// that.
void TestPartsList::addingAFolderTwiceAddsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFiles(dir.path(), {QStringLiteral("s.001"), QStringLiteral("s.002")});

    TListWindow window;
    window.AddFolder(dir.path());
    const QStringList parts = window.form->Parts();
    QCOMPARE(parts.size(), 2);
    window.AddFolder(dir.path());

    QCOMPARE(window.form->Parts(), parts);
    QCOMPARE(window.FileNameColumn(),
             (QStringList{QStringLiteral("s.001"), QStringLiteral("s.002")}));
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("2 parts"));
    QCOMPARE(LogTexts(*window.form),
             (QStringList{QStringLiteral("Added 2 file(s) from %1").arg(dir.path()),
                          QStringLiteral("Added 0 file(s) from %1").arg(dir.path())}));
}

void TestPartsList::cancelledChoosersChangeNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFiles(dir.path(), {QStringLiteral("c.001")});

    TListWindow window;
    window.AddFiles({dir.filePath(QStringLiteral("c.001"))});
    // With the field empty, a cancelled dialog that still led to a new suggestion would show up as
    // text in it.
    window.form->edOutFile->clear();
    const QList<QStringList> table = TableTexts(*window.form);
    const QStringList log = LogTexts(*window.form);
    // Counts refills of the table. Comparing the texts alone would miss a refill that puts the
    // same rows back.
    QSignalSpy resets(window.form->ResultTable(), &QAbstractItemModel::modelReset);

    window.Click(QStringLiteral("btnAddFolder")); // no answer queued: cancelled
    window.Click(QStringLiteral("btnAddFiles"));

    // The first openFiles is the add made during setup; the other two come from the cancelled
    // presses, which shows that both dialogs were really asked for.
    QCOMPARE(window.dialogs->Kinds(),
             (QStringList{QStringLiteral("openFiles"), QStringLiteral("chooseFolder"),
                          QStringLiteral("openFiles")}));
    QCOMPARE(window.form->Parts(), QStringList{dir.filePath(QStringLiteral("c.001"))});
    QCOMPARE(TableTexts(*window.form), table);
    QCOMPARE(LogTexts(*window.form), log);
    QCOMPARE(window.form->edOutFile->text(), QString());
    QCOMPARE(resets.count(), 0);
}

void TestPartsList::addFiles_data()
{
    QTest::addColumn<QList<QStringList>>("selections"); // one per dialog, names in the folder
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("expectedLog");

    const QString a1 = QStringLiteral("a.001");
    const QString a2 = QStringLiteral("a.002");
    const QString a3 = QStringLiteral("a.003");
    // The order is deliberately unsorted: files picked in the dialog stay as given, while the
    // files of a folder are sorted.
    QTest::newRow("kept in the dialog's order")
        << QList<QStringList>{{a3, a1, a2}} << QStringList{a3, a1, a2}
        << QStringList{QStringLiteral("Added 3 file(s).")};
    // Only a.003 is new in the second selection. It goes to the end and the listed paths keep
    // their places, although a.002 comes before it and a.001 after it in that selection.
    QTest::newRow("listed paths passed over")
        << QList<QStringList>{{a1, a2}, {a2, a3, a1}} << QStringList{a1, a2, a3}
        << QStringList{QStringLiteral("Added 2 file(s)."), QStringLiteral("Added 1 file(s).")};
    QTest::newRow("only listed paths: no log line")
        << QList<QStringList>{{a1, a2}, {a2, a1}} << QStringList{a1, a2}
        << QStringList{QStringLiteral("Added 2 file(s).")};
    // Duplicates are also dropped within one selection, so the log counts one file and not two.
    QTest::newRow("a path twice in one selection")
        << QList<QStringList>{{a1, a1}} << QStringList{a1}
        << QStringList{QStringLiteral("Added 1 file(s).")};
#ifdef Q_OS_WIN
    // The spelling that was listed first is the one kept: A.001 adds neither a row nor a log line.
    QTest::newRow("paths differing only in case are one")
        << QList<QStringList>{{a1}, {QStringLiteral("A.001")}} << QStringList{a1}
        << QStringList{QStringLiteral("Added 1 file(s).")};
#else
    // Elsewhere the letter case of a path counts, so both spellings are listed, each with its own
    // log line.
    QTest::newRow("paths differing only in case are two")
        << QList<QStringList>{{a1}, {QStringLiteral("A.001")}}
        << QStringList{a1, QStringLiteral("A.001")}
        << QStringList{QStringLiteral("Added 1 file(s)."), QStringLiteral("Added 1 file(s).")};
#endif
}

void TestPartsList::addFiles()
{
    QFETCH(QList<QStringList>, selections);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, expectedLog);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TListWindow window;
    for (const QStringList &selection : std::as_const(selections)) {
        // Written just before the dialog that picks them. A name picked again in a later selection
        // is simply written again.
        WriteFiles(dir.path(), selection);
        window.AddFiles(InFolder(dir.path(), selection));
    }

    for (const TScriptedDialogs::TRequest &request : std::as_const(window.dialogs->Requests)) {
        QCOMPARE(request.Kind, QStringLiteral("openFiles"));
        QCOMPARE(request.Title, QStringLiteral("Select part files"));
    }
    // One dialog for each selection and no further ones, such as a question about paths that are
    // already listed.
    QCOMPARE(window.dialogs->Requests.size(), selections.size());
    QCOMPARE(window.form->Parts(), InFolder(dir.path(), expected));
    QCOMPARE(window.FileNameColumn(), expected);
    QCOMPARE(window.PartPositions(), Positions(int(expected.size())));
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("%1 parts").arg(expected.size()));
    QCOMPARE(LogTexts(*window.form), expectedLog);
}

void TestPartsList::removeSelected_data()
{
    QTest::addColumn<QList<int>>("selected");  // rows, in the order they are selected
    QTest::addColumn<QList<int>>("remaining"); // indexes of the four entries

    // Guards against removing by row number from the top. Of r.004, r.001, r.003, r.002, taking
    // out row 0 first moves the others up, and row 2 would then be r.002 instead of r.003. The
    // right result is r.001, r.002.
    QTest::newRow("first and third of four") << QList<int>{0, 2} << QList<int>{1, 3};
    // The same rows picked in reverse: the result depends on which rows are selected, not on the
    // order of selecting them.
    QTest::newRow("third, then first") << QList<int>{2, 0} << QList<int>{1, 3};
    QTest::newRow("last only") << QList<int>{3} << QList<int>{0, 1, 2};
    QTest::newRow("middle two") << QList<int>{2, 1} << QList<int>{0, 3};
    QTest::newRow("all four, backwards") << QList<int>{3, 2, 1, 0} << QList<int>();
}

void TestPartsList::removeSelected()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, remaining);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Unsorted on purpose, so that a removal that sorted the remaining entries would fail.
    const QStringList names{QStringLiteral("r.004"), QStringLiteral("r.001"),
                            QStringLiteral("r.003"), QStringLiteral("r.002")};
    WriteFiles(dir.path(), names);
    TListWindow window;
    window.AddFiles(InFolder(dir.path(), names));
    const QStringList log = LogTexts(*window.form);

    window.SelectRows(selected);
    window.RemoveSelected();

    QStringList expected;
    for (int index : std::as_const(remaining))
        expected << names.at(index);
    QCOMPARE(window.form->Parts(), InFolder(dir.path(), expected));
    QCOMPARE(window.FileNameColumn(), expected);
    // The remaining rows are numbered anew from 1 without gaps. Positions left over from before
    // would point the next removal at the wrong entries.
    QCOMPARE(window.PartPositions(), Positions(int(expected.size())));
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("%1 parts").arg(expected.size()));
    // Removing writes nothing to the log.
    QCOMPARE(LogTexts(*window.form), log);
}

void TestPartsList::removeSelectedWithNothingSelectedDoesNotRefill()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFiles(dir.path(), {QStringLiteral("n.001"), QStringLiteral("n.002")});
    TListWindow window;
    window.AddFiles(InFolder(dir.path(), {QStringLiteral("n.001"), QStringLiteral("n.002")}));
    // Emptied so that a suggestion made by the press would be visible, as the two listed names
    // would give "n".
    window.form->edOutFile->clear();
    QSignalSpy resets(window.form->ResultTable(), &QAbstractItemModel::modelReset);

    window.RemoveSelected();

    QCOMPARE(window.form->Parts().size(), 2);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(window.form->edOutFile->text(), QString()); // no suggestion either
}

// A combine's result rows name their parts: the first press removes them, as on the list.
void TestPartsList::removeSelectedAfterACombineRemovesThoseParts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names{QStringLiteral("v.001"), QStringLiteral("v.002"),
                            QStringLiteral("v.003")};
    WriteFiles(dir.path(), names);
    TListWindow window;
    window.AddFiles(InFolder(dir.path(), names));
    window.form->btnRun->click();
    QVERIFY(RunToEnd(*window.form));
    QCOMPARE(window.form->sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. 30 bytes written to v."));
    QCOMPARE(window.PartPositions(), Positions(3));
    QVERIFY(TableTexts(*window.form).constFirst().at(2) != noDigest);

    window.SelectRows({0, 2});
    window.RemoveSelected();

    QCOMPARE(window.form->Parts(), InFolder(dir.path(), {names.at(1)}));
    QCOMPARE(TableTexts(*window.form),
             (QList<QStringList>{{names.at(1), QStringLiteral("10 bytes"), noDigest}}));
    QCOMPARE(window.PartPositions(), Positions(1));
}

// A removed path must be forgotten by the check for duplicates too, or it could not be listed
// again.
void TestPartsList::removedOrClearedPathsCanBeAddedAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths =
        InFolder(dir.path(), {QStringLiteral("g.001"), QStringLiteral("g.002")});
    WriteFiles(dir.path(), {QStringLiteral("g.001"), QStringLiteral("g.002")});
    TListWindow window;
    window.AddFiles(paths);

    window.SelectRows({0});
    window.RemoveSelected();
    QCOMPARE(window.form->Parts(), QStringList{paths.at(1)});
    window.AddFiles(paths);
    // g.002 had stayed and keeps its place, so g.001 is new and goes behind it. After the clearing
    // below, the folder add brings back the sorted order.
    QCOMPARE(window.form->Parts(), (QStringList{paths.at(1), paths.at(0)}));

    window.ClearList();
    window.AddFolder(dir.path());
    QCOMPARE(window.form->Parts(), paths);
    // Three adds give three lines; the removal and the clearing in between log nothing. The second
    // line counts 1 because g.002 was still listed.
    QCOMPARE(LogTexts(*window.form),
             (QStringList{QStringLiteral("Added 2 file(s)."), QStringLiteral("Added 1 file(s)."),
                          QStringLiteral("Added 2 file(s) from %1").arg(dir.path())}));
}

void TestPartsList::clearList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFiles(dir.path(), {QStringLiteral("w.001")});
    TListWindow window;
    window.AddFiles({dir.filePath(QStringLiteral("w.001"))});
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("1 parts"));
    const QString suggested = window.form->edOutFile->text();
    // Shows that there is a suggestion, without which the empty field checked after clearing would
    // prove nothing.
    QCOMPARE(suggested, dir.filePath(QStringLiteral("w")));
    const QStringList log = LogTexts(*window.form);

    window.ClearList();

    QCOMPARE(window.form->Parts(), QStringList());
    QCOMPARE(TableTexts(*window.form), QList<QStringList>());
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("0 parts"));
    QCOMPARE(window.form->edOutFile->text(), QString()); // the suggestion went with its set
    QCOMPARE(LogTexts(*window.form), log);

    // Clearing twice is harmless: the count stays at 0 and no log line appears.
    window.ClearList(); // on an empty list
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("0 parts"));
    QCOMPARE(LogTexts(*window.form), log);
}

void TestPartsList::suggestOutputFile_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QList<QStringList>>("selections"); // paths below the test folder
    QTest::addColumn<QString>("expected");              // "{dir}" stands for the test folder

    // The name comes from the lowest chunk number, not from the first entry: movie.mkv.001 without
    // its digits gives movie.mkv.
    QTest::newRow("lowest chunk's name in the first entry's folder")
        << QString()
        << QList<QStringList>{{QStringLiteral("p/movie.mkv.002"),
                               QStringLiteral("p/movie.mkv.001")}}
        << QStringLiteral("{dir}/p/movie.mkv");
    // Name and folder have different sources: the name is from the .001 chunk in p, the folder
    // from the first entry, which lies in q.
    QTest::newRow("first entry in another folder than the lowest chunk")
        << QString()
        << QList<QStringList>{{QStringLiteral("q/movie.mkv.002"),
                               QStringLiteral("p/movie.mkv.001")}}
        << QStringLiteral("{dir}/q/movie.mkv");
    // Without a chunk name to go by, a fixed file name is used, again in the folder of the first
    // entry.
    QTest::newRow("no chunk names")
        << QString() << QList<QStringList>{{QStringLiteral("p/readme.txt")}}
        << QStringLiteral("{dir}/p/combined.out");
    // The field is no longer empty at the second add, and the first entry is still one.bin.001, so
    // two.bin does not take over.
    QTest::newRow("a later add keeps the suggestion")
        << QString()
        << QList<QStringList>{{QStringLiteral("p/one.bin.001")}, {QStringLiteral("q/two.bin.001")}}
        << QStringLiteral("{dir}/p/one.bin");
    // Only a truly empty field gets a suggestion; the text is not trimmed before that is decided.
    QTest::newRow("a space counts as text")
        << QStringLiteral(" ") << QList<QStringList>{{QStringLiteral("p/x.001")}}
        << QStringLiteral(" ");
    QTest::newRow("the user's name is kept")
        << QStringLiteral("/elsewhere/mine.bin") << QList<QStringList>{{QStringLiteral("p/x.001")}}
        << QStringLiteral("/elsewhere/mine.bin");
}

void TestPartsList::suggestOutputFile()
{
    QFETCH(QString, initial);
    QFETCH(QList<QStringList>, selections);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TListWindow window;
    // Has to come before the first add, since that is when a suggestion would be put into an empty
    // field.
    window.form->edOutFile->setText(initial);
    for (const QStringList &selection : std::as_const(selections)) {
        WriteFiles(dir.path(), selection);
        window.AddFiles(InFolder(dir.path(), selection));
    }
    // The data rows are built before the temporary folder exists, so they carry a placeholder that
    // is filled in here.
    QCOMPARE(window.form->edOutFile->text(),
             QString(expected).replace(QStringLiteral("{dir}"), dir.path()));
}

void TestPartsList::emptiedOutputIsSuggestedAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names{QStringLiteral("e.bin.001"), QStringLiteral("e.bin.002")};
    WriteFiles(dir.path(), names);
    const QString suggestion = dir.filePath(QStringLiteral("e.bin"));
    TListWindow window;

    window.AddFiles(InFolder(dir.path(), names));
    QCOMPARE(window.form->edOutFile->text(), suggestion);

    window.form->edOutFile->clear();
    // Both paths are listed already and nothing is added, so the suggestion cannot depend on the
    // list having grown.
    window.AddFiles(InFolder(dir.path(), names)); // nothing new, still a suggestion
    QCOMPARE(window.form->edOutFile->text(), suggestion);

    window.form->edOutFile->clear();
    // Takes out e.bin.002. The chunk that is left still gives e.bin, so a removal also fills an
    // emptied field.
    window.SelectRows({1});
    window.RemoveSelected();
    QCOMPARE(window.form->edOutFile->text(), suggestion);

    window.form->edOutFile->clear();
    window.AddFolder(dir.path());
    QCOMPARE(window.form->edOutFile->text(), suggestion);

    window.form->edOutFile->clear();
    // An empty list has no name to suggest, so the field stays empty.
    window.ClearList();
    QCOMPARE(window.form->edOutFile->text(), QString());
}

void TestPartsList::suggestionFollowsTheSet_data()
{
    QTest::addColumn<QString>("origin");   // of the output name given while small.bin is listed
    QTest::addColumn<QString>("change");   // of the list afterwards
    QTest::addColumn<QString>("expected"); // "{dir}" stands for the test folder

    const QString small = QStringLiteral("{dir}/small/small.bin");
    const QString big = QStringLiteral("{dir}/big/big.bin");
    const QString typed = QStringLiteral("{dir}/typed.bin");
    const QString chosen = QStringLiteral("{dir}/chosen.bin");
    const QStringList changes{QStringLiteral("clear"), QStringLiteral("clear, add folder"),
                              QStringLiteral("remove all, add files"),
                              QStringLiteral("remove one")};
    // What a suggestion becomes after each change: nothing, then the other set's name.
    const QStringList followed{QString(), big, big, small};
    // Four origins for each of the four changes make sixteen rows. Only "suggested" uses the
    // followed list, matched by index: clearing empties the field, the two refills give big.bin,
    // and removing one part leaves small.bin. Names given by the user are expected unchanged
    // whatever happens to the list.
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const QString &change = changes.at(i);
        QTest::addRow("suggested, %s", qPrintable(change))
            << QStringLiteral("suggested") << change << followed.at(i);
        QTest::addRow("typed, %s", qPrintable(change))
            << QStringLiteral("typed") << change << typed;
        QTest::addRow("chosen, %s", qPrintable(change))
            << QStringLiteral("chosen") << change << chosen;
        // Chosen is chosen, also where it is the name that was suggested.
        QTest::addRow("chosen as suggested, %s", qPrintable(change))
            << QStringLiteral("chosen as suggested") << change << small;
    }
}

void TestPartsList::suggestionFollowsTheSet()
{
    QFETCH(QString, origin);
    QFETCH(QString, change);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString smallFolder = dir.filePath(QStringLiteral("small"));
    const QString bigFolder = dir.filePath(QStringLiteral("big"));
    WriteFiles(dir.path(),
               {QStringLiteral("small/small.bin.001"), QStringLiteral("small/small.bin.002"),
                QStringLiteral("big/big.bin.001"), QStringLiteral("big/big.bin.002")});
    TListWindow window;
    QLineEdit *edit = window.form->edOutFile;
    window.AddFolder(smallFolder);
    // The starting point of every row: the form has put its own suggestion in the field, which the
    // origin below then leaves, types over or chooses.
    QCOMPARE(edit->text(), dir.filePath(QStringLiteral("small/small.bin")));

    if (origin == QStringLiteral("typed")) {
        edit->setFocus();
        // The keystrokes replace the selected suggestion; without this they would be added to its
        // text. Typing also sends the line edit's signal for user edits, which setText() would
        // not.
        edit->selectAll();
        QTest::keyClicks(edit, dir.filePath(QStringLiteral("typed.bin")));
    } else if (origin.startsWith(QStringLiteral("chosen"))) {
        // "chosen as suggested" picks the very path that is in the field already. The text does
        // not change, so the form has to note the choice itself and cannot tell it from a changed
        // text.
        const QString name = origin == QStringLiteral("chosen") ? QStringLiteral("chosen.bin")
                                                                : QStringLiteral("small/small.bin");
        // Queued before the press, because the dialog takes its answer while the click is being
        // handled; with none queued it would count as cancelled.
        window.dialogs->Answers.append({dir.filePath(name)});
        window.Click(QStringLiteral("btnSaveAs"));
    }

    if (change == QStringLiteral("clear")) {
        window.ClearList();
    } else if (change == QStringLiteral("clear, add folder")) {
        window.ClearList();
        window.AddFolder(bigFolder);
    } else if (change == QStringLiteral("remove all, add files")) {
        // Removing every row empties the list just as clearing does, so the old suggestion must go
        // before the new files arrive. They are given with .002 first, which still leads to
        // big.bin.
        window.SelectRows({0, 1});
        window.RemoveSelected();
        window.AddFiles(
            InFolder(bigFolder, {QStringLiteral("big.bin.002"), QStringLiteral("big.bin.001")}));
    } else {
        // small.bin.002 stays listed, so the set and its suggested name are still the same.
        window.SelectRows({0});
        window.RemoveSelected();
    }
    QCOMPARE(edit->text(), QString(expected).replace(QStringLiteral("{dir}"), dir.path()));
}

// Sizes are read from disk at each refill and not remembered from the time of adding. Anything
// without a size to read shows 0 bytes and stays in the list.
void TestPartsList::sizesShownOnEveryRefill()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("z.001")), QByteArray()));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("z.002")), PatternBytes(100)));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("z.003")), PatternBytes(1536)));
    // 5 * 1048576 / 2 is 2621440 bytes, shown as 2.50 MB. Likewise 1536 / 1024 gives the 1.50 KB
    // of z.003.
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("z.004")), PatternBytes(5 * 1048576 / 2)));
    // A link shows the size of its target, here the 1536 bytes of z.003.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("z.003")), dir.filePath(QStringLiteral("z.005"))));
    // The target does not exist, so there is no size to read and the row shows 0 bytes.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("z.006"))));
    // A folder passed in as a part is listed as well, with 0 bytes and not with the size of its
    // directory entry.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("z.007")));
    QStringList paths;
    for (int i = 1; i <= 7; ++i)
        paths << dir.filePath(QStringLiteral("z.%1").arg(i, 3, 10, QLatin1Char('0')));

    TListWindow window;
    window.AddFiles(paths);

    const QStringList sizes{QStringLiteral("0 bytes"), QStringLiteral("100 bytes"),
                            QStringLiteral("1.50 KB"), QStringLiteral("2.50 MB"),
                            QStringLiteral("1.50 KB"), QStringLiteral("0 bytes"),
                            QStringLiteral("0 bytes")};
    QList<QStringList> expected;
    for (int i = 0; i < 7; ++i)
        expected << QStringList{QStringLiteral("z.%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                                sizes.at(i), noDigest};
    QCOMPARE(TableTexts(*window.form), expected);
    QCOMPARE(window.PartPositions(), Positions(7));

    // The list is not told about either change on disk; switching the mode there and back is what
    // refills the table.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("z.002"))));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("z.001")), PatternBytes(2048)));
    window.form->rbSplit->setChecked(true);
    window.form->rbCombine->setChecked(true);
    expected[0][1] = QStringLiteral("2.00 KB");
    expected[1][1] = QStringLiteral("0 bytes"); // deleted, still listed
    QCOMPARE(TableTexts(*window.form), expected);
    QCOMPARE(window.form->Parts(), paths);

    // Changed while the window is open: the next fill must use the new default locale, which turns
    // the 1.50 of z.003 into 1,50.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.ClearList();
    window.AddFiles({paths.at(2)});
    QCOMPARE(TableTexts(*window.form),
             (QList<QStringList>{{QStringLiteral("z.003"), QStringLiteral("1,50 KB"), noDigest}}));
}

void TestPartsList::modeSwitchKeepsTheList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names{QStringLiteral("m.001"), QStringLiteral("m.002")};
    WriteFiles(dir.path(), names);
    TListWindow window;
    TMainForm &form = *window.form;
    window.AddFiles(InFolder(dir.path(), names));
    const QList<QStringList> listRows = TableTexts(form);
    QCOMPARE(listRows.size(), 2);
    QCOMPARE(form.btnRun->text().remove(QLatin1Char('&')), QStringLiteral("Combine"));

    form.rbSplit->setChecked(true);
    QCOMPARE(TableTexts(form), QList<QStringList>());
    QCOMPARE(form.btnRun->text().remove(QLatin1Char('&')), QStringLiteral("Split"));
    QCOMPARE(form.Parts(), InFolder(dir.path(), names));
    QCOMPARE(form.lblPartCount->text(), QStringLiteral("2 parts"));

    form.rbCombine->setChecked(true);
    QCOMPARE(TableTexts(form), listRows);
    QCOMPARE(window.PartPositions(), Positions(2));

    // The combine's digests and verdicts give way to the list at the next switch.
    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    QCOMPARE(window.PartPositions(), Positions(2));
    QCOMPARE(StatusTexts(form), QStringList(2, QStringLiteral("not verified")));
    form.rbSplit->setChecked(true);
    QCOMPARE(TableTexts(form), QList<QStringList>());
    form.rbCombine->setChecked(true);
    QCOMPARE(TableTexts(form), listRows);
}

void TestPartsList::tenThousandFileFolder()
{
    const int count = 10000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList names;
    // Counts down while prepending, so names ends up ascending although the files are created in
    // descending order. The list thus has to be sorted by the form and cannot merely follow the
    // order of creation.
    for (int i = count; i >= 1; --i) {
        // Padded to five digits, f.bin.00001 to f.bin.10000, so that the order as text is also the
        // order by number.
        names.prepend(QStringLiteral("f.bin.%1").arg(i, 5, 10, QLatin1Char('0')));
        QFile file(dir.filePath(names.constFirst()));
        // Opening for writing is enough to create an empty file, and the handle is closed at the
        // end of each turn, so only one is open at a time.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    TListWindow window;
    window.AddFolder(dir.path());

    QCOMPARE(window.form->Parts(), InFolder(dir.path(), names));
    QCOMPARE(window.form->ResultTable()->rowCount(), count);
    // The last row is checked for its name and position, which would be off if a row had been lost
    // or doubled on the way.
    QCOMPARE(window.form->ResultTable()->Row(count - 1).FileName, names.constLast());
    QCOMPARE(window.form->ResultTable()->Row(count - 1).PartPosition, count);
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("10000 parts"));
    QCOMPARE(LogTexts(*window.form).constLast(),
             QStringLiteral("Added 10000 file(s) from %1").arg(dir.path()));

    // All 10000 paths are looked up and found, so the list keeps its size and the log says 0.
    window.AddFolder(dir.path());
    QCOMPARE(window.form->Parts().size(), count);
    QCOMPARE(LogTexts(*window.form).constLast(),
             QStringLiteral("Added 0 file(s) from %1").arg(dir.path()));

    // The two ends of the list, with everything between them staying: mid(1, 9998) runs from
    // f.bin.00002 to f.bin.09999.
    window.SelectRows({0, count - 1});
    window.RemoveSelected();
    QCOMPARE(window.form->Parts(), InFolder(dir.path(), names.mid(1, count - 2)));
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("9998 parts"));
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPartsList)
#include "tst_partslist.moc"
