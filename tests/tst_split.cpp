#include "chunkplan.h"
#include "copier.h"
#include "mainform.h"
#include "recordingobserver.h"
#include "repairjob.h"
#include "scratchdisk.h"
#include "scripteddialogs.h"
#include "splitjob.h"
#include "splitnames.h"
#include "testfiles.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

const QString sourceName = QStringLiteral("movie.mkv");

// Pads to at least three digits and lets longer numbers grow: 3 gives ".003", 1000 gives ".1000".
QString ChunkName(const QString &baseName, qint64 number)
{
    return QStringLiteral("%1.%2").arg(baseName).arg(number, 3, 10, QLatin1Char('0'));
}

QString InFolder(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

// Fills in the fields of both ways and selects one of them, so the other way's text is there
// during the run and must be ignored. The unit is an index into the box: 0 for KB, 1 for MB, 2 for
// GB and -1 for no selection.
void SetRequest(TMainForm &form, bool bySize, const QString &sizeText, int unit,
                const QString &countText)
{
    (bySize ? form.rbBySize : form.rbByCount)->setChecked(true);
    form.edChunkSize->setText(sizeText);
    form.cbSizeUnit->setCurrentIndex(unit);
    form.edChunkCount->setText(countText);
}

// The expected "Created" lines of chunks cut from source in the given sizes.
QStringList CreatedLines(const QString &baseName, const QByteArray &source,
                         const QList<qint64> &sizes, const QStringList &sizeTexts)
{
    // The size texts are passed in as literals and not formatted here, so a change in how sizes
    // are written makes the comparison fail. sizeTexts must have an entry for each size; the
    // offset walks through the source chunk by chunk.
    QStringList lines;
    qint64 offset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        lines << QStringLiteral("Created %1  (%2)  md5=%3")
                     .arg(ChunkName(baseName, i + 1), sizeTexts.at(i),
                          Md5Of(source.mid(offset, sizes.at(i))));
        offset += sizes.at(i);
    }
    return lines;
}

// Every chunk on disk is its slice of the source, its row shows its name, size text and the
// digest of that slice, and no chunk follows the last one.
void VerifyChunks(const TMainForm &form, const QString &folder, const QString &baseName,
                  const QByteArray &source, const QList<qint64> &sizes,
                  const QStringList &sizeTexts)
{
    // A check that fails in here returns from this helper alone. A caller that must not go on
    // afterwards has to ask QTest::currentTestFailed().
    const QList<QStringList> rows = TableTexts(form);
    QCOMPARE(rows.size(), sizes.size());
    QByteArray joined;
    qint64 offset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString name = ChunkName(baseName, i + 1);
        const QByteArray slice = source.mid(offset, sizes.at(i));
        const QByteArray chunk = ReadFileBytes(InFolder(folder, name));
        QCOMPARE(chunk.size(), sizes.at(i));
        // Compared with == so that a failure prints the chunk's name in place of megabytes of
        // data.
        QVERIFY2(chunk == slice, qPrintable(name + QStringLiteral(" differs from its slice")));
        QCOMPARE(rows.at(i), (QStringList{name, sizeTexts.at(i), Md5Of(slice)}));
        QCOMPARE(Md5Of(chunk), rows.at(i).at(2));
        joined += chunk;
        offset += sizes.at(i);
    }
    // Only the part of the source that the sizes cover is compared, so the helper serves stopped
    // splits too: two chunks of 2 MiB are held against the first 4 MiB.
    QVERIFY(joined == source.left(offset));
    QVERIFY(!QFileInfo::exists(InFolder(folder, ChunkName(baseName, sizes.size() + 1))));
}

QString ChecksumsWrittenLine(const QByteArray &source)
{
    return QStringLiteral("Checksums written to %1-parts.md5 (source md5=%2)")
        .arg(sourceName, Md5Of(source));
}

// The list a split of source into chunks of these sizes writes, as md5sum would.
QByteArray ChecksumList(const QByteArray &source, const QList<qint64> &sizes)
{
    // Each line is the digest, two spaces, the name and a line feed. The last line is for the
    // whole source, so md5sum can check the source along with the chunks when they lie in one
    // folder.
    QByteArray list;
    qint64 offset = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        list += Md5Of(source.mid(offset, sizes.at(i))).toLatin1() + "  " +
                ChunkName(sourceName, i + 1).toUtf8() + '\n';
        offset += sizes.at(i);
    }
    return list + Md5Of(source).toLatin1() + "  " + sourceName.toUtf8() + '\n';
}

// The state after a run, however it ended: Run can be pressed again and Stop cannot.
void VerifyIdle(const TMainForm &form)
{
    QVERIFY(!form.IsBusy());
    QVERIFY(form.btnRun->isEnabled());
    QVERIFY(!form.btnStop->isEnabled());
}

// What the window showed while the error box was open.
struct TErrorBoxView
{
    // Starts at 0, so a test that expects 1 fails when the box never opened as well as when it
    // opened twice.
    int Boxes = 0;
    QString Status;
    QString LastLogLine;
    bool Busy = false;
};

// The callback runs while the box is open and notes what the window shows at that moment, which
// cannot be seen any more once the run has ended. It holds a reference to view and a plain pointer
// to the form, so both must stay alive as long as a dialog can open. Requests that are not errors
// are passed over.
void WatchErrorBoxes(TTestWindow &window, TErrorBoxView &view)
{
    TMainForm *form = window.form.get();
    window.dialogs->OnRequest = [form, &view](const TScriptedDialogs::TRequest &request) {
        if (request.Kind != QStringLiteral("error"))
            return;
        const QStringList lines = LogTexts(*form);
        ++view.Boxes;
        view.Status = form->sbStatus->text();
        view.LastLogLine = lines.isEmpty() ? QString() : lines.constLast();
        view.Busy = form->IsBusy();
    };
}

// A copy failure: logged with what is left (detail), then the status, then, once the run has
// ended, the box with the same message and detail.
void VerifyCopyFailure(const TTestWindow &window, const TErrorBoxView &view,
                       const QStringList &linesBefore, const QString &message,
                       const QString &detail = QString())
{
    const TMainForm &form = *window.form;
    QStringList failureLines{QStringLiteral("ERROR: ") + message};
    if (!detail.isEmpty())
        failureLines << detail;
    QCOMPARE(LogTexts(form), linesBefore + failureLines);
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Error."));
    QCOMPARE(window.dialogs->Requests.size(), 1);
    const TScriptedDialogs::TRequest &box = window.dialogs->Requests.constFirst();
    QCOMPARE(box.Kind, QStringLiteral("error"));
    QCOMPARE(box.Title, QStringLiteral("Quillmere"));
    QCOMPARE(box.Text, detail.isEmpty() ? message : message + QStringLiteral("\n\n") + detail);
    QCOMPARE(view.Boxes, 1);
    QCOMPARE(view.Status, QStringLiteral("Error."));
    QCOMPARE(view.LastLogLine, failureLines.constLast());
    QVERIFY(!view.Busy);
    VerifyIdle(form);
}

// Restores the current folder when the test leaves.
class TCurrentFolderGuard
{
public:
    // The current folder belongs to the whole process, so a test that changed it would alter the
    // meaning of relative paths in the tests after it.
    TCurrentFolderGuard() : FSaved(QDir::currentPath()) {}
    ~TCurrentFolderGuard() { QDir::setCurrent(FSaved); }
    // Copying is ruled out because each copy would set the folder back again when it is destroyed.
    TCurrentFolderGuard(const TCurrentFolderGuard &) = delete;
    TCurrentFolderGuard &operator=(const TCurrentFolderGuard &) = delete;

private:
    QString FSaved;
};

// A name of exactly bytes bytes of UTF-8: letters, then the ending.
QString NameOfBytes(int bytes, const QString &ending = QStringLiteral(".iso"))
{
    // The ending is counted in its UTF-8 bytes and the rest is filled with one-byte letters, so
    // 254 gives 250 letters and ".iso". bytes must not be less than the length of the ending.
    return QString(bytes - int(ending.toUtf8().size()), QLatin1Char('n')) + ending;
}

// Both values go in with one arg call, so a percent sign inside the name would not be taken for a
// place to fill.
QString TooLongMessage(const QString &longest, int bytes)
{
    return QStringLiteral("Choose a shorter chunk name: '%1' would be %2 bytes, and file names may "
                          "be at most 255 bytes.")
        .arg(longest, QString::number(bytes));
}

// The files of a folder, hidden ones too, sorted.
QStringList FilesIn(const QString &folder)
{
    // Hidden files count, so a temporary file left behind under a dot name would show up in the
    // comparison. The callers sort the list they expect in the same way, with QStringList's own
    // sort.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// "<real>" is the temporary folder with symbolic links resolved and "<tmp>" is the path as given.
// They differ when the temporary folder is reached through a link, and the system reports the
// current folder in the resolved form.
QString Expand(QString text, const QTemporaryDir &tmp)
{
    text.replace(QStringLiteral("<real>"), QFileInfo(tmp.path()).canonicalFilePath());
    text.replace(QStringLiteral("<tmp>"), tmp.path());
    return text;
}

} // namespace

class TSplitTest : public QObject
{
    Q_OBJECT

private slots:
    void asksToResumeAnUnfinishedSplit_data();
    void asksToResumeAnUnfinishedSplit();
    void initTestCase();
    void init();
    void cleanup();

    void splitsIntoChunks_data();
    void splitsIntoChunks();
    void refusesRequest_data();
    void refusesRequest();
    void asksAbove999Chunks_data();
    void asksAbove999Chunks();
    void outputFolder_data();
    void outputFolder();
    void replacesAnEarlierSplitOnlyWhenAllowed_data();
    void replacesAnEarlierSplitOnlyWhenAllowed();
    void stopFinishesCurrentChunk_data();
    void stopFinishesCurrentChunk();
    void chunkFileThatCannotBeCreatedIsAnError();
    void failingWriteIsAnError();
    void failingReadIsAnErrorNotAShortSplit();
    void asksWhenTheDiskLooksTooSmall_data();
    void asksWhenTheDiskLooksTooSmall();
    void outputFolderOnAReadOnlyDisk();
    void sourceChangedDuringTheSplitIsAnError_data();
    void sourceChangedDuringTheSplitIsAnError();
    void runWhileBusyDoesNothing();
    void splitsUnderAChunkName_data();
    void splitsUnderAChunkName();
    void refusesChunkName_data();
    void refusesChunkName();
    void windowWarnsOfAChunkNameBeforeSplitting_data();
    void windowWarnsOfAChunkNameBeforeSplitting();
    void chunkNameFollowsTheSourceUntilTyped_data();
    void chunkNameFollowsTheSourceUntilTyped();
    void chunkNameRulesOfEachPlatform_data();
    void chunkNameRulesOfEachPlatform();

private:
    QLocale FSavedLocale;
};

