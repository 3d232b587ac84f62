#include "atomicfile.h"
#include "digestthread.h"
#include "filestream.h"
#include "folderlisting.h"
#include "md5digest.h"
#include "reservednames.h"
#include "scratchdisk.h"
#include "systemtext.h"
#include "testfiles.h"
#include "volumespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Goes through QFile::encodeName so that the standard library path holds the same bytes Qt uses
// for the file; both sides of a test then reach one file even when its name is not ASCII.
std::filesystem::path FsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

enum class TOpenKind { Read, Create };

// The message of the error the call raises, or a null text when it succeeds.
template <typename TCall> QString ErrorOf(TCall call)
{
    // Exceptions not derived from std::exception pass through and are not turned into text. An
    // error with an empty message would look like success to callers that test isEmpty().
    try {
        call();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Reads until a read gives 0, so short reads are simply joined up. bufferSize must be above zero:
// a read of nothing also gives 0 and would be taken for the end of the file.
QByteArray ReadAllThrough(TFileStream &stream, std::size_t bufferSize)
{
    QByteArray result;
    QByteArray buffer(qsizetype(bufferSize), Qt::Uninitialized);
    for (;;) {
        const std::size_t done = stream.Read(buffer.data(), bufferSize);
        if (done == 0)
            return result;
        result.append(buffer.constData(), qsizetype(done));
    }
}

// Counts the entries of the process's own descriptor folder. The number also includes the dot
// entries and the descriptor that the listing itself holds, so it is useful only as a difference
// between two counts. QDir::System keeps links in the list whose targets are no real paths, such
// as those of pipes and sockets.
qsizetype OpenFileCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System).size();
}

// Finishing also resets the digest, so a second call without an update between gives the digest of
// empty input, not the same text again.
QString HexOf(TMd5Digest &digest)
{
    return QString::fromStdString(digest.FinishHex());
}

} // namespace

// Lets the enum travel in a QVariant, which the table columns and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TOpenKind)

class TFileLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writeThenReadBack_data();
    void writeThenReadBack();
    void readGivesZeroAtEndAndAfter();
    void mixedReadSizesGiveEveryByteOnce_data();
    void mixedReadSizesGiveEveryByteOnce();
    void createNewLeavesWhatExists();
    void createEmptiesLongerFile();
    void createMakesNewEmptyFile();
    void moveHandsOverTheOpenFile();
    void moveAssignmentClosesTheOldFile();
    void continuedFileKeepsItsHead_data();
    void continuedFileKeepsItsHead();
    void standardStreamsAreTakenAsTheyAre();

    void openFailure_data();
    void openFailure();
    void messageOfUndecodableName_data();
    void messageOfUndecodableName();
    void utf16TextForMessages_data();
    void utf16TextForMessages();
    void writeToFullDeviceFails_data();
    void writeToFullDeviceFails();
    void createFoldersSaysWhyNot_data();
    void createFoldersSaysWhyNot();
    void systemFaultsAreToldFromMissingFiles_data();
    void systemFaultsAreToldFromMissingFiles();
    void volumeSpaceOfAFolderToBeMade();

    void sameExistingFile_data();
    void sameExistingFile();

    void windowsDeviceName_data();
    void windowsDeviceName();
    void deviceNamesAreOrdinaryFilesHere();

    void md5OfWholeInput_data();
    void md5OfWholeInput();
    void md5OfUnevenPieces_data();
    void md5OfUnevenPieces();
    void md5FinishStartsAnew();
    void digestThreadMatchesDirectUpdates_data();
    void digestThreadMatchesDirectUpdates();
    void digestThreadReportsAFailedWrite();

    void temporaryNameFitsBesideAnyName_data();
    void temporaryNameFitsBesideAnyName();
    void temporaryNameIsKnownAsOne_data();
    void temporaryNameIsKnownAsOne();
    void atomicWriterReplacesOnlyOnCommit();
    void folderEntriesTellWhatEachIs();
    void readFailureGivesTheReason();

private:
    // Joins only: it neither creates nor checks the file. It is meant for relative names, since
    // QTemporaryDir::filePath does not accept absolute ones.
    QString Path(const QString &name) const { return FDir->filePath(name); }

    // Optional because QTemporaryDir makes its folder on construction and cannot be copied; init()
    // swaps in a new one by building it in place.
    std::optional<QTemporaryDir> FDir;
};

void TFileLayerTest::init()
{
    // The old folder is destroyed, and its files removed with it, before the new one is built. If
    // the check below fails, Qt Test does not run the test function that would have followed.
    FDir.emplace();
    QVERIFY(FDir->isValid());
}

void TFileLayerTest::writeThenReadBack_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("readBuffer");

    QTest::newRow("empty") << qint64(0) << qint64(4096);
    QTest::newRow("one byte") << qint64(1) << qint64(4096);
    QTest::newRow("buffer-sized") << qint64(4096) << qint64(4096);
    // 100003 is 100 full buffers of 997 bytes plus 303, so the last read comes up short.
    QTest::newRow("odd size through odd buffer") << qint64(100003) << qint64(997);
    QTest::newRow("above 1 MiB through 1 MiB") << qint64(3 * 1048576 + 5) << qint64(1048576);
}

void TFileLayerTest::writeThenReadBack()
{
    QFETCH(qint64, size);
    QFETCH(qint64, readBuffer);

    const QByteArray bytes = PatternBytes(size, 7);
    const QString path = Path(QStringLiteral("data.bin"));
    {
        // The inner scope ends the writing stream, so the file is closed before it is compared and
        // opened again below.
        TFileStream stream = TFileStream::Create(FsPath(path));
        stream.WriteAll(bytes.constData(), std::size_t(bytes.size()));
        stream.Close();
    }
    QCOMPARE(ReadFileBytes(path), bytes);

    TFileStream stream = TFileStream::OpenRead(FsPath(path));
    QCOMPARE(ReadAllThrough(stream, std::size_t(readBuffer)), bytes);
}

void TFileLayerTest::readGivesZeroAtEndAndAfter()
{
    const QString path = Path(QStringLiteral("ten.bin"));
    QVERIFY(WriteFileBytes(path, QByteArrayLiteral("0123456789")));

    TFileStream stream = TFileStream::OpenRead(FsPath(path));
    char buffer[64];
    QCOMPARE(stream.Read(buffer, 4), std::size_t(4));
    QCOMPARE(QByteArray(buffer, 4), QByteArrayLiteral("0123"));
    // Four of the ten bytes are gone, so asking for 64 gives the remaining six. A short count is
    // no error; the end shows only as 0, and it must stay 0 when asked again.
    QCOMPARE(stream.Read(buffer, sizeof buffer), std::size_t(6));
    QCOMPARE(QByteArray(buffer, 6), QByteArrayLiteral("456789"));
    QCOMPARE(stream.Read(buffer, sizeof buffer), std::size_t(0));
    QCOMPARE(stream.Read(buffer, sizeof buffer), std::size_t(0));
}

