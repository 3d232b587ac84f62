#include "mainform.h"
#include "modaldialogs.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// The titles carry no quotes, whereas every field of a data row is quoted. Lines end in CR LF, the
// last one included.
const QByteArray header = "File name,Size,MD5 checksum,Status\r\n";
// Digests reach the table as plain text through AddResultRow, so these two need not match the
// content of any file.
const QString digestA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString digestB = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");

// The arguments of one AddResultRow call. The fourth CSV column is not among them: rows added this
// way are expected to read "written".
struct TResultRow
{
    QString FileName;
    qint64 Bytes = 0;
    QString Digest;
};

// Names of the files in a folder, subfolders left out. Hidden and system entries are included so
// that a stray dot file or temporary file also breaks a comparison.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct TSaveDialogSeen
{
    bool Shown = false;
    QString Title;
    QStringList NameFilters;
    QString SelectedNameFilter;
    QString DefaultSuffix;
    QFileDialog::AcceptMode AcceptMode = QFileDialog::AcceptOpen;
    bool ConfirmsOverwrite = true;
    QString Proposed; // the file it opened with
};

// Notes what the save dialog shows, then types the name into it and saves.
TModalAnswer AnswerSaveDialog(TSaveDialogSeen &seen, const QString &folder, const QString &typed)
{
    return InFileDialog([&seen, folder, typed](QFileDialog *dialog) {
        seen.Shown = true;
        seen.Title = dialog->windowTitle();
        seen.NameFilters = dialog->nameFilters();
        seen.SelectedNameFilter = dialog->selectedNameFilter();
        seen.DefaultSuffix = dialog->defaultSuffix();
        seen.AcceptMode = dialog->acceptMode();
        seen.ConfirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen.Proposed = dialog->selectedFiles().value(0);
        dialog->setDirectory(folder);
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nameEdit)
            nameEdit->setText(typed);
        else
            dialog->selectFile(typed);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
}

} // namespace

// Lets QList<TResultRow> travel through addColumn and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TResultRow)

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTheTableAsCsv_data();
    void writesTheTableAsCsv();
    void exportsThePartsListWithEmDash();
    void emptyTableOnlyInforms();
    void cancelledDialogWritesNothing();
    void proposesANameBesideTheChunks_data();
    void proposesANameBesideTheChunks();
    void existingFileIsReplaced();
    void rowsAreReadAfterTheDialogCloses();
    void exportDuringACombineWritesTheRowsSoFar();
    void failedWriteClaimsNoSuccess_data();
    void failedWriteClaimsNoSuccess();
    void clearLog();
    void realInformationBoxForEmptyTable();
    void realSaveDialogAddsTheCsvSuffix();
    void realSaveDialogReplacesWithoutQuestion();
    void realErrorBoxWhenTheFileCannotBeCreated();

private:
    QString FInitialFolder;
};

// Qt Test runs init and cleanup around every test function, and around every row of a data-driven
// one.
void TestExport::init()
{
    // Sizes are formatted with the default locale, so it is pinned here: 1536 bytes must read
    // "1.50 KB" whatever the machine's own settings are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FInitialFolder = QDir::currentPath();
}

void TestExport::cleanup()
{
    // A test may have moved into its temporary folder, which is deleted when the test returns.
    // Going back keeps relative paths working for the next one.
    QDir::setCurrent(FInitialFolder);
    QLocale::setDefault(QLocale::system());
}