void TSplitTest::initTestCase()
{
    // A default-constructed QLocale is the default of the moment. It has to be read here, once,
    // because init replaces it before the first row runs.
    FSavedLocale = QLocale();
}

void TSplitTest::init()
{
    // Runs before each row, so a row that needs another locale sets it in the test body, after
    // this.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TSplitTest::cleanup()
{
    QLocale::setDefault(FSavedLocale);
}

void TSplitTest::splitsIntoChunks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("sourceSize");
    QTest::addColumn<bool>("bySize");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<qint64>>("chunkSizes");
    QTest::addColumn<QStringList>("sizeTexts");

    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    // The other way's text is nonsense: only the selected way is read.
    const QString ignored = QStringLiteral("abc");

    QTest::newRow("25 MiB at 10 MB")
        << en << 25 * MiB << true << QStringLiteral("10") << 1 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (25.00 MB) into ~3 "
                          "chunk(s) of 10.00 MB each.")
        << QList<qint64>{10 * MiB, 10 * MiB, 5 * MiB}
        << QStringList{QStringLiteral("10.00 MB"), QStringLiteral("10.00 MB"),
                       QStringLiteral("5.00 MB")};
    // The size divides the source exactly: two chunks, and no third one with nothing in it.
    QTest::newRow("20 MiB at 10 MB makes no empty third chunk")
        << en << 20 * MiB << true << QStringLiteral("10") << 1 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (20.00 MB) into ~2 chunk(s) of 10.00 MB each.")
        << QList<qint64>{10 * MiB, 10 * MiB}
        << QStringList{QStringLiteral("10.00 MB"), QStringLiteral("10.00 MB")};
    // The single chunk holds all 1048581 bytes, and the five bytes over 1 MiB vanish in the
    // rounded text.
    QTest::newRow("chunk size larger than the file")
        << en << MiB + 5 << true << QStringLiteral("10") << 1 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (1.00 MB) into ~1 chunk(s) of 10.00 MB each.")
        << QList<qint64>{MiB + 5} << QStringList{QStringLiteral("1.00 MB")};
    // Two chunks of 2048 bytes leave 904, which is below 1 KB and is therefore shown in bytes. The
    // blank and the tab around the number must be dropped before it is read.
    QTest::newRow("5000 bytes at 2 KB, blanks around the size")
        << en << qint64(5000) << true << QStringLiteral(" \t2 ") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (4.88 KB) into ~3 chunk(s) of 2.00 KB each.")
        << QList<qint64>{2048, 2048, 904}
        << QStringList{QStringLiteral("2.00 KB"), QStringLiteral("2.00 KB"),
                       QStringLiteral("904 bytes")};
    // 0.001 GB is 1073741.824 bytes.
    QTest::newRow("3 MiB at 0.001 GB rounds to whole bytes")
        << en << 3 * MiB << true << QStringLiteral("0.001") << 2 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (3.00 MB) into ~3 chunk(s) of 1.02 MB each.")
        << QList<qint64>{1073742, 1073742, 998244}
        << QStringList{QStringLiteral("1.02 MB"), QStringLiteral("1.02 MB"),
                       QStringLiteral("974.85 KB")};
    // With no unit selected the numbers are the same as for GB: 0.001 GB is 1073742 bytes, and of
    // the 3145728 bytes two such chunks leave 998244.
    QTest::newRow("no unit selected counts as GB")
        << en << 3 * MiB << true << QStringLiteral("0.001") << -1 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (3.00 MB) into ~3 chunk(s) of 1.02 MB each.")
        << QList<qint64>{1073742, 1073742, 998244}
        << QStringList{QStringLiteral("1.02 MB"), QStringLiteral("1.02 MB"),
                       QStringLiteral("974.85 KB")};
    QTest::newRow("exponent 1e1 KB")
        << en << qint64(25000) << true << QStringLiteral("1e1") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (24.41 KB) into ~3 chunk(s) of 10.00 KB each.")
        << QList<qint64>{10240, 10240, 4520}
        << QStringList{QStringLiteral("10.00 KB"), QStringLiteral("10.00 KB"),
                       QStringLiteral("4.41 KB")};
    // 2 KB again, so the chunks match those of the plain "2": the window's field takes a sign and
    // an exponent.
    QTest::newRow("sign and exponent +2E0 KB")
        << en << qint64(5000) << true << QStringLiteral("+2E0") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (4.88 KB) into ~3 chunk(s) of 2.00 KB each.")
        << QList<qint64>{2048, 2048, 904}
        << QStringList{QStringLiteral("2.00 KB"), QStringLiteral("2.00 KB"),
                       QStringLiteral("904 bytes")};
    // 2.5 bytes and 3.5 bytes: a tie goes to the even byte count.
    QTest::newRow("2.5 bytes rounds down to 2")
        << en << qint64(5) << true << QStringLiteral("0.00244140625") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (5 bytes) into ~3 chunk(s) of 2 bytes each.")
        << QList<qint64>{2, 2, 1}
        << QStringList{QStringLiteral("2 bytes"), QStringLiteral("2 bytes"),
                       QStringLiteral("1 bytes")};
    // 0.00341796875 KB is exactly 3.5 bytes; the even neighbour is 4, which cuts 10 bytes into 4,
    // 4 and 2.
    QTest::newRow("3.5 bytes rounds up to 4")
        << en << qint64(10) << true << QStringLiteral("0.00341796875") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (10 bytes) into ~3 chunk(s) of 4 bytes each.")
        << QList<qint64>{4, 4, 2}
        << QStringList{QStringLiteral("4 bytes"), QStringLiteral("4 bytes"),
                       QStringLiteral("2 bytes")};
    // 8589934592000000000 bytes, just under the limit of a signed 64-bit number. The chunk count
    // must come out as 1 without the rounding up overflowing.
    QTest::newRow("8e9 GB still fits 64 bits")
        << en << qint64(10) << true << QStringLiteral("8e9") << 2 << ignored
        << QStringLiteral(
               "Splitting 'movie.mkv' (10 bytes) into ~1 chunk(s) of 7812500.00 TB each.")
        << QList<qint64>{10} << QStringList{QStringLiteral("10 bytes")};
    // 1536 bytes a chunk; two of them leave 1028 of the 4100 bytes, which are shown as 1,00 KB.
    // Input and output both use the comma.
    QTest::newRow("1,5 KB under a decimal comma")
        << de << qint64(4100) << true << QStringLiteral("1,5") << 0 << ignored
        << QStringLiteral("Splitting 'movie.mkv' (4,00 KB) into ~3 chunk(s) of 1,50 KB each.")
        << QList<qint64>{1536, 1536, 1028}
        << QStringList{QStringLiteral("1,50 KB"), QStringLiteral("1,50 KB"),
                       QStringLiteral("1,00 KB")};
    // 10 bytes in 6 parts round up to 2 bytes a chunk, and at that size the source is used up
    // after five. The count entered is an upper bound, and the texts give the number of chunks
    // really made.
    QTest::newRow("10 bytes in 6 chunks makes five of 2 bytes")
        << en << qint64(10) << false << ignored << 1 << QStringLiteral("6")
        << QStringLiteral("Splitting 'movie.mkv' (10 bytes) into ~5 chunk(s) of 2 bytes each.")
        << QList<qint64>(5, 2) << QStringList(5, QStringLiteral("2 bytes"));
    QTest::newRow("10 bytes in 3 chunks, blanks around the count")
        << en << qint64(10) << false << ignored << 1 << QStringLiteral(" 3\t")
        << QStringLiteral("Splitting 'movie.mkv' (10 bytes) into ~3 chunk(s) of 4 bytes each.")
        << QList<qint64>{4, 4, 2}
        << QStringList{QStringLiteral("4 bytes"), QStringLiteral("4 bytes"),
                       QStringLiteral("2 bytes")};
    QTest::newRow("as many chunks as bytes")
        << en << qint64(10) << false << ignored << 1 << QStringLiteral("10")
        << QStringLiteral("Splitting 'movie.mkv' (10 bytes) into ~10 chunk(s) of 1 bytes each.")
        << QList<qint64>(10, 1) << QStringList(10, QStringLiteral("1 bytes"));
    // 12582913 bytes in 4 parts are 3145728.25, rounded up to 3 MiB + 1. Three chunks of that size
    // leave 3 MiB - 2 for the last, and all four show the same rounded text.
    QTest::newRow("12 MiB in 4 chunks under a decimal comma")
        << de << 12 * MiB + 1 << false << ignored << 1 << QStringLiteral("4")
        << QStringLiteral("Splitting 'movie.mkv' (12,00 MB) into ~4 chunk(s) of 3,00 MB each.")
        << QList<qint64>{3 * MiB + 1, 3 * MiB + 1, 3 * MiB + 1, 3 * MiB - 2}
        << QStringList{QStringLiteral("3,00 MB"), QStringLiteral("3,00 MB"),
                       QStringLiteral("3,00 MB"), QStringLiteral("3,00 MB")};
}

void TSplitTest::splitsIntoChunks()
{
    QFETCH(QString, locale);
    QFETCH(qint64, sourceSize);
    QFETCH(bool, bySize);
    QFETCH(QString, sizeText);
    QFETCH(int, unit);
    QFETCH(QString, countText);
    QFETCH(QString, summary);
    QFETCH(QList<qint64>, chunkSizes);
    QFETCH(QStringList, sizeTexts);

    QLocale::setDefault(QLocale(locale));
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(sourceSize, 7);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, bySize, sizeText, unit, countText);
    form.btnRun->click();
    QVERIFY(RunToEnd(form));

    QCOMPARE(window.dialogs->Kinds(), QStringList());
    VerifyChunks(form, outDir, sourceName, source, chunkSizes, sizeTexts);
    if (QTest::currentTestFailed())
        return;
    const QString count = QString::number(chunkSizes.size());
    const QStringList closing{
        QStringLiteral("Split complete: %1 chunk(s) in %2").arg(count, outDir),
        ChecksumsWrittenLine(source)};
    QCOMPARE(LogTexts(form), QStringList{summary} +
                                 CreatedLines(sourceName, source, chunkSizes, sizeTexts) + closing);
    QCOMPARE(ReadFileBytes(InFolder(outDir, sourceName + QStringLiteral("-parts.md5"))),
             ChecksumList(source, chunkSizes));
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral("Done. %1 chunk(s) written to %2.").arg(count, outDir));
    QCOMPARE(form.pbProgress->value(), 100);
    QVERIFY(!form.StopRequested());
    VerifyIdle(form);
    QCOMPARE(QFileInfo(tmp.filePath(sourceName)).size(), sourceSize);
}

