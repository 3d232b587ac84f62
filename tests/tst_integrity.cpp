// Split and combine on real files against what can go wrong around them: checksum lists that
// disagree, links, pipes and devices, files changed by another program while they are read.
#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

class TWindow : public TCombineTestWindow
{
public:
    TWindow() { form->rbSplit->setChecked(true); }

    // Splits source into outDir by chunk size in MB.
    void Split(const QString &source, const QString &outDir, const QString &megabytes)
    {
        form->rbSplit->setChecked(true);
        form->edSource->setText(source);
        form->edOutDir->setText(outDir);
        form->rbBySize->setChecked(true);
        form->edChunkSize->setText(megabytes);
        form->cbSizeUnit->setCurrentIndex(1);
        form->btnRun->click();
    }

    // Combines the parts of a folder into output.
    void CombineFolder(const QString &folder, const QString &output)
    {
        form->rbCombine->setChecked(true);
        form->ClearListClick();
        AddFolder(folder);
        form->edOutFile->setText(output);
        form->btnRun->click();
    }

    QStringList Log() const { return LogTexts(*form); }
    QString Status() const { return form->sbStatus->text(); }
};

QString ChunkPath(const QString &folder, const QString &base, int number)
{
    return QStringLiteral("%1/%2.%3").arg(folder, base).arg(number, 3, 10, QLatin1Char('0'));
}

// Runs md5sum in folder; its exit code, or -1 where there is no md5sum.
int Md5sumCheck(const QString &folder, const QStringList &arguments, QByteArray *output = nullptr)
{
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (md5sum.isEmpty())
        return -1;
    QProcess run;
    run.setWorkingDirectory(folder);
    run.start(md5sum, arguments);
    run.waitForFinished();
    if (output)
        *output = run.readAllStandardOutput();
    return run.exitCode();
}

bool MakeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs as an unprivileged user for its lifetime, so that permissions apply to a test run as root.
class TUnprivileged
{
public:
    TUnprivileged() : FWasRoot(::geteuid() == 0)
    {
        if (FWasRoot)
            FActive = ::seteuid(65534) == 0;
    }
    ~TUnprivileged()
    {
        if (FActive)
            QVERIFY(::seteuid(0) == 0);
    }
    bool Active() const { return !FWasRoot || FActive; }

private:
    bool FWasRoot;
    bool FActive = false;
};

} // namespace

class TIntegrityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void splitListPassesMd5sumAndCombineVerifies_data();
    void splitListPassesMd5sumAndCombineVerifies();
    void combineChecksAgainstTheList_data();
    void combineChecksAgainstTheList();
    void staleChunksOfALongerSplitAreRefused();
    void splitNeverWritesIntoItsSource_data();
    void splitNeverWritesIntoItsSource();
    void sourceHeldOpenForWritingIsRefused();
    void fullDiskKeepsTheOldList();
    void partChangedDuringTheCombineIsAnError_data();
    void partChangedDuringTheCombineIsAnError();
    void fileChangedWhileAQuestionIsOpen_data();
    void fileChangedWhileAQuestionIsOpen();
    void partLinkedToTheOutputIsRefused();
    void partThatIsAPipeDoesNotBlock();
    void addFolderListsRegularFilesOnly();
    void addFolderReportsAnUnreadableFolder();
    void addFilesSkipsChecksumLists();

private:
    std::optional<QTemporaryDir> FDir;
    QString Path(const QString &name) const { return FDir->filePath(name); }
};

void TIntegrityTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FDir.emplace();
    QVERIFY(FDir->isValid());
}

void TIntegrityTest::splitListPassesMd5sumAndCombineVerifies_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain name") << QStringLiteral("movie.mkv");
    QTest::newRow("name md5sum escapes") << QStringLiteral("back\\slash.bin");
    QTest::newRow("non-ASCII name") << QStringLiteral("Ärger €.bin");
}