void TestExport::writesTheTableAsCsv_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<TResultRow>>("rows");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one chunk row")
        << QStringLiteral("en_US")
        << QList<TResultRow>{{QStringLiteral("movie.mkv.001"), 10485760, digestA}}
        << header + "\"movie.mkv.001\",\"10.00 MB\",\"" + digestA.toLatin1() + "\",\"written\"\r\n";
    QTest::newRow("double quote doubled")
        << QStringLiteral("en_US") << QList<TResultRow>{{QStringLiteral("a\"b.001"), 10, digestB}}
        << header + "\"a\"\"b.001\",\"10 bytes\",\"" + digestB.toLatin1() + "\",\"written\"\r\n";
    QTest::newRow("quotes at both ends and a comma")
        << QStringLiteral("en_US")
        << QList<TResultRow>{{QStringLiteral("\"x,y\".002"), 1023, digestB}}
        << header + "\"\"\"x,y\"\".002\",\"1023 bytes\",\"" + digestB.toLatin1() +
               "\",\"written\"\r\n";
    QTest::newRow("decimal comma stays inside the quotes")
        << QStringLiteral("de_DE") << QList<TResultRow>{{QStringLiteral("c.001"), 1536, digestA}}
        << header + "\"c.001\",\"1,50 KB\",\"" + digestA.toLatin1() + "\",\"written\"\r\n";
    QTest::newRow("non-ASCII name as UTF-8")
        << QStringLiteral("en_US")
        << QList<TResultRow>{{QStringLiteral("\u00dcbung \u00df \u65e5.001"), 0, digestB}}
        << header +
               "\"\xc3\x9c"
               "bung \xc3\x9f \xe6\x97\xa5.001\",\"0 bytes\",\"" +
               digestB.toLatin1() + "\",\"written\"\r\n";
    QTest::newRow("three rows in table order")
        << QStringLiteral("en_US")
        << QList<TResultRow>{{QStringLiteral("z.001"), 2097152, digestA},
                             {QStringLiteral("z.003"), 1024, digestB},
                             {QStringLiteral("z.002"), 5, digestA}}
        << header + "\"z.001\",\"2.00 MB\",\"" + digestA.toLatin1() + "\",\"written\"\r\n" +
               "\"z.003\",\"1.00 KB\",\"" + digestB.toLatin1() + "\",\"written\"\r\n" +
               "\"z.002\",\"5 bytes\",\"" + digestA.toLatin1() + "\",\"written\"\r\n";
}

void TestExport::writesTheTableAsCsv()
{
    QFETCH(QString, locale);
    QFETCH(QList<TResultRow>, rows);
    QFETCH(QByteArray, expected);

    // Overrides the locale chosen in init, and does so before the window exists and rows are
    // added. cleanup restores the system's.
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("results.csv"));
    TTestWindow window;
    for (const TResultRow &row : std::as_const(rows))
        window.form->AddResultRow(row.FileName, row.Bytes, row.Digest);
    // Each inner list answers one dialog; for a save dialog it holds the single chosen path.
    window.dialogs->Answers = {{path}};

    window.form->btnExport->click();

    const QByteArray written = ReadFileBytes(path);
    QCOMPARE(written, expected);
    // The file must not begin with a UTF-8 byte order mark.
    QVERIFY(!written.startsWith("\xef\xbb\xbf"));
    // One line end for the header and one per row, so three rows give 4. The same count for bare
    // LF on the next line proves that no LF stands without its CR.
    QCOMPARE(written.count("\r\n"), rows.size() + 1);
    QCOMPARE(written.count('\n'), rows.size() + 1);
    QVERIFY(written.endsWith("\r\n"));

    // A successful export asks for the path and shows nothing else: no closing message box.
    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("saveFile")});
    const TScriptedDialogs::TRequest &request = window.dialogs->Requests.constFirst();
    QCOMPARE(request.Title, QStringLiteral("Export table to CSV"));
    QCOMPARE(request.Filters,
             (QStringList{QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")}));
    QCOMPARE(request.DefaultSuffix, QStringLiteral("csv"));
    // The log names the full path, the status line just the file name.
    QCOMPARE(LogTexts(*window.form), QStringList{QStringLiteral("Table exported to ") + path});
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Table exported to results.csv."));
    QCOMPARE(TableTexts(*window.form).size(), rows.size());
}

// In combine mode the same button exports the list of parts, before any of them has been joined.
void TestExport::exportsThePartsListWithEmDash()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("p.001")), PatternBytes(1536)));
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("p.002")), PatternBytes(7)));
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    TTestWindow window;
    window.form->rbCombine->setChecked(true);
    // The first answer goes to AddFilesClick, the second to the export. p.002 is chosen ahead of
    // p.001 and the CSV must keep that order.
    window.dialogs->Answers = {
        {dir.filePath(QStringLiteral("p.002")), dir.filePath(QStringLiteral("p.001"))}, {path}};
    window.form->AddFilesClick();

    window.form->btnExport->click();

    // A part not yet processed has an em dash (E2 80 94 in UTF-8) as its checksum and an empty but
    // still quoted status.
    QCOMPARE(ReadFileBytes(path), header + "\"p.002\",\"7 bytes\",\"\xe2\x80\x94\",\"\"\r\n"
                                           "\"p.001\",\"1.50 KB\",\"\xe2\x80\x94\",\"\"\r\n");
}