void TSplitTest::refusesRequest_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("source");    // in the temporary folder unless blank
    QTest::addColumn<qint64>("sourceSize"); // -1: not created
    QTest::addColumn<bool>("bySize");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("message");

    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString file = sourceName;
    const QString noSource = QStringLiteral("Please choose a valid source file.");
    const QString badSize = QStringLiteral("Enter a valid chunk size.");
    const QString badCount = QStringLiteral("Enter a valid number of chunks.");
    const QString notOne = QStringLiteral("Specify exactly one of chunk size or chunk count.");
    const QString empty = QStringLiteral("The input file is empty; nothing to split.");
    const QString ten = QStringLiteral("10");

    QTest::newRow("empty source path")
        << en << QString() << qint64(-1) << true << ten << 1 << QString() << noSource;
    QTest::newRow("blank source path")
        << en << QStringLiteral(" \t ") << qint64(-1) << true << ten << 1 << QString() << noSource;
    QTest::newRow("missing source") << en << QStringLiteral("missing.bin") << qint64(-1) << true
                                    << ten << 1 << QString() << noSource;
    // "." joined to the temporary folder is that folder itself: a path that exists but is no file.
    QTest::newRow("source is a folder")
        << en << QStringLiteral(".") << qint64(-1) << true << ten << 1 << QString() << noSource;
    QTest::newRow("size abc") << en << file << qint64(10) << true << QStringLiteral("abc") << 1
                              << QString() << badSize;
    QTest::newRow("size 0") << en << file << qint64(10) << true << QStringLiteral("0") << 1
                            << QString() << badSize;
    QTest::newRow("size -5") << en << file << qint64(10) << true << QStringLiteral("-5") << 1
                             << QString() << badSize;
    QTest::newRow("size empty") << en << file << qint64(10) << true << QString() << 1 << QString()
                                << badSize;
    QTest::newRow("size with a unit in the text")
        << en << file << qint64(10) << true << QStringLiteral("10 MB") << 1 << QString() << badSize;
    // The point is the grouping sign in German, so "1.5" is no number there, while "1,5" is one
    // and is split in the test above.
    QTest::newRow("size 1.5 under a decimal comma")
        << de << file << qint64(10) << true << QStringLiteral("1.5") << 1 << QString() << badSize;
    // Grouping is refused even where the locale would allow it. "1,000" could mean one thousand
    // or, to a reader used to the comma, one.
    QTest::newRow("size 1,000 with grouping")
        << en << file << qint64(10) << true << QStringLiteral("1,000") << 0 << QString() << badSize;
    QTest::newRow("size 1.000 with grouping under a decimal comma")
        << de << file << qint64(10) << true << QStringLiteral("1.000") << 0 << QString() << badSize;
    // 0.1024 bytes rounds to 0. The text is a number above zero and so passes the first check; the
    // size of 0 is then treated like none given, which explains the other message.
    QTest::newRow("size 0,0001 KB rounds to 0 bytes")
        << de << file << qint64(10) << true << QStringLiteral("0,0001") << 0 << QString() << notOne;
    // 9e9 times 2^30 is about 9.66e18, above the limit of about 9.22e18, where 8e9 still fits.
    QTest::newRow("size 9e9 GB does not fit 64 bits")
        << en << file << qint64(10) << true << QStringLiteral("9e9") << 2 << QString() << notOne;
    QTest::newRow("size nan") << en << file << qint64(10) << true << QStringLiteral("nan") << 1
                              << QString() << badSize;
    // Infinity passes the check of the text, as it is above zero, and is stopped at the conversion
    // to bytes. "nan" in the row before already fails the first check, so the two messages differ.
    QTest::newRow("size inf GB is not finite")
        << en << file << qint64(10) << true << QStringLiteral("inf") << 2 << QString() << notOne;
    QTest::newRow("size 1e300 GB is not finite")
        << en << file << qint64(10) << true << QStringLiteral("1e300") << 2 << QString() << notOne;
    QTest::newRow("count 2.5") << en << file << qint64(10) << false << ten << 1
                               << QStringLiteral("2.5") << badCount;
    QTest::newRow("count 2,5 under a decimal comma")
        << de << file << qint64(10) << false << ten << 1 << QStringLiteral("2,5") << badCount;
    QTest::newRow("count 0") << en << file << qint64(10) << false << ten << 1 << QStringLiteral("0")
                             << badCount;
    QTest::newRow("count -3") << en << file << qint64(10) << false << ten << 1
                              << QStringLiteral("-3") << badCount;
    QTest::newRow("count empty") << en << file << qint64(10) << false << ten << 1 << QString()
                                 << badCount;
    QTest::newRow("count abc") << en << file << qint64(10) << false << ten << 1
                               << QStringLiteral("abc") << badCount;
    QTest::newRow("count 1,000 with grouping")
        << en << file << qint64(10) << false << ten << 1 << QStringLiteral("1,000") << badCount;
    // 2^63, one more than a signed 64-bit number can hold, so reading the count fails.
    QTest::newRow("count beyond 64 bits") << en << file << qint64(10) << false << ten << 1
                                          << QStringLiteral("9223372036854775808") << badCount;
    QTest::newRow("empty source by size")
        << en << file << qint64(0) << true << ten << 1 << QString() << empty;
    QTest::newRow("empty source by count")
        << en << file << qint64(0) << false << ten << 1 << QStringLiteral("3") << empty;
    QTest::newRow("11 chunks of a 10-byte file")
        << en << file << qint64(10) << false << ten << 1 << QStringLiteral("11")
        << QStringLiteral("Cannot create 11 chunks from a 10-byte file.");
    // This count can be read, so it is the comparison with the source's size that refuses it.
    // Rounding up with size + count - 1 would overflow for these values, so the comparison has to
    // come first.
    QTest::newRow("largest 64-bit count")
        << en << file << qint64(10) << false << ten << 1 << QStringLiteral("9223372036854775807")
        << QStringLiteral("Cannot create 9223372036854775807 chunks from a 10-byte file.");
}

void TSplitTest::refusesRequest()
{
    QFETCH(QString, locale);
    QFETCH(QString, source);
    QFETCH(qint64, sourceSize);
    QFETCH(bool, bySize);
    QFETCH(QString, sizeText);
    QFETCH(int, unit);
    QFETCH(QString, countText);
    QFETCH(QString, message);

    QLocale::setDefault(QLocale(locale));
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString sourcePath = source.trimmed().isEmpty() ? source : tmp.filePath(source);
    if (sourceSize >= 0)
        QVERIFY(WriteFileBytes(sourcePath, PatternBytes(sourceSize)));
    const QString outDir = tmp.filePath(QStringLiteral("out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.AddResultRow(QStringLiteral("earlier.001"), 5, Md5Of("12345"));
    form.ShowProgress(37, 100);
    const QList<QStringList> tableBefore = TableTexts(form);
    form.edSource->setText(sourcePath);
    form.edOutDir->setText(outDir);
    SetRequest(form, bySize, sizeText, unit, countText);
    form.btnRun->click();
    QVERIFY(RunToEnd(form));

    QCOMPARE(window.dialogs->Requests.size(), 1);
    QCOMPARE(window.dialogs->Requests.constFirst().Kind, QStringLiteral("error"));
    QCOMPARE(window.dialogs->Requests.constFirst().Title, QStringLiteral("Quillmere"));
    QCOMPARE(window.dialogs->Requests.constFirst().Text, message);
    QCOMPARE(LogTexts(form), QStringList());
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
    QCOMPARE(TableTexts(form), tableBefore);
    QCOMPARE(form.pbProgress->value(), 37);
    QVERIFY(!QFileInfo::exists(outDir));
    QVERIFY(!QFileInfo::exists(tmp.filePath(ChunkName(sourceName, 1))));
    VerifyIdle(form);
}

void TSplitTest::asksAbove999Chunks_data()
{
    QTest::addColumn<int>("chunks"); // of one byte each
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asks");

    QTest::newRow("1000 chunks, answered No") << 1000 << false << true;
    QTest::newRow("1000 chunks, answered Yes") << 1000 << true << true;
    // The largest count whose numbers fit three digits. The answer is Yes but is not used, and it
    // sends the test on to the checks of a finished split.
    QTest::newRow("999 chunks ask nothing") << 999 << true << false;
}

void TSplitTest::asksAbove999Chunks()
{
    QFETCH(int, chunks);
    QFETCH(bool, answer);
    QFETCH(bool, asks);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(chunks, 3);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.AddResultRow(QStringLiteral("earlier.001"), 5, Md5Of("12345"));
    const QList<QStringList> tableBefore = TableTexts(form);
    window.dialogs->Confirmations = {answer};
    bool folderWhileAsking = true;
    window.dialogs->OnRequest = [&](const TScriptedDialogs::TRequest &) {
        folderWhileAsking = QFileInfo::exists(outDir);
    };
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, false, QStringLiteral("10"), 1, QString::number(chunks));
    form.RunClick();
    QVERIFY(RunToEnd(form));

    if (asks) {
        QCOMPARE(window.dialogs->Requests.size(), 1);
        const TScriptedDialogs::TRequest &box = window.dialogs->Requests.constFirst();
        QCOMPARE(box.Kind, QStringLiteral("confirm"));
        QCOMPARE(box.Title, QStringLiteral("Quillmere"));
        QCOMPARE(box.Text, QStringLiteral("This will create 1000 chunks, exceeding the 3-digit "
                                          "extension range (.999). Extensions above 999 will "
                                          "use 4+ digits. Continue?"));
        QVERIFY(!folderWhileAsking);
    } else {
        QCOMPARE(window.dialogs->Kinds(), QStringList());
    }
    VerifyIdle(form);
    if (!answer) {
        QCOMPARE(LogTexts(form), QStringList());
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
        QCOMPARE(TableTexts(form), tableBefore);
        QCOMPARE(form.pbProgress->value(), 0);
        QVERIFY(!QFileInfo::exists(outDir));
        return;
    }
    VerifyChunks(form, outDir, sourceName, source, QList<qint64>(chunks, 1),
                 QStringList(chunks, QStringLiteral("1 bytes")));
    const QString last =
        chunks == 1000 ? QStringLiteral("movie.mkv.1000") : QStringLiteral("movie.mkv.999");
    QVERIFY(QFileInfo::exists(InFolder(outDir, last)));
    const QStringList log = LogTexts(form);
    QCOMPARE(log.size(), chunks + 3);
    QCOMPARE(log.constLast(), ChecksumsWrittenLine(source));
    QCOMPARE(log.constFirst(),
             QStringLiteral("Splitting 'movie.mkv' (%1 bytes) into ~%1 chunk(s) of 1 bytes each.")
                 .arg(chunks));
    QCOMPARE(log.at(chunks),
             QStringLiteral("Created %1  (1 bytes)  md5=%2").arg(last, Md5Of(source.right(1))));
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral("Done. %1 chunk(s) written to %2.").arg(chunks).arg(outDir));
}