void TFileLayerTest::mixedReadSizesGiveEveryByteOnce_data()
{
    // The sizes of a row are used in turn and start over when the list runs out, until the file is
    // at its end.
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("small steps") << QList<int>{1024};
    // One round takes 601000 bytes. Of the 3145733 in the file, five rounds leave 140733; the next
    // 1000 leave 139733, which the 600000-byte read returns as a short count, and the read after
    // that gives 0.
    QTest::newRow("small after large") << QList<int>{1000, 600000};
    QTest::newRow("around the small-read bound") << QList<int>{65535, 65536, 3};
    QTest::newRow("a read of nothing between") << QList<int>{7, 0, 300000};
}

void TFileLayerTest::mixedReadSizesGiveEveryByteOnce()
{
    QFETCH(QList<int>, sizes);
    const QByteArray bytes = PatternBytes(3 * 1048576 + 5, 3);
    const QString path = Path(QStringLiteral("data.bin"));
    QVERIFY(WriteFileBytes(path, bytes));

    TFileStream stream = TFileStream::OpenRead(FsPath(path));
    QByteArray read;
    // Must be at least as large as the largest size in the table, now 600000, because the reads
    // below write straight into it.
    QByteArray buffer(600000, Qt::Uninitialized);
    for (qsizetype step = 0;; ++step) {
        const int size = sizes.at(step % sizes.size());
        const std::size_t done = stream.Read(buffer.data(), std::size_t(size));
        // A read of zero bytes also gives 0, so it must not end the loop. In the row {7, 0,
        // 300000} the second step is such a read. A row holding nothing but zeros would never end.
        if (done == 0 && size > 0)
            break;
        QVERIFY(done <= std::size_t(size));
        read.append(buffer.constData(), qsizetype(done));
    }
    QCOMPARE(read.size(), bytes.size());
    QVERIFY(read == bytes);
    // Nothing else touched the file, so the check must pass for exactly the number of bytes that
    // were read.
    stream.CheckUnchanged(read.size());
}

void TFileLayerTest::createNewLeavesWhatExists()
{
    const QString fresh = Path(QStringLiteral("fresh.001"));
    // CreateNew has three outcomes, each tried here: a stream when the name was free, an empty
    // optional when something has that name already, and an exception when the file cannot be made
    // for another reason.
    std::optional<TFileStream> created = TFileStream::CreateNew(FsPath(fresh));
    QVERIFY(created.has_value());
    created->WriteAll("new", 3);
    created->Close();
    QCOMPARE(ReadFileBytes(fresh), QByteArrayLiteral("new"));

    QVERIFY(!TFileStream::CreateNew(FsPath(fresh)).has_value());
    QCOMPARE(ReadFileBytes(fresh), QByteArrayLiteral("new"));

    // A broken link is something: creating through it would make a file elsewhere.
    const QString target = Path(QStringLiteral("elsewhere"));
    const QString link = Path(QStringLiteral("link.002"));
    // QFile::link makes the link whether or not its target exists, so this one points at nothing.
    // The check on the target below shows that nothing was created through it.
    QVERIFY(QFile::link(target, link));
    QVERIFY(!TFileStream::CreateNew(FsPath(link)).has_value());
    QVERIFY(!QFileInfo::exists(target));

    QVERIFY(!ErrorOf([&] {
                 // The parent folder is missing, which must be raised as an error and not be
                 // mistaken for a name already taken.
                 TFileStream::CreateNew(FsPath(Path(QStringLiteral("no/such.001"))));
             }).isEmpty());
}

void TFileLayerTest::createEmptiesLongerFile()
{
    const QString path = Path(QStringLiteral("old.bin"));
    QVERIFY(WriteFileBytes(path, PatternBytes(100000)));

    TFileStream stream = TFileStream::Create(FsPath(path));
    // Three bytes over 100000: if Create did not empty the file, 99997 old bytes would follow
    // them.
    stream.WriteAll("abc", 3);
    stream.Close();
    QCOMPARE(ReadFileBytes(path), QByteArrayLiteral("abc"));
}

void TFileLayerTest::createMakesNewEmptyFile()
{
    const QString path = Path(QStringLiteral("new.bin"));
    TFileStream::Create(FsPath(path)).Close();
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), qint64(0));

    // Replacing an existing file without writing leaves it empty too.
    QVERIFY(WriteFileBytes(path, QByteArrayLiteral("content")));
    TFileStream::Create(FsPath(path)).Close();
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

void TFileLayerTest::moveHandsOverTheOpenFile()
{
    const QString path = Path(QStringLiteral("moved.bin"));
    // Held in an optional so that the moved-from stream can be destroyed at a chosen point, while
    // the second one is still open and before it writes.
    std::optional<TFileStream> first(TFileStream::Create(FsPath(path)));
    TFileStream second = std::move(*first);
    // The moved-from stream must not close the file the other one now holds.
    first.reset();
    second.WriteAll("xyz", 3);
    second.Close();
    QCOMPARE(ReadFileBytes(path), QByteArrayLiteral("xyz"));
}

