// Split and combine on real files against what can go wrong around them: checksum lists that
// disagree, links, pipes and devices, files changed by another program while they are read.
#include "checksumlist.h"
#include "checksumlistfile.h"
#include "mainform.h"
#include "pathnames.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "unrepresentablename.h"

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
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
        QVERIFY(RunToEnd(*form));
    }

    // Combines the parts of a folder into output.
    void CombineFolder(const QString &folder, const QString &output)
    {
        form->rbCombine->setChecked(true);
        form->ClearListClick();
        AddFolder(folder);
        form->edOutFile->setText(output);
        form->btnRun->click();
        QVERIFY(RunToEnd(*form));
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

// A socket bound to path, closed again: the name stays.
bool MakeSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (handle >= 0)
        ::close(handle);
    return bound;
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
    void listsAsOtherToolsWriteThem_data();
    void listsAsOtherToolsWriteThem();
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
    void partsListSaysWhichChunksItLeavesOut_data();
    void partsListSaysWhichChunksItLeavesOut();
    void findsTheListsOfASet_data();
    void findsTheListsOfASet();
    void repairInTheWindowListsRebuiltChunks_data();
    void repairInTheWindowListsRebuiltChunks();
    void unrepresentableSourceOrOutputIsRefused_data();
    void unrepresentableSourceOrOutputIsRefused();
    void unrepresentableNameIsNamedWithItsFolder_data();
    void unrepresentableNameIsNamedWithItsFolder();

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
    // Its chunks' names just fit; "<name>-parts.md5" and "<name>-parts.md5.tmp" would not.
    QTest::newRow("250-byte UTF-8 name") << QString(82, QChar(0x65E5)) + QStringLiteral(".bin");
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
    const QString listName = ChecksumListName(name);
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
        << QStringLiteral("The selected parts do not match the checksum list %1:\n\n"
                          "  listed but not selected: movie.mkv.003.\n\n"
                          "Select exactly the chunks that the list names, or remove chunks left "
                          "from an earlier split, and try again.")
               .arg(partList)
        << QStringLiteral("ERROR: The selected parts do not match the checksum list %1: listed "
                          "but not selected: movie.mkv.003. Select exactly the chunks that the "
                          "list names, or remove chunks left from an earlier split, and try "
                          "again.")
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

void TIntegrityTest::listsAsOtherToolsWriteThem_data()
{
    // Lists beside the chunks instead of the split's own: "name=text" with {1}..{3} for the
    // chunks' digests, {all} for the original's and {bad} for a wrong one; "name=sparse" is a
    // 3 GiB file of nothing.
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QString>("error");         // the error box's text; empty for none
    QTest::addColumn<QStringList>("lastLines"); // the log's last lines

    const QString parts = QStringLiteral("movie.mkv-parts.md5=");
    const QString download = QStringLiteral("movie.mkv.md5=");
    const QString chunkLines = QStringLiteral("{1}  movie.mkv.001\n{2}  movie.mkv.002\n"
                                              "{3}  movie.mkv.003\n");
    const QString allVerified =
        QStringLiteral("Verified: all 3 part(s) and the output match movie.mkv-parts.md5.");
    QTest::newRow("byte-order mark") << QStringList{parts + QStringLiteral("\uFEFF") + chunkLines +
                                                    QStringLiteral("{all}  movie.mkv\n")}
                                     << QString() << QStringList{allVerified};
    QTest::newRow("CR LF and binary markers")
        << QStringList{parts + QStringLiteral("{1} *movie.mkv.001\r\n{2} *movie.mkv.002\r\n"
                                              "{3} *movie.mkv.003\r\n{all} *movie.mkv\r\n")}
        << QString() << QStringList{allVerified};
    QTest::newRow("md5sum ./movie.mkv.* > movie.mkv.md5")
        << QStringList{download + QStringLiteral("{1}  ./movie.mkv.001\n{2}  ./movie.mkv.002\n"
                                                 "{3}  ./movie.mkv.003\n")}
        << QString()
        << QStringList{QStringLiteral("Verified: all 3 part(s) match movie.mkv.md5; it has no line "
                                      "for the output.")};
    QTest::newRow("md5sum movie.mkv.* > sums.md5")
        << QStringList{QStringLiteral("sums.md5=") + chunkLines} << QString()
        << QStringList{QStringLiteral("Verified: all 3 part(s) match sums.md5; it has no line for "
                                      "the output.")};
    QTest::newRow("a chunk twice with one digest")
        << QStringList{parts + chunkLines +
                       QStringLiteral("{2}  ./movie.mkv.002\n{all}  movie.mkv\n")}
        << QString() << QStringList{allVerified};
    QTest::newRow("a chunk twice with two digests")
        << QStringList{parts + chunkLines + QStringLiteral("{bad}  movie.mkv.002\n")}
        << QStringLiteral("The checksum list movie.mkv-parts.md5 lists movie.mkv.002 twice with "
                          "different checksums: {2} and {bad}. Correct or remove the list and try "
                          "again.")
        << QStringList{QStringLiteral("ERROR: <error>")};
    QTest::newRow("two lists that agree")
        << QStringList{download + QStringLiteral("{all}  movie.mkv\n"),
                       parts + chunkLines + QStringLiteral("{all}  movie.mkv\n")}
        << QString()
        << QStringList{allVerified, QStringLiteral("Verified: the output matches movie.mkv.md5.")};
    QTest::newRow("two lists, the download list disagrees")
        << QStringList{parts + chunkLines + QStringLiteral("{all}  movie.mkv\n"),
                       download + QStringLiteral("{bad}  movie.mkv\n")}
        << QStringLiteral("The joined file joined.mkv does not match the checksum list "
                          "movie.mkv.md5 (listed md5={bad}, read md5={all}).")
        << QStringList{QStringLiteral("Nothing was written under the name 'joined.mkv'."),
                       QStringLiteral("ERROR: <error>")};
    QTest::newRow("two lists, the split's list disagrees")
        << QStringList{parts + QStringLiteral("{1}  movie.mkv.001\n{bad}  movie.mkv.002\n"
                                              "{3}  movie.mkv.003\n"),
                       download + QStringLiteral("{all}  movie.mkv\n")}
        << QStringLiteral("movie.mkv.002 does not match the checksum list movie.mkv-parts.md5 "
                          "(listed md5={bad}, read md5={2}).")
        << QStringList{QStringLiteral("ERROR: <error>")};
    QTest::newRow("a 3 GiB file named like the split's list")
        << QStringList{parts + QStringLiteral("sparse")}
        << QStringLiteral("The checksum list movie.mkv-parts.md5 is 3.00 GB, larger than any list "
                          "of 3 part(s) can be (1.00 MB at most); it was not read. Remove or "
                          "rename it and try again.")
        << QStringList{QStringLiteral("ERROR: <error>")};
}

void TIntegrityTest::listsAsOtherToolsWriteThem()
{
    QFETCH(QStringList, lists);
    QFETCH(QString, error);
    QFETCH(QStringList, lastLines);

    const QByteArray original = PatternBytes(2 * MiB + 1000, 5);
    QVERIFY(WriteFileBytes(Path(QStringLiteral("movie.mkv")), original));
    const QString chunks = Path(QStringLiteral("chunks"));
    TWindow window;
    window.Split(Path(QStringLiteral("movie.mkv")), chunks, QStringLiteral("1"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    QVERIFY(QFile::remove(chunks + QStringLiteral("/movie.mkv-parts.md5")));
    const auto fill = [&](QString text) {
        for (int number = 1; number <= 3; ++number)
            text.replace(
                QStringLiteral("{%1}").arg(number),
                Md5Of(ReadFileBytes(ChunkPath(chunks, QStringLiteral("movie.mkv"), number))));
        return text.replace(QStringLiteral("{all}"), Md5Of(original))
            .replace(QStringLiteral("{bad}"), Md5Of("another version"));
    };
    for (const QString &list : std::as_const(lists)) {
        const QString name = list.section(QLatin1Char('='), 0, 0);
        const QString text = list.section(QLatin1Char('='), 1);
        QFile file(chunks + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (text == QStringLiteral("sparse"))
            QVERIFY(file.resize(qint64(3) * 1024 * MiB));
        else
            file.write(fill(text).toUtf8());
    }
    error = fill(error);
    for (QString &line : lastLines)
        line = fill(line).replace(QStringLiteral("<error>"), error);

    const QString output = Path(QStringLiteral("joined.mkv"));
    window.dialogs->Requests.clear();
    window.CombineFolder(chunks, output);

    QCOMPARE(window.ErrorTexts(), error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(window.Log().mid(window.Log().size() - lastLines.size()), lastLines);
    QVERIFY(!window.form->IsBusy());
    if (error.isEmpty()) {
        QCOMPARE(window.Status(), QStringLiteral("Done. 2.00 MB written to joined.mkv."));
        QVERIFY(ReadFileBytes(output) == original);
    } else {
        QVERIFY(!QFileInfo::exists(output));
    }
    // Nothing of the run is left beside the output.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             error.isEmpty()
                 ? (QStringList{QStringLiteral("joined.mkv"), QStringLiteral("movie.mkv")})
                 : QStringList{QStringLiteral("movie.mkv")});
}

void TIntegrityTest::staleChunksOfALongerSplitAreRefused()
{
    // A 10 MiB file cut at 1 MB, and a cut at 4 MB copied over it by hand, list and all.
    const QString source = Path(QStringLiteral("movie.mkv"));
    QVERIFY(WriteFileBytes(source, PatternBytes(10 * MiB, 8)));
    const QString chunks = Path(QStringLiteral("chunks"));
    const QString newer = Path(QStringLiteral("newer"));
    TWindow window;
    window.Split(source, chunks, QStringLiteral("1"));
    window.Split(source, newer, QStringLiteral("4"));
    QCOMPARE(window.ErrorTexts(), QStringList());
    for (const QString &name : QDir(newer).entryList(QDir::Files)) {
        QVERIFY(QFile::remove(chunks + QLatin1Char('/') + name));
        QVERIFY(QFile::copy(newer + QLatin1Char('/') + name, chunks + QLatin1Char('/') + name));
    }

    const QString output = Path(QStringLiteral("joined.mkv"));
    window.CombineFolder(chunks, output);

    QCOMPARE(window.form->Parts().size(), 10);
    QCOMPARE(window.ErrorTexts(),
             QStringList{QStringLiteral(
                 "The selected parts do not match the checksum list movie.mkv-parts.md5:\n\n"
                 "  selected but not listed: movie.mkv.004, movie.mkv.005, movie.mkv.006, "
                 "movie.mkv.007, movie.mkv.008, ... and 2 more.\n\n"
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
    // Replacing the chunk that is the source is asked, and still refused.
    window.dialogs->Confirmations << true;
    window.Split(source, chunks, QStringLiteral("1"));

    const QString message =
        QStringLiteral("Unable to create file \"%1\": the chunk would overwrite "
                       "the source file (it is a link to it).")
            .arg(chunkPath);
    // The refused name is the source's: it stays, and the chunks before it are named.
    const QString left = chunksBefore == 0
                             ? QString()
                             : QStringLiteral("movie.mkv.001 to movie.mkv.%1 are complete.")
                                   .arg(chunksBefore, 3, 10, QLatin1Char('0'));
    QCOMPARE(window.ErrorTexts(),
             QStringList{left.isEmpty() ? message : message + QStringLiteral("\n\n") + left});
    QCOMPARE(window.Log().constLast(), left.isEmpty() ? QStringLiteral("ERROR: ") + message : left);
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

    // The list is named, not the temporary file it is written to.
    QCOMPARE(window.ErrorTexts(),
             QStringList{QStringLiteral("Unable to write file \"%1\": %2\n\nmovie.mkv.001 is "
                                        "complete.")
                             .arg(oldList, SystemReason(ENOSPC))});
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
    AtProgress(
        *window.form, [&](int percent) { return percent >= growAt; }, [&] { grown = grow(); });
    window.form->btnRun->click();
    QVERIFY(RunToEnd(*window.form));

    QVERIFY(grown);
    const QString message = QStringLiteral("File \"%1\" changed while it was read.").arg(second);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    // Both parts stay listed; the one the combine failed at says why.
    QCOMPARE(StatusTexts(*window.form),
             (QStringList{QStringLiteral("not verified"), QStringLiteral("FAILED")}));
    QCOMPARE(window.form->ResultTable()->Row(1).VerdictTip, message);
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
        QVERIFY(RunToEnd(*window.form));
    } else {
        window.form->rbCombine->setChecked(true);
        window.AddFiles({file});
        window.form->btnRun->click();
        QVERIFY(RunToEnd(*window.form));
    }

    QCOMPARE(window.dialogs->Kinds().first(split ? 1 : 2).constLast(), QStringLiteral("confirm"));
    const QString message = QStringLiteral("File \"%1\" changed while it was read.").arg(file);
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QCOMPARE(StatusTexts(*window.form),
             split ? QStringList() : QStringList{QStringLiteral("FAILED")});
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
    QVERIFY(RunToEnd(*window.form));

    // The output takes its name only when it is complete, so the link never reaches it.
    const QString message =
        QStringLiteral("Unable to open file \"%1\": %2").arg(second, SystemReason(ENOENT));
    QCOMPARE(window.ErrorTexts(), QStringList{message});
    QCOMPARE(window.Log().constLast(), QStringLiteral("ERROR: ") + message);
    QCOMPARE(window.Status(), QStringLiteral("Error."));
    QVERIFY(!QFileInfo::exists(output));
}

void TIntegrityTest::partThatIsAPipeDoesNotBlock()
{
    const QString first = Path(QStringLiteral("f.bin.001"));
    const QString second = Path(QStringLiteral("f.bin.002"));
    QVERIFY(WriteFileBytes(first, PatternBytes(1000, 6)));
    QVERIFY(WriteFileBytes(second, PatternBytes(1000, 7)));

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFiles({first, second});
    // A pipe in the place of a listed part.
    QVERIFY(QFile::remove(second));
    QVERIFY(MakeFifo(second));
    window.form->btnRun->click();
    QVERIFY(RunToEnd(*window.form));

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
    const auto remove = qScopeGuard([&] { ::remove(invalidName.constData()); });

    TWindow window;
    window.form->rbCombine->setChecked(true);
    window.AddFolder(folder);

    QCOMPARE(window.form->Parts(),
             (QStringList{folder + QStringLiteral("/.hidden.001"),
                          folder + QStringLiteral("/l.005"), folder + QStringLiteral("/x.001")}));
    QCOMPARE(window.Log(),
             (QStringList{QStringLiteral("Added 3 file(s) from %1").arg(folder),
                          QStringLiteral("Skipped bad\uFFFD.006: its name is not valid UTF-8."),
                          QStringLiteral("Skipped x.002: a pipe, not a regular file."),
                          QStringLiteral("Skipped y.002: a device, not a regular file."),
                          QStringLiteral("Skipped z.003: a link to a file that does not exist.")}));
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

void TIntegrityTest::partsListSaysWhichChunksItLeavesOut_data()
{
    QTest::addColumn<bool>("byFolder");
    QTest::addColumn<QString>("leftOut"); // the file made unusable: "pipe", "socket", "unreadable"
    QTest::addColumn<QString>("reason");

    const QString denied = QStringLiteral("it cannot be read: ") + SystemReason(EACCES);
    QTest::newRow("Add folder, pipe")
        << true << QStringLiteral("pipe") << QStringLiteral("a pipe, not a regular file");
    QTest::newRow("Add files, pipe")
        << false << QStringLiteral("pipe") << QStringLiteral("a pipe, not a regular file");
    QTest::newRow("Add folder, socket")
        << true << QStringLiteral("socket") << QStringLiteral("a socket, not a regular file");
    QTest::newRow("Add folder, unreadable") << true << QStringLiteral("unreadable") << denied;
    QTest::newRow("Add files, unreadable") << false << QStringLiteral("unreadable") << denied;
}

void TIntegrityTest::partsListSaysWhichChunksItLeavesOut()
{
    QFETCH(bool, byFolder);
    QFETCH(QString, leftOut);
    QFETCH(QString, reason);

    const QString folder = Path(QStringLiteral("parts"));
    const QString first = folder + QStringLiteral("/a.bin.001");
    const QString second = folder + QStringLiteral("/a.bin.002");
    const QString other = folder + QStringLiteral("/notes"); // no chunk: passed over in silence
    QVERIFY(WriteFileBytes(first, "1"));
    if (leftOut == QStringLiteral("pipe")) {
        QVERIFY(MakeFifo(second));
        QVERIFY(MakeFifo(other));
    } else if (leftOut == QStringLiteral("socket")) {
        QVERIFY(MakeSocket(second));
    } else {
        QVERIFY(WriteFileBytes(second, "2"));
        QVERIFY(QFile::setPermissions(second, QFileDevice::WriteOwner));
    }
    // Anyone may list the folders and read the first part, as the unprivileged user below
    // (whose group stays the owner's).
    const auto anyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto traverse = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const QString &path : {FDir->path(), folder})
        QVERIFY(QFile::setPermissions(path, anyone | traverse | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(first, anyone));

    TWindow window;
    window.form->rbCombine->setChecked(true);
    {
        TUnprivileged unprivileged;
        if (!unprivileged.Active())
            QSKIP("Cannot drop the rights that would let this test read any file.");
        if (byFolder)
            window.AddFolder(folder);
        else
            window.AddFiles({first, second});
    }

    QCOMPARE(window.form->Parts(), QStringList{first});
    const QString skipped = QStringLiteral("Skipped a.bin.002: %1.").arg(reason);
    QCOMPARE(window.Log(),
             (QStringList{byFolder ? QStringLiteral("Added 1 file(s) from %1").arg(folder)
                                   : QStringLiteral("Added 1 file(s)."),
                          skipped}));
    QCOMPARE(window.ErrorTexts(), QStringList());
}

void TIntegrityTest::findsTheListsOfASet_data()
{
    QTest::addColumn<QStringList>("lists"); // files beside the parts; "sparse:" makes one of 3 GiB
    QTest::addColumn<QString>("source");    // the original file's name; the parts are .001-.003
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("refused"); // of the found ones, those too large to read

    const QString x = QStringLiteral("x.bin");
    const QString parts = QStringLiteral("x.bin-parts.md5");
    const QString download = QStringLiteral("x.bin.md5");
    const QString sums = QStringLiteral("sums.md5");
    const QString unrelated = QStringLiteral("other.md5");
    QTest::newRow("the split's list")
        << QStringList{parts} << x << QStringList{parts} << QStringList();
    QTest::newRow("both names, each is found")
        << QStringList{download, parts} << x << QStringList{parts, download} << QStringList();
    QTest::newRow("a download list")
        << QStringList{download} << x << QStringList{download} << QStringList();
    QTest::newRow("another list that names the chunks")
        << QStringList{unrelated, sums} << x << QStringList{sums} << QStringList();
    QTest::newRow("other lists are not read beside the split's")
        << QStringList{sums, parts} << x << QStringList{parts} << QStringList();
    const QString longName = QString(82, QChar(0x65E5)) + QStringLiteral(".bin"); // 250 bytes
    QTest::newRow("the cut name of a long source")
        << QStringList{ChecksumListName(longName)} << longName
        << QStringList{ChecksumListName(longName)} << QStringList();
    QTest::newRow("a 3 GiB file under the split's name is not read")
        << QStringList{QStringLiteral("sparse:") + parts} << x << QStringList{parts}
        << QStringList{parts};
    QTest::newRow("a 3 GiB file under another name is someone else's")
        << QStringList{QStringLiteral("sparse:") + sums} << x << QStringList() << QStringList();
}

void TIntegrityTest::findsTheListsOfASet()
{
    QFETCH(QStringList, lists);
    QFETCH(QString, source);
    QFETCH(QStringList, found);
    QFETCH(QStringList, refused);

    const QString folder = Path(QStringLiteral("parts"));
    QStringList ordered;
    QByteArray lines;
    for (int number = 1; number <= 3; ++number) {
        const QByteArray bytes = PatternBytes(100, quint32(number));
        ordered << ChunkPath(folder, source, number);
        QVERIFY(WriteFileBytes(ordered.constLast(), bytes));
        lines +=
            Md5Of(bytes).toLatin1() + "  ./" + FileNamePart(ordered.constLast()).toUtf8() + '\n';
    }
    for (const QString &entry : std::as_const(lists)) {
        const bool sparse = entry.startsWith(QStringLiteral("sparse:"));
        const QString name = sparse ? entry.mid(7) : entry;
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (sparse)
            QVERIFY(file.resize(qint64(3) * 1024 * MiB));
        else if (name == QStringLiteral("other.md5"))
            file.write("0123456789abcdef0123456789abcdef  y.bin.001\n");
        else
            file.write(lines);
    }
    // A list longer than one read step, still within what a set of 3 can need: a comment first.
    if (lists.contains(QStringLiteral("sums.md5")))
        QVERIFY(WriteFileBytes(folder + QStringLiteral("/sums.md5"),
                               QByteArray(MiB, '#') + '\n' + lines));

    const std::vector<TFoundList> lists2 = FindChecksumLists(ordered);
    QStringList names;
    QStringList refusedNames;
    for (const TFoundList &list : lists2) {
        names << list.Name;
        QCOMPARE(list.Path, folder + QLatin1Char('/') + list.Name);
        if (!list.Refusal.isEmpty()) {
            refusedNames << list.Name;
            QVERIFY(list.Refusal.startsWith(
                QStringLiteral("The checksum list %1 is 3.00 GB").arg(list.Name)));
            continue;
        }
        QVERIFY(list.Match.NamesChunks);
        QCOMPARE(list.Match.ChosenNotListed, QStringList());
        QCOMPARE(list.Match.PartDigests.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.Match.PartDigests.at(i), Md5Of(PatternBytes(100, quint32(i + 1))));
    }
    QCOMPARE(names, found);
    QCOMPARE(refusedNames, refused);
}

void TIntegrityTest::unrepresentableSourceOrOutputIsRefused_data()
{
    QTest::addColumn<bool>("split");

    QTest::newRow("the source of a split") << true;
    QTest::newRow("the output of a combine") << false;
}

void TIntegrityTest::unrepresentableSourceOrOutputIsRefused()
{
    QFETCH(bool, split);

    // A file whose name is no UTF-8, chosen through a dialog, shows as text with U+FFFD.
    const QByteArray bytesName = QFile::encodeName(FDir->path()) + "/bad\xff.bin";
    QVERIFY(WriteFileBytes(Path(QStringLiteral("a.001")), "1"));
    {
        const int handle = ::open(bytesName.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(handle >= 0);
        QCOMPARE(::write(handle, "old", 3), ssize_t(3));
        ::close(handle);
    }
    const auto remove = qScopeGuard([&] { ::remove(bytesName.constData()); });
    const QString shown = Path(QStringLiteral("bad\uFFFD.bin"));

    TWindow window;
    if (split) {
        window.Split(shown, Path(QStringLiteral("chunks")), QStringLiteral("1"));
    } else {
        window.form->rbCombine->setChecked(true);
        window.AddFiles({Path(QStringLiteral("a.001"))});
        window.form->edOutFile->setText(shown);
        window.dialogs->Confirmations = {true};
        window.form->btnRun->click();
        QVERIFY(RunToEnd(*window.form));
    }

    QCOMPARE(window.ErrorTexts(),
             QStringList{QStringLiteral("The name of 'bad\uFFFD.bin' in %1 is not valid UTF-8: it "
                                        "cannot be represented as text, so Quillmere cannot reach "
                                        "it by that name. Rename it and try again.")
                             .arg(FDir->path())});
    // Nothing made, nothing written beside it.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("a.001")});
}

void TIntegrityTest::unrepresentableNameIsNamedWithItsFolder_data()
{
    QTest::addColumn<QByteArray>("made");   // below the test folder, as bytes; "/" ends a folder
    QTest::addColumn<QString>("given");     // the path as the user sees it
    QTest::addColumn<QString>("namedName"); // what the message names; empty for no message
    QTest::addColumn<QString>("namedFolder");

    QTest::newRow("the file's name") << QByteArray("bad\xff.bin") << QStringLiteral("bad\uFFFD.bin")
                                     << QStringLiteral("bad\uFFFD.bin") << QString();
    QTest::newRow("a folder's name, file below it")
        << QByteArray("dir\xfe/") << QStringLiteral("dir\uFFFD/x.bin")
        << QStringLiteral("dir\uFFFD") << QString();
    QTest::newRow("a name that holds U+FFFD itself")
        << QByteArray("real\xef\xbf\xbd.bin") << QStringLiteral("real\uFFFD.bin") << QString()
        << QString();
    QTest::newRow("an ordinary name")
        << QByteArray("plain.bin") << QStringLiteral("plain.bin") << QString() << QString();
    QTest::newRow("nothing of that name")
        << QByteArray("other\xff.bin") << QStringLiteral("none\uFFFD.bin") << QString()
        << QString();
}

void TIntegrityTest::unrepresentableNameIsNamedWithItsFolder()
{
    QFETCH(QByteArray, made);
    QFETCH(QString, given);
    QFETCH(QString, namedName);

    const QByteArray path = QFile::encodeName(FDir->path()) + '/' + made;
    if (made.endsWith('/')) {
        QVERIFY(::mkdir(path.constData(), 0700) == 0);
    } else {
        const int handle = ::open(path.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(handle >= 0);
        ::close(handle);
    }
    // Qt cannot name it to remove it.
    const auto remove = qScopeGuard([&] { ::remove(path.constData()); });

    const QString message = UnrepresentableNameMessage(Path(given));
    const QString expected =
        namedName.isEmpty()
            ? QString()
            : QStringLiteral("The name of '%1' in %2 is not valid UTF-8: it cannot be "
                             "represented as text, so Quillmere cannot reach it by that name. "
                             "Rename it and try again.")
                  .arg(namedName, FDir->path());
    QCOMPARE(message, expected);
}

void TIntegrityTest::repairInTheWindowListsRebuiltChunks_data()
{
    QTest::addColumn<bool>("throughCombine");

    QTest::newRow("Repair") << false;
    QTest::newRow("combine, repair accepted") << true;
}

void TIntegrityTest::repairInTheWindowListsRebuiltChunks()
{
    QFETCH(bool, throughCombine);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("r.bin"));
    const QByteArray bytes = PatternBytes(5 * MiB + 7, 4);
    QVERIFY(WriteFileBytes(source, bytes));
    const QString chunks = dir.filePath(QStringLiteral("chunks"));
    TWindow window;
    window.form->edRecovery->setValue(1);
    window.Split(source, chunks, QStringLiteral("1"));
    window.form->edRecovery->setValue(0);
    QVERIFY2(window.Status().startsWith(QStringLiteral("Done. 6 chunk(s)")),
             qPrintable(window.Status()));
    const QString third = ChunkPath(chunks, QStringLiteral("r.bin"), 3);
    const QByteArray thirdBytes = ReadFileBytes(third);
    QVERIFY(QFile::remove(third));

    window.form->rbCombine->setChecked(true);
    window.AddFolder(chunks);
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("5 parts"));
    if (throughCombine) {
        window.dialogs->Confirmations = {true};
        const QString output = dir.filePath(QStringLiteral("joined.bin"));
        window.form->edOutFile->setText(output);
        window.form->btnRun->click();
        QVERIFY(RunToEnd(*window.form));
        QVERIFY(ReadFileBytes(output) == bytes);
    } else {
        window.Click(QStringLiteral("btnRepair"));
        QVERIFY(RunToEnd(*window.form));
    }
    QVERIFY(ReadFileBytes(third) == thirdBytes);
    // The list holds the set as it is now on disk.
    QCOMPARE(window.form->lblPartCount->text(), QStringLiteral("6 parts"));
}

QTEST_MAIN(TIntegrityTest)
#include "tst_integrity.moc"