void TIntegrityTest::splitListPassesMd5sumAndCombineVerifies()
{
    QFETCH(QString, name);
    const QByteArray original = PatternBytes(2 * MiB + 500, 3);
    QVERIFY(WriteFileBytes(Path(name), original));
    const QString chunks = Path(QStringLiteral("chunks"));

    TWindow window;
    window.Split(Path(name), chunks, QStringLiteral("1"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    const QString listName = name + QStringLiteral("-parts.md5");
    QCOMPARE(
        window.Log().constLast(),
        QStringLiteral("Checksums written to %1 (source md5=%2)").arg(listName, Md5Of(original)));
    QCOMPARE(QDir(chunks).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{listName, name + QStringLiteral(".001"), name + QStringLiteral(".002"),
                          name + QStringLiteral(".003")}));

    QByteArray checked;
    const int before = Md5sumCheck(
        chunks, {QStringLiteral("-c"), QStringLiteral("--ignore-missing"), listName}, &checked);
    if (before == -1)
        QSKIP("No md5sum on this machine.");
    QCOMPARE(before, 0);
    QCOMPARE(checked.count(": OK\n"), 3);

    window.CombineFolder(chunks, chunks + QLatin1Char('/') + name);
    QCOMPARE(window.ErrorTexts(), QStringList());
    QCOMPARE(
        window.Log().mid(window.Log().size() - 2),
        (QStringList{
            QStringLiteral("Combine complete. Output md5=%1  (2.00 MB)").arg(Md5Of(original)),
            QStringLiteral("Verified: all 3 part(s) and the output match %1.").arg(listName)}));
    QCOMPARE(Md5sumCheck(chunks, {QStringLiteral("-c"), listName}, &checked), 0);
    QCOMPARE(checked.count(": OK\n"), 4);
}

void TIntegrityTest::combineChecksAgainstTheList_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");    // the error box's text; empty for none
    QTest::addColumn<QString>("lastLine"); // the log's last line

    const QString partList = QStringLiteral("movie.mkv-parts.md5");
    QTest::newRow("the set as split")
        << QString() << QString()
        << QStringLiteral("Verified: all 3 part(s) and the output match %1.").arg(partList);
    QTest::newRow("a flipped byte in a part")
        << QStringLiteral("flip")
        << QStringLiteral("movie.mkv.002 does not match the checksum list "
                          "%1 (listed md5=<listed>, read md5=<read>).")
               .arg(partList)
        << QStringLiteral("ERROR: <error>");
    QTest::newRow("a chunk of the list not selected")
        << QStringLiteral("drop last")
        << QStringLiteral("The selected parts do not match the checksum list %1:\r\n\r\n"
                          "  listed but not selected: movie.mkv.003\r\n\r\n"
                          "Select exactly the chunks that the list names, or remove chunks left "
                          "from an earlier split, and try again.")
               .arg(partList)
        << QStringLiteral("ERROR: The selected parts do not match the checksum list %1:")
               .arg(partList);
    QTest::newRow("download list of the whole file")
        << QStringLiteral("download list") << QString()
        << QStringLiteral("Verified: the output matches movie.mkv.md5.");
    QTest::newRow("download list of another version")
        << QStringLiteral("wrong download list")
        << QStringLiteral("The joined file joined.mkv does not match the checksum list "
                          "movie.mkv.md5 (listed md5=<listed>, read md5=<read>).")
        << QStringLiteral("ERROR: <error>");
}