void TFileLayerTest::moveAssignmentClosesTheOldFile()
{
    if (!QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        QSKIP("No /proc/self/fd here to count the open files.");
    const QString oldPath = Path(QStringLiteral("old.bin"));
    const QString newPath = Path(QStringLiteral("new.bin"));
    QVERIFY(WriteFileBytes(newPath, QByteArrayLiteral("new data")));
    // Taken after the helper has written its file, so that only the streams below can change the
    // count.
    const qsizetype before = OpenFileCount();
    {
        TFileStream stream = TFileStream::Create(FsPath(oldPath));
        stream.WriteAll("old", 3);
        QCOMPARE(OpenFileCount(), before + 1);
        // Assigns over a stream that is still open, without Close. The count must stay at one
        // above the start: the old descriptor is closed as the new one is taken over. With a leak
        // it would be two above.
        stream = TFileStream::OpenRead(FsPath(newPath));
        QCOMPARE(OpenFileCount(), before + 1);
        QCOMPARE(ReadAllThrough(stream, 3), QByteArrayLiteral("new data"));
    }
    QCOMPARE(OpenFileCount(), before);
    // Shows that the bytes written before the assignment reached the file although Close was never
    // called on that stream.
    QCOMPARE(ReadFileBytes(oldPath), QByteArrayLiteral("old"));
}

void TFileLayerTest::openFailure_data()
{
    QTest::addColumn<TOpenKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // The %1 stands for the full path, which openFailure fills in, because the temporary folder is
    // not known while the table is built.
    const QString openMissing =
        QStringLiteral("Unable to open file \"%1\": No such file or directory");
    const QString createMissing =
        QStringLiteral("Unable to create file \"%1\": No such file or directory");
    QTest::newRow("open missing file")
        << TOpenKind::Read << QStringLiteral("missing.bin") << openMissing;
    QTest::newRow("open in missing folder")
        << TOpenKind::Read << QStringLiteral("no folder/a.001") << openMissing;
    // plain.txt is a regular file, so a path leading through it fails with a different reason than
    // a missing folder does.
    QTest::newRow("open below a regular file")
        << TOpenKind::Read << QStringLiteral("plain.txt/a.001")
        << QStringLiteral("Unable to open file \"%1\": Not a directory");
    QTest::newRow("open missing file with non-ASCII name")
        << TOpenKind::Read << QStringLiteral("données été.bin") << openMissing;
    // On Linux a plain open of a folder for reading succeeds, so this refusal cannot come from the
    // open call itself. It therefore has a wording of its own in place of a system reason.
    const QString notRegular = QStringLiteral("Unable to open file \"%1\": not a regular file");
    QTest::newRow("open a folder") << TOpenKind::Read << QStringLiteral("folder") << notRegular;
    // Neither may block the open nor be read without end.
    QTest::newRow("open a pipe without writer")
        << TOpenKind::Read << QStringLiteral("pipe.002") << notRegular;
    QTest::newRow("open a link to a device")
        << TOpenKind::Read << QStringLiteral("zero.002") << notRegular;
    QTest::newRow("create in missing folder")
        << TOpenKind::Create << QStringLiteral("no folder/a.001") << createMissing;
    QTest::newRow("create below a regular file")
        << TOpenKind::Create << QStringLiteral("plain.txt/a.001")
        << QStringLiteral("Unable to create file \"%1\": Not a directory");
    QTest::newRow("create over a folder")
        << TOpenKind::Create << QStringLiteral("folder")
        << QStringLiteral("Unable to create file \"%1\": Is a directory");
    QTest::newRow("create in missing non-ASCII folder")
        << TOpenKind::Create << QStringLiteral("dossier été/a.001") << createMissing;
}

void TFileLayerTest::openFailure()
{
    QFETCH(TOpenKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);

    // Every row gets the whole set of obstacles, whichever one it uses. The names here must match
    // those in the table.
    QVERIFY(WriteFileBytes(Path(QStringLiteral("plain.txt")), QByteArrayLiteral("text")));
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.002"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.002"))));
    const QString path = Path(name);

    const QString error = ErrorOf([&] {
        if (kind == TOpenKind::Read)
            TFileStream::OpenRead(FsPath(path));
        else
            TFileStream::Create(FsPath(path));
    });
    QCOMPARE(error, message.arg(path));
    // ErrorOf accepts any std::exception, so a second attempt pins the type as well. It also shows
    // that a failed call leaves nothing behind that would let the next one succeed.
    QVERIFY_THROWS_EXCEPTION(EFileError, kind == TOpenKind::Read
                                             ? TFileStream::OpenRead(FsPath(path))
                                             : TFileStream::Create(FsPath(path)));
}

void TFileLayerTest::messageOfUndecodableName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");

    // A hex escape in a literal runs on through every hex digit after it, so the character
    // following one must not be 0-9 or a-f. The dot ends it here, as the t and the x do in rows
    // below.
    QTest::newRow("stray byte") << QByteArray("\xff.bin") << QStringLiteral("\uFFFD.bin");
    QTest::newRow("cut-off sequence") << QByteArray("a\xc3.bin") << QStringLiteral("a\uFFFD.bin");
    // 0xC0 can never start a UTF-8 sequence and 0xAF alone is a stray continuation byte, so each
    // is replaced by itself. Neither is a real slash, so the two bytes still form one file name.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
    // After 0xED, UTF-8 allows only 0x80 to 0x9F, so 0xA0 does not continue it. All three bytes
    // are replaced one by one and the x is kept.
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80x") << QStringLiteral("\uFFFD\uFFFD\uFFFDx");
    // After 0xF4 the highest continuation is 0x8F; 0x90 does not belong to it, which leaves four
    // separate bad bytes and four replacement characters.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("valid multi-byte kept")
        << QByteArray("\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80") << QStringLiteral("été 😀");
}

// A file name that is no UTF-8 is legal here; its error text must still be valid UTF-8.
void TFileLayerTest::messageOfUndecodableName()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);

    // The name is joined as raw bytes and never passes through QString, which could not carry an
    // undecodable byte unchanged.
    const std::filesystem::path folder = FsPath(FDir->path());
    const std::filesystem::path file = folder / name.toStdString();
    // QTemporaryDir cannot remove what Qt cannot name.
    const struct TRemover
    {
        std::filesystem::path File;
        // Runs on every way out, including the early return of a failed check. The overload with
        // an error code is needed because a destructor must not throw, and it also copes with a
        // file that was never made.
        ~TRemover()
        {
            std::error_code ignored;
            std::filesystem::remove(File, ignored);
        }
    } remover{file};
    const std::string shownFolder = QFile::encodeName(FDir->path()).toStdString();
    // One arg() call with all four values replaces the markers in a single pass, so a percent sign
    // within the path is not taken for a marker.
    const auto expected = [&](const char *what, const QString &reason) {
        return QStringLiteral("Unable to %1 file \"%2/%3\": %4")
            .arg(QLatin1String(what), FDir->path(), shown, reason)
            .toStdString();
    };

    try {
        // This must come before the file is created below, since the expected error is that of a
        // missing file.
        TFileStream::OpenRead(file);
        QFAIL("A missing file was opened.");
    } catch (const EFileError &error) {
        QCOMPARE(std::string(error.what()),
                 expected("open", QStringLiteral("No such file or directory")));
    }

    // The file can be made and read back under that name; only its text is replaced.
    TFileStream created = TFileStream::Create(file);
    created.WriteAll("x", 1);
    created.Close();
    TFileStream read = TFileStream::OpenRead(file);
    char byte = 0;
    QCOMPARE(read.Read(&byte, 1), std::size_t(1));
    QCOMPARE(byte, 'x');
    // PathText must give the same replaced text as the error message did, with the folder part
    // unchanged.
    QCOMPARE(PathText(file), shownFolder + "/" + shown.toStdString());
}