void TSplitTest::outputFolder_data()
{
    QTest::addColumn<QString>("currentFolder"); // empty: unchanged
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("outDir");
    QTest::addColumn<QString>("chunkFolder");
    QTest::addColumn<QString>("namedFolder"); // in the closing texts

    QTest::newRow("empty: beside the source")
        << QString() << QStringLiteral("<tmp>/src/movie.mkv") << QString()
        << QStringLiteral("<tmp>/src") << QStringLiteral("<tmp>/src");
    QTest::newRow("blank: beside the source")
        << QString() << QStringLiteral("<tmp>/src/movie.mkv") << QStringLiteral(" \t ")
        << QStringLiteral("<tmp>/src") << QStringLiteral("<tmp>/src");
    QTest::newRow("several missing levels are created")
        << QString() << QStringLiteral("<tmp>/src/movie.mkv") << QStringLiteral("<tmp>/a/b/c/d")
        << QStringLiteral("<tmp>/a/b/c/d") << QStringLiteral("<tmp>/a/b/c/d");
    // The closing texts repeat the folder with its separator, as it was typed, while the files
    // land in the same folder as without it.
    QTest::newRow("trailing separator named as typed")
        << QString() << QStringLiteral("<tmp>/src/movie.mkv") << QStringLiteral("<tmp>/out/")
        << QStringLiteral("<tmp>/out") << QStringLiteral("<tmp>/out/");
    QTest::newRow("blanks around both paths")
        << QString() << QStringLiteral("  <tmp>/src/movie.mkv\t") << QStringLiteral("\t<tmp>/out  ")
        << QStringLiteral("<tmp>/out") << QStringLiteral("<tmp>/out");
    QTest::newRow("existing output folder")
        << QString() << QStringLiteral("<tmp>/src/movie.mkv") << QStringLiteral("<tmp>")
        << QStringLiteral("<tmp>") << QStringLiteral("<tmp>");
    // A bare name has no folder part to use, so the current folder is taken and named by its
    // absolute path, with links resolved.
    QTest::newRow("bare file name: the current folder, absolute")
        << QStringLiteral("src") << sourceName << QString() << QStringLiteral("<tmp>/src")
        << QStringLiteral("<real>/src");
    // Here the source does have a folder part. It is used as it stands, so the texts say "src" and
    // not an absolute path.
    QTest::newRow("relative source with a folder part")
        << QStringLiteral(".") << QStringLiteral("src/movie.mkv") << QString()
        << QStringLiteral("<tmp>/src") << QStringLiteral("src");
    QTest::newRow("relative output folder")
        << QStringLiteral(".") << QStringLiteral("src/movie.mkv") << QStringLiteral("rel/out")
        << QStringLiteral("<tmp>/rel/out") << QStringLiteral("rel/out");
}

void TSplitTest::outputFolder()
{
    QFETCH(QString, currentFolder);
    QFETCH(QString, source);
    QFETCH(QString, outDir);
    QFETCH(QString, chunkFolder);
    QFETCH(QString, namedFolder);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray bytes = PatternBytes(5000, 11);
    QVERIFY(WriteFileBytes(tmp.filePath(QStringLiteral("src/movie.mkv")), bytes));
    TCurrentFolderGuard folderGuard;
    if (!currentFolder.isEmpty())
        QVERIFY(QDir::setCurrent(tmp.filePath(currentFolder)));
    chunkFolder = Expand(chunkFolder, tmp);
    namedFolder = Expand(namedFolder, tmp);
    const QStringList filesBefore = QDir(chunkFolder).entryList(QDir::Files);

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(Expand(source, tmp));
    form.edOutDir->setText(Expand(outDir, tmp));
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QCOMPARE(window.dialogs->Kinds(), QStringList());
    const QList<qint64> sizes{4096, 904};
    VerifyChunks(form, chunkFolder, sourceName, bytes, sizes,
                 {QStringLiteral("4.00 KB"), QStringLiteral("904 bytes")});
    const QStringList written{QStringLiteral("movie.mkv-parts.md5"),
                              QStringLiteral("movie.mkv.001"), QStringLiteral("movie.mkv.002")};
    QStringList files = QDir(chunkFolder).entryList(QDir::Files);
    QStringList expectedFiles = filesBefore + written;
    files.sort();
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral("Done. 2 chunk(s) written to %1.").arg(namedFolder));
    QCOMPARE(LogTexts(form).mid(LogTexts(form).size() - 2),
             (QStringList{QStringLiteral("Split complete: 2 chunk(s) in %1").arg(namedFolder),
                          ChecksumsWrittenLine(bytes)}));
    // The derived folder is not written back.
    QCOMPARE(form.edOutDir->text(), Expand(outDir, tmp));
    VerifyIdle(form);
}

void TSplitTest::replacesAnEarlierSplitOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// An earlier split of the same name into more chunks, with its list and recovery files: asked
// first, No by default; replaced, the folder holds the new set alone.
void TSplitTest::replacesAnEarlierSplitOnlyWhenAllowed()
{
    QFETCH(bool, answer);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(5000, 5);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    TCopier copier;
    TRecordingObserver earlier;
    QCOMPARE(RunSplit({tmp.filePath(sourceName), outDir, std::nullopt, 1024, 0, QString(), 1},
                      copier, earlier),
             TJobOutcome::Done);
    const auto folderFiles = [&] {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(outDir).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, ReadFileBytes(InFolder(outDir, name)));
        return files;
    };
    const QMap<QString, QByteArray> before = folderFiles();
    QCOMPARE(before.size(), 5 + 1 + 2); // the chunks, the list, the index and a volume file

    TTestWindow window;
    TMainForm &form = *window.form;
    window.dialogs->Confirmations << answer;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
    QCOMPARE(window.dialogs->Texts(),
             QStringList{
                 QStringLiteral("5 chunks of movie.mkv exist in %1. Replace them?").arg(outDir)});
    QCOMPARE(window.dialogs->Requests.constFirst().DefaultAnswer, QStringLiteral("No"));
    if (!answer) {
        QCOMPARE(folderFiles(), before);
        QCOMPARE(LogTexts(form), QStringList());
        return;
    }
    const QByteArray first = ReadFileBytes(InFolder(outDir, QStringLiteral("movie.mkv.001")));
    const QByteArray second = ReadFileBytes(InFolder(outDir, QStringLiteral("movie.mkv.002")));
    QVERIFY(first + second == source);
    QCOMPARE(TableTexts(form),
             (QList<QStringList>{
                 {QStringLiteral("movie.mkv.001"), QStringLiteral("4.00 KB"), Md5Of(first)},
                 {QStringLiteral("movie.mkv.002"), QStringLiteral("904 bytes"), Md5Of(second)}}));
    QCOMPARE(folderFiles().keys(),
             (QStringList{QStringLiteral("movie.mkv-parts.md5"), QStringLiteral("movie.mkv.001"),
                          QStringLiteral("movie.mkv.002")}));
    QCOMPARE(ReadFileBytes(InFolder(outDir, QStringLiteral("movie.mkv-parts.md5"))),
             ChecksumList(source, {4096, 904}));
    const QStringList log = LogTexts(form);
    QCOMPARE(
        log.mid(1, 3),
        (QStringList{QStringLiteral("Removed the recovery files of an earlier split of "
                                    "movie.mkv; they would not match the new chunks."),
                     QStringLiteral("Removed 3 chunk(s) of the earlier split numbered above "
                                    ".002."),
                     QStringLiteral("Removed the earlier split's list movie.mkv-parts.md5.")}));
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Done. 2 chunk(s) written to %1.").arg(outDir));
}

void TSplitTest::stopFinishesCurrentChunk_data()
{
    // The progress value at which Stop is pressed: 10 per MiB of a 10 MiB source in chunks of
    // 2 MiB, so 30 is one MiB into chunk 2.
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<bool>("viaButton");
    QTest::addColumn<int>("chunksWritten");

    QTest::newRow("Stop button during chunk 2 of 5") << 30 << true << 2;
    QTest::newRow("StopClick during chunk 2 of 5") << 30 << false << 2;
    // At 40 the last bytes of chunk 2 have just been copied. The request must still count before
    // chunk 3 is started, so the result is two chunks, as for a stop in the middle of chunk 2.
    QTest::newRow("StopClick after the last step of chunk 2") << 40 << false << 2;
    QTest::newRow("StopClick during the first chunk") << 10 << false << 1;
    // The chunk in progress is finished even after Stop, so here all five get written. The run
    // still counts as stopped: the status says so and no checksum list appears.
    QTest::newRow("Stop button during the last chunk") << 90 << true << 5;
    QTest::newRow("StopClick after the last step of the last chunk") << 100 << false << 5;
}