void TestExport::emptyTableOnlyInforms()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TTestWindow window;
    window.form->Log(QStringLiteral("earlier line"));
    window.form->SetStatus(QStringLiteral("Earlier status."));
    // This answer should stay unused. If a save dialog opened after all, its kind would be
    // recorded and never.csv could appear in the folder.
    window.dialogs->Answers = {{dir.filePath(QStringLiteral("never.csv"))}};

    window.form->btnExport->click();
    window.form->rbCombine->setChecked(true); // an empty parts list is an empty table too
    window.form->btnExport->click();

    QCOMPARE(window.dialogs->Kinds(),
             (QStringList{QStringLiteral("information"), QStringLiteral("information")}));
    QCOMPARE(window.dialogs->Requests.constFirst().Title, QStringLiteral("Quillmere"));
    QCOMPARE(window.dialogs->Texts(), (QStringList{QStringLiteral("The table is empty."),
                                                   QStringLiteral("The table is empty.")}));
    // The lines set beforehand tell an untouched log and status from ones that were cleared or
    // rewritten.
    QCOMPARE(LogTexts(*window.form), QStringList{QStringLiteral("earlier line")});
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Earlier status."));
    QCOMPARE(FilesIn(dir.path()), QStringList());
}

void TestExport::cancelledDialogWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With the temporary folder as current directory, a file written under a relative name would
    // land where FilesIn looks.
    QVERIFY(QDir::setCurrent(dir.path()));
    TTestWindow window;
    window.form->AddResultRow(QStringLiteral("k.001"), 100, digestA);
    window.form->SetStatus(QStringLiteral("Earlier status."));

    window.form->btnExport->click(); // no answer queued: cancelled

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("saveFile")});
    QCOMPARE(LogTexts(*window.form), QStringList());
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Earlier status."));
    QCOMPARE(FilesIn(dir.path()), QStringList());
}

void TestExport::proposesANameBesideTheChunks_data()
{
    QTest::addColumn<QString>("run"); // what filled the table

    QTest::newRow("split") << QStringLiteral("split");
    QTest::newRow("combine") << QStringLiteral("combine");
}

// "<name>-table.csv" in the chunks' folder, whichever run listed them.
void TestExport::proposesANameBesideTheChunks()
{
    QFETCH(QString, run);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("film.mkv"));
    QVERIFY(WriteFileBytes(source, PatternBytes(5000, 4)));
    const QString chunks = dir.filePath(QStringLiteral("chunks"));
    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(source);
    form.edOutDir->setText(chunks);
    form.edChunkSize->setText(QStringLiteral("2"));
    form.cbSizeUnit->setCurrentIndex(0);
    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    QCOMPARE(TableTexts(form).size(), 3);
    if (run == u"combine") {
        form.rbCombine->setChecked(true);
        window.dialogs->Answers = {{chunks + QStringLiteral("/film.mkv.002"),
                                    chunks + QStringLiteral("/film.mkv.001"),
                                    chunks + QStringLiteral("/film.mkv.003")}};
        form.AddFilesClick();
        form.edOutFile->setText(dir.filePath(QStringLiteral("joined.mkv")));
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
        QVERIFY2(form.sbStatus->text().startsWith(QStringLiteral("Done.")),
                 qPrintable(LogTexts(form).join(u'\n')));
    }
    window.dialogs->Requests.clear();

    form.btnExport->click(); // and cancelled

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("saveFile")});
    QCOMPARE(window.dialogs->Requests.constFirst().Text,
             chunks + QStringLiteral("/film.mkv-table.csv"));
    QVERIFY(!QFileInfo::exists(chunks + QStringLiteral("/film.mkv-table.csv")));
}