void TFileLayerTest::utf16TextForMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("a.001") << QStringLiteral("a.001");
    QTest::newRow("umlaut and euro")
        << QStringLiteral("Ärger €.bin") << QStringLiteral("Ärger €.bin");
    QTest::newRow("Japanese") << QStringLiteral("日本語.bin") << QStringLiteral("日本語.bin");
    QTest::newRow("surrogate pair") << QStringLiteral("😀.bin") << QStringLiteral("😀.bin");
    // Building the string from a view copies the UTF-16 units unchecked, so the lone surrogate
    // reaches the conversion as it is.
    QTest::newRow("unpaired high surrogate")
        << QStringView(u"a\xD83D.bin").toString() << QStringLiteral("a\uFFFD.bin");
    QTest::newRow("unpaired low surrogate")
        << QStringView(u"a\xDE00.bin").toString() << QStringLiteral("a\uFFFD.bin");
    // A pair counts only with the high surrogate first. Here neither unit has its partner in the
    // right place, so each becomes a replacement character of its own.
    QTest::newRow("pair in the wrong order")
        << QStringView(u"\xDE00\xD83D").toString() << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("high surrogate at the end")
        << QStringView(u"a\xD83D").toString() << QStringLiteral("a\uFFFD");
}

// The conversion of Windows names (UTF-16, where NTFS allows unpaired surrogates).
void TFileLayerTest::utf16TextForMessages()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    // The view borrows the units of text, which outlives the call. Its length counts UTF-16 units,
    // not characters: the name with the emoji has five characters but six units.
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()),
                                    std::size_t(text.size()));
    QCOMPARE(Utf8OfUtf16(units), shown.toStdString());
}

void TFileLayerTest::writeToFullDeviceFails_data()
{
    QTest::addColumn<qint64>("size");

    // Even a single byte must fail inside WriteAll. An error held back in a buffer until Close
    // would go unnoticed by the check.
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("1 MiB") << qint64(1048576);
}

void TFileLayerTest::writeToFullDeviceFails()
{
    QFETCH(qint64, size);
    const QString fullDevice = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(fullDevice))
        QSKIP("No /dev/full here to stand for a full disk.");

    const QByteArray bytes = PatternBytes(size);
    TFileStream stream = TFileStream::Create(FsPath(fullDevice));
    QCOMPARE(ErrorOf([&] { stream.WriteAll(bytes.constData(), std::size_t(bytes.size())); }),
             QStringLiteral("Unable to write file \"/dev/full\": ") + SystemReason(ENOSPC));
    QVERIFY_THROWS_EXCEPTION(EFileError,
                             stream.WriteAll(bytes.constData(), std::size_t(bytes.size())));
}

void TFileLayerTest::createFoldersSaysWhyNot_data()
{
    QTest::addColumn<QString>("where"); // "disk", "read-only disk" or "plain"; made below it
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("error"); // 0: made

    QTest::newRow("new, with the folders above") << u"plain"_s << u"a/b/c"_s << 0;
    QTest::newRow("there already") << u"plain"_s << u"."_s << 0;
    QTest::newRow("with a trailing separator") << u"plain"_s << u"a/b/"_s << 0;
    QTest::newRow("a file in its place") << u"plain"_s << u"file"_s << EEXIST;
    QTest::newRow("below a file") << u"plain"_s << u"file/sub"_s << ENOTDIR;
    QTest::newRow("on a read-only disk") << u"read-only disk"_s << u"a/b"_s << EROFS;
}

// The reason is the one of the first folder that cannot be made, for the folder asked for.
void TFileLayerTest::createFoldersSaysWhyNot()
{
    QFETCH(QString, where);
    QFETCH(QString, folder);
    QFETCH(int, error);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    std::optional<TScratchDisk> disk;
    QString base = tmp.path();
    if (where != u"plain") {
        disk.emplace(tmp.filePath(u"disk"_s), u"1m"_s);
        if (!disk->IsMounted())
            QSKIP(qPrintable(disk->Why()));
        QVERIFY(disk->MakeReadOnly());
        base = disk->Path();
    } else {
        QVERIFY(WriteFileBytes(tmp.filePath(u"file"_s), "x"));
    }
    const QString path = base + QLatin1Char('/') + folder;

    const QString message = ErrorOf([&] { CreateFolders(FsPath(path)); });
    if (error == 0) {
        QCOMPARE(message, QString());
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(message, u"Unable to create folder \"%1\": %2"_s.arg(path, SystemReason(error)));
    }
}

void TFileLayerTest::systemFaultsAreToldFromMissingFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("systemFault");

    QTest::newRow("open a missing file") << u"open missing"_s << false;
    QTest::newRow("open a folder") << u"open folder"_s << false;
    QTest::newRow("create in a missing folder") << u"create missing"_s << true;
    QTest::newRow("write to a full device") << u"write full"_s << true;
    QTest::newRow("create on a read-only disk") << u"create read-only"_s << true;
}

// What a script's exit status rests on: a file that is missing or wrong is the data's fault, a
// write the system refused the system's.
void TFileLayerTest::systemFaultsAreToldFromMissingFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, systemFault);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    std::optional<TScratchDisk> disk;
    std::function<void()> action;
    if (kind == u"open missing") {
        action = [&] { TFileStream::OpenRead(FsPath(tmp.filePath(u"none.001"_s))); };
    } else if (kind == u"open folder") {
        action = [&] { TFileStream::OpenRead(FsPath(tmp.path())); };
    } else if (kind == u"create missing") {
        action = [&] { TFileStream::Create(FsPath(tmp.filePath(u"none/a.001"_s))); };
    } else if (kind == u"write full") {
        if (!QFileInfo::exists(u"/dev/full"_s))
            QSKIP("No /dev/full here to stand for a full disk.");
        action = [] {
            TFileStream full = TFileStream::Create("/dev/full");
            full.WriteAll("x", 1);
        };
    } else {
        disk.emplace(tmp.filePath(u"disk"_s), u"1m"_s);
        if (!disk->IsMounted())
            QSKIP(qPrintable(disk->Why()));
        QVERIFY(disk->MakeReadOnly());
        action = [&] { TFileStream::Create(FsPath(disk->Path() + u"/a.001"_s)); };
    }
    try {
        action();
        QFAIL("no error");
    } catch (const EFileError &error) {
        QCOMPARE(error.SystemFault(), systemFault);
    }
}