void TSplitTest::stopFinishesCurrentChunk()
{
    QFETCH(int, stopAt);
    QFETCH(bool, viaButton);
    QFETCH(int, chunksWritten);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(10 * MiB, 9);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("2"), 1, QString());

    bool stopped = false;
    QString statusAfterStop;
    AtProgress(
        form, [stopAt](int percent) { return percent == stopAt; },
        [&] {
            stopped = true;
            // Runs between two buffer steps, where the split lets the window's handlers run.
            if (viaButton)
                form.btnStop->click();
            else
                form.StopClick();
            statusAfterStop = form.sbStatus->text();
        });
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QVERIFY(stopped);
    QCOMPARE(statusAfterStop, QStringLiteral("Stopping..."));
    QCOMPARE(window.dialogs->Kinds(), QStringList());
    const QList<qint64> sizes(chunksWritten, 2 * MiB);
    const QStringList sizeTexts(chunksWritten, QStringLiteral("2.00 MB"));
    VerifyChunks(form, outDir, sourceName, source, sizes, sizeTexts);
    const QString summary =
        QStringLiteral("Splitting 'movie.mkv' (10.00 MB) into ~5 chunk(s) of 2.00 MB each.");
    QStringList firstRun =
        QStringList{summary} + CreatedLines(sourceName, source, sizes, sizeTexts);
    if (chunksWritten < 5)
        firstRun << QStringLiteral("Split aborted by user.");
    QCOMPARE(LogTexts(form), firstRun);
    // A stopped split is no complete set: it writes no checksum list.
    QVERIFY(!QFileInfo::exists(InFolder(outDir, QStringLiteral("movie.mkv-parts.md5"))));
    QCOMPARE(form.sbStatus->text(),
             QStringLiteral("Stopped. %1 chunk(s) written to %2.").arg(chunksWritten).arg(outDir));
    // The bar stays where the run stopped: a full bar would read as done.
    QCOMPARE(form.pbProgress->value(), std::min(99, 20 * chunksWritten));
    QVERIFY(form.StopRequested());
    VerifyIdle(form);

    // The request left over is cleared by the next run, which starts again, replacing the
    // chunks, and runs to its end.
    window.dialogs->Confirmations << false;
    form.RunClick();
    QVERIFY(RunToEnd(form));
    QCOMPARE(window.dialogs->Texts(),
             QStringList{QStringLiteral("Resume the stopped split from %1.00 MB?")
                             .arg(2 * chunksWritten)});
    QVERIFY(!form.StopRequested());
    const QList<qint64> allSizes(5, 2 * MiB);
    const QStringList allTexts(5, QStringLiteral("2.00 MB"));
    VerifyChunks(form, outDir, sourceName, source, allSizes, allTexts);
    QCOMPARE(LogTexts(form),
             (firstRun + QStringList{summary} +
              CreatedLines(sourceName, source, allSizes, allTexts) +
              QStringList{QStringLiteral("Split complete: 5 chunk(s) in %1").arg(outDir),
                          ChecksumsWrittenLine(source)}));
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Done. 5 chunk(s) written to %1.").arg(outDir));
    VerifyIdle(form);
}

void TSplitTest::chunkFileThatCannotBeCreatedIsAnError()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), PatternBytes(5000)));
    // The output folder's parent is a file, so the folder cannot be made.
    QVERIFY(WriteFileBytes(tmp.filePath(QStringLiteral("blocker")), "x"));
    const QString outDir = tmp.filePath(QStringLiteral("blocker/out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.AddResultRow(QStringLiteral("earlier.001"), 5, Md5Of("12345"));
    TErrorBoxView view;
    WatchErrorBoxes(window, view);
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    // The folder that cannot be made is named, not the first chunk.
    const QString message =
        QStringLiteral("Unable to create folder \"%1\": %2").arg(outDir, SystemReason(ENOTDIR));
    VerifyCopyFailure(
        window, view,
        {QStringLiteral("Splitting 'movie.mkv' (4.88 KB) into ~2 chunk(s) of 4.00 KB each.")},
        message);
    QCOMPARE(TableTexts(form), QList<QStringList>());
    QCOMPARE(form.pbProgress->value(), 0);
}

void TSplitTest::failingWriteIsAnError()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("/dev/full, which fails every write, is not available here");
    const QByteArray source = PatternBytes(10000, 13);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outDir));
    // The second chunk lands on a full disk.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"),
                        InFolder(outDir, QStringLiteral("movie.mkv.002"))));

    TTestWindow window;
    TMainForm &form = *window.form;
    TErrorBoxView view;
    WatchErrorBoxes(window, view);
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    const QList<qint64> done{4096};
    const QStringList doneTexts{QStringLiteral("4.00 KB")};
    VerifyCopyFailure(
        window, view,
        QStringList{
            QStringLiteral("Splitting 'movie.mkv' (9.77 KB) into ~3 chunk(s) of 4.00 KB each.")} +
            CreatedLines(sourceName, source, done, doneTexts),
        QStringLiteral("Unable to write file \"%1\": %2")
            .arg(InFolder(outDir, QStringLiteral("movie.mkv.002")), SystemReason(ENOSPC)),
        QStringLiteral("movie.mkv.001 is complete; the incomplete movie.mkv.002 "
                       "was removed."));
    QVERIFY(!QFileInfo(InFolder(outDir, QStringLiteral("movie.mkv.002"))).isSymLink());
    // The chunk finished before stays, with its row; the bar keeps its last value.
    QCOMPARE(TableTexts(form).size(), 1);
    QCOMPARE(TableTexts(form).constFirst(),
             (QStringList{QStringLiteral("movie.mkv.001"), QStringLiteral("4.00 KB"),
                          Md5Of(source.left(4096))}));
    QVERIFY(ReadFileBytes(InFolder(outDir, QStringLiteral("movie.mkv.001"))) == source.left(4096));
    QCOMPARE(form.pbProgress->value(), 41);
    QVERIFY(!QFileInfo::exists(InFolder(outDir, QStringLiteral("movie.mkv.003"))));
}

void TSplitTest::failingReadIsAnErrorNotAShortSplit()
{
    // A file whose size says it holds data (one page) but whose read fails.
    QString sourcePath;
    QString reason;
    for (const char *candidate : {"/sys/class/net/lo/speed", "/sys/class/net/lo/duplex"}) {
        const QFileInfo info(QString::fromLatin1(candidate));
        if (!info.isFile() || info.size() != 4096)
            continue;
        const int handle = ::open(candidate, O_RDONLY | O_CLOEXEC);
        if (handle < 0)
            continue;
        char byte;
        const ssize_t got = ::read(handle, &byte, 1);
        const int error = errno;
        ::close(handle);
        if (got < 0) {
            sourcePath = info.filePath();
            reason = SystemReason(error);
            break;
        }
    }
    if (sourcePath.isEmpty())
        QSKIP("no file here has a size but fails to read (tried /sys/class/net/lo/speed, "
              "/sys/class/net/lo/duplex)");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    const QString baseName = QFileInfo(sourcePath).fileName();

    TTestWindow window;
    TMainForm &form = *window.form;
    TErrorBoxView view;
    WatchErrorBoxes(window, view);
    form.edSource->setText(sourcePath);
    form.edOutDir->setText(outDir);
    SetRequest(form, false, QString(), 1, QStringLiteral("1"));
    form.RunClick();
    QVERIFY(RunToEnd(form));

    VerifyCopyFailure(window, view,
                      {QStringLiteral("Splitting '%1' (4.00 KB) into ~1 chunk(s) of 4.00 KB each.")
                           .arg(baseName)},
                      QStringLiteral("Unable to read file \"%1\": %2").arg(sourcePath, reason),
                      QStringLiteral("No chunk is complete; the incomplete %1 was removed.")
                          .arg(ChunkName(baseName, 1)));
    QCOMPARE(TableTexts(form), QList<QStringList>());
    // No chunk of the name is left cut short.
    QVERIFY(!QFileInfo::exists(InFolder(outDir, ChunkName(baseName, 1))));
}

void TSplitTest::asksWhenTheDiskLooksTooSmall_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// 3 MiB for a disk of 2: the question comes before anything is written, with No as its default;
// written anyway, the disk fills up in the third chunk, which goes.
void TSplitTest::asksWhenTheDiskLooksTooSmall()
{
    QFETCH(bool, answer);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(3 * MiB, 23);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    TScratchDisk disk(tmp.filePath(QStringLiteral("disk")), QStringLiteral("2m"));
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Why()));

    TTestWindow window;
    TMainForm &form = *window.form;
    window.dialogs->Confirmations << answer;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(disk.Path());
    SetRequest(form, true, QStringLiteral("1"), 1, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QVERIFY(!window.dialogs->Requests.isEmpty());
    const TScriptedDialogs::TRequest &question = window.dialogs->Requests.constFirst();
    QCOMPARE(question.Kind, QStringLiteral("confirm"));
    QCOMPARE(question.Text, QStringLiteral("The split of 'movie.mkv' needs 3.00 MB, 2.00 MB is "
                                           "free on %1. Write anyway?")
                                .arg(disk.Path()));
    QCOMPARE(question.DefaultAnswer, QStringLiteral("No"));
    const QStringList onDisk =
        QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (!answer) {
        QCOMPARE(window.dialogs->Requests.size(), 1);
        QCOMPARE(LogTexts(form), QStringList());
        QCOMPARE(form.sbStatus->text(), QStringLiteral("Ready."));
        QCOMPARE(onDisk, QStringList());
        return;
    }
    QCOMPARE(window.ErrorTexts(),
             QStringList{QStringLiteral("Unable to write file \"%1\": %2\n\nmovie.mkv.001 to "
                                        "movie.mkv.002 are complete; the incomplete movie.mkv.003 "
                                        "was removed.")
                             .arg(InFolder(disk.Path(), QStringLiteral("movie.mkv.003")),
                                  SystemReason(ENOSPC))});
    QCOMPARE(onDisk,
             (QStringList{QStringLiteral("movie.mkv.001"), QStringLiteral("movie.mkv.002")}));
    QVERIFY(ReadFileBytes(InFolder(disk.Path(), QStringLiteral("movie.mkv.002"))) ==
            source.mid(MiB, MiB));
    QCOMPARE(TableTexts(form).size(), 2);
}

void TSplitTest::outputFolderOnAReadOnlyDisk()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), PatternBytes(5000, 3)));
    TScratchDisk disk(tmp.filePath(QStringLiteral("disk")), QStringLiteral("1m"));
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Why()));
    QVERIFY(disk.MakeReadOnly());
    const QString outDir = InFolder(disk.Path(), QStringLiteral("new/chunks"));

    TTestWindow window;
    TMainForm &form = *window.form;
    TErrorBoxView view;
    WatchErrorBoxes(window, view);
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    form.RunClick();
    QVERIFY(RunToEnd(form));

    // The reason is the disk's, not "No such file or directory" for the first chunk.
    VerifyCopyFailure(
        window, view,
        {QStringLiteral("Splitting 'movie.mkv' (4.88 KB) into ~2 chunk(s) of 4.00 KB each.")},
        QStringLiteral("Unable to create folder \"%1\": %2").arg(outDir, SystemReason(EROFS)));
}