void TestExport::existingFileIsReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    // The old file is far longer than the new table, so writing over it without truncating would
    // leave a tail of old bytes and fail the comparison.
    QVERIFY(WriteFileBytes(path, PatternBytes(100000)));
    TTestWindow window;
    window.form->AddResultRow(QStringLiteral("k.001"), 100, digestA);
    window.dialogs->Answers = {{path}};

    window.form->btnExport->click();

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("saveFile")}); // no question
    QCOMPARE(ReadFileBytes(path),
             header + "\"k.001\",\"100 bytes\",\"" + digestA.toLatin1() + "\",\"written\"\r\n");
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Table exported to old.csv."));
}

void TestExport::rowsAreReadAfterTheDialogCloses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("late.csv"));
    TTestWindow window;
    TMainForm &form = *window.form;
    form.AddResultRow(QStringLiteral("l.001"), 1, digestA);
    window.dialogs->Answers = {{path}};
    // The hook adds l.002 while the save request is being handled, after the export has begun.
    // Both rows are expected in the file, so the table has to be read once the dialog is done, not
    // at the click.
    window.dialogs->OnRequest = [&form](const TScriptedDialogs::TRequest &) {
        form.AddResultRow(QStringLiteral("l.002"), 2, digestB);
    };

    form.btnExport->click();

    // The unit has no singular form: one byte reads "1 bytes".
    QCOMPARE(ReadFileBytes(path), header + "\"l.001\",\"1 bytes\",\"" + digestA.toLatin1() +
                                      "\",\"written\"\r\n\"l.002\",\"2 bytes\",\"" +
                                      digestB.toLatin1() + "\",\"written\"\r\n");
}

void TestExport::exportDuringACombineWritesTheRowsSoFar()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList parts;
    QList<QByteArray> contents;
    for (int i = 1; i <= 3; ++i) {
        parts << dir.filePath(QStringLiteral("run.%1").arg(i, 3, 10, QLatin1Char('0')));
        contents << PatternBytes(2 * 1048576, quint32(i));
        QVERIFY(WriteFileBytes(parts.last(), contents.last()));
    }
    const QString csvPath = dir.filePath(QStringLiteral("midway.csv"));
    TTestWindow window;
    TMainForm &form = *window.form;
    form.rbCombine->setChecked(true);
    window.dialogs->Answers = {parts, {csvPath}};
    form.AddFilesClick();
    bool exported = false;
    AtProgress(
        form, [&](int percent) { return RowsWithVerdict(form) == 1 && percent > 0; },
        [&] {
            exported = true;
            form.btnExport->click();
            form.btnClearLog->click();
        });

    form.btnRun->click();
    QVERIFY(RunToEnd(form));

    QVERIFY(exported);
    // Every part, the one joined with its digest and verdict.
    QCOMPARE(ReadFileBytes(csvPath), header + "\"run.001\",\"2.00 MB\",\"" +
                                         Md5Of(contents.at(0)).toLatin1() +
                                         "\",\"not verified\"\r\n"
                                         "\"run.002\",\"2.00 MB\",\"\xe2\x80\x94\",\"\"\r\n"
                                         "\"run.003\",\"2.00 MB\",\"\xe2\x80\x94\",\"\"\r\n");
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral(
                 "Done, not verified: no checksums beside the parts. 6.00 MB written to run."));
    QCOMPARE(TableTexts(form).size(), 3);
    // The log was cleared while part 2 was copied; the run's later lines follow.
    QCOMPARE(LogTexts(form),
             (QStringList{QStringLiteral("Appended run.002  (2.00 MB)"),
                          QStringLiteral("Appended run.003  (2.00 MB)"),
                          QStringLiteral("Combine complete. Output md5=%1  (6.00 MB)")
                              .arg(Md5Of(contents.at(0) + contents.at(1) + contents.at(2))),
                          QStringLiteral("Not verified: there is no checksum list beside the "
                                         "parts, so the joined file could not be checked. The "
                                         "last part is as large as the others: chunks after it, "
                                         "if there were any, would not be noticed.")}));
}