void TFileLayerTest::volumeSpaceOfAFolderToBeMade()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    TScratchDisk disk(tmp.filePath(u"disk"_s), u"2m"_s);
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Why()));
    const QString toBeMade = disk.Path() + u"/not/yet/made"_s;

    std::optional<TVolumeSpace> space = VolumeSpaceOf(FsPath(toBeMade));
    QVERIFY(space);
    QCOMPARE(space->FreeBytes, std::uint64_t(2 * 1024 * 1024));
    // The mount point, however deep the folder.
    QCOMPARE(QString::fromStdString(space->Root.string()), disk.Path());
    QVERIFY(!space->FatFileSizes);

    QVERIFY(WriteFileBytes(disk.Path() + u"/half"_s, PatternBytes(1024 * 1024)));
    space = VolumeSpaceOf(FsPath(toBeMade));
    QVERIFY(space);
    QCOMPARE(space->FreeBytes, std::uint64_t(1024 * 1024));
}

void TFileLayerTest::sameExistingFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Names inside the test folder (see sameExistingFile) unless absolute.
    QTest::newRow("same path") << QStringLiteral("one") << QStringLiteral("one") << true;
    // The detour works because sameExistingFile creates the folder; without it the path would lead
    // nowhere and the answer would be false.
    QTest::newRow("other spelling of the path")
        << QStringLiteral("one") << QStringLiteral("folder/../one") << true;
    QTest::newRow("hard link") << QStringLiteral("one") << QStringLiteral("hard") << true;
    QTest::newRow("symbolic link") << QStringLiteral("soft") << QStringLiteral("one") << true;
    QTest::newRow("symbolic link and hard link")
        << QStringLiteral("soft") << QStringLiteral("hard") << true;
    QTest::newRow("different files with equal bytes")
        << QStringLiteral("one") << QStringLiteral("twin") << false;
    // Sameness requires that both files exist, so a missing one gives false even when the two
    // paths are equal, as in a row below.
    QTest::newRow("first missing") << QStringLiteral("missing") << QStringLiteral("one") << false;
    QTest::newRow("second missing") << QStringLiteral("one") << QStringLiteral("missing") << false;
    QTest::newRow("both missing, same path")
        << QStringLiteral("missing") << QStringLiteral("missing") << false;
    QTest::newRow("dangling link and its missing target")
        << QStringLiteral("dangling") << QStringLiteral("missing") << false;
    // The C++ library's own equivalence test answers false for a device compared with itself.
    QTest::newRow("device file with itself")
        << QStringLiteral("/dev/null") << QStringLiteral("/dev/null") << true;
    QTest::newRow("link to a device file")
        << QStringLiteral("devlink") << QStringLiteral("/dev/null") << true;
    QTest::newRow("two different devices")
        << QStringLiteral("/dev/null") << QStringLiteral("/dev/zero") << false;
}

void TFileLayerTest::sameExistingFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    const QByteArray bytes = QByteArrayLiteral("same bytes");
    QVERIFY(WriteFileBytes(Path(QStringLiteral("one")), bytes));
    QVERIFY(WriteFileBytes(Path(QStringLiteral("twin")), bytes));
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("folder")));
    std::error_code error;
    // Gives the file a second name of equal rank, not a link pointing to it, so path comparison or
    // link resolution alone could not tell that the two are one.
    std::filesystem::create_hard_link(FsPath(Path(QStringLiteral("one"))),
                                      FsPath(Path(QStringLiteral("hard"))), error);
    QVERIFY2(!error, error.message().c_str());
    QVERIFY(QFile::link(Path(QStringLiteral("one")), Path(QStringLiteral("soft"))));
    // The target is never created in this test, which is what makes the link dangle.
    QVERIFY(QFile::link(Path(QStringLiteral("missing")), Path(QStringLiteral("dangling"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), Path(QStringLiteral("devlink"))));

    const auto resolve = [this](const QString &name) {
        // Device paths in the table are absolute and must bypass Path(), which is for names inside
        // the test folder.
        return FsPath(QDir::isAbsolutePath(name) ? name : Path(name));
    };
    QCOMPARE(SameExistingFile(resolve(first), resolve(second)), same);
    // The answer must not depend on the order of the arguments, so each row is checked both ways
    // round.
    QCOMPARE(SameExistingFile(resolve(second), resolve(first)), same);

    // An open file's identity compares with the identity of a path.
    if (!QDir::isAbsolutePath(first) && QFileInfo(Path(first)).isFile() &&
        IdentityOf(resolve(second))) {
        // Reached only when first is, perhaps through a link, a regular file in the test folder,
        // since OpenRead refuses anything else, and when second has an identity at all. In the row
        // "soft" and "hard" the file is opened through the symbolic link and must still match the
        // hard link.
        const TFileStream stream = TFileStream::OpenRead(resolve(first));
        QCOMPARE(stream.Identity() == *IdentityOf(resolve(second)), same);
    }
}

void TFileLayerTest::windowsDeviceName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");

    QTest::newRow("NUL") << QStringLiteral("NUL") << true;
    QTest::newRow("nul lower case") << QStringLiteral("nul") << true;
    QTest::newRow("Con mixed case with extension") << QStringLiteral("Con.txt") << true;
    QTest::newRow("PRN as chunk") << QStringLiteral("PRN.001") << true;
    // The name is cut at its first dot, not its last: "aux.tar.gz" is judged by "aux", while
    // "movie.nul.001" further down is judged by "movie" and is ordinary.
    QTest::newRow("AUX with two extensions") << QStringLiteral("aux.tar.gz") << true;
    QTest::newRow("COM1") << QStringLiteral("COM1") << true;
    QTest::newRow("com9 chunk") << QStringLiteral("com9.017") << true;
    QTest::newRow("LPT5") << QStringLiteral("LPT5.bin") << true;
    // Windows takes the superscripts one, two and three for the digits in these names; the
    // superscript four below is no such digit.
    QTest::newRow("COM superscript two") << QStringLiteral("COM²") << true;
    QTest::newRow("lpt superscript one") << QStringLiteral("lpt¹.001") << true;
    QTest::newRow("CONIN$") << QStringLiteral("CONIN$") << true;
    QTest::newRow("conout$ with extension") << QStringLiteral("conout$.log") << true;
    // Windows strips trailing dots and blanks before it looks at the name.
    QTest::newRow("trailing dot") << QStringLiteral("NUL.") << true;
    // The part before the first dot is "nul" with two blanks, and it matches only once those are
    // stripped. Leading blanks are kept, so " NUL" below is ordinary.
    QTest::newRow("trailing blanks before extension") << QStringLiteral("nul  .001") << true;
    QTest::newRow("trailing dots and blanks") << QStringLiteral("CON . .") << true;

    // Exactly one digit from 1 to 9 may follow COM or LPT, so neither 0, nor 10, nor a missing
    // digit makes a device.
    QTest::newRow("COM0") << QStringLiteral("COM0") << false;
    QTest::newRow("COM10") << QStringLiteral("COM10") << false;
    QTest::newRow("LPT") << QStringLiteral("LPT") << false;
    QTest::newRow("superscript four") << QStringLiteral("COM⁴") << false;
    QTest::newRow("longer name") << QStringLiteral("NULL.001") << false;
    QTest::newRow("device name later in the name") << QStringLiteral("movie.nul.001") << false;
    QTest::newRow("leading blank") << QStringLiteral(" NUL") << false;
    QTest::newRow("prefix") << QStringLiteral("aux-file.001") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot only name") << QStringLiteral(".nul") << false;
    // These letters become "NUL" only under Unicode compatibility mapping. The comparison must
    // fold ASCII case and nothing more.
    QTest::newRow("fullwidth letters") << QStringLiteral("ＮＵＬ") << false;
}