void TIntegrityTest::combineChecksAgainstTheList()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QFETCH(QString, lastLine);

    const QByteArray original = PatternBytes(2 * MiB + 1000, 5);
    QVERIFY(WriteFileBytes(Path(QStringLiteral("movie.mkv")), original));
    const QString chunks = Path(QStringLiteral("chunks"));
    TWindow window;
    window.Split(Path(QStringLiteral("movie.mkv")), chunks, QStringLiteral("1"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    const QString second = ChunkPath(chunks, QStringLiteral("movie.mkv"), 2);
    const QString listPath = chunks + QStringLiteral("/movie.mkv-parts.md5");
    const QString downloadList = chunks + QStringLiteral("/movie.mkv.md5");
    QString listed;
    QString read;
    if (fault == QStringLiteral("flip")) {
        QByteArray bytes = ReadFileBytes(second);
        listed = Md5Of(bytes);
        bytes[1000] = char(bytes.at(1000) ^ 0x20);
        read = Md5Of(bytes);
        QVERIFY(WriteFileBytes(second, bytes));
    } else if (fault == QStringLiteral("drop last")) {
        QVERIFY(QFile::remove(ChunkPath(chunks, QStringLiteral("movie.mkv"), 3)));
    } else if (fault.endsWith(QStringLiteral("download list"))) {
        QVERIFY(QFile::remove(listPath));
        listed =
            fault.startsWith(QStringLiteral("wrong")) ? Md5Of("another version") : Md5Of(original);
        read = Md5Of(original);
        QVERIFY(WriteFileBytes(downloadList, listed.toLatin1() + "  movie.mkv\n"));
    }
    error.replace(QStringLiteral("<listed>"), listed).replace(QStringLiteral("<read>"), read);
    lastLine.replace(QStringLiteral("<error>"), error);

    const QString output = Path(QStringLiteral("joined.mkv"));
    window.dialogs->Requests.clear();
    window.CombineFolder(chunks, output);

    QCOMPARE(window.ErrorTexts(), error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(window.Log().constLast(), lastLine);
    QVERIFY(!window.form->IsBusy());
    if (error.isEmpty()) {
        QCOMPARE(window.Status(), QStringLiteral("Done. 2.00 MB written to joined.mkv."));
        QVERIFY(ReadFileBytes(output) == original);
    } else if (fault == QStringLiteral("drop last")) {
        QCOMPARE(window.Status(), QStringLiteral("Invalid chunk set."));
        QVERIFY(!QFileInfo::exists(output));
    } else {
        QCOMPARE(window.Status(), QStringLiteral("Error."));
    }
}

void TIntegrityTest::staleChunksOfALongerSplitAreRefused()
{
    // A 10 MiB file cut at 1 MB, then the same name cut anew at 4 MB into the same folder.
    const QString source = Path(QStringLiteral("movie.mkv"));
    QVERIFY(WriteFileBytes(source, PatternBytes(10 * MiB, 8)));
    const QString chunks = Path(QStringLiteral("chunks"));
    TWindow window;
    window.Split(source, chunks, QStringLiteral("1"));
    window.Split(source, chunks, QStringLiteral("4"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    QCOMPARE(window.Log().constLast(),
             QStringLiteral("Note: 7 older chunk file(s) of movie.mkv numbered above .003 remain "
                            "in %1; they are not in the new list.")
                 .arg(chunks));

    const QString output = Path(QStringLiteral("joined.mkv"));
    window.CombineFolder(chunks, output);

    QCOMPARE(window.form->Parts().size(), 10);
    QCOMPARE(window.ErrorTexts(),
             QStringList{QStringLiteral(
                 "The selected parts do not match the checksum list movie.mkv-parts.md5:\r\n\r\n"
                 "  selected but not listed: movie.mkv.004, movie.mkv.005, movie.mkv.006, "
                 "movie.mkv.007, movie.mkv.008, ... and 2 more\r\n\r\n"
                 "Select exactly the chunks that the list names, or remove chunks left from an "
                 "earlier split, and try again.")});
    QCOMPARE(window.Status(), QStringLiteral("Invalid chunk set."));
    QVERIFY(!QFileInfo::exists(output));
}

void TIntegrityTest::splitNeverWritesIntoItsSource_data()
{
    QTest::addColumn<QString>("link");     // how a chunk's path reaches the source
    QTest::addColumn<int>("chunk");        // which chunk's path it is
    QTest::addColumn<int>("chunksBefore"); // chunks written before the refusal

    QTest::newRow("hard link as the first chunk") << QStringLiteral("hard") << 1 << 0;
    QTest::newRow("symbolic link as the first chunk") << QStringLiteral("symbolic") << 1 << 0;
    QTest::newRow("relative symbolic link as the third chunk")
        << QStringLiteral("relative") << 3 << 2;
}

void TIntegrityTest::splitNeverWritesIntoItsSource()
{
    QFETCH(QString, link);
    QFETCH(int, chunk);
    QFETCH(int, chunksBefore);

    const QByteArray original = PatternBytes(3 * MiB, 9);
    const QString source = Path(QStringLiteral("movie.mkv"));
    QVERIFY(WriteFileBytes(source, original));
    const QString chunks = Path(QStringLiteral("chunks"));
    QVERIFY(QDir().mkpath(chunks));
    const QString chunkPath = ChunkPath(chunks, QStringLiteral("movie.mkv"), chunk);
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(chunkPath);
    if (link == QStringLiteral("hard"))
        QCOMPARE(::link(from.constData(), to.constData()), 0);
    else if (link == QStringLiteral("symbolic"))
        QCOMPARE(::symlink(from.constData(), to.constData()), 0);
    else
        QCOMPARE(::symlink("../movie.mkv", to.constData()), 0);

    TWindow window;
    window.Split(source, chunks, QStringLiteral("1"));

    const QString message =
        QStringLiteral("Unable to create file \"%1\": the chunk would overwrite "
                       "the source file (it is a link to it).")
            .arg(chunkPath);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(window.form->ResultTable()->rowCount(), chunksBefore);
    QVERIFY(ReadFileBytes(source) == original);
    QVERIFY(!QFileInfo::exists(chunks + QStringLiteral("/movie.mkv-parts.md5")));
}

void TIntegrityTest::fullDiskKeepsTheOldList()
{
    // A disk of 256 pages: the old list takes one, the new chunk all the others.
    const QString disk = Path(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("Cannot mount a small file system here to stand for a full disk.");
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(disk).constData()); });
    const QString oldList = disk + QStringLiteral("/movie.mkv-parts.md5");
    QVERIFY(WriteFileBytes(oldList, QByteArrayLiteral("an earlier list\n")));
    const QByteArray original = PatternBytes(255 * 4096 - 100, 2);
    QVERIFY(WriteFileBytes(Path(QStringLiteral("movie.mkv")), original));

    TWindow window;
    window.Split(Path(QStringLiteral("movie.mkv")), disk, QStringLiteral("1"));

    QCOMPARE(window.ErrorTexts(), QStringList{QStringLiteral("Stream write error")});
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QVERIFY(ReadFileBytes(disk + QStringLiteral("/movie.mkv.001")) == original);
    QCOMPARE(window.form->ResultTable()->rowCount(), 1);
    QCOMPARE(ReadFileBytes(oldList), QByteArrayLiteral("an earlier list\n"));
    QCOMPARE(QDir(disk).entryList(QDir::Files),
             (QStringList{QStringLiteral("movie.mkv-parts.md5"), QStringLiteral("movie.mkv.001")}));
}

void TIntegrityTest::sourceHeldOpenForWritingIsRefused()
{
    const QString source = Path(QStringLiteral("movie.mkv"));
    QVERIFY(WriteFileBytes(source, PatternBytes(100000, 4)));
    QFile writer(source);
    QVERIFY(writer.open(QIODevice::ReadWrite));

    TWindow window;
    window.Split(source, Path(QStringLiteral("chunks")), QStringLiteral("1"));

    const QString message =
        QStringLiteral("Unable to open file \"%1\": another program has it open for writing")
            .arg(source);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(window.form->ResultTable()->rowCount(), 0);

    // Once the writer has closed it, the same split goes through.
    writer.close();
    window.dialogs->Requests.clear();
    window.Split(source, Path(QStringLiteral("chunks")), QStringLiteral("1"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    QVERIFY(window.Status().startsWith(QStringLiteral("Done.")));
}

void TIntegrityTest::partChangedDuringTheCombineIsAnError_data()
{
    QTest::addColumn<int>("growAt"); // progress of two parts of 2 MiB each

    QTest::newRow("grown between the check of the set and its copy") << 25;
    QTest::newRow("grown while it is copied") << 75;
}

void TIntegrityTest::partChangedDuringTheCombineIsAnError()
{
    QFETCH(int, growAt);
    const QString first = Path(QStringLiteral("p.bin.001"));
    const QString second = Path(QStringLiteral("p.bin.002"));
    QVERIFY(WriteFileBytes(first, PatternBytes(2 * MiB, 1)));
    QVERIFY(WriteFileBytes(second, PatternBytes(2 * MiB, 2)));
    const auto grow = [&] {
        QFile file(second);
        return file.open(QIODevice::Append) && file.write("tail") == 4;
    };

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFiles({first, second});
    bool grown = false;
    QObject::connect(window.form->pbProgress, &QProgressBar::valueChanged, window.form.get(),
                     [&](int value) {
                         if (!grown && value >= growAt)
                             grown = grow();
                     });
    window.form->btnRun->click();

    QVERIFY(grown);
    const QString message = QStringLiteral("File \"%1\" changed while it was read.").arg(second);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(window.form->ResultTable()->rowCount(), 1);
}

void TIntegrityTest::fileChangedWhileAQuestionIsOpen_data()
{
    QTest::addColumn<bool>("split"); // the split's question above 999 chunks, else the overwrite
    QTest::addColumn<qint64>("newSize");

    QTest::newRow("source emptied during the split's question") << true << qint64(0);
    QTest::newRow("source shortened during the split's question") << true << qint64(10);
    QTest::newRow("part emptied during the overwrite question") << false << qint64(0);
}

void TIntegrityTest::fileChangedWhileAQuestionIsOpen()
{
    QFETCH(bool, split);
    QFETCH(qint64, newSize);

    const QString file = Path(QStringLiteral("q.bin.001"));
    const QString output = Path(QStringLiteral("q.bin"));
    QVERIFY(WriteFileBytes(file, PatternBytes(1000, 3)));
    QVERIFY(WriteFileBytes(output, "an older output"));
    TWindow window;
    window.dialogs->Confirmations = {true};
    window.dialogs->OnRequest = [&](const TScriptedDialogs::TRequest &request) {
        if (request.Kind == QStringLiteral("confirm"))
            QVERIFY(QFile::resize(file, newSize));
    };
    if (split) {
        window.form->edSource->setText(file);
        window.form->edOutDir->setText(Path(QStringLiteral("chunks")));
        window.form->rbByCount->setChecked(true);
        window.form->edChunkCount->setText(QStringLiteral("1000"));
        window.form->btnRun->click();
    } else {
        window.form->rbCombine->setChecked(true);
        window.AddFiles({file});
        window.form->btnRun->click();
    }

    QCOMPARE(window.dialogs->Kinds().first(split ? 1 : 2).constLast(), QStringLiteral("confirm"));
    const QString message = QStringLiteral("File \"%1\" changed while it was read.").arg(file);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(window.form->ResultTable()->rowCount(), 0);
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("chunks/q.bin.001-parts.md5"))));
}

void TIntegrityTest::partLinkedToTheOutputIsRefused()
{
    // The link dangles until the combine creates the output it points to.
    const QString output = Path(QStringLiteral("joined.bin"));
    const QString first = Path(QStringLiteral("d.bin.001"));
    const QString second = Path(QStringLiteral("d.bin.002"));
    QVERIFY(WriteFileBytes(first, PatternBytes(MiB, 6)));
    QVERIFY(QFile::link(output, second));

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFiles({first, second});
    window.form->edOutFile->setText(output);
    window.form->btnRun->click();

    const QString message = QStringLiteral("Output file must differ from the parts.");
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(QFileInfo(output).size(), MiB);
}

void TIntegrityTest::partThatIsAPipeDoesNotBlock()
{
    const QString first = Path(QStringLiteral("f.bin.001"));
    const QString second = Path(QStringLiteral("f.bin.002"));
    QVERIFY(WriteFileBytes(first, PatternBytes(1000, 6)));
    QVERIFY(MakeFifo(second));

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFiles({first, second});
    window.form->btnRun->click();

    const QString message =
        QStringLiteral("Unable to open file \"%1\": not a regular file").arg(second);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Status(), QStringLiteral("Error."));
}