void TestExport::failedWriteClaimsNoSuccess_data()
{
    QTest::addColumn<QString>("chosen"); // "{dir}" stands for the test folder
    QTest::addColumn<QString>("message");

    QTest::newRow("folder missing")
        << QStringLiteral("{dir}/missing/t.csv")
        << QStringLiteral("Unable to create file \"{dir}/missing/t.csv\": ") + SystemReason(ENOENT);
    QTest::newRow("folder is a regular file")
        << QStringLiteral("{dir}/plain/t.csv")
        << QStringLiteral("Unable to create file \"{dir}/plain/t.csv\": ") + SystemReason(ENOTDIR);
    QTest::newRow("a folder chosen")
        << QStringLiteral("{dir}/sub")
        << QStringLiteral("Unable to create file \"{dir}/sub\": ") + SystemReason(EISDIR);
    QTest::newRow("disk full") << QStringLiteral("/dev/full")
                               << QStringLiteral("Unable to write file \"/dev/full\": ") +
                                      SystemReason(ENOSPC);
}

void TestExport::failedWriteClaimsNoSuccess()
{
    QFETCH(QString, chosen);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The regular file and the subfolder are made for every row, though a row uses one of them at
    // most.
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("plain")), PatternBytes(3)));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    if (chosen == QStringLiteral("/dev/full") && !QFile::exists(chosen))
        QSKIP("No /dev/full here to fill.");
    chosen.replace(QStringLiteral("{dir}"), dir.path());
    message.replace(QStringLiteral("{dir}"), dir.path());

    TTestWindow window;
    window.form->AddResultRow(QStringLiteral("f.001"), 100, digestA);
    window.form->Log(QStringLiteral("earlier line"));
    window.form->SetStatus(QStringLiteral("Earlier status."));
    window.dialogs->Answers = {{chosen}};

    window.form->btnExport->click(); // through the window's guard for errors of handlers

    // The order matters: the path is asked for first, and the error follows from trying to use it.
    QCOMPARE(window.dialogs->Kinds(),
             (QStringList{QStringLiteral("saveFile"), QStringLiteral("error")}));
    QCOMPARE(window.dialogs->Requests.at(1).Title, QStringLiteral("Quillmere"));
    QCOMPARE(window.dialogs->Requests.at(1).Text, message);
    // A failed export leaves the log, the status and the table as they were, so nothing on screen
    // suggests that a file was written.
    QCOMPARE(LogTexts(*window.form), QStringList{QStringLiteral("earlier line")});
    QCOMPARE(window.form->sbStatus->text(), QStringLiteral("Earlier status."));
    QCOMPARE(TableTexts(*window.form).size(), 1);
}

void TestExport::clearLog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // As in the cancelled export, a file saved under a relative name would show up in this folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    TTestWindow window;
    TMainForm &form = *window.form;
    form.btnClearLog->click(); // on an empty log
    QCOMPARE(form.memLog->toPlainText(), QString());

    form.AddResultRow(QStringLiteral("q.001"), 100, digestA);
    form.Log(QStringLiteral("first"));
    form.Log(QStringLiteral("second"));
    form.SetStatus(QStringLiteral("Kept."));
    // Taken before the click, so the comparison covers each cell and not just the number of rows.
    const QList<QStringList> table = TableTexts(form);

    form.btnClearLog->click();

    QCOMPARE(form.memLog->toPlainText(), QString());
    QCOMPARE(TableTexts(form), table);
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Kept."));
    // The log is cleared at once, with no question asked.
    QCOMPARE(window.dialogs->Requests.size(), 0);
    QCOMPARE(FilesIn(dir.path()), QStringList());

    // The log stays usable after clearing, and the new line is its sole entry.
    form.Log(QStringLiteral("after"));
    QCOMPARE(LogTexts(form), QStringList{QStringLiteral("after")});
}