void TFileLayerTest::windowsDeviceName()
{
    QFETCH(QString, name);
    QFETCH(bool, device);

    // This check takes plain UTF-16 and does not ask which system it runs on, so the Windows rule
    // can be tested anywhere.
    QCOMPARE(IsWindowsDeviceName(std::u16string_view(
                 reinterpret_cast<const char16_t *>(name.utf16()), std::size_t(name.size()))),
             device);
}

void TFileLayerTest::deviceNamesAreOrdinaryFilesHere()
{
    const QString path = Path(QStringLiteral("nul.001"));
    // The Windows rule would call "nul.001" a device; the question for the running system must
    // answer no here, and the file must then keep its bytes.
    QVERIFY(!IsReservedFileName(FsPath(path)));
    TFileStream stream = TFileStream::Create(FsPath(path));
    stream.WriteAll("kept", 4);
    stream.Close();
    QCOMPARE(ReadFileBytes(path), QByteArrayLiteral("kept"));
}

void TFileLayerTest::md5OfWholeInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QByteArrayLiteral("abc")
                         << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArrayLiteral("message digest")
                                    << QStringLiteral("f96b697d7cb7938d525a2f31aaf161d0");
    // The length is 17 bytes past a multiple of 64, so the input ends within an MD5 block. The
    // expected text comes from Md5Of, which the literal digests above check first.
    const QByteArray pattern = PatternBytes(5 * 1048576 + 17, 3);
    QTest::newRow("5 MiB and 17 bytes") << pattern << Md5Of(pattern);
}

void TFileLayerTest::md5OfWholeInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);

    // Checks the helper against the fixed digests, because other tests rely on it for their
    // expected values.
    QCOMPARE(Md5Of(input), digest);
    TMd5Digest md5;
    md5.Update(input.constData(), std::size_t(input.size()));
    QCOMPARE(HexOf(md5), digest);
}

void TFileLayerTest::md5OfUnevenPieces_data()
{
    QTest::addColumn<QList<int>>("pieces");

    QTest::newRow("byte by byte") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // MD5 works on blocks of 64 bytes and ends with a padding byte and an 8-byte length, so 55,
    // 56, 63, 64 and 65 are the sizes where buffering goes wrong. The running total here is 63,
    // 64, 128, 193, 193, 320, 449, 504, 560 and 617: it meets block ends exactly at 64, 128 and
    // 320 and crosses them elsewhere.
    QTest::newRow("around the 64-byte block") << QList<int>{63, 1, 64, 65, 0, 127, 129, 55, 56, 57};
    QTest::newRow("empty pieces between") << QList<int>{0, 3, 0, 0, 5, 0};
    QTest::newRow("large and small") << QList<int>{1048576, 7, 1048575, 2, 333333};
}

void TFileLayerTest::md5OfUnevenPieces()
{
    QFETCH(QList<int>, pieces);

    qsizetype total = 0;
    for (int piece : std::as_const(pieces))
        total += piece;
    // The input is as long as all pieces together, so the offset in the loop ends exactly at its
    // end.
    const QByteArray input = PatternBytes(total, 11);

    TMd5Digest md5;
    qsizetype offset = 0;
    for (int piece : std::as_const(pieces)) {
        md5.Update(input.constData() + offset, std::size_t(piece));
        offset += piece;
    }
    QCOMPARE(HexOf(md5), Md5Of(input));
}

void TFileLayerTest::md5FinishStartsAnew()
{
    TMd5Digest md5;
    md5.Update("abc", 3);
    QCOMPARE(HexOf(md5), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // No update lies between the two calls, so this is the digest of empty input. If anything of
    // "abc" were left in the state, this or the check after it would fail.
    QCOMPARE(HexOf(md5), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    md5.Update("message ", 8);
    md5.Update("digest", 6);
    QCOMPARE(HexOf(md5), QStringLiteral("f96b697d7cb7938d525a2f31aaf161d0"));
}

void TFileLayerTest::digestThreadMatchesDirectUpdates_data()
{
    // Shares the table, column name included: a row added there also runs through the thread and
    // the file.
    md5OfUnevenPieces_data();
}

// One digest fed on the second thread while another is fed here from the same bytes, as the copy
// loop does.
void TFileLayerTest::digestThreadMatchesDirectUpdates()
{
    QFETCH(QList<int>, pieces);

    qsizetype total = 0;
    for (int piece : std::as_const(pieces))
        total += piece;
    const QByteArray input = PatternBytes(total, 12);

    const QString path = Path(QStringLiteral("written on the thread.bin"));
    TFileStream target = TFileStream::Create(FsPath(path));
    TDigestThread thread;
    TMd5Digest onThread;
    TMd5Digest here;
    qsizetype offset = 0;
    for (int piece : std::as_const(pieces)) {
        // Digest, bytes and stream are used by the other thread from here until Wait() returns, so
        // this thread must leave onThread and target alone meanwhile. The input may be shared
        // because both sides only read it.
        thread.BeginUpdate(onThread, input.constData() + offset, std::size_t(piece), &target);
        here.Update(input.constData() + offset, std::size_t(piece));
        // One Wait() for each BeginUpdate, before the next piece starts; this keeps the pieces in
        // order both in the digest and in the file.
        thread.Wait();
        offset += piece;
    }
    target.Close();
    QCOMPARE(HexOf(onThread), Md5Of(input));
    QCOMPARE(HexOf(here), Md5Of(input));
    QCOMPARE(ReadFileBytes(path), input);
}

void TFileLayerTest::digestThreadReportsAFailedWrite()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("No /dev/full here to stand for a full disk.");
    TFileStream full = TFileStream::Create(FsPath(QStringLiteral("/dev/full")));
    TDigestThread thread;
    TMd5Digest digest;
    const QByteArray bytes = PatternBytes(65536);
    thread.BeginUpdate(digest, bytes.constData(), std::size_t(bytes.size()), &full);
    QCOMPARE(ErrorOf([&] { thread.Wait(); }),
             QStringLiteral("Unable to write file \"/dev/full\": ") + SystemReason(ENOSPC));
    // The error is reported once; the thread takes the next update.
    thread.BeginUpdate(digest, bytes.constData(), std::size_t(bytes.size()));
    thread.Wait();
}

void TFileLayerTest::temporaryNameFitsBesideAnyName_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("one letter") << QStringLiteral("a");
    // 255 bytes is the usual Linux limit for one name, so a temporary name made by adding to this
    // one could not be created.
    QTest::newRow("255 bytes") << QString(255, u'b');
    // The limit counts bytes, not characters: 84 characters of three bytes each are 252, and the
    // three ASCII ones make 255.
    QTest::newRow("84 Japanese characters and .bin-parts.md5")
        << QString(84, QChar(0x65E5)) + QStringLiteral(".bi");
}