void TSplitTest::sourceChangedDuringTheSplitIsAnError_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("chunksWritten"); // of 2 MiB each but a last of 100 bytes when shrunk

    // The source is cut to 2 MiB + 100 bytes after chunk 1. Chunk 2 gets the remaining 100 bytes,
    // and nothing is left to read for a third.
    QTest::newRow("truncated") << QStringLiteral("truncate") << 2;
    // The split keeps to the size it found at the start: five chunks of 2 MiB, without the four
    // bytes added. The change is reported nevertheless.
    QTest::newRow("grown") << QStringLiteral("grow") << 5;
    // The length stays the same and the byte that changes has been read already, so the file's
    // modification time is what gives the change away.
    QTest::newRow("rewritten in place") << QStringLiteral("rewrite") << 5;
}

void TSplitTest::sourceChangedDuringTheSplitIsAnError()
{
    QFETCH(QString, change);
    QFETCH(int, chunksWritten);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(10 * MiB, 15);
    const QString sourcePath = tmp.filePath(sourceName);
    QVERIFY(WriteFileBytes(sourcePath, source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    // A list from an earlier split stays: it must not be taken for the list of this one.
    const QString listPath = InFolder(outDir, QStringLiteral("movie.mkv-parts.md5"));
    QVERIFY(WriteFileBytes(listPath, QByteArrayLiteral("earlier list\n")));

    TTestWindow window;
    TMainForm &form = *window.form;
    TErrorBoxView view;
    WatchErrorBoxes(window, view);
    form.edSource->setText(sourcePath);
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("2"), 1, QString());
    bool changed = false;
    // Once chunk 1 is written, as another program would.
    AtProgress(
        form, [](int percent) { return percent == 20; },
        [&] {
            QFile file(sourcePath);
            if (change == QStringLiteral("truncate")) {
                changed = file.resize(2 * MiB + 100);
            } else if (change == QStringLiteral("grow")) {
                changed = file.open(QIODevice::Append) && file.write("more") == 4;
            } else {
                changed = file.open(QIODevice::ReadWrite) && file.write("X") == 1;
                file.close();
                // A clock step the system would make anyway, without waiting for it.
                changed = changed && file.open(QIODevice::ReadWrite) &&
                          file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                           QFileDevice::FileModificationTime);
            }
        });
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QVERIFY(changed);
    QList<qint64> sizes(chunksWritten, 2 * MiB);
    if (change == QStringLiteral("truncate"))
        sizes.last() = 100;
    QStringList lines{
        QStringLiteral("Splitting 'movie.mkv' (10.00 MB) into ~5 chunk(s) of 2.00 MB each.")};
    for (int i = 0; i < sizes.size(); ++i) {
        // What each chunk holds is what was read, whatever the change did to the source.
        const QByteArray chunk = ReadFileBytes(InFolder(outDir, ChunkName(sourceName, i + 1)));
        QCOMPARE(chunk.size(), sizes.at(i));
        lines << QStringLiteral("Created %1  (%2)  md5=%3")
                     .arg(ChunkName(sourceName, i + 1), FormatSize(sizes.at(i)), Md5Of(chunk));
    }
    QVERIFY(!QFileInfo::exists(InFolder(outDir, ChunkName(sourceName, chunksWritten + 1))));
    VerifyCopyFailure(window, view, lines,
                      QStringLiteral("File \"%1\" changed while it was read.").arg(sourcePath),
                      QStringLiteral("%1 to %2 are complete.")
                          .arg(ChunkName(sourceName, 1), ChunkName(sourceName, chunksWritten)));
    QCOMPARE(ReadFileBytes(listPath), QByteArrayLiteral("earlier list\n"));
}

void TSplitTest::runWhileBusyDoesNothing()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(5 * MiB, 19);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    const QString otherDir = tmp.filePath(QStringLiteral("other"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("2"), 1, QString());
    bool ran = false;
    QString statusWhileBusy;
    bool runEnabledWhileBusy = true;
    bool stopEnabledWhileBusy = false;
    AtFirstProgress(form, [&] {
        ran = true;
        statusWhileBusy = form.sbStatus->text();
        runEnabledWhileBusy = form.btnRun->isEnabled();
        stopEnabledWhileBusy = form.btnStop->isEnabled();
        // The running split has read its inputs; new ones serve no second run.
        form.edChunkSize->setText(QStringLiteral("1"));
        form.cbSizeUnit->setCurrentIndex(0);
        form.edOutDir->setText(otherDir);
        form.RunClick();
        form.btnRun->click();
    });
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QVERIFY(ran);
    QCOMPARE(statusWhileBusy, QStringLiteral("Splitting..."));
    QVERIFY(!runEnabledWhileBusy);
    QVERIFY(stopEnabledWhileBusy);
    QCOMPARE(window.dialogs->Kinds(), QStringList());
    const QList<qint64> sizes{2 * MiB, 2 * MiB, MiB};
    const QStringList sizeTexts{QStringLiteral("2.00 MB"), QStringLiteral("2.00 MB"),
                                QStringLiteral("1.00 MB")};
    VerifyChunks(form, outDir, sourceName, source, sizes, sizeTexts);
    QCOMPARE(LogTexts(form),
             (QStringList{QStringLiteral(
                  "Splitting 'movie.mkv' (5.00 MB) into ~3 chunk(s) of 2.00 MB each.")} +
              CreatedLines(sourceName, source, sizes, sizeTexts) +
              QStringList{QStringLiteral("Split complete: 3 chunk(s) in %1").arg(outDir),
                          ChecksumsWrittenLine(source)}));
    QVERIFY(!QFileInfo::exists(otherDir));
    VerifyIdle(form);
}

void TSplitTest::splitsUnderAChunkName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chunkName"); // empty: none given
    QTest::addColumn<int>("recovery");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QStringList>("recoveryNames");

    // A valid file name by itself, as the limit is 255 bytes, but ".001" would make it 258. Such a
    // source can be split only under another chunk name.
    const QString longSource = NameOfBytes(254);
    const QString shortName = QStringLiteral("short.iso");
    QTest::newRow("source's own name when none is given")
        << sourceName << QString() << 0 << QStringLiteral("movie.mkv-parts.md5") << QStringList();
    QTest::newRow("254-byte source under a short chunk name")
        << longSource << shortName << 0 << QStringLiteral("short.iso-parts.md5") << QStringList();
    QTest::newRow("254-byte source under a short chunk name, with recovery")
        << longSource << shortName << 1 << QStringLiteral("short.iso-parts.md5")
        << QStringList{QStringLiteral("short.iso-recovery.par2"),
                       QStringLiteral("short.iso-recovery.vol0+1.par2")};
    // Only the list's name is too long: it is cut and tagged with the start of the chunk
    // name's MD5, as for a long source name.
    const QString name251 = NameOfBytes(251);
    // With ".003" the chunk names are exactly 255 bytes, but "-parts.md5" would make 261. Of the
    // name 236 characters stay, and with the "~", eight hex digits and the ending the list's name
    // comes to 255 again.
    QTest::newRow("chunk name whose .003 is 255 bytes")
        << sourceName << name251 << 0
        << name251.left(255 - 1 - 8 - 10) + QLatin1Char('~') +
               QString::fromLatin1(
                   QCryptographicHash::hash(name251.toUtf8(), QCryptographicHash::Md5).toHex())
                   .left(8) +
               QStringLiteral("-parts.md5")
        << QStringList();
    // Written under a temporary name first, which must fit as well as the final one.
    const QString name234 = NameOfBytes(234);
    // "-recovery.vol0+1.par2" has 21 characters, so 234 is the longest chunk name that leaves room
    // for it. The list's name needs 244 bytes and is not cut.
    QTest::newRow("recovery file name of 255 bytes")
        << sourceName << name234 << 1 << name234 + QStringLiteral("-parts.md5")
        << QStringList{name234 + QStringLiteral("-recovery.par2"),
                       name234 + QStringLiteral("-recovery.vol0+1.par2")};
    // The list's name is cut by whole characters: 118 of two bytes, 236 bytes.
    const QString accented = QString(121, QChar(0xE9)) + QStringLiteral(".iso");
    // 121 characters of two bytes and ".iso" are 246 bytes: 250 with a chunk number, but 256 with
    // the ending of the list.
    QTest::newRow("two-byte characters: chunks fit, the list is cut")
        << sourceName << accented << 0
        << QString(118, QChar(0xE9)) + QLatin1Char('~') +
               QString::fromLatin1(
                   QCryptographicHash::hash(accented.toUtf8(), QCryptographicHash::Md5).toHex())
                   .left(8) +
               QStringLiteral("-parts.md5")
        << QStringList();
}

// The files are named after the chunk name, the list's last line names the source, md5sum
// checks the list beside the source, and the recovery files rebuild a lost chunk.
void TSplitTest::splitsUnderAChunkName()
{
    QFETCH(QString, source);
    QFETCH(QString, chunkName);
    QFETCH(int, recovery);
    QFETCH(QString, listName);
    QFETCH(QStringList, recoveryNames);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray bytes = PatternBytes(10000, 9);
    QVERIFY(WriteFileBytes(tmp.filePath(source), bytes));
    TSplitRequest request;
    request.Source = tmp.filePath(source);
    // A name that was not set stands for the source's own name, whereas one set to an empty text
    // is refused, as refusesChunkName checks.
    if (!chunkName.isEmpty())
        request.ChunkName = chunkName;
    request.ChunkSize = 4096;
    request.RecoveryChunks = recovery;
    TCopier copier;
    TRecordingObserver observer;
    QCOMPARE(RunSplit(request, copier, observer), TJobOutcome::Done);

    const QString name = chunkName.isEmpty() ? source : chunkName;
    // 10000 bytes less two chunks of 4096 leave 1808. No output folder is given, so everything
    // lands beside the source.
    const QList<qint64> sizes{4096, 4096, 1808};
    QStringList chunks;
    QByteArray list;
    for (int i = 0; i < sizes.size(); ++i) {
        chunks << ChunkName(name, i + 1);
        const QByteArray slice = bytes.mid(i * 4096, sizes.at(i));
        QVERIFY2(ReadFileBytes(tmp.filePath(chunks.constLast())) == slice,
                 qPrintable(chunks.constLast()));
        list += Md5Of(slice).toLatin1() + "  " + chunks.constLast().toUtf8() + '\n';
    }
    list += Md5Of(bytes).toLatin1() + "  " + source.toUtf8() + '\n';
    // The source is in the list too, as it lies in the same folder. The comparison with the
    // complete listing shows that no temporary file remains.
    QStringList expected = QStringList{source, listName} + chunks + recoveryNames;
    expected.sort();
    QCOMPARE(FilesIn(tmp.path()), expected);
    QCOMPARE(ReadFileBytes(tmp.filePath(listName)), list);
    QCOMPARE(observer.Matching(QStringLiteral("log: Checksums written to ")),
             QStringList{QStringLiteral("log: Checksums written to %1 (source md5=%2)")
                             .arg(listName, Md5Of(bytes))});

    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    // An outside check of the list, left out where md5sum is not installed; the other checks do
    // not depend on it.
    if (!md5sum.isEmpty()) {
        QProcess check;
        check.setWorkingDirectory(tmp.path());
        check.start(md5sum, {QStringLiteral("-c"), listName});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 0);
        // Three chunks and the source.
        QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()).count(QStringLiteral(": OK\n")),
                 4);
    }

    if (recovery > 0) {
        // Chunk 2 is deleted and repair is given chunks 1 and 3, so it has to work out the missing
        // name from the set itself.
        QVERIFY(QFile::remove(tmp.filePath(chunks.at(1))));
        TRecordingObserver repair;
        QCOMPARE(
            RunRepair({{tmp.filePath(chunks.at(0)), tmp.filePath(chunks.at(2))}}, copier, repair),
            TJobOutcome::Done);
        QVERIFY(ReadFileBytes(tmp.filePath(chunks.at(1))) == bytes.mid(4096, 4096));
        // The folder must hold the same names as after the split: the lost chunk is back, and the
        // repair left nothing else behind.
        QCOMPARE(FilesIn(tmp.path()), expected);
    }
}