void TIntegrityTest::addFolderListsRegularFilesOnly()
{
    const QString folder = Path(QStringLiteral("parts"));
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/x.001"), "1"));
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/.hidden.001"), "2"));
    QVERIFY(WriteFileBytes(Path(QStringLiteral("elsewhere.bin")), "3"));
    QVERIFY(QFile::link(Path(QStringLiteral("elsewhere.bin")), folder + QStringLiteral("/l.005")));
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/x-parts.md5"), "list"));
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/x.MD5"), "list"));
    QVERIFY(MakeFifo(folder + QStringLiteral("/x.002")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/y.002")));
    QVERIFY(QFile::link(folder + QStringLiteral("/gone"), folder + QStringLiteral("/z.003")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/w.004")));
    const QByteArray invalidName = QFile::encodeName(folder) + "/bad\xff.006";
    {
        const int handle = ::open(invalidName.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(handle >= 0);
        ::close(handle);
    }

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFolder(folder);

    QCOMPARE(window.form->Parts(),
             (QStringList{folder + QStringLiteral("/.hidden.001"),
                          folder + QStringLiteral("/l.005"), folder + QStringLiteral("/x.001")}));
    QCOMPARE(window.Log(),
             (QStringList{QStringLiteral("Added 3 file(s) from %1").arg(folder),
                          QStringLiteral("Skipped 1 file(s) whose names are not valid UTF-8: "
                                         "bad\uFFFD.006")}));
    QCOMPARE(window.ErrorTexts(), QStringList());
}

void TIntegrityTest::addFolderReportsAnUnreadableFolder()
{
    const QString folder = Path(QStringLiteral("locked"));
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/a.001"), "1"));
    // Others may pass through the test's folder but not list the locked one.
    QVERIFY(QFile::setPermissions(FDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ExeOther));
    TWindow window;
    window.form->rbCombine->setChecked(true);
    {
        TUnprivileged unprivileged;
        if (!unprivileged.Active())
            QSKIP("Cannot drop the rights that would let this test read any folder.");
        window.AddFolder(folder);
    }
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner));

    QCOMPARE(
        window.ErrorTexts(),
        QStringList{
            QStringLiteral("Unable to list folder \"%1\": %2").arg(folder, SystemReason(EACCES))});
    QCOMPARE(window.Log(), QStringList());
    QCOMPARE(window.form->Parts(), QStringList());
}

void TIntegrityTest::addFilesSkipsChecksumLists()
{
    const QString part = Path(QStringLiteral("a.bin.001"));
    const QString list = Path(QStringLiteral("a.bin-parts.md5"));
    QVERIFY(WriteFileBytes(part, "1"));
    QVERIFY(WriteFileBytes(list, "list"));

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFiles({part, list});

    QCOMPARE(window.form->Parts(), QStringList{part});
    QCOMPARE(window.Log(),
             (QStringList{QStringLiteral("Added 1 file(s)."),
                          QStringLiteral("Skipped a.bin-parts.md5: a checksum list is no part; "
                                         "the combine finds it beside the parts.")}));
}

QTEST_MAIN(TIntegrityTest)
#include "tst_integrity.moc"