void TFileLayerTest::temporaryNameFitsBesideAnyName()
{
    QFETCH(QString, name);
    const std::filesystem::path final = FsPath(Path(name));

    const std::filesystem::path first = TemporaryPathBeside(final);
    // Staying in the same folder keeps the temporary file on the same file system, which a rename
    // over the final name requires.
    QCOMPARE(first.parent_path(), final.parent_path());
    // The bound is fixed and does not grow with the final name.
    QVERIFY(first.filename().native().size() <= 40);
    QVERIFY(IsTemporaryFileName(first.filename()));
    // Taken names are passed over, and no two calls give one name.
    QVERIFY(WriteFileBytes(QFile::decodeName(QByteArray::fromStdString(first.native())), "taken"));
    const std::filesystem::path second = TemporaryPathBeside(final);
    QVERIFY(second != first);
    // Asking for a name does not create the file; the first one exists only because the test wrote
    // it.
    QVERIFY(!std::filesystem::exists(second));

    WriteFileAtomically(final, "whole");
    QCOMPARE(ReadFileBytes(Path(name)), QByteArray("whole"));
    // The two are the "taken" file and the final one, so the atomic write has left no temporary
    // file of its own. The Hidden flag matters because temporary names start with a dot and would
    // otherwise be passed over.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TFileLayerTest::temporaryNameIsKnownAsOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");

    QTest::newRow("this process's") << QStringLiteral(".quillmere-123-4.tmp") << true;
    // The first number need not belong to the running process; this is how leftovers of an earlier
    // run can be recognised.
    QTest::newRow("left by another run") << QStringLiteral(".quillmere-99999-1.tmp") << true;
    QTest::newRow("no count") << QStringLiteral(".quillmere-123.tmp") << false;
    QTest::newRow("letters in it") << QStringLiteral(".quillmere-12a-4.tmp") << false;
    // The pattern must cover the whole name. Anything after .tmp, or a missing leading dot as in
    // the next row, makes it an ordinary file.
    QTest::newRow("a chunk of a file named so")
        << QStringLiteral(".quillmere-123-4.tmp.001") << false;
    QTest::newRow("a user's file") << QStringLiteral("quillmere-123-4.tmp") << false;
}

void TFileLayerTest::temporaryNameIsKnownAsOne()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);

    QCOMPARE(IsTemporaryFileName(FsPath(name)), temporary);
    // Only the last part of the path counts, so the folder in front must not change the answer.
    QCOMPARE(IsTemporaryFileName(FsPath(Path(name))), temporary);
}

void TFileLayerTest::atomicWriterReplacesOnlyOnCommit()
{
    const QString path = Path(QStringLiteral("list.md5"));
    QVERIFY(WriteFileBytes(path, "old"));
    const QByteArray piece = PatternBytes(1024, 5);
    const auto hiddenFiles = [this] {
        return QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden).size();
    };
    {
        // This writer goes out of scope without Commit(). It must then take its partial file away
        // and leave the old one untouched, which the checks after the block confirm.
        TAtomicFileWriter writer(FsPath(path));
        // 200 pieces of 1024 bytes make 204800, appended without a commit.
        for (int i = 0; i < 200; ++i)
            writer.Append(std::string_view(piece.constData(), std::size_t(piece.size())));
        // Written in part under another name; the old file is whole meanwhile.
        QCOMPARE(hiddenFiles(), 2);
        QCOMPARE(ReadFileBytes(path), QByteArrayLiteral("old"));
    }
    QCOMPARE(hiddenFiles(), 1);
    QCOMPARE(ReadFileBytes(path), QByteArrayLiteral("old"));

    TAtomicFileWriter writer(FsPath(path));
    for (int i = 0; i < 200; ++i)
        writer.Append(std::string_view(piece.constData(), std::size_t(piece.size())));
    writer.Append("end");
    writer.Commit();
    // Checked while the writer is still alive: the temporary file must be gone once Commit()
    // returns, not only after the destructor has run.
    QCOMPARE(hiddenFiles(), 1);
    QCOMPARE(ReadFileBytes(path), piece.repeated(200) + "end");
}