void TSplitTest::refusesChunkName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("chunkName");
    QTest::addColumn<qint64>("chunkSize"); // of a 1000-byte source
    QTest::addColumn<int>("recovery");
    QTest::addColumn<QString>("message");

    const QString source254 = NameOfBytes(254);
    // 1000 bytes at 300 make four chunks. The message names the last of them: 254 bytes and ".004"
    // are 258.
    QTest::newRow("254-byte source, no chunk name: .004")
        << source254 << false << QString() << qint64(300) << 0
        << TooLongMessage(source254 + QStringLiteral(".004"), 258);
    const QString source252 = NameOfBytes(252);
    // One chunk is enough to break the limit: 252 and 4 are 256, one byte too many.
    QTest::newRow("252-byte source, no chunk name: .001")
        << source252 << false << QString() << qint64(1000) << 0
        << TooLongMessage(source252 + QStringLiteral(".001"), 256);
    // .999 would fit; asked nothing about 1000 chunks.
    const QString name251 = NameOfBytes(251);
    QTest::newRow("251-byte chunk name past 999 chunks: .1000")
        << sourceName << true << name251 << qint64(1) << 0
        << TooLongMessage(name251 + QStringLiteral(".1000"), 256);
    const QString name235 = NameOfBytes(235);
    // The chunks need 239 bytes and would fit. The name of the recovery volume is 21 bytes longer
    // than the chunk name and comes to 256.
    QTest::newRow("chunks fit, the recovery files do not")
        << sourceName << true << name235 << qint64(300) << 1
        << TooLongMessage(name235 + QStringLiteral("-recovery.vol0+1.par2"), 256);
    // Volume numbers padded to two digits.
    const QString name233 = NameOfBytes(233);
    // "-recovery.vol00+02.par2" has 23 characters, two more than with single digits, so a name of
    // 233 bytes is already too long here.
    QTest::newRow("ten chunks to rebuild: two-digit volume numbers")
        << sourceName << true << name233 << qint64(10) << 10
        << TooLongMessage(name233 + QStringLiteral("-recovery.vol00+02.par2"), 256);
    // 130 characters, 256 bytes.
    const QString accented = QString(126, QChar(0xE9));
    QTest::newRow("two-byte characters counted in bytes")
        << sourceName << true << accented << qint64(1000) << 0
        << TooLongMessage(accented + QStringLiteral(".001"), 256);
    // Set but empty, which differs from not set: the job does not fall back on the source's name.
    QTest::newRow("empty chunk name") << sourceName << true << QString() << qint64(300) << 0
                                      << QStringLiteral("Enter a chunk name.");
    QTest::newRow("chunk name with a folder")
        << sourceName << true << QStringLiteral("sub/short.iso") << qint64(300) << 0
        << QStringLiteral("The chunk name 'sub/short.iso' must be a file name without a folder: "
                          "it may not contain '/'.");
    QTest::newRow("chunk name ending in a separator")
        << sourceName << true << QStringLiteral("short/") << qint64(300) << 0
        << QStringLiteral("The chunk name 'short/' must be a file name without a folder: it may "
                          "not contain '/'.");
    QTest::newRow("chunk name '.'")
        << sourceName << true << QStringLiteral(".") << qint64(300) << 0
        << QStringLiteral("The chunk name '.' must be a file name: '.' and '..' name folders.");
    QTest::newRow("chunk name '..'")
        << sourceName << true << QStringLiteral("..") << qint64(300) << 1
        << QStringLiteral("The chunk name '..' must be a file name: '.' and '..' name folders.");
}

// Refused before anything is written, with no question asked first.
void TSplitTest::refusesChunkName()
{
    QFETCH(QString, source);
    QFETCH(bool, named);
    QFETCH(QString, chunkName);
    QFETCH(qint64, chunkSize);
    QFETCH(int, recovery);
    QFETCH(QString, message);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(WriteFileBytes(tmp.filePath(source), PatternBytes(1000, 4)));
    TSplitRequest request;
    request.Source = tmp.filePath(source);
    if (named)
        request.ChunkName = chunkName;
    request.ChunkSize = chunkSize;
    request.RecoveryChunks = recovery;
    TCopier copier;
    TRecordingObserver observer;
    QCOMPARE(RunSplit(request, copier, observer), TJobOutcome::Refused);
    // The refusal is the only event, so no question was asked and no line was logged before it.
    QCOMPARE(observer.Events, QStringList{QStringLiteral("refuse: ") + message});
    QCOMPARE(FilesIn(tmp.path()), QStringList{source});
    // The listing above covers files alone; this one shows that no folder was made either, such as
    // the "sub" named in one of the rows.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

void TSplitTest::windowWarnsOfAChunkNameBeforeSplitting_data()
{
    QTest::addColumn<QString>("typed"); // "<follow>": the field left to follow the source
    QTest::addColumn<int>("recovery");
    QTest::addColumn<QString>("warning"); // empty: none, the split goes ahead
    QTest::addColumn<QString>("chunkName");

    const QString source = NameOfBytes(254);
    const QString follow = QStringLiteral("<follow>");
    // 10000 bytes at 4 KB make three chunks, so ".003" is the longest name: 254 and 4 are 258
    // bytes.
    QTest::newRow("the source's 254-byte name")
        << follow << 0 << TooLongMessage(source + QStringLiteral(".003"), 258) << QString();
    // An emptied field counts as no name given, so the source's name is used again and is too long
    // again. It does not lead to the message about an empty chunk name.
    QTest::newRow("emptied: the source's name again")
        << QString() << 0 << TooLongMessage(source + QStringLiteral(".003"), 258) << QString();
    QTest::newRow("a short name, blanks around it")
        << QStringLiteral(" short.iso\t") << 0 << QString() << QStringLiteral("short.iso");
    QTest::newRow("a short name, with recovery")
        << QStringLiteral("short.iso") << 1 << QString() << QStringLiteral("short.iso");
    // Said before Split is pressed, in the words Split refuses with.
    QTest::newRow("more recovery than chunks")
        << QStringLiteral("short.iso") << 4
        << QStringLiteral("Recovery data cannot rebuild 4 chunks of a split into 3 chunks.")
        << QString();
    const QString name235 = NameOfBytes(235);
    QTest::newRow("too long for the recovery files")
        << name235 << 1 << TooLongMessage(name235 + QStringLiteral("-recovery.vol0+1.par2"), 256)
        << QString();
    // Without recovery the longest name is that of the list, 235 and 10 bytes, so the same text is
    // accepted.
    QTest::newRow("the same name without recovery") << name235 << 0 << QString() << name235;
    QTest::newRow("a folder in the name")
        << QStringLiteral("sub/short.iso") << 0
        << QStringLiteral("The chunk name 'sub/short.iso' must be a file name without a folder: "
                          "it may not contain '/'.")
        << QString();
}

// The preview line warns exactly when Split would refuse, with the same message.
void TSplitTest::windowWarnsOfAChunkNameBeforeSplitting()
{
    QFETCH(QString, typed);
    QFETCH(int, recovery);
    QFETCH(QString, warning);
    QFETCH(QString, chunkName);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString source = NameOfBytes(254);
    const QByteArray bytes = PatternBytes(10000, 6);
    QVERIFY(WriteFileBytes(tmp.filePath(source), bytes));
    const QString outDir = tmp.filePath(QStringLiteral("out"));

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(tmp.filePath(source));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("4"), 0, QString());
    if (typed != u"<follow>") {
        form.edChunkName->selectAll();
        QTest::keyClick(form.edChunkName, Qt::Key_Backspace);
        QTest::keyClicks(form.edChunkName, typed);
    }
    form.edRecovery->setValue(recovery);

    const QString preview = form.lblSplitPreview->toolTip();
    if (warning.isEmpty()) {
        // With recovery, how much it adds: one slice of 4 KiB and its packet header.
        QCOMPARE(preview,
                 QStringLiteral("Source 9.77 KB: 3 chunk(s) of 4.00 KB, the last 1.77 KB%1.")
                     .arg(recovery > 0 ? QStringLiteral(" + 4.07 KB recovery data") : QString()));
        QCOMPARE(form.lblSplitPreview->text(), preview);
    } else {
        QCOMPARE(preview, warning);
        // Long names are shortened in the line itself, so the whole sentence can be read.
        const QString shown = form.lblSplitPreview->text();
        QVERIFY2(shown.size() <= 200, qPrintable(shown));
        QVERIFY2(shown.endsWith(warning.right(40)), qPrintable(shown));
    }

    form.btnRun->click();
    QVERIFY(RunToEnd(form));
    if (!warning.isEmpty()) {
        QCOMPARE(window.ErrorTexts(), QStringList{warning});
        QCOMPARE(LogTexts(form), QStringList());
        QVERIFY(!QFileInfo::exists(outDir));
        return;
    }
    QCOMPARE(window.dialogs->Kinds(), QStringList());
    const QStringList chunks{ChunkName(chunkName, 1), ChunkName(chunkName, 2),
                             ChunkName(chunkName, 3)};
    QStringList names;
    for (const QStringList &row : TableTexts(form))
        names << row.constFirst();
    QCOMPARE(names, chunks);
    QStringList written = QStringList{chunkName + QStringLiteral("-parts.md5")} + chunks;
    if (recovery > 0)
        written << chunkName + QStringLiteral("-recovery.par2")
                << chunkName + QStringLiteral("-recovery.vol0+1.par2");
    written.sort();
    QCOMPARE(FilesIn(outDir), written);
    QVERIFY(ReadFileBytes(InFolder(outDir, chunkName + QStringLiteral("-parts.md5")))
                .endsWith("  " + source.toUtf8() + '\n'));
}