void TestExport::realInformationBoxForEmptyTable()
{
    TMainForm form;
    TBoxSeen seen;
    // The click blocks in the box's modal loop until the box is closed, so the answerer has to be
    // set up first.
    TModalAnswerer answerer({PressInBox(seen, QMessageBox::Ok)});

    form.btnExport->click();

    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, QStringLiteral("Quillmere"));
    QCOMPARE(seen.Text, QStringLiteral("The table is empty."));
    QCOMPARE(seen.Icon, QMessageBox::Information);
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.Unexpected, QStringList());
}

void TestExport::realSaveDialogAddsTheCsvSuffix()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMainForm form;
    form.AddResultRow(QStringLiteral("t.001"), 2048, digestA);
    TSaveDialogSeen seen;
    TModalAnswerer answerer({AnswerSaveDialog(seen, dir.path(), QStringLiteral("table"))});

    form.btnExport->click();

    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, QStringLiteral("Export table to CSV"));
    QCOMPARE(seen.NameFilters,
             (QStringList{QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")}));
    QCOMPARE(seen.SelectedNameFilter, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(seen.DefaultSuffix, QStringLiteral("csv"));
    QCOMPARE(seen.AcceptMode, QFileDialog::AcceptSave);
    QVERIFY(!seen.ConfirmsOverwrite);
    QCOMPARE(QFileInfo(seen.Proposed).fileName(), QStringLiteral("t-table.csv"));
    QCOMPARE(answerer.Unexpected, QStringList());
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("table.csv")});
    QCOMPARE(ReadFileBytes(path),
             header + "\"t.001\",\"2.00 KB\",\"" + digestA.toLatin1() + "\",\"written\"\r\n");
    QCOMPARE(LogTexts(form), QStringList{QStringLiteral("Table exported to ") + path});
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Table exported to table.csv."));
}

void TestExport::realSaveDialogReplacesWithoutQuestion()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(WriteFileBytes(path, PatternBytes(5000)));
    TMainForm form;
    form.AddResultRow(QStringLiteral("t.001"), 2048, digestA);
    TSaveDialogSeen seen;
    // The typed name already has its suffix, so it hits the existing file exactly.
    TModalAnswerer answerer({AnswerSaveDialog(seen, dir.path(), QStringLiteral("table.csv"))});

    form.btnExport->click();

    QVERIFY(seen.Shown);
    QCOMPARE(answerer.Unexpected, QStringList()); // no overwrite question
    QCOMPARE(ReadFileBytes(path),
             header + "\"t.001\",\"2.00 KB\",\"" + digestA.toLatin1() + "\",\"written\"\r\n");
}

void TestExport::realErrorBoxWhenTheFileCannotBeCreated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("plain")), PatternBytes(3)));
    // The parent of this path is a regular file, so creating the file fails with ENOTDIR on
    // whatever account the test runs.
    const QString path = dir.filePath(QStringLiteral("plain/t.csv"));
    TMainForm form;
    form.AddResultRow(QStringLiteral("t.001"), 2048, digestA);
    TSaveDialogSeen dialogSeen;
    TBoxSeen boxSeen;
    // Two answers for one click, in the order the windows open: the save dialog, then the error
    // box. The typed path is absolute, so the folder set in the dialog does not affect it.
    TModalAnswerer answerer(
        {AnswerSaveDialog(dialogSeen, dir.path(), path), PressInBox(boxSeen, QMessageBox::Ok)});

    form.btnExport->click();

    QVERIFY(dialogSeen.Shown);
    QVERIFY(boxSeen.Shown);
    QCOMPARE(boxSeen.Title, QStringLiteral("Quillmere"));
    QCOMPARE(boxSeen.Text,
             QStringLiteral("Unable to create file \"%1\": %2").arg(path, SystemReason(ENOTDIR)));
    QCOMPARE(boxSeen.Icon, QMessageBox::Critical);
    QCOMPARE(boxSeen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(LogTexts(form), QStringList());
    // "Ready." is the text a new window starts with; the failed export has not changed it.
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
    QCOMPARE(answerer.Unexpected, QStringList());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