void TFileLayerTest::folderEntriesTellWhatEachIs()
{
    QVERIFY(WriteFileBytes(Path(QStringLiteral("plain.001")), "1"));
    QVERIFY(QFile::link(Path(QStringLiteral("plain.001")), Path(QStringLiteral("link.002"))));
    QVERIFY(QFile::link(Path(QStringLiteral("gone")), Path(QStringLiteral("broken.003"))));
    QVERIFY(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.004"))).constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), Path(QStringLiteral("device.005"))));
    QVERIFY(QDir().mkpath(Path(QStringLiteral("folder.006"))));

    QMap<QString, TEntryKind> kinds;
    for (const TFolderEntry &entry : FolderEntries(FsPath(FDir->path()))) {
        QCOMPARE(entry.Path.parent_path(), FsPath(FDir->path()));
        // Keyed by name because a folder listing comes in no fixed order.
        kinds.insert(QString::fromStdString(entry.Path.filename().native()), entry.Kind);
        // Asking about a single path must agree with what the listing says of it.
        QVERIFY(EntryKindOf(entry.Path) == entry.Kind);
    }
    // A link is listed as the kind of its target, and as MissingTarget when that is gone.
    // Comparing whole maps also rules out extra entries such as "." and "..".
    const QMap<QString, TEntryKind> expected{
        {QStringLiteral("plain.001"), TEntryKind::RegularFile},
        {QStringLiteral("link.002"), TEntryKind::RegularFile},
        {QStringLiteral("broken.003"), TEntryKind::MissingTarget},
        {QStringLiteral("pipe.004"), TEntryKind::Pipe},
        {QStringLiteral("device.005"), TEntryKind::Device},
        {QStringLiteral("folder.006"), TEntryKind::Folder}};
    QVERIFY(kinds == expected);
    // A name with nothing behind it is Other; MissingTarget is kept for links that exist but lead
    // nowhere.
    QVERIFY(EntryKindOf(FsPath(Path(QStringLiteral("nothing")))) == TEntryKind::Other);
    // The regular file and the link to it both count. The broken link, the pipe, the device and
    // the folder do not.
    QCOMPARE(RegularFilesIn(FsPath(FDir->path())).size(), std::size_t(2));
    const std::vector<std::filesystem::path> named =
        RegularFilesIn(FsPath(FDir->path()), [](const std::filesystem::path &name) {
            // Lets through both link.002 and broken.003, but the second leads to no regular file,
            // so one result remains. The filter narrows the choice and does not replace the check
            // of the kind.
            return name.native().ends_with('2') || name.native().ends_with('3');
        });
    QCOMPARE(named.size(), std::size_t(1));
    QCOMPARE(named.front().filename().native(), std::string("link.002"));
}

void TFileLayerTest::readFailureGivesTheReason()
{
    const QString file = Path(QStringLiteral("a.001"));
    QVERIFY(WriteFileBytes(file, "1"));
    // An empty text means that the file can be read.
    QCOMPARE(ReadFailure(FsPath(file)), std::string());
    // The reason comes alone, without path or action. Comparing it with SystemReason avoids fixing
    // the system's wording in the test.
    QCOMPARE(QString::fromStdString(ReadFailure(FsPath(Path(QStringLiteral("none"))))),
             SystemReason(ENOENT));
    // A pipe is opened without waiting for a writer.
    const QString pipe = Path(QStringLiteral("pipe.002"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // OpenRead refuses such a pipe as not a regular file, whereas this function reports no failure
    // for it.
    QCOMPARE(ReadFailure(FsPath(pipe)), std::string());
}

void TFileLayerTest::continuedFileKeepsItsHead_data()
{
    QTest::addColumn<QString>("existing"); // "file", "fifo" or "none"
    QTest::addColumn<qint64>("keep");
    QTest::addColumn<QByteArray>("after"); // "ab" written; the error's reason where it fails
    QTest::newRow("nothing kept") << QStringLiteral("file") << qint64(0) << QByteArray("ab");
    QTest::newRow("a head kept") << QStringLiteral("file") << qint64(3) << QByteArray("123ab");
    QTest::newRow("all kept") << QStringLiteral("file") << qint64(5) << QByteArray("12345ab");
    QTest::newRow("a pipe") << QStringLiteral("fifo") << qint64(0)
                            << QByteArray("not a regular file");
    QTest::newRow("no file") << QStringLiteral("none") << qint64(0)
                             << SystemReason(ENOENT).toUtf8();
}

// Going on with a file keeps what it is asked to and writes after it; only an existing regular
// file is gone on with.
void TFileLayerTest::continuedFileKeepsItsHead()
{
    QFETCH(QString, existing);
    QFETCH(qint64, keep);
    QFETCH(QByteArray, after);

    const QString path = Path(QStringLiteral("out.bin.partial"));
    if (existing == u"file")
        QVERIFY(WriteFileBytes(path, "12345"));
    else if (existing == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString error = ErrorOf([&] {
        TFileStream stream = TFileStream::OpenToContinue(FsPath(path), std::uint64_t(keep));
        stream.WriteAll("ab", 2);
        stream.Close();
    });
    if (existing == u"file") {
        QCOMPARE(error, QString());
        QCOMPARE(ReadFileBytes(path), after);
    } else {
        QCOMPARE(error, QStringLiteral("Unable to create file \"%1\": %2")
                            .arg(path, QString::fromUtf8(after)));
    }
}

// Standard input and output as they are, a pipe here: read ahead to tell the end, and left open
// when the stream closes.
void TFileLayerTest::standardStreamsAreTakenAsTheyAre()
{
    int input[2];
    int output[2];
    QCOMPARE(::pipe(input), 0);
    QCOMPARE(::pipe(output), 0);
    QCOMPARE(::write(input[1], "abc", 3), ssize_t(3));
    ::close(input[1]);
    ::fflush(stdout);
    const int savedIn = ::dup(STDIN_FILENO);
    const int savedOut = ::dup(STDOUT_FILENO);
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    bool atEndFirst = true;
    bool atEndAfter = false;
    std::string read;
    QString error = ErrorOf([&] {
        TFileStream in = TFileStream::StandardInput("standard input");
        atEndFirst = in.IsAtEnd();
        char buffer[16];
        while (const std::size_t got = in.Read(buffer, sizeof buffer))
            read.append(buffer, got);
        atEndAfter = in.IsAtEnd();
        TFileStream out = TFileStream::StandardOutput("standard output");
        out.WriteAll("xyz", 3);
        in.Close();
        out.Close();
    });
    const bool stillOpen =
        ::fcntl(STDIN_FILENO, F_GETFD) != -1 && ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    ::dup2(savedIn, STDIN_FILENO);
    ::dup2(savedOut, STDOUT_FILENO);
    ::close(savedIn);
    ::close(savedOut);
    ::close(input[0]);
    ::close(output[1]);
    char sent[8] = {};
    const ssize_t got = ::read(output[0], sent, sizeof sent);
    ::close(output[0]);

    QCOMPARE(error, QString());
    QVERIFY(!atEndFirst);
    QCOMPARE(read, std::string("abc"));
    QVERIFY(atEndAfter);
    QVERIFY(stillOpen);
    QCOMPARE(QByteArray(sent, int(got)), QByteArray("xyz"));
}

// Starts the tests with a core application and no GUI, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TFileLayerTest)
#include "tst_filelayer.moc"