void TSplitTest::chunkNameFollowsTheSourceUntilTyped_data()
{
    QTest::addColumn<QString>("chosenBy");

    QTest::newRow("typing the source") << QStringLiteral("typing");
    QTest::newRow("Browse...") << QStringLiteral("browse");
    QTest::newRow("the command line") << QStringLiteral("command line");
}

void TSplitTest::chunkNameFollowsTheSourceUntilTyped()
{
    QFETCH(QString, chosenBy);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    for (const char *name : {"a.bin", "b.bin", "c.bin", "d.bin"})
        QVERIFY(WriteFileBytes(tmp.filePath(QString::fromLatin1(name)), "data"));
    TTestWindow window;
    TMainForm &form = *window.form;
    // Brings in a source by the way the row names. The check at its end makes sure that the path
    // did arrive, but a failure there leaves this lambda alone and not the test.
    const auto choose = [&](const char *name) {
        const QString path = QDir::toNativeSeparators(tmp.filePath(QString::fromLatin1(name)));
        if (chosenBy == u"typing") {
            // The keys replace the selected text; without the selection the new path would be
            // added to the old one.
            form.edSource->selectAll();
            QTest::keyClicks(form.edSource, path);
        } else if (chosenBy == u"browse") {
            // Browse... gets its path from the next scripted answer of the file dialog, so one is
            // laid out before each click.
            window.dialogs->Answers = {{path}};
            form.findChild<QPushButton *>(QStringLiteral("btnBrowseSource"))->click();
        } else {
            form.OpenPaths({path});
        }
        QCOMPARE(form.edSource->text(), path);
    };

    QCOMPARE(form.edChunkName->text(), QString());
    choose("a.bin");
    QCOMPARE(form.edChunkName->text(), QStringLiteral("a.bin"));
    choose("b.bin");
    QCOMPARE(form.edChunkName->text(), QStringLiteral("b.bin"));

    form.edChunkName->selectAll();
    // Key events count as editing in a QLineEdit, which setText does not. That is the difference
    // between a name typed by the user and one filled in by the window.
    QTest::keyClicks(form.edChunkName, QStringLiteral("mine"));
    choose("c.bin");
    QCOMPARE(form.edChunkName->text(), QStringLiteral("mine"));

    // Emptied, it stands for the source's name and shows it until the next source fills it in.
    form.edChunkName->selectAll();
    QTest::keyClick(form.edChunkName, Qt::Key_Backspace);
    QCOMPARE(form.edChunkName->text(), QString());
    QCOMPARE(form.edChunkName->placeholderText(), QStringLiteral("c.bin"));
    // Emptying the field has undone the typing, so the next source fills it in again, where "mine"
    // had stayed through the change to c.bin.
    choose("d.bin");
    QCOMPARE(form.edChunkName->text(), QStringLiteral("d.bin"));
    // One file dialog for each of the four sources when browsing, and none the other ways.
    QCOMPARE(window.dialogs->Kinds(),
             chosenBy == u"browse" ? QStringList(4, QStringLiteral("openFile")) : QStringList());
}

void TSplitTest::chunkNameRulesOfEachPlatform_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("chunkName"); // of one chunk, no recovery files
    QTest::addColumn<QString>("refusal");   // empty: accepted

    // 126 two-byte characters: 252 bytes, but 126 UTF-16 units.
    const QString accented = QString(126, QChar(0xE9));
    QTest::newRow("Linux counts bytes")
        << false << accented
        << QStringLiteral("Choose a shorter chunk name: '%1.001' would be 256 bytes, and file "
                          "names may be at most 255 bytes.")
               .arg(accented);
    // The 126 characters and ".001" are 130 units, far below 255, where the same name fails the
    // count in bytes.
    QTest::newRow("Windows counts UTF-16 units") << true << accented << QString();
    const QString ascii = QString(252, QLatin1Char('w'));
    QTest::newRow("Windows: characters over the limit")
        << true << ascii
        << QStringLiteral("Choose a shorter chunk name: '%1.001' would be 256 characters, and "
                          "file names may be at most 255 characters.")
               .arg(ascii);
    // Four bytes of UTF-8, two UTF-16 units each.
    const QString emoji = QStringLiteral("\U0001F600").repeated(126);
    // 126 characters of two units each make 252, and ".001" brings them to 256. Counted as
    // characters there would be only 130.
    QTest::newRow("Windows: a character beyond the BMP counts twice")
        << true << emoji
        << QStringLiteral("Choose a shorter chunk name: '%1.001' would be 256 characters, and "
                          "file names may be at most 255 characters.")
               .arg(emoji);
    // The colon is an ordinary character in a Linux file name; the next row refuses the same text
    // under the Windows rules.
    QTest::newRow("Linux takes a colon") << false << QStringLiteral("a:b") << QString();
    QTest::newRow("Windows: a colon separates")
        << true << QStringLiteral("a:b")
        << QStringLiteral("The chunk name 'a:b' must be a file name without a folder: it may not "
                          "contain '\\', '/' or ':'.");
    QTest::newRow("Windows: a backslash separates")
        << true << QStringLiteral("a\\b")
        << QStringLiteral("The chunk name 'a\\b' must be a file name without a folder: it may not "
                          "contain '\\', '/' or ':'.");
    QTest::newRow("Linux takes a backslash") << false << QStringLiteral("a\\b") << QString();
}

// The window's preview, the job and the command line refuse by these, on the system they run on.
void TSplitTest::chunkNameRulesOfEachPlatform()
{
    QFETCH(bool, windows);
    QFETCH(QString, chunkName);
    QFETCH(QString, refusal);

    // The rules are handed over as a value and not taken from the system the test runs on, so both
    // sets are checked on each platform.
    const TPathRules rules = windows ? TPathRules::ForWindows() : TPathRules::ForPosix();
    QString found = ChunkNameRefusal(chunkName, rules);
    // The length is looked at only when the characters are acceptable, so a name has one reason
    // for refusal at a time. A size of 10 in chunks of 10 with no recovery leaves ".001" as the
    // only number.
    if (found.isEmpty()) {
        if (const std::optional<TChunkNameTooLong> tooLong =
                FindChunkNameTooLong(chunkName, 10, 10, 0, rules))
            found = ChunkNameTooLongMessage(*tooLong, rules);
    }
    QCOMPARE(found, refusal);
}

void TSplitTest::asksToResumeAnUnfinishedSplit_data()
{
    QTest::addColumn<bool>("resume"); // Yes, or Start again
    QTest::addColumn<bool>("changed"); // the second chunk no longer equals the source there
    QTest::newRow("Yes keeps the chunks") << true << false;
    QTest::newRow("Yes writes a changed chunk again") << true << true;
    QTest::newRow("Start again writes every chunk") << false << false;
}

// Complete chunks of the same source and size without their list are an unfinished split: the
// window offers to go on from them, Yes as its default, and keeps each that still equals the
// source at its place without writing it again.
void TSplitTest::asksToResumeAnUnfinishedSplit()
{
    QFETCH(bool, resume);
    QFETCH(bool, changed);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray source = PatternBytes(10 * MiB, 9);
    QVERIFY(WriteFileBytes(tmp.filePath(sourceName), source));
    const QString outDir = tmp.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outDir));
    const auto chunkPath = [&](int number) {
        return InFolder(outDir, QStringLiteral("movie.mkv.%1").arg(number, 3, 10, QLatin1Char('0')));
    };
    QByteArray second = source.mid(2 * MiB, 2 * MiB);
    if (changed)
        second[77] = char(second.at(77) ^ 0x01);
    QVERIFY(WriteFileBytes(chunkPath(1), source.left(2 * MiB)));
    QVERIFY(WriteFileBytes(chunkPath(2), second));
    const QDateTime firstWritten = QFileInfo(chunkPath(1)).lastModified();

    TTestWindow window;
    TMainForm &form = *window.form;
    form.edSource->setText(tmp.filePath(sourceName));
    form.edOutDir->setText(outDir);
    SetRequest(form, true, QStringLiteral("2"), 1, QString());
    window.dialogs->Confirmations << resume;
    QTest::qWait(20); // a rewritten chunk would show a later time
    form.RunClick();
    QVERIFY(RunToEnd(form));

    QCOMPARE(window.dialogs->Kinds(), QStringList{QStringLiteral("confirm")});
    const TScriptedDialogs::TRequest &asked = window.dialogs->Requests.constFirst();
    QCOMPARE(asked.Text, QStringLiteral("Resume the stopped split from 4.00 MB?"));
    QCOMPARE(asked.DefaultAnswer, QStringLiteral("Yes"));
    QCOMPARE(asked.OtherAnswer, QStringLiteral("Start again"));
    QStringList expectedList;
    for (int i = 1; i <= 5; ++i) {
        const QByteArray chunk = source.mid((i - 1) * 2 * MiB, 2 * MiB);
        QCOMPARE(ReadFileBytes(chunkPath(i)), chunk);
        expectedList << Md5Of(chunk) + QStringLiteral("  movie.mkv.%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    expectedList << Md5Of(source) + QStringLiteral("  movie.mkv");
    QCOMPARE(QString::fromUtf8(ReadFileBytes(InFolder(outDir, QStringLiteral("movie.mkv-parts.md5")))),
             expectedList.join(u'\n') + u'\n');
    const QStringList log = LogTexts(form);
    const qsizetype kept = resume ? (changed ? 1 : 2) : 0;
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^Kept movie\\.mkv\\."))).size(), kept);
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^Created movie\\.mkv\\."))).size(),
             5 - kept);
    QCOMPARE(QFileInfo(chunkPath(1)).lastModified() == firstWritten, resume);
    QCOMPARE(form.sbStatus->text(), QStringLiteral("Done. 5 chunk(s) written to %1.").arg(outDir));
}

// The window tests need a QApplication, which this macro creates, unlike the one without a GUI
// used by the other two test programs.
QTEST_MAIN(TSplitTest)
#include "tst_split.moc"
