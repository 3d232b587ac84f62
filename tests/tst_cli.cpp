#include "scratchdisk.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>

#include <signal.h>
#include <sys/stat.h>

namespace {

// The path comes from a macro that the build defines. It has to expand to a string literal,
// because QStringLiteral works on nothing else.
const QString program = QStringLiteral(QUILLMERE_PROGRAM);

constexpr qint64 MiB = 1024 * 1024;

// The program as a script on a server starts it: no display of any kind.
void StartWithoutDisplay(QProcess &process, const QString &folder, const QString &executable,
                         const QStringList &arguments)
{
    // The rest of the environment is inherited. The platform variable is removed along with the
    // two display variables, since a value inherited from the test run could let a program that
    // needs a window system start all the same.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    // Relative arguments such as data.bin are resolved in this folder. Environment and folder take
    // effect when the process starts, so both are set before start.
    process.setWorkingDirectory(folder);
    // This returns without waiting for the program to end; waiting is left to the caller, which
    // lets the signal test act while it runs.
    process.start(executable, arguments);
}

struct TRun
{
    // Stays at -1 when the program did not end by itself. No test expects that value, so such a
    // run cannot pass.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The program with the bytes of the file faultFile (in folder) unreadable from faultOffset on,
// where the run's environment names one.
TRun Run(const QString &folder, const QStringList &arguments, const QString &faultFile = {},
         qint64 faultOffset = 0)
{
    QProcess process;
    if (!faultFile.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString preloaded = environment.value(QStringLiteral("LD_PRELOAD"));
        const QString fault = QStringLiteral(QUILLMERE_READ_FAULT_LIBRARY);
        environment.insert(QStringLiteral("LD_PRELOAD"),
                           preloaded.isEmpty() ? fault : preloaded + QLatin1Char(':') + fault);
        // The library comes before the sanitizer's runtime, which otherwise refuses to start.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        environment.insert(QStringLiteral("QUILLMERE_READ_FAULT_FILE"),
                           folder + QLatin1Char('/') + faultFile);
        environment.insert(QStringLiteral("QUILLMERE_READ_FAULT_OFFSET"),
                           QString::number(faultOffset));
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
    } else {
        StartWithoutDisplay(process, folder, program, arguments);
    }
    TRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The source of the table's runs: 2.5 MiB, three chunks of 1 MiB.
const QByteArray source = PatternBytes(5 * MiB / 2, 7);
// The last chunk is the remaining half MiB. These constants are initialised in the order in which
// they are written, so source has to stand above everything derived from it.
const QByteArray chunks[3] = {source.left(MiB), source.mid(MiB, MiB), source.mid(2 * MiB)};
const QString sourceMd5 = Md5Of(source);
const QString chunkMd5[3] = {Md5Of(chunks[0]), Md5Of(chunks[1]), Md5Of(chunks[2])};
// Chunk .002 with one byte flipped.
QByteArray Damaged(QByteArray bytes)
{
    // The parameter is a copy, so the chunk it came from stays intact. Flipping the lowest bit is
    // certain to change the byte while the length stays the same, which leaves only the checksum
    // to reveal the damage.
    bytes[1000] = char(bytes.at(1000) ^ 0x01);
    return bytes;
}
// The sum the program reads from the damaged chunk, needed because its messages quote both the
// listed and the read value.
const QString damagedMd5 = Md5Of(Damaged(chunks[1]));

// What lies in the run's folder besides data.bin and an empty folder out.
enum TFixture {
    // The values are single bits, so a row can combine them with |. Those that alter, remove or
    // add something in the folder parts have an effect only together with Parts.
    SourceOnly = 0,
    Parts = 1,       // parts/data.bin.001 to .003 and parts/data.bin-parts.md5, as a split makes
    DamagedPart = 2, // parts/data.bin.002 with one byte flipped
    MissingPart = 4, // no parts/data.bin.003
    NoList = 8,      // no parts/data.bin-parts.md5
    ExistingOutput = 16, // old.bin
    // Beside the parts, what a folder's parts never include: a file a killed run left half
    // written, and a pipe with a chunk's name
    Leftovers = 32,
    ShortPart = 64, // parts/data.bin.002 cut short to half its size, as a broken download leaves it
    // Beside the parts, what a folder also holds after a split and a combine: the source, a
    // joined file and what a stopped combine kept
    Others = 128,
    LongName = 256, // the source once more as longName
};

// 254 bytes: "<name>.001" is too long for a file name.
const QString longName = QString(250, QLatin1Char('n')) + QStringLiteral(".bin");

bool MakeFixture(const QString &folder, int fixture)
{
    // The result is gathered in ok, and once it is false the && skips all later writes. The caller
    // checks it, so that a broken fixture is not taken for a fault of the program.
    bool ok = WriteFileBytes(folder + QStringLiteral("/data.bin"), source) &&
              QDir(folder).mkdir(QStringLiteral("out"));
    if (fixture & ExistingOutput)
        ok = ok && WriteFileBytes(folder + QStringLiteral("/old.bin"), "old");
    if (fixture & LongName)
        ok = ok && WriteFileBytes(folder + QLatin1Char('/') + longName, source);
    // Everything below concerns the folder parts. Nothing here creates that folder, so the writes
    // into it count on WriteFileBytes to do so.
    if (!(fixture & Parts))
        return ok;
    QByteArray list;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("data.bin.00%1").arg(i + 1);
        // The format of md5sum: the sum, two spaces, the name. The line is added before a missing
        // part is skipped, so the list still names all three chunks, as it does when a file is
        // lost after the split.
        list += (chunkMd5[i] + QStringLiteral("  ") + name + QLatin1Char('\n')).toUtf8();
        if (i == 2 && (fixture & MissingPart))
            continue;
        // The list keeps the sum of the intact chunk, so a damaged or shortened part disagrees
        // with it.
        QByteArray bytes = i == 1 && (fixture & DamagedPart) ? Damaged(chunks[i]) : chunks[i];
        // Cuts the 1 MiB chunk to 512 KiB, the size the messages about a short part mention.
        if (i == 1 && (fixture & ShortPart))
            bytes.truncate(bytes.size() / 2);
        ok = ok && WriteFileBytes(folder + QStringLiteral("/parts/") + name, bytes);
    }
    // The source comes last, after its chunks. Its line gives a combine both the original name and
    // the sum the joined file must have.
    list += (sourceMd5 + QStringLiteral("  data.bin\n")).toUtf8();
    if (!(fixture & NoList))
        ok = ok && WriteFileBytes(folder + QStringLiteral("/parts/data.bin-parts.md5"), list);
    // The pipe has the next free chunk number, so only its file type tells it from a fourth part.
    // A program that opened it for reading in the usual way would wait for a writer that never
    // comes.
    if (fixture & Leftovers)
        ok = ok && WriteFileBytes(folder + QStringLiteral("/parts/.quillmere-99999-1.tmp"), "x") &&
             ::mkfifo(QFile::encodeName(folder + QStringLiteral("/parts/data.bin.004")).constData(),
                      0600) == 0;
    // Three files with names that are not chunk names. The row that combines this folder expects
    // exactly this number to be reported as left out.
    if (fixture & Others)
        ok = ok && WriteFileBytes(folder + QStringLiteral("/parts/data.bin"), source) &&
             WriteFileBytes(folder + QStringLiteral("/parts/joined.bin"), source) &&
             WriteFileBytes(folder + QStringLiteral("/parts/data.bin.partial"), "x");
    return ok;
}

QString Lines(const QStringList &lines)
{
    // The last line gets its newline too, as printed output has it. An empty list gives an empty
    // text and not a single newline.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// "path md5" for a file that must hold those bytes; "path absent" for one that must not exist.
QString Holds(const QString &path, const QString &md5)
{
    // commands() takes the entry apart at the first space, so a path in the table may not contain
    // one.
    return path + QLatin1Char(' ') + md5;
}

QString Absent(const QString &path)
{
    return path + QStringLiteral(" absent");
}

// Every file and folder under folder, by its path inside it.
QStringList AllFiles(const QString &folder)
{
    QStringList files;
    // Hidden entries and special files are included, because a temporary file with a leading point
    // or a pipe would otherwise go unnoticed when two listings are compared.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so without sorting two listings of the same folder could
    // differ.
    files.sort();
    return files;
}

// A file of size bytes, every MiB different, written without holding it all.
bool WriteLargeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block = PatternBytes(MiB, 3);
    // Whole blocks are written, so a size that is not a multiple of 1 MiB would be rounded up. The
    // one caller passes 256 MiB.
    for (qint64 written = 0; written < size; written += MiB) {
        // The offset replaces the first eight bytes of the block. That makes every MiB unique, and
        // chunks that were swapped, repeated or left out change the checksum.
        std::memcpy(block.data(), &written, sizeof written);
        // A short write counts as a failure, for example on a full disk.
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Runs the program with input on its standard input, a pipe closed after it.
TRun RunWithInput(const QString &folder, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    StartWithoutDisplay(process, folder, program, arguments);
    TRun run;
    if (!process.waitForStarted(60000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The output and status of a shell pipeline.
struct TPipeline
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

TPipeline RunShell(const QString &folder, const QString &script)
{
    QProcess process;
    StartWithoutDisplay(
        process, folder, QStringLiteral("/bin/bash"),
        {QStringLiteral("-o"), QStringLiteral("pipefail"), QStringLiteral("-c"), script});
    TPipeline run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The MD5 of a file read in pieces, for files too large to hold.
QString Md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// Which file a path holds, and when it was last written: a file kept as it was keeps both.
QString FileStamp(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1:%2.%3")
        .arg(info.st_ino)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec);
}

// Flips one bit of the byte at offset in the file.
bool FlipByteAt(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset))
        return false;
    char byte = 0;
    if (!file.getChar(&byte) || !file.seek(offset))
        return false;
    return file.putChar(char(byte ^ 0x01));
}

// Long enough that a run is still going when a signal arrives: 1 MiB steps of 256 MiB.
constexpr qint64 longRunSize = 256 * MiB;

// big.bin in folder, and for a combine its chunks of 1 MiB in parts/; the arguments of a split
// of it into parts/ or of the combine of parts/ into joined.bin. Empty where that failed.
QStringList PrepareLongRun(const QString &folder, bool split)
{
    if (!WriteLargeFile(folder + QStringLiteral("/big.bin"), longRunSize))
        return {};
    if (split)
        return {QStringLiteral("split"), QStringLiteral("-s"),    QStringLiteral("1M"),
                QStringLiteral("--out"), QStringLiteral("parts"), QStringLiteral("big.bin")};
    if (Run(folder, {QStringLiteral("split"), QStringLiteral("-q"), QStringLiteral("-s1M"),
                     QStringLiteral("big.bin"), QStringLiteral("--out"), QStringLiteral("parts")})
            .ExitCode != 0)
        return {};
    return {QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
            QStringLiteral("joined.bin")};
}

} // namespace

class TCliTest : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void md5sumLinesAreThoseOfMd5sum_data();
    void md5sumLinesAreThoseOfMd5sum();
    void signalStopsBetweenSteps_data();
    void signalStopsBetweenSteps();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void manualPageIsInstalled();
    void combineNamesRepairWhereRecoveryCanRebuild();
    void unreadableChunkIsDamagedData_data();
    void unreadableChunkIsDamagedData();
    void systemFailuresExitWithThree_data();
    void systemFailuresExitWithThree();
    void repairThatDoesNotFitChangesNothing();
    void helpListsEveryExitStatus();
    void combineChecksWhatLiesBesideTheParts_data();
    void combineChecksWhatLiesBesideTheParts();
    void helpAgreesWithTheManualPage_data();
    void helpAgreesWithTheManualPage();
    void splitsStandardInputAsTheFile_data();
    void splitsStandardInputAsTheFile();
    void streamKeepsItsListWhereRecoveryFails_data();
    void streamKeepsItsListWhereRecoveryFails();
    void combinesIntoStandardOutput_data();
    void combinesIntoStandardOutput();
    void tarRoundTripsThroughPipes();
    void resumesAfterASignal_data();
    void resumesAfterASignal();
    void resumesASplitThatFilledTheDisk();
    void streamsAreNeverATerminal_data();
    void streamsAreNeverATerminal();
};

void TCliTest::commands_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // "%DIR%" stands for the run's folder
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("files");

    const QString chunk1 = QStringLiteral("data.bin.001");
    const QString chunk2 = QStringLiteral("data.bin.002");
    const QString chunk3 = QStringLiteral("data.bin.003");
    const QString list = QStringLiteral("data.bin-parts.md5");
    const QString sizeHint =
        QStringLiteral("give bytes, or a number with K, M or G (1024-based), or fat32\n"
                       "Try 'quillmere split --help'.\n");
    const QStringList splitByMiB = {
        QStringLiteral("Splitting 'data.bin' (2.50 MB) into ~3 chunk(s) of 1.00 MB each."),
        QStringLiteral("Created data.bin.001  (1.00 MB)  md5=") + chunkMd5[0],
        QStringLiteral("Created data.bin.002  (1.00 MB)  md5=") + chunkMd5[1],
        QStringLiteral("Created data.bin.003  (512.00 KB)  md5=") + chunkMd5[2],
    };
    const QStringList threeChunks = {Holds(chunk1, chunkMd5[0]), Holds(chunk2, chunkMd5[1]),
                                     Holds(chunk3, chunkMd5[2])};

    QTest::newRow("split by size")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--size"), QStringLiteral("1M")}
        << 0
        << Lines(splitByMiB +
                 QStringList{QStringLiteral("Split complete: 3 chunk(s) in %DIR%"),
                             QStringLiteral("Checksums written to data.bin-parts.md5 (source "
                                            "md5=") +
                                 sourceMd5 + QLatin1Char(')'),
                             QStringLiteral("Done. 3 chunk(s) written to %DIR%.")})
        << QString()
        << threeChunks +
               QStringList{Holds(
                   list, Md5Of((chunkMd5[0] + QStringLiteral("  ") + chunk1 + QLatin1Char('\n') +
                                chunkMd5[1] + QStringLiteral("  ") + chunk2 + QLatin1Char('\n') +
                                chunkMd5[2] + QStringLiteral("  ") + chunk3 + QLatin1Char('\n') +
                                sourceMd5 + QStringLiteral("  data.bin\n"))
                                   .toUtf8()))};
    QTest::newRow("split by count into a new folder")
        << int(SourceOnly) << QStringList{QStringLiteral("split"),      QStringLiteral("-n"),
                                          QStringLiteral("2"),          QStringLiteral("--out"),
                                          QStringLiteral("new/folder"), QStringLiteral("data.bin")}
        << 0
        << Lines({QStringLiteral("Splitting 'data.bin' (2.50 MB) into ~2 chunk(s) of 1.25 MB "
                                 "each."),
                  QStringLiteral("Created data.bin.001  (1.25 MB)  md5=") +
                      Md5Of(source.left(5 * MiB / 4)),
                  QStringLiteral("Created data.bin.002  (1.25 MB)  md5=") +
                      Md5Of(source.mid(5 * MiB / 4)),
                  QStringLiteral("Split complete: 2 chunk(s) in new/folder"),
                  QStringLiteral("Checksums written to data.bin-parts.md5 (source md5=") +
                      sourceMd5 + QLatin1Char(')'),
                  QStringLiteral("Done. 2 chunk(s) written to new/folder.")})
        << QString()
        << QStringList{
               Holds(QStringLiteral("new/folder/") + chunk1, Md5Of(source.left(5 * MiB / 4))),
               Holds(QStringLiteral("new/folder/") + chunk2, Md5Of(source.mid(5 * MiB / 4))),
               Absent(chunk1)};
    QTest::newRow("split for fat32: one chunk")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--size=fat32"), QStringLiteral("--quiet")}
        << 0 << QString() << QString() << QStringList{Holds(chunk1, sourceMd5), Absent(chunk2)};
    QTest::newRow("split at the window's default size")
        << int(SourceOnly) << QStringList{QStringLiteral("split"), QStringLiteral("data.bin")} << 0
        << Lines({QStringLiteral("Splitting 'data.bin' (2.50 MB) into ~1 chunk(s) of 10.00 MB "
                                 "each."),
                  QStringLiteral("Created data.bin.001  (2.50 MB)  md5=") + sourceMd5,
                  QStringLiteral("Split complete: 1 chunk(s) in %DIR%"),
                  QStringLiteral("Checksums written to data.bin-parts.md5 (source md5=") +
                      sourceMd5 + QLatin1Char(')'),
                  QStringLiteral("Done. 1 chunk(s) written to %DIR%.")})
        << QString() << QStringList{Holds(chunk1, sourceMd5)};
    QTest::newRow("split quiet") << int(SourceOnly)
                                 << QStringList{QStringLiteral("split"), QStringLiteral("-q"),
                                                QStringLiteral("-s"), QStringLiteral("1048576"),
                                                QStringLiteral("data.bin")}
                                 << 0 << QString() << QString() << threeChunks;

    // Refused before anything is written.
    QTest::newRow("bad size unit")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s"),
                       QStringLiteral("10X")}
        << 2 << QString() << QStringLiteral("quillmere: invalid chunk size '10X': ") + sizeHint
        << QStringList{Absent(chunk1), Absent(list)};
    QTest::newRow("size with a decimal comma")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s"),
                       QStringLiteral("1,5M")}
        << 2 << QString()
        << QStringLiteral("quillmere: invalid chunk size '1,5M': write decimals with a point, as "
                          "in 1.5M\nTry 'quillmere split --help'.\n")
        << QStringList{Absent(chunk1)};
    QTest::newRow("zero chunks")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-n"),
                       QStringLiteral("0")}
        << 2 << QString()
        << QStringLiteral("quillmere: invalid number of chunks '0': give a whole number of at "
                          "least 1\nTry 'quillmere split --help'.\n")
        << QStringList{Absent(chunk1)};
    QTest::newRow("size and count")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s"),
                       QStringLiteral("1M"),    QStringLiteral("-n"),       QStringLiteral("3")}
        << 2 << QString()
        << QStringLiteral("quillmere: Specify exactly one of chunk size or chunk count.\n")
        << QStringList{Absent(chunk1)};
    QTest::newRow("more chunks than bytes")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-n"),
                       QStringLiteral("3000000")}
        << 2 << QString()
        << QStringLiteral("quillmere: Cannot create 3000000 chunks from a 2621440-byte file.\n")
        << QStringList{Absent(chunk1)};
    QTest::newRow("split of a missing file")
        << int(SourceOnly) << QStringList{QStringLiteral("split"), QStringLiteral("nothing.bin")}
        << 2 << QString() << QStringLiteral("quillmere: nothing.bin: no such file or folder\n")
        << QStringList{Absent(QStringLiteral("nothing.bin.001"))};
    QTest::newRow("split of two files")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("data.bin")}
        << 2 << QString()
        << QStringLiteral("quillmere: one FILE at a time\nTry 'quillmere split --help'.\n")
        << QStringList{Absent(chunk1)};
    QTest::newRow("split of standard input without a name")
        << int(SourceOnly) << QStringList{QStringLiteral("split"), QStringLiteral("-")} << 2
        << QString()
        << QStringLiteral("quillmere: a split of standard input (-) needs --name NAME for its "
                          "chunks\nTry 'quillmere split --help'.\n")
        << QStringList{Absent(QStringLiteral("-.001"))};
    QTest::newRow("split of standard input by count")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("-"),  QStringLiteral("--name"),
                       QStringLiteral("s.bin"), QStringLiteral("-n"), QStringLiteral("3")}
        << 2 << QString()
        << QStringLiteral("quillmere: --count needs the size of FILE, which standard input (-) "
                          "does not tell before its end; give --size\nTry 'quillmere split "
                          "--help'.\n")
        << QStringList{Absent(QStringLiteral("s.bin.001"))};
    QTest::newRow("resumed split of standard input")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("-"), QStringLiteral("--name"),
                       QStringLiteral("s.bin"), QStringLiteral("--resume")}
        << 2 << QString()
        << QStringLiteral("quillmere: --resume needs FILE to compare the chunks with; standard "
                          "input (-) cannot be read again\nTry 'quillmere split --help'.\n")
        << QStringList{Absent(QStringLiteral("s.bin.001"))};
    QTest::newRow("resumed combine into standard output")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("-"), QStringLiteral("--resume")}
        << 2 << QString()
        << QStringLiteral("quillmere: --resume needs an output file; standard output cannot be "
                          "resumed\nTry 'quillmere combine --help'.\n")
        << QStringList{Absent(QStringLiteral("-"))};
    QTest::newRow("unknown option")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--frobnicate")}
        << 2 << QString()
        << QStringLiteral("quillmere: Unknown option 'frobnicate'.\nTry 'quillmere split "
                          "--help'.\n")
        << QStringList{Absent(chunk1)};
    // A source whose name is too long for its chunks: split under a chunk name.
    const QString shortList = QStringLiteral("short.bin-parts.md5");
    QTest::newRow("split over an earlier split")
        << int(Parts)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s2M"),
                       QStringLiteral("--out"), QStringLiteral("parts")}
        << 2 << QString()
        << QStringLiteral("quillmere: 3 chunks of data.bin exist in parts. Add --force to "
                          "replace them.\n")
        << QStringList{Holds(QStringLiteral("parts/") + chunk3, chunkMd5[2])};
    // The earlier split's third chunk goes with its list, which the new one replaces.
    QTest::newRow("split over an earlier split, forced")
        << int(Parts)
        << QStringList{QStringLiteral("split"),  QStringLiteral("data.bin"), QStringLiteral("-s2M"),
                       QStringLiteral("--out"),  QStringLiteral("parts"),    QStringLiteral("-q"),
                       QStringLiteral("--force")}
        << 0 << QString() << QString()
        << QStringList{
               Holds(QStringLiteral("parts/") + chunk1, Md5Of(source.left(2 * MiB))),
               Holds(QStringLiteral("parts/") + chunk2, Md5Of(source.mid(2 * MiB))),
               Absent(QStringLiteral("parts/") + chunk3),
               Holds(QStringLiteral("parts/") + list,
                     Md5Of((Md5Of(source.left(2 * MiB)) + QStringLiteral("  ") + chunk1 +
                            QLatin1Char('\n') + Md5Of(source.mid(2 * MiB)) + QStringLiteral("  ") +
                            chunk2 + QLatin1Char('\n') + sourceMd5 + QStringLiteral("  data.bin\n"))
                               .toUtf8()))};
    QTest::newRow("split under a chunk name")
        << int(LongName) << QStringList{QStringLiteral("split"),  longName,
                                        QStringLiteral("--name"), QStringLiteral("short.bin"),
                                        QStringLiteral("-s"),     QStringLiteral("1M")}
        << 0
        << Lines({QStringLiteral("Splitting '%1' (2.50 MB) into ~3 chunk(s) of 1.00 MB each.")
                      .arg(longName),
                  QStringLiteral("Created short.bin.001  (1.00 MB)  md5=") + chunkMd5[0],
                  QStringLiteral("Created short.bin.002  (1.00 MB)  md5=") + chunkMd5[1],
                  QStringLiteral("Created short.bin.003  (512.00 KB)  md5=") + chunkMd5[2],
                  QStringLiteral("Split complete: 3 chunk(s) in %DIR%"),
                  QStringLiteral("Checksums written to short.bin-parts.md5 (source md5=") +
                      sourceMd5 + QLatin1Char(')'),
                  QStringLiteral("Done. 3 chunk(s) written to %DIR%.")})
        << QString()
        << QStringList{Holds(QStringLiteral("short.bin.001"), chunkMd5[0]),
                       Holds(QStringLiteral("short.bin.002"), chunkMd5[1]),
                       Holds(QStringLiteral("short.bin.003"), chunkMd5[2]),
                       Holds(shortList,
                             Md5Of((chunkMd5[0] + QStringLiteral("  short.bin.001\n") +
                                    chunkMd5[1] + QStringLiteral("  short.bin.002\n") +
                                    chunkMd5[2] + QStringLiteral("  short.bin.003\n") + sourceMd5 +
                                    QStringLiteral("  ") + longName + QLatin1Char('\n'))
                                       .toUtf8())),
                       Absent(chunk1)};
    const QString tooLong = QStringLiteral("quillmere: Choose a shorter chunk name: '%1' would be "
                                           "%2 bytes, and file names may be at most 255 bytes.\n");
    QTest::newRow("split of a name too long for its chunks")
        << int(LongName) << QStringList{QStringLiteral("split"), longName,
                                        QStringLiteral("-s"),    QStringLiteral("1M"),
                                        QStringLiteral("--out"), QStringLiteral("new/folder")}
        << 2 << QString() << tooLong.arg(longName + QStringLiteral(".003")).arg(258)
        << QStringList{};
    const QString name235 = QString(231, QLatin1Char('r')) + QStringLiteral(".bin");
    QTest::newRow("chunk name too long for the recovery files")
        << int(SourceOnly) << QStringList{QStringLiteral("split"),      QStringLiteral("data.bin"),
                                          QStringLiteral("--name"),     name235,
                                          QStringLiteral("--recovery"), QStringLiteral("1"),
                                          QStringLiteral("-s"),         QStringLiteral("1M")}
        << 2 << QString() << tooLong.arg(name235 + QStringLiteral("-recovery.vol0+4.par2")).arg(256)
        << QStringList{};
    QTest::newRow("chunk name with a folder")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--name"), QStringLiteral("out/short.bin")}
        << 2 << QString()
        << QStringLiteral("quillmere: The chunk name 'out/short.bin' must be a file name without "
                          "a folder: it may not contain '/'.\n")
        << QStringList{};
    QTest::newRow("empty chunk name")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--name"), QString()}
        << 2 << QString() << QStringLiteral("quillmere: Enter a chunk name.\n") << QStringList{};
    QTest::newRow("option without its value")
        << int(SourceOnly)
        << QStringList{QStringLiteral("split"), QStringLiteral("data.bin"),
                       QStringLiteral("--size")}
        << 2 << QString()
        << QStringLiteral("quillmere: Missing value after '--size'.\nTry 'quillmere split "
                          "--help'.\n")
        << QStringList{Absent(chunk1)};

    const QStringList combined = {
        QStringLiteral("Checking against data.bin-parts.md5."),
        QStringLiteral("Appended data.bin.001  (1.00 MB)"),
        QStringLiteral("Appended data.bin.002  (1.00 MB)"),
        QStringLiteral("Appended data.bin.003  (512.00 KB)"),
        QStringLiteral("Combine complete. Output md5=") + sourceMd5 + QStringLiteral("  (2.50 MB)"),
        QStringLiteral("Verified: all 3 part(s) and the output match data.bin-parts.md5."),
    };
    const QStringList partPaths = {QStringLiteral("parts/data.bin.003"),
                                   QStringLiteral("parts/data.bin.001"),
                                   QStringLiteral("parts/data.bin.002")};
    QTest::newRow("combine parts")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("-o"),
                       QStringLiteral("joined.bin")} +
               partPaths
        << 0
        << Lines(QStringList{QStringLiteral("Combining 3 part(s) into 'joined.bin' (order by "
                                            "numeric extension)."),
                             combined.constFirst(),
                             QStringLiteral("Note: data.bin-parts.md5 names the original file "
                                            "'data.bin'; the output is named 'joined.bin'.")} +
                 combined.mid(1) +
                 QStringList{QStringLiteral("Done. 2.50 MB written to joined.bin.")})
        << QString() << QStringList{Holds(QStringLiteral("joined.bin"), sourceMd5)};
    QTest::newRow("combine a folder beside the parts")
        << int(Parts) << QStringList{QStringLiteral("combine"), QStringLiteral("parts")} << 0
        << Lines(QStringList{QStringLiteral("Combining 3 part(s) into 'data.bin' (order by "
                                            "numeric extension).")} +
                 combined + QStringList{QStringLiteral("Done. 2.50 MB written to data.bin.")})
        << QString() << QStringList{Holds(QStringLiteral("parts/data.bin"), sourceMd5)};
    QTest::newRow("combine a folder with leftovers beside the parts")
        << int(Parts | Leftovers) << QStringList{QStringLiteral("combine"), QStringLiteral("parts")}
        << 0
        << Lines(QStringList{QStringLiteral("Skipped data.bin.004: a pipe, not a regular file."),
                             QStringLiteral("Combining 3 part(s) into 'data.bin' (order by "
                                            "numeric extension).")} +
                 combined + QStringList{QStringLiteral("Done. 2.50 MB written to data.bin.")})
        << QString() << QStringList{Holds(QStringLiteral("parts/data.bin"), sourceMd5)};
    QTest::newRow("combine of one chunk takes its set")
        << int(Parts | Others)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts/data.bin.002"),
                       QStringLiteral("--output"), QStringLiteral("out")}
        << 0
        << Lines(QStringList{QStringLiteral("Added 3 chunk(s) of the set of data.bin.002 from "
                                            "%DIR%/parts"),
                             QStringLiteral("Combining 3 part(s) into 'data.bin' (order by "
                                            "numeric extension).")} +
                 combined + QStringList{QStringLiteral("Done. 2.50 MB written to data.bin.")})
        << QString() << QStringList{Holds(QStringLiteral("out/data.bin"), sourceMd5)};
    QTest::newRow("combine into a folder")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-q"),
                       QStringLiteral("--output"), QStringLiteral("out")}
        << 0 << QString() << QString()
        << QStringList{Holds(QStringLiteral("out/data.bin"), sourceMd5)};
    QTest::newRow("existing output without --force")
        << int(Parts | ExistingOutput)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("old.bin")}
        << 2 << QString()
        << QStringLiteral("quillmere: old.bin exists; add --force to overwrite it\n")
        << QStringList{Holds(QStringLiteral("old.bin"), Md5Of("old"))};
    QTest::newRow("existing output with --force")
        << int(Parts | ExistingOutput)
        << QStringList{QStringLiteral("combine"), QStringLiteral("--force"),
                       QStringLiteral("-q"),      QStringLiteral("parts"),
                       QStringLiteral("-o"),      QStringLiteral("old.bin")}
        << 0 << QString() << QString() << QStringList{Holds(QStringLiteral("old.bin"), sourceMd5)};
    QTest::newRow("output is a part")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-f"),
                       QStringLiteral("-o"), QStringLiteral("parts/data.bin.002")}
        << 2 << QString() << QStringLiteral("quillmere: Output file must differ from the parts.\n")
        << QStringList{Holds(QStringLiteral("parts/data.bin.002"), chunkMd5[1])};
    QTest::newRow("combine with a gap")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts/data.bin.001"),
                       QStringLiteral("parts/data.bin.003"), QStringLiteral("-o"),
                       QStringLiteral("joined.bin")}
        << 1
        << Lines({QStringLiteral("ERROR: The chunk set is incomplete. Expected .001 through .003 "
                                 "(3 parts) but these are missing: .002")})
        << QStringLiteral("quillmere: The chunk set is incomplete. Expected .001 through .003 (3 "
                          "parts) but these are missing: .002\n")
        << QStringList{Absent(QStringLiteral("joined.bin"))};
    QTest::newRow("combine of a folder with a damaged part")
        << int(Parts | DamagedPart)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("joined.bin")}
        << 1
        << Lines({QStringLiteral("Combining 3 part(s) into 'joined.bin' (order by numeric "
                                 "extension)."),
                  QStringLiteral("Checking against data.bin-parts.md5."),
                  QStringLiteral("Note: data.bin-parts.md5 names the original file 'data.bin'; the "
                                 "output is named 'joined.bin'."),
                  QStringLiteral("Appended data.bin.001  (1.00 MB)"),
                  QStringLiteral("Nothing was written under the name 'joined.bin'."),
                  QStringLiteral("ERROR: data.bin.002 does not match the checksum list "
                                 "data.bin-parts.md5 (listed md5=%1, read md5=%2).")
                      .arg(chunkMd5[1], damagedMd5)})
        << QStringLiteral("quillmere: data.bin.002 does not match the checksum list "
                          "data.bin-parts.md5 (listed md5=%1, read md5=%2).\n")
               .arg(chunkMd5[1], damagedMd5)
        << QStringList{};
    const QString shortPart = QStringLiteral("quillmere: data.bin.002 is 512.00 KB where the parts "
                                             "before it are 1.00 MB: it may be cut short. Add "
                                             "--force to join it anyway.\n");
    QTest::newRow("combine with a short part, no list")
        << int(Parts | NoList | ShortPart)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("joined.bin")}
        << 1 << QString() << shortPart << QStringList{Absent(QStringLiteral("joined.bin"))};
    // Named as short, not as a checksum mismatch found once writing has begun.
    QTest::newRow("combine with a short part and its list")
        << int(Parts | ShortPart)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("joined.bin")}
        << 1 << QString() << shortPart << QStringList{Absent(QStringLiteral("joined.bin"))};
    QTest::newRow("combine with a short part, forced")
        << int(Parts | NoList | ShortPart)
        << QStringList{QStringLiteral("combine"), QStringLiteral("-q"),
                       QStringLiteral("--force"), QStringLiteral("parts"),
                       QStringLiteral("-o"),      QStringLiteral("joined.bin")}
        << 0 << QString() << QString()
        << QStringList{Holds(QStringLiteral("joined.bin"),
                             Md5Of(chunks[0] + chunks[1].left(chunks[1].size() / 2) + chunks[2]))};
    QTest::newRow("combine a folder that also holds the source and joined files")
        << int(Parts | Others)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                       QStringLiteral("out")}
        << 0
        << Lines(QStringList{QStringLiteral("Left out 3 file(s) not named like chunks, such as "
                                            "data.bin.")} +
                 QStringList{QStringLiteral("Combining 3 part(s) into 'data.bin' (order by "
                                            "numeric extension).")} +
                 combined + QStringList{QStringLiteral("Done. 2.50 MB written to data.bin.")})
        << QString() << QStringList{Holds(QStringLiteral("out/data.bin"), sourceMd5)};
    QTest::newRow("combine of a missing part")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts/data.bin.001"),
                       QStringLiteral("parts/data.bin.009")}
        << 2 << QString()
        << QStringLiteral("quillmere: parts/data.bin.009: no such file or folder\n")
        << QStringList{Absent(QStringLiteral("parts/data.bin"))};
    QTest::newRow("combine of a folder and a part")
        << int(Parts)
        << QStringList{QStringLiteral("combine"), QStringLiteral("parts"),
                       QStringLiteral("parts/data.bin.001")}
        << 2 << QString()
        << QStringLiteral("quillmere: parts is a folder: give one folder or the part files\n")
        << QStringList{Absent(QStringLiteral("parts/data.bin"))};
    QTest::newRow("combine without parts")
        << int(Parts) << QStringList{QStringLiteral("combine"), QStringLiteral("-f")} << 2
        << QString()
        << QStringLiteral("quillmere: no parts to combine\nTry 'quillmere combine --help'.\n")
        << QStringList{};

    const QString noRecovery = QStringLiteral("There are no recovery files to rebuild the missing "
                                              "or damaged chunks.");
    const QString verifyHead = QStringLiteral("Verifying the chunks of data.bin against "
                                              "data.bin-parts.md5.");
    QTest::newRow("verify a list")
        << int(Parts)
        << QStringList{QStringLiteral("verify"), QStringLiteral("parts/data.bin-parts.md5")} << 0
        << Lines({verifyHead, QStringLiteral("data.bin.001: OK"),
                  QStringLiteral("data.bin.002: OK"), QStringLiteral("data.bin.003: OK"),
                  QStringLiteral("Verify complete: 3 OK, 0 FAILED, 0 MISSING of 3 listed "
                                 "chunk(s) in data.bin-parts.md5."),
                  QStringLiteral("Done. All 3 chunk(s) match data.bin-parts.md5.")})
        << QString() << QStringList{};
    QTest::newRow("verify a damaged chunk")
        << int(Parts | DamagedPart)
        << QStringList{QStringLiteral("verify"), QStringLiteral("parts")} << 1
        << Lines({verifyHead, QStringLiteral("data.bin.001: OK"),
                  QStringLiteral("data.bin.002: FAILED (listed md5=%1, read md5=%2)")
                      .arg(chunkMd5[1], damagedMd5),
                  QStringLiteral("data.bin.003: OK"),
                  QStringLiteral("Verify complete: 2 OK, 1 FAILED, 0 MISSING of 3 listed "
                                 "chunk(s) in data.bin-parts.md5."),
                  noRecovery, QStringLiteral("Verify found problems: 2 OK, 1 FAILED, 0 MISSING.")})
        << QString() << QStringList{};
    QTest::newRow("verify with a missing chunk")
        << int(Parts | MissingPart)
        << QStringList{QStringLiteral("verify"), QStringLiteral("parts/data.bin.002"),
                       QStringLiteral("parts/data.bin.001")}
        << 1
        << Lines({verifyHead, QStringLiteral("data.bin.001: OK"),
                  QStringLiteral("data.bin.002: OK"), QStringLiteral("data.bin.003: MISSING"),
                  QStringLiteral("Verify complete: 2 OK, 0 FAILED, 1 MISSING of 3 listed "
                                 "chunk(s) in data.bin-parts.md5."),
                  noRecovery, QStringLiteral("Verify found problems: 2 OK, 0 FAILED, 1 MISSING.")})
        << QString() << QStringList{};
    // Quiet: the lines of what is wrong, and nothing else.
    QTest::newRow("verify quiet finds a damaged chunk")
        << int(Parts | DamagedPart)
        << QStringList{QStringLiteral("verify"), QStringLiteral("--quiet"),
                       QStringLiteral("parts/data.bin-parts.md5")}
        << 1
        << Lines({QStringLiteral("data.bin.002: FAILED (listed md5=%1, read md5=%2)")
                      .arg(chunkMd5[1], damagedMd5)})
        << QString() << QStringList{};
    QTest::newRow("verify quiet finds a missing chunk")
        << int(Parts | MissingPart)
        << QStringList{QStringLiteral("verify"), QStringLiteral("-q"),
                       QStringLiteral("parts/data.bin.002"), QStringLiteral("parts/data.bin.001")}
        << 1 << Lines({QStringLiteral("data.bin.003: MISSING")}) << QString() << QStringList{};
    QTest::newRow("verify quiet of a good set")
        << int(Parts)
        << QStringList{QStringLiteral("verify"), QStringLiteral("-q"), QStringLiteral("parts")} << 0
        << QString() << QString() << QStringList{};
    QTest::newRow("verify without a list")
        << int(Parts | NoList) << QStringList{QStringLiteral("verify"), QStringLiteral("parts")}
        << 1 << QString()
        << QStringLiteral("quillmere: There is no checksum list beside the parts to verify them "
                          "against.\n")
        << QStringList{};
    QTest::newRow("verify of a missing list")
        << int(Parts) << QStringList{QStringLiteral("verify"), QStringLiteral("parts/other.md5")}
        << 2 << QString() << QStringLiteral("quillmere: parts/other.md5: no such file or folder\n")
        << QStringList{};
}

void TCliTest::commands()
{
    QFETCH(int, fixture);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, files);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), fixture));
    // Taken after the fixture is complete and before the program starts, so that any difference
    // later is the program's doing.
    const QStringList before = AllFiles(folder.path());

    const TRun run = Run(folder.path(), arguments);
    // Standard error is compared first, because after an unexpected failure its text explains more
    // than a wrong exit code.
    QCOMPARE(run.Err, err);
    // The folder is new for each row, so its path can be filled into the expected text only now.
    QCOMPARE(run.Out, QString(out).replace(QStringLiteral("%DIR%"), folder.path()));
    QCOMPARE(run.ExitCode, exitCode);
    for (const QString &file : std::as_const(files)) {
        // Undoes Holds and Absent: the part before the first space is the path inside the run's
        // folder, the rest is the checksum or the word absent.
        const QString path = folder.filePath(file.section(QLatin1Char(' '), 0, 0));
        const QString expected = file.section(QLatin1Char(' '), 1);
        if (expected == u"absent")
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        else
            QCOMPARE(Md5Of(ReadFileBytes(path)), expected);
    }
    // A wrong command writes nothing.
    if (exitCode == 2)
        QCOMPARE(AllFiles(folder.path()), before);
}

void TCliTest::md5sumLinesAreThoseOfMd5sum_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chunkFolder"); // where md5sum reads the chunks

    // The chunks to compare lie in different places: split writes new ones to out, while the other
    // two commands read those that the fixture put into parts.
    QTest::newRow("split") << QStringList{QStringLiteral("split"),    QStringLiteral("--md5sum"),
                                          QStringLiteral("-s"),       QStringLiteral("1M"),
                                          QStringLiteral("data.bin"), QStringLiteral("--out"),
                                          QStringLiteral("out")}
                           << QStringLiteral("out");
    QTest::newRow("combine") << QStringList{QStringLiteral("combine"), QStringLiteral("--md5sum"),
                                            QStringLiteral("parts"), QStringLiteral("-o"),
                                            QStringLiteral("joined.bin")}
                             << QStringLiteral("parts");
    QTest::newRow("verify") << QStringList{QStringLiteral("verify"), QStringLiteral("parts"),
                                           QStringLiteral("--md5sum")}
                            << QStringLiteral("parts");
}

void TCliTest::md5sumLinesAreThoseOfMd5sum()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, chunkFolder);

    // The system's own md5sum serves as the reference. Where it is not installed the test is
    // skipped, since there is nothing to compare with.
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (md5sum.isEmpty())
        QSKIP("md5sum (coreutils) is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // This fixture suits all three commands, because data.bin is there as well as its parts.
    QVERIFY(MakeFixture(folder.path(), Parts));

    const TRun run = Run(folder.path(), arguments);
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QProcess reference;
    // md5sum repeats each name as it was given. Started inside the chunk folder it prints bare
    // file names, as the program does.
    reference.setWorkingDirectory(folder.filePath(chunkFolder));
    reference.start(md5sum, {QStringLiteral("data.bin.001"), QStringLiteral("data.bin.002"),
                             QStringLiteral("data.bin.003")});
    QVERIFY(reference.waitForFinished());
    // The whole output is compared, so an extra line, such as one for the source or the joined
    // file, would fail as well.
    QCOMPARE(run.Out, QString::fromUtf8(reference.readAllStandardOutput()));
}

void TCliTest::signalStopsBetweenSteps_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("signal");

    QTest::newRow("split, SIGINT") << QStringLiteral("split") << int(SIGINT);
    QTest::newRow("split, SIGTERM") << QStringLiteral("split") << int(SIGTERM);
    QTest::newRow("combine, SIGINT") << QStringLiteral("combine") << int(SIGINT);
    QTest::newRow("combine, SIGTERM") << QStringLiteral("combine") << int(SIGTERM);
}

void TCliTest::signalStopsBetweenSteps()
{
    QFETCH(QString, verb);
    QFETCH(int, signal);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const bool split = verb == u"split";
    const QStringList arguments = PrepareLongRun(folder.path(), split);
    QVERIFY(!arguments.isEmpty());
    const QString big = folder.filePath(QStringLiteral("big.bin"));
    const QString stepLine = split ? QStringLiteral("Created ") : QStringLiteral("Appended ");

    QProcess process;
    QByteArray out;
    connect(&process, &QProcess::readyReadStandardOutput, this,
            [&] { out += process.readAllStandardOutput(); });
    StartWithoutDisplay(process, folder.path(), program, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(
        out.contains(stepLine.toUtf8()) || process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(60000));
    out += process.readAllStandardOutput();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 130);

    // Whole steps only, each of them as the source has it, and the window's word for a stop.
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    const qint64 steps = lines.filter(stepLine).size();
    QVERIFY(steps > 0);
    QVERIFY2(steps < longRunSize / MiB, "the run ended before it could be stopped");
    if (split) {
        QCOMPARE(
            lines.mid(lines.size() - 2),
            (QStringList{QStringLiteral("Split aborted by user."),
                         QStringLiteral("Stopped. %1 chunk(s) written to parts.").arg(steps)}));
        const QString last =
            folder.filePath(QStringLiteral("parts/big.bin.%1").arg(steps, 3, 10, QLatin1Char('0')));
        QFile source(big);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(source.seek((steps - 1) * MiB));
        QCOMPARE(Md5Of(ReadFileBytes(last)), Md5Of(source.read(MiB)));
        QVERIFY(!QFileInfo::exists(folder.filePath(
            QStringLiteral("parts/big.bin.%1").arg(steps + 1, 3, 10, QLatin1Char('0')))));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("parts/big.bin-parts.md5"))));
    } else {
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{QStringLiteral("Combine aborted by user."),
                              QStringLiteral("Stopped. Partial output at joined.bin.partial.")}));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("joined.bin"))));
        const QString joined = folder.filePath(QStringLiteral("joined.bin.partial"));
        QCOMPARE(QFileInfo(joined).size(), steps * MiB);
        QFile source(big);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(Md5Of(ReadFileBytes(joined)), Md5Of(source.read(steps * MiB)));
    }
}

// The pipes of every other test get no progress; a terminal gets it, redrawn in place and taken
// away at the end.
void TCliTest::progressOnlyOnATerminal_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("drawn"); // the terminal's text, as a pattern
    QTest::newRow("file")
        << QStringLiteral("split data.bin -s 64K")
        << QStringLiteral("^(\\r\\d+ %( \u00b7 \\S+ \\S+/s \u00b7 \\d+:\\d\\d left)? *)+\\r +\\r$");
    // A stream's size is not known before its end: bytes and speed only.
    QTest::newRow("standard input")
        << QStringLiteral("split - --name data.bin -s 64K < data.bin")
        << QStringLiteral("^(\\r\\d+(\\.\\d\\d)? (bytes|KB|MB)( \u00b7 \\S+ \\S+/s)? *)+\\r +\\r$");
}

void TCliTest::progressOnlyOnATerminal()
{
    QFETCH(QString, command);
    QFETCH(QString, drawn);

    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script (util-linux) is not installed to give the program a terminal");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), SourceOnly));

    // Only standard error stays on the terminal.
    QProcess process;
    StartWithoutDisplay(process, folder.path(), script,
                        {QStringLiteral("-qec"),
                         QStringLiteral("'%1' %2 > out.txt").arg(program, command),
                         QStringLiteral("/dev/null")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString terminal = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(QRegularExpression(drawn).match(terminal).hasMatch(), qPrintable(terminal));
    QVERIFY(
        ReadFileBytes(folder.filePath(QStringLiteral("out.txt")))
            .endsWith("Done. 40 chunk(s) written to " + QFile::encodeName(folder.path()) + ".\n"));
}

// Installed where man finds it, and read by groff without a warning.
void TCliTest::manualPageIsInstalled()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    // Runs the install step of the finished build. The prefix sends the files to a temporary
    // folder, so the system is not touched.
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUILLMERE_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    const QString page = prefix.filePath(QStringLiteral("share/man/man1/quillmere.1"));
    // Compared byte for byte with the page in the source tree, so it must be installed as it is,
    // without compression.
    QCOMPARE(ReadFileBytes(page),
             ReadFileBytes(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/quillmere.1")));

    // Looked for only after the installation has been checked, so that part is tested even where
    // groff is absent.
    const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
    if (groff.isEmpty())
        QSKIP("groff is not installed");
    QProcess check;
    // Formats the page with the man macros and all warnings on, but suppresses the formatted
    // output. Whatever appears on standard error is then a complaint about the page.
    check.start(groff, {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), page});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(check.readAllStandardError()), QString());
    QCOMPARE(check.exitCode(), 0);
}

// Without --repair a combine is refused, and says what would rebuild the chunk; with it the
// chunk is rebuilt and the set joined.
void TCliTest::combineNamesRepairWhereRecoveryCanRebuild()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only the source is laid down. The chunks, the list and the recovery files must come from the
    // program itself, because the fixture has no recovery files.
    QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("data.bin")), source));
    const TRun split = Run(folder.path(), {QStringLiteral("split"), QStringLiteral("-q"),
                                           QStringLiteral("-s1M"), QStringLiteral("--recovery"),
                                           QStringLiteral("1"), QStringLiteral("data.bin")});
    QCOMPARE(split.ExitCode, 0);
    // Plays the part of a lost chunk. It is the middle one, so the gap can be seen from the
    // numbers of the other two.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data.bin.002"))));
    // Used for both runs, so that --repair is the only difference between them.
    const QStringList combine{QStringLiteral("combine"),      QStringLiteral("-q"),
                              QStringLiteral("data.bin.001"), QStringLiteral("data.bin.003"),
                              QStringLiteral("-o"),           QStringLiteral("joined.bin")};

    const TRun refused = Run(folder.path(), combine);
    // The refusal must leave no output behind, and even in quiet mode it has to say which option
    // helps.
    QCOMPARE(refused.ExitCode, 1);
    QCOMPARE(refused.Err, QStringLiteral("quillmere: The chunk set is incomplete. Expected .001 "
                                         "through .003 (3 parts) but these are missing: .002\n"
                                         "quillmere: Recovery files beside the parts can rebuild "
                                         "the missing or damaged chunks: add --repair to rebuild "
                                         "them, then combine.\n"));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("joined.bin"))));

    // The refused run before it must have changed nothing that this one needs.
    const TRun repaired = Run(folder.path(), combine + QStringList{QStringLiteral("--repair")});
    QCOMPARE(repaired.Err, QString());
    QCOMPARE(repaired.ExitCode, 0);
    QCOMPARE(Md5Of(ReadFileBytes(folder.filePath(QStringLiteral("joined.bin")))), sourceMd5);
    // The rebuilt chunk also has to be back on disk under its own name, and not just used for the
    // joined file.
    QCOMPARE(Md5Of(ReadFileBytes(folder.filePath(QStringLiteral("data.bin.002")))), chunkMd5[1]);
}

void TCliTest::unreadableChunkIsDamagedData_data()
{
    QTest::addColumn<bool>("recovery"); // the split writes recovery for one chunk
    QTest::addColumn<bool>("list");     // data.bin-parts.md5 stays beside the chunks
    QTest::addColumn<bool>("locked");   // data.bin.002 cannot be replaced (immutable)
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // "%DIR%" stands for the run's folder
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("files"); // "name md5" or "name absent" afterwards

    const QString added = QStringLiteral("Added 3 chunk(s) of the set of data.bin.001 from %DIR%");
    const QStringList verdicts{QStringLiteral("data.bin.001: OK"),
                               QStringLiteral("data.bin.002: FAILED (Input/output error)"),
                               QStringLiteral("data.bin.003: OK")};
    const QString rebuildable =
        QStringLiteral("The recovery data can rebuild the 1 missing or damaged chunk(s).");
    const QString found = QStringLiteral("Verify found problems: 2 OK, 1 FAILED, 0 MISSING.");
    const QString checking =
        QStringLiteral("Checking the 3 chunk(s) of data.bin against their recovery data.");
    const QString readError =
        QStringLiteral("Unable to read file \"%DIR%/data.bin.002\": Input/output error");
    const QString combining =
        QStringLiteral("Combining 3 part(s) into 'j.bin' (order by numeric extension).");
    const QString againstRecovery = QStringLiteral("Checking against the recovery files.");
    const QString againstList = QStringLiteral("Checking against data.bin-parts.md5.");
    const QString otherName = QStringLiteral("Note: data.bin-parts.md5 names the original file "
                                             "'data.bin'; the output is named 'j.bin'.");
    const QString appended1 = QStringLiteral("Appended data.bin.001  (1.00 MB)");
    const QString nothingWritten = QStringLiteral("Nothing was written under the name 'j.bin'.");
    const QStringList verify{QStringLiteral("verify"), QStringLiteral("data.bin.001")};
    const QStringList repair{QStringLiteral("repair"), QStringLiteral("data.bin.001")};
    const QStringList combine{QStringLiteral("combine"), QStringLiteral("data.bin.001"),
                              QStringLiteral("-o"), QStringLiteral("j.bin")};
    const QString kept = Holds(QStringLiteral("data.bin.002"), chunkMd5[1]);
    const QString noJoin = Absent(QStringLiteral("j.bin"));

    QTest::newRow("verify against the list goes on after it")
        << true << true << false << verify << 1
        << Lines(QStringList{added, QStringLiteral("Verifying the chunks of data.bin against "
                                                   "data.bin-parts.md5.")} +
                 verdicts +
                 QStringList{QStringLiteral("Verify complete: 2 OK, 1 FAILED, 0 MISSING of 3 "
                                            "listed chunk(s) in data.bin-parts.md5."),
                             rebuildable, found})
        << QString() << QStringList{kept};
    QTest::newRow("verify against the recovery files goes on after it")
        << true << false << false << verify << 1
        << Lines(QStringList{added, QStringLiteral("Verifying the chunks of data.bin against the "
                                                   "recovery files.")} +
                 verdicts +
                 QStringList{QStringLiteral("Verify complete: 2 OK, 1 FAILED, 0 MISSING of 3 "
                                            "listed chunk(s) in the recovery files."),
                             rebuildable, found})
        << QString() << QStringList{kept};
    QTest::newRow("verify, quiet, names it with the reason")
        << true << true << false
        << QStringList{QStringLiteral("verify"), QStringLiteral("-q"),
                       QStringLiteral("data.bin.001")}
        << 1 << Lines({QStringLiteral("data.bin.002: FAILED (Input/output error)")}) << QString()
        << QStringList{kept};
    QTest::newRow("repair rebuilds it in place")
        << true << true << false << repair << 0
        << Lines({added, checking, QStringLiteral("data.bin.002: DAMAGED"),
                  QStringLiteral("Rebuilt data.bin.002  md5=") + chunkMd5[1] +
                      QStringLiteral(" (matches the checksum list)"),
                  QStringLiteral("Done. 1 chunk(s) rebuilt.")})
        << QString() << QStringList{kept, Absent(QStringLiteral("data.bin.002.repaired"))};
    const QString notReplaced =
        QStringLiteral("data.bin.002 could not be replaced (Operation not permitted): the rebuilt "
                       "chunk is beside it as data.bin.002.repaired.");
    QTest::newRow("repair that cannot replace it leaves the chunk beside")
        << true << true << true << repair << 1
        << Lines({added, checking, QStringLiteral("data.bin.002: DAMAGED"),
                  QStringLiteral("ERROR: ") + notReplaced})
        << Lines({QStringLiteral("quillmere: ") + notReplaced})
        << QStringList{kept, Holds(QStringLiteral("data.bin.002.repaired"), chunkMd5[1])};
    QTest::newRow("combine names the repair that would rebuild it")
        << true << true << false << combine << 1
        << Lines({added, combining, againstList, againstRecovery, otherName, appended1,
                  nothingWritten, QStringLiteral("ERROR: ") + readError})
        << Lines({QStringLiteral("quillmere: ") + readError,
                  QStringLiteral("quillmere: Recovery files beside the parts can rebuild the "
                                 "missing or damaged chunks: add --repair to rebuild them, then "
                                 "combine.")})
        << QStringList{kept, noJoin};
    QTest::newRow("combine --repair rebuilds it and joins")
        << true << false << false << combine + QStringList{QStringLiteral("--repair")} << 0
        << Lines({added, combining, againstRecovery, appended1, nothingWritten,
                  QStringLiteral("ERROR: ") + readError, checking,
                  QStringLiteral("data.bin.002: DAMAGED"),
                  QStringLiteral("Rebuilt data.bin.002  md5=") + chunkMd5[1],
                  QStringLiteral("Done. 1 chunk(s) rebuilt."), combining, againstRecovery,
                  appended1, QStringLiteral("Appended data.bin.002  (1.00 MB)"),
                  QStringLiteral("Appended data.bin.003  (512.00 KB)"),
                  QStringLiteral("Combine complete. Output md5=") + sourceMd5 +
                      QStringLiteral("  (2.50 MB)"),
                  QStringLiteral("Verified: all 3 part(s) match the recovery files."),
                  QStringLiteral("Done. 2.50 MB written to j.bin.")})
        << Lines({QStringLiteral("quillmere: ") + readError})
        << QStringList{kept, Holds(QStringLiteral("j.bin"), sourceMd5)};
    QTest::newRow("combine without recovery data stops at it")
        << false << true << false << combine + QStringList{QStringLiteral("--repair")} << 1
        << Lines({added, combining, againstList, otherName, appended1, nothingWritten,
                  QStringLiteral("ERROR: ") + readError})
        << Lines({QStringLiteral("quillmere: ") + readError}) << QStringList{kept, noJoin};
}

// A chunk whose bytes the disk cannot give back (EIO from 4 KiB on) is damaged data: the other
// chunks are still checked, and the recovery data rebuilds it.
void TCliTest::unreadableChunkIsDamagedData()
{
    QFETCH(bool, recovery);
    QFETCH(bool, list);
    QFETCH(bool, locked);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, files);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("data.bin")), source));
    QStringList split{QStringLiteral("split"), QStringLiteral("-q"), QStringLiteral("-s1M"),
                      QStringLiteral("data.bin")};
    if (recovery)
        split << QStringLiteral("--recovery") << QStringLiteral("1");
    QCOMPARE(Run(folder.path(), split).ExitCode, 0);
    if (!list)
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data.bin-parts.md5"))));
    const QByteArray chunk = QFile::encodeName(folder.filePath(QStringLiteral("data.bin.002")));
    const auto setImmutable = [&chunk](bool on) {
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"),
                     {on ? QStringLiteral("+i") : QStringLiteral("-i"), QFile::decodeName(chunk)});
        return chattr.waitForFinished(30000) && chattr.exitCode() == 0;
    };
    if (locked && !setImmutable(true))
        QSKIP("This file system cannot make a file immutable.");

    const TRun run = Run(folder.path(), arguments, QStringLiteral("data.bin.002"), 4096);
    if (locked)
        QVERIFY(setImmutable(false));
    QCOMPARE(run.Out, QString(out).replace(QStringLiteral("%DIR%"), folder.path()));
    QCOMPARE(run.Err, QString(err).replace(QStringLiteral("%DIR%"), folder.path()));
    QCOMPARE(run.ExitCode, exitCode);
    for (const QString &file : std::as_const(files)) {
        const QString path = folder.filePath(file.section(QLatin1Char(' '), 0, 0));
        const QString expected = file.section(QLatin1Char(' '), 1);
        if (expected == u"absent")
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        else
            QCOMPARE(Md5Of(ReadFileBytes(path)), expected);
    }
    // Nothing half-written is left behind.
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.endsWith(QStringLiteral(".tmp")), qPrintable(name));
}

void TCliTest::systemFailuresExitWithThree_data()
{
    QTest::addColumn<QString>("disk"); // "small": 2 MiB free, for 2.5 MiB; "read-only": 8 MiB
    QTest::addColumn<QStringList>("arguments"); // "%DISK%" stands for the disk's folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("onDisk"); // every file on the disk afterwards, "name md5"

    const QStringList split{QStringLiteral("split"), QStringLiteral("-q"), QStringLiteral("-s1M"),
                            QStringLiteral("data.bin"), QStringLiteral("--out")};
    const QStringList combine{QStringLiteral("combine"), QStringLiteral("-q"),
                              QStringLiteral("parts"), QStringLiteral("-o")};
    const QString force = QStringLiteral("--force");

    QTest::newRow("split that does not fit")
        << QStringLiteral("small") << split + QStringList{QStringLiteral("%DISK%")} << 3
        << QStringLiteral("quillmere: The split of 'data.bin' needs 2.50 MB, 2.00 MB is free on "
                          "%DISK%. Add --force to write anyway.\n")
        << QStringList();
    // The disk fills up in the third chunk: it goes, the two before it stay.
    QTest::newRow("split that does not fit, forced")
        << QStringLiteral("small") << split + QStringList{QStringLiteral("%DISK%"), force} << 3
        << QStringLiteral("quillmere: Unable to write file \"%DISK%/data.bin.003\": ") +
               SystemReason(ENOSPC) +
               QStringLiteral("\n\ndata.bin.001 to data.bin.002 are complete; the incomplete "
                              "data.bin.003 was removed.\n")
        << QStringList{Holds(QStringLiteral("data.bin.001"), chunkMd5[0]),
                       Holds(QStringLiteral("data.bin.002"), chunkMd5[1])};
    QTest::newRow("combine that does not fit")
        << QStringLiteral("small") << combine + QStringList{QStringLiteral("%DISK%/joined.bin")}
        << 3
        << QStringLiteral("quillmere: 'joined.bin' needs 2.50 MB, 2.00 MB is free on %DISK%. Add "
                          "--force to write anyway.\n")
        << QStringList();
    QTest::newRow("combine that does not fit, forced")
        << QStringLiteral("small")
        << combine + QStringList{QStringLiteral("%DISK%/joined.bin"), force} << 3
        << QStringLiteral("quillmere: Unable to write file \"%DISK%/joined.bin\": ") +
               SystemReason(ENOSPC) + QLatin1Char('\n')
        << QStringList();
    QTest::newRow("split into a new folder on a read-only disk")
        << QStringLiteral("read-only") << split + QStringList{QStringLiteral("%DISK%/new")} << 3
        << QStringLiteral("quillmere: Unable to create folder \"%DISK%/new\": ") +
               SystemReason(EROFS) + QLatin1Char('\n')
        << QStringList();
    QTest::newRow("combine onto a read-only disk")
        << QStringLiteral("read-only") << combine + QStringList{QStringLiteral("%DISK%/joined.bin")}
        << 3
        << QStringLiteral("quillmere: Unable to create file \"%DISK%/joined.bin\": ") +
               SystemReason(EROFS) + QLatin1Char('\n')
        << QStringList();
}

// A full or read-only disk is the system's failure, told apart from wrong data (1) and a wrong
// command (2); what was written and what was refused says why, with the figures.
void TCliTest::systemFailuresExitWithThree()
{
    QFETCH(QString, disk);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QStringList, onDisk);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), Parts));
    const bool readOnly = disk == QStringLiteral("read-only");
    TScratchDisk scratch(folder.filePath(QStringLiteral("disk")),
                         readOnly ? QStringLiteral("8m") : QStringLiteral("2m"));
    if (!scratch.IsMounted())
        QSKIP(qPrintable(scratch.Why()));
    if (readOnly)
        QVERIFY(scratch.MakeReadOnly());
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%DISK%"), scratch.Path());

    const TRun run = Run(folder.path(), arguments);
    QCOMPARE(run.Err, QString(err).replace(QStringLiteral("%DISK%"), scratch.Path()));
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.ExitCode, exitCode);
    QStringList found;
    for (const QString &name : AllFiles(scratch.Path()))
        found << Holds(name, Md5Of(ReadFileBytes(QDir(scratch.Path()).filePath(name))));
    QCOMPARE(found, onDisk);
}

// The rebuilt chunk is written by several threads at once; the disk fills up under them.
void TCliTest::repairThatDoesNotFitChangesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TScratchDisk scratch(folder.filePath(QStringLiteral("disk")), QStringLiteral("24m"));
    if (!scratch.IsMounted())
        QSKIP(qPrintable(scratch.Why()));
    // Slices of 1 MiB: four threads share each stripe where the machine has the cores.
    QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("data.bin")),
                           PatternBytes(9000000, 21)));
    const QString set = scratch.Path() + QStringLiteral("/set");
    QCOMPARE(Run(folder.path(), {QStringLiteral("split"), QStringLiteral("-q"),
                                 QStringLiteral("-s4M"), QStringLiteral("--recovery"),
                                 QStringLiteral("1"), QStringLiteral("data.bin"),
                                 QStringLiteral("--out"), set})
                 .ExitCode,
             0);
    QVERIFY(QFile::remove(set + QStringLiteral("/data.bin.002")));
    QStringList before;
    for (const QString &name : AllFiles(set))
        before << Holds(name, Md5Of(ReadFileBytes(set + QLatin1Char('/') + name)));
    // Room for a third of the chunk.
    const qint64 free = QStorageInfo(scratch.Path()).bytesAvailable();
    QVERIFY(WriteFileBytes(scratch.Path() + QStringLiteral("/filler"),
                           QByteArray(free - 1300 * 1024, 'f')));

    const TRun repair = Run(folder.path(), {QStringLiteral("repair"), QStringLiteral("-q"), set});
    QCOMPARE(repair.Err, QStringLiteral("quillmere: Unable to write file \"%1/data.bin.002\": ")
                                 .arg(set) +
                             SystemReason(ENOSPC) + QLatin1Char('\n'));
    QCOMPARE(repair.ExitCode, 3);
    QStringList after;
    for (const QString &name : AllFiles(set))
        after << Holds(name, Md5Of(ReadFileBytes(set + QLatin1Char('/') + name)));
    QCOMPARE(after, before);
}

void TCliTest::helpListsEveryExitStatus()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *command : {"split", "combine", "verify", "repair", "protect", ""}) {
        QStringList arguments{QStringLiteral("--help")};
        if (*command)
            arguments.prepend(QString::fromLatin1(command));
        const TRun help = Run(folder.path(), arguments);
        QCOMPARE(help.ExitCode, 0);
        const qsizetype start = help.Out.indexOf(QStringLiteral("\nExit status:\n"));
        QVERIFY2(start >= 0, command);
        const QRegularExpression statusLine(QStringLiteral("^  (\\d+) +\\S"),
                                            QRegularExpression::MultilineOption);
        QStringList statuses;
        for (const QRegularExpressionMatch &match : statusLine.globalMatch(help.Out.mid(start)))
            statuses << match.captured(1);
        QCOMPARE(statuses,
                 (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("130")}));
    }
    // The manual page lists the same.
    const QString page =
        QString::fromUtf8(ReadFileBytes(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/quillmere.1")));
    const QString section = page.mid(page.indexOf(QStringLiteral(".SH EXIT STATUS")),
                                     page.indexOf(QStringLiteral(".SH SIGNALS")) -
                                         page.indexOf(QStringLiteral(".SH EXIT STATUS")));
    QStringList listed;
    const QRegularExpression entry(QStringLiteral("^\\.TP\n\\.B (\\d+)$"),
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : entry.globalMatch(section))
        listed << match.captured(1);
    QCOMPARE(listed, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("130")}));
}

void TCliTest::combineChecksWhatLiesBesideTheParts_data()
{
    QTest::addColumn<QString>("checksums"); // beside the parts, made by the real tool
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastLine"); // of standard output
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("joined");

    const QString hint =
        QStringLiteral("quillmere: Recovery files beside the parts can rebuild the "
                       "missing or damaged chunks: add --repair to rebuild them, "
                       "then combine.\n");
    const QString recoveryMismatch =
        QStringLiteral("data.bin.002 does not match the recovery files (listed md5=%1, read "
                       "md5=%2).")
            .arg(chunkMd5[1], damagedMd5);
    const QString done = QStringLiteral("Done. 2.50 MB written to j.bin.");
    QTest::newRow("recovery files only, intact")
        << QStringLiteral("par2") << QString() << false << 0 << done << QString() << true;
    QTest::newRow("recovery files only, one byte changed")
        << QStringLiteral("par2") << QStringLiteral("changed byte") << false << 1
        << QStringLiteral("ERROR: ") + recoveryMismatch
        << QStringLiteral("quillmere: ") + recoveryMismatch + QLatin1Char('\n') + hint << false;
    QTest::newRow("recovery files only, one byte changed, --repair")
        << QStringLiteral("par2") << QStringLiteral("changed byte") << true << 0 << done
        << QStringLiteral("quillmere: ") + recoveryMismatch + QLatin1Char('\n') << true;
    QTest::newRow("recovery files only, last chunk missing")
        << QStringLiteral("par2") << QStringLiteral("last missing") << false << 1
        << QStringLiteral("ERROR: The selected parts do not match the recovery files: listed but "
                          "not selected: data.bin.003. Select exactly the chunks that the list "
                          "names, or remove chunks left from an earlier split, and try again.")
        << QStringLiteral("quillmere: The selected parts do not match the recovery files: listed "
                          "but not selected: data.bin.003. Select exactly the chunks that the list "
                          "names, or remove chunks left from an earlier split, and try again.\n") +
               hint
        << false;
    QTest::newRow("recovery files only, last chunk missing, --repair")
        << QStringLiteral("par2") << QStringLiteral("last missing") << true << 0 << done
        << QString() << true;
    const QString shaMismatch =
        QStringLiteral("data.bin.002 does not match the checksum list SHA256SUMS (listed "
                       "sha256=%1, read sha256=%2).")
            .arg(QString::fromLatin1(
                     QCryptographicHash::hash(chunks[1], QCryptographicHash::Sha256).toHex()),
                 QString::fromLatin1(
                     QCryptographicHash::hash(Damaged(chunks[1]), QCryptographicHash::Sha256)
                         .toHex()));
    QTest::newRow("SHA256SUMS, intact")
        << QStringLiteral("sha256sum") << QString() << false << 0 << done << QString() << true;
    QTest::newRow("SHA256SUMS, one byte changed")
        << QStringLiteral("sha256sum") << QStringLiteral("changed byte") << false << 1
        << QStringLiteral("ERROR: ") + shaMismatch
        << QStringLiteral("quillmere: ") + shaMismatch + QLatin1Char('\n') << false;
    const QString unverified =
        QStringLiteral("Done, not verified: no checksums beside the parts. 2.50 MB written to "
                       "j.bin.");
    QTest::newRow("nothing beside the parts")
        << QString() << QString() << false << 0 << unverified << QString() << true;
    // Nothing can tell: joined as it is, and the last line says so.
    QTest::newRow("nothing beside the parts, one byte changed")
        << QString() << QStringLiteral("changed byte") << false << 0 << unverified << QString()
        << false;
}

void TCliTest::combineChecksWhatLiesBesideTheParts()
{
    QFETCH(QString, checksums);
    QFETCH(QString, damage);
    QFETCH(bool, repair);
    QFETCH(int, exitCode);
    QFETCH(QString, lastLine);
    QFETCH(QString, err);
    QFETCH(bool, joined);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), Parts | NoList));
    const QString parts = folder.filePath(QStringLiteral("parts"));
    const QStringList names = {QStringLiteral("data.bin.001"), QStringLiteral("data.bin.002"),
                               QStringLiteral("data.bin.003")};
    if (!checksums.isEmpty()) {
        const QString tool = QStandardPaths::findExecutable(checksums);
        if (tool.isEmpty())
            QSKIP("The tool that makes the checksums is not installed.");
        QProcess make;
        make.setWorkingDirectory(parts);
        if (checksums == u"par2") {
            make.start(tool, QStringList{QStringLiteral("create"), QStringLiteral("-q"),
                                         QStringLiteral("-r40"), QStringLiteral("data.bin.par2")} +
                                 names);
        } else {
            make.setStandardOutputFile(parts + QStringLiteral("/SHA256SUMS"));
            make.start(tool, names);
        }
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
    }
    if (damage == u"changed byte")
        QVERIFY(WriteFileBytes(parts + QStringLiteral("/data.bin.002"), Damaged(chunks[1])));
    else if (damage == u"last missing")
        QVERIFY(QFile::remove(parts + QStringLiteral("/data.bin.003")));

    QStringList arguments{QStringLiteral("combine"), QStringLiteral("parts"), QStringLiteral("-o"),
                          QStringLiteral("j.bin")};
    if (repair)
        arguments << QStringLiteral("--repair");
    const TRun run = Run(folder.path(), arguments);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.Out.trimmed().section(QLatin1Char('\n'), -1), lastLine);
    const QString output = folder.filePath(QStringLiteral("j.bin"));
    QCOMPARE(QFileInfo::exists(output), exitCode == 0);
    if (exitCode == 0)
        QCOMPARE(Md5Of(ReadFileBytes(output)) == sourceMd5, joined);
}

void TCliTest::helpAgreesWithTheManualPage_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"split", "combine", "verify", "repair", "protect"})
        QTest::newRow(command) << QString::fromLatin1(command);
    // The window's own options: no command.
    QTest::newRow("window") << QString();
}

// Every option --help lists is in the command's synopsis and described on the manual page.
void TCliTest::helpAgreesWithTheManualPage()
{
    QFETCH(QString, command);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name as it appears both in the usage line of --help and in the synopsis of the manual
    // page.
    const QString invocation =
        command.isEmpty() ? QStringLiteral("quillmere") : QStringLiteral("quillmere ") + command;
    QStringList arguments{QStringLiteral("--help")};
    if (!command.isEmpty())
        arguments.prepend(command);
    const TRun help = Run(folder.path(), arguments);
    QCOMPARE(help.ExitCode, 0);
    // Qt's command line parser adds --help-all by itself next to --help. It lists generic Qt
    // options and must not show up here.
    QVERIFY2(!help.Out.contains(QStringLiteral("help-all")), qPrintable(help.Out));
    QVERIFY(help.Out.startsWith(QStringLiteral("Usage: %1 ").arg(invocation)));

    const QString page =
        QString::fromUtf8(ReadFileBytes(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/quillmere.1")));
    // The newline belongs to the search text: without it, the window's plain quillmere would also
    // match the start of a command's synopsis such as quillmere split.
    const QString synopsisStart = QStringLiteral(".B %1\n").arg(invocation);
    const qsizetype start = page.indexOf(synopsisStart);
    QVERIFY2(start >= 0, "the command has no synopsis");
    // A synopsis extends to the next .br line, so options of the following command are not counted
    // for this one.
    const QString synopsis = page.mid(start, page.indexOf(QStringLiteral(".br\n"), start) - start);
    const QString options = page.mid(page.indexOf(QStringLiteral(".SH OPTIONS")));

    // A line such as "-q, --quiet" yields q and quiet; without a short form the first capture is
    // empty. Multiline mode lets the pattern match at the start of every line and not only at the
    // start of the text.
    const QRegularExpression optionLine(QStringLiteral("^ +(?:-(\\w), )?--([\\w-]+)"),
                                        QRegularExpression::MultilineOption);
    // Counts the matches, because a pattern that matched nothing would skip the loop and let the
    // test pass without checking an option.
    int found = 0;
    for (const QRegularExpressionMatch &match : optionLine.globalMatch(help.Out)) {
        ++found;
        const QString shortName = match.captured(1);
        const QString longName = match.captured(2);
        // Manual pages write a hyphen that is meant to be typed as \-, so --quiet is looked for as
        // \-\-quiet.
        const QString longForm = QStringLiteral("\\-\\-") + longName;
        QVERIFY2(options.contains(longForm), qPrintable(longName + QStringLiteral(" undescribed")));
        // Both have a synopsis line of their own.
        if (longName == u"help" || longName == u"version")
            continue;
        // Either form will do in the synopsis, since it may show just the short one. The
        // description has to name the long form.
        QVERIFY2(synopsis.contains(longForm) ||
                     (!shortName.isEmpty() && synopsis.contains(QStringLiteral("\\-") + shortName)),
                 qPrintable(longName + QStringLiteral(" not in the synopsis")));
    }
    QVERIFY(found > 0);
}

void TCliTest::splitsStandardInputAsTheFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("recovery");

    constexpr qint64 chunk = 64 * 1024;
    const struct
    {
        const char *name;
        qint64 size;
    } sizes[] = {{"1 byte", 1},
                 {"one chunk less a byte", chunk - 1},
                 {"one chunk", chunk},
                 {"one chunk and a byte", chunk + 1},
                 {"10.5 chunks", 21 * chunk / 2}};
    for (const auto &size : sizes) {
        for (const int recovery : {0, 1}) {
            QTest::addRow("%s, recovery %d", size.name, recovery) << size.size << recovery;
        }
    }
}

// A stream read once makes the very chunks, list and recovery files that a split of the same
// bytes as a file makes; the list's last line is the stream's MD5 under its name, and par2
// finds the recovery files right.
void TCliTest::splitsStandardInputAsTheFile()
{
    QFETCH(qint64, size);
    QFETCH(int, recovery);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray bytes = PatternBytes(size, 11);
    QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("s.bin")), bytes));
    QStringList options{QStringLiteral("-s"), QStringLiteral("64K")};
    if (recovery > 0)
        options << QStringLiteral("--recovery") << QString::number(recovery);

    const TRun file =
        Run(folder.path(), QStringList{QStringLiteral("split"), QStringLiteral("s.bin"),
                                       QStringLiteral("--out"), QStringLiteral("fromfile")} +
                               options);
    QCOMPARE(file.Err, QString());
    QCOMPARE(file.ExitCode, 0);
    const TRun stream =
        RunWithInput(folder.path(),
                     QStringList{QStringLiteral("split"), QStringLiteral("-"),
                                 QStringLiteral("--name"), QStringLiteral("s.bin"),
                                 QStringLiteral("--out"), QStringLiteral("fromstream")} +
                         options,
                     bytes);
    QCOMPARE(stream.Err, QString());
    QCOMPARE(stream.ExitCode, 0);
    const qint64 count = (size + 64 * 1024 - 1) / (64 * 1024);
    QVERIFY(stream.Out.startsWith(
        QStringLiteral("Splitting standard input into chunks of 64.00 KB each.\n")));
    QVERIFY(stream.Out.endsWith(
        QStringLiteral("Done. %1 chunk(s) written to fromstream.\n").arg(count)));

    const QString fromFile = folder.filePath(QStringLiteral("fromfile"));
    const QString fromStream = folder.filePath(QStringLiteral("fromstream"));
    const QStringList names = AllFiles(fromStream);
    QCOMPARE(names, AllFiles(fromFile));
    QCOMPARE(names.filter(QRegularExpression(QStringLiteral("^s\\.bin\\.\\d+$"))).size(), count);
    QCOMPARE(names.filter(QStringLiteral(".par2")).isEmpty(), recovery == 0);
    for (const QString &name : names)
        QVERIFY2(ReadFileBytes(QDir(fromStream).filePath(name)) ==
                     ReadFileBytes(QDir(fromFile).filePath(name)),
                 qPrintable(name));
    const QByteArray list =
        ReadFileBytes(QDir(fromStream).filePath(QStringLiteral("s.bin-parts.md5")));
    QVERIFY(list.endsWith((Md5Of(bytes) + QStringLiteral("  s.bin\n")).toUtf8()));

    if (recovery == 0)
        return;
    const QString par2 = QStandardPaths::findExecutable(QStringLiteral("par2"));
    if (par2.isEmpty())
        QSKIP("par2 is not installed");
    QProcess verify;
    verify.setWorkingDirectory(fromStream);
    verify.start(par2, {QStringLiteral("verify"), QStringLiteral("-q"),
                        QStringLiteral("s.bin-recovery.par2")});
    QVERIFY(verify.waitForFinished(60000));
    QCOMPARE(verify.exitCode(), 0);
}

void TCliTest::streamKeepsItsListWhereRecoveryFails_data()
{
    QTest::addColumn<int>("recovery");
    QTest::addColumn<QString>("disk"); // the size of a tmpfs to split onto, or none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::newRow("more recovery chunks than chunks")
        << 5 << QString() << 1
        << QStringLiteral("Recovery data cannot rebuild 5 chunks of a split into 3 chunks.");
    QTest::newRow("no room for the recovery data")
        << 2 << QStringLiteral("1m") << 3 << QStringLiteral("No space left on device");
}

// The stream is gone once read: where its recovery data fails, its list still describes it.
void TCliTest::streamKeepsItsListWhereRecoveryFails()
{
    QFETCH(int, recovery);
    QFETCH(QString, disk);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::optional<TScratchDisk> scratch;
    QString out = folder.filePath(QStringLiteral("out"));
    if (!disk.isEmpty()) {
        scratch.emplace(out, disk);
        if (!scratch->IsMounted())
            QSKIP(qPrintable(scratch->Why()));
    }
    const QByteArray bytes = PatternBytes(3 * 256 * 1024 - 100, 5);
    const TRun run = RunWithInput(
        folder.path(),
        {QStringLiteral("split"), QStringLiteral("-"), QStringLiteral("--name"),
         QStringLiteral("s.bin"), QStringLiteral("-s"), QStringLiteral("256K"),
         QStringLiteral("--recovery"), QString::number(recovery), QStringLiteral("--out"), out},
        bytes);
    QCOMPARE(run.ExitCode, exitCode);
    QVERIFY2(run.Err.contains(error), qPrintable(run.Err));
    QVERIFY2(run.Out.endsWith(QStringLiteral("s.bin.001 to s.bin.003 are complete. "
                                             "s.bin-parts.md5 is written; the recovery data is "
                                             "not.\n")),
             qPrintable(run.Out));
    QCOMPARE(AllFiles(out), (QStringList{QStringLiteral("s.bin-parts.md5"),
                                         QStringLiteral("s.bin.001"), QStringLiteral("s.bin.002"),
                                         QStringLiteral("s.bin.003")}));
    const QByteArray list = ReadFileBytes(out + QStringLiteral("/s.bin-parts.md5"));
    QVERIFY(list.endsWith((Md5Of(bytes) + QStringLiteral("  s.bin\n")).toUtf8()));
    const TRun verify = Run(folder.path(), {QStringLiteral("verify"), out});
    QCOMPARE(verify.Err, QString());
    QCOMPARE(verify.ExitCode, 0);
}

void TCliTest::combinesIntoStandardOutput_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("errEnd"); // how standard error ends

    const QStringList toStdout{QStringLiteral("-o"), QStringLiteral("-")};
    const QString noVerifyFirst = QStringLiteral("--no-verify-first");
    const QString mismatch =
        QStringLiteral("quillmere: data.bin.002 does not match the checksum list "
                       "data.bin-parts.md5 (listed md5=%1, read md5=%2).\n\n")
            .arg(chunkMd5[1], damagedMd5);
    const QString done = QStringLiteral("Done. 2.50 MB written to standard output.\n");
    const QByteArray damagedJoin = chunks[0] + Damaged(chunks[1]) + chunks[2];

    QTest::newRow("-, intact") << int(Parts) << toStdout << 0 << source << done;
    QTest::newRow("-, intact, --no-verify-first")
        << int(Parts) << toStdout + QStringList{noVerifyFirst} << 0 << source << done;
    // Every part is read before a byte goes out: nothing is sent.
    QTest::newRow("-, damaged") << int(Parts | DamagedPart) << toStdout << 1 << QByteArray()
                                << mismatch + QStringLiteral("Nothing was sent to standard "
                                                             "output.\n");
    QTest::newRow("-, damaged, --no-verify-first")
        << int(Parts | DamagedPart) << toStdout + QStringList{noVerifyFirst} << 1
        << chunks[0] + Damaged(chunks[1])
        << mismatch + QStringLiteral("2097152 bytes of the joined file were already sent to "
                                     "standard output: what it got is incomplete.\n");
    // Nothing can tell: it streams as it reads.
    QTest::newRow("-, damaged, nothing beside the parts")
        << int(Parts | DamagedPart | NoList) << toStdout << 0 << damagedJoin
        << QStringLiteral("Done, not verified: no checksums beside the parts. 2.50 MB written "
                          "to standard output.\n");
    QTest::newRow("-, --md5sum") << int(Parts) << toStdout + QStringList{QStringLiteral("--md5sum")}
                                 << 0 << source
                                 << QStringLiteral(
                                        "%1  data.bin.001\n%2  data.bin.002\n%3  data.bin.003\n")
                                        .arg(chunkMd5[0], chunkMd5[1], chunkMd5[2]);
    QTest::newRow("-, --quiet") << int(Parts) << toStdout + QStringList{QStringLiteral("-q")} << 0
                                << source << QString();
    // Standard output under a name: the pipe itself, and the log beside it.
    QTest::newRow("/dev/stdout, intact")
        << int(Parts) << QStringList{QStringLiteral("-o"), QStringLiteral("/dev/stdout")} << 0
        << source << done;
    QTest::newRow("/proc/self/fd/1, damaged")
        << int(Parts | DamagedPart)
        << QStringList{QStringLiteral("-o"), QStringLiteral("/proc/self/fd/1")} << 1 << QByteArray()
        << mismatch + QStringLiteral("Nothing was sent to standard output.\n");
}

// The joined bytes go into the pipe and nothing else does; a file named "-" is never made.
void TCliTest::combinesIntoStandardOutput()
{
    QFETCH(int, fixture);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, sent);
    QFETCH(QString, errEnd);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), fixture));
    const QStringList before = AllFiles(folder.path());

    QProcess process;
    StartWithoutDisplay(process, folder.path(), program,
                        QStringList{QStringLiteral("combine"), QStringLiteral("parts")} + options);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray out = process.readAllStandardOutput();
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.endsWith(errEnd), qPrintable(err));
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(out.size(), sent.size());
    QVERIFY(out == sent);
    QCOMPARE(AllFiles(folder.path()), before);
}

// tar's bytes go through a split of standard input and a combine into standard output and come
// back as they were, with a list and recovery files that md5sum and par2 agree with.
void TCliTest::tarRoundTripsThroughPipes()
{
    for (const char *tool : {"tar", "md5sum"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("tar or md5sum is not installed");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tree = folder.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub")));
    QVERIFY(WriteFileBytes(tree + QStringLiteral("/a.bin"), PatternBytes(300 * 1024, 1)));
    QVERIFY(WriteFileBytes(tree + QStringLiteral("/sub/b.txt"), "short\n"));
    QVERIFY(WriteFileBytes(tree + QStringLiteral("/sub/c.bin"), PatternBytes(90 * 1024, 2)));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("back"))));

    const TPipeline split = RunShell(
        folder.path(),
        QStringLiteral("tar cf - -C tree . | '%1' split - --name d.tar -s 64K --recovery 1 --out "
                       "parts")
            .arg(program));
    QCOMPARE(split.Err, QString());
    QCOMPARE(split.ExitCode, 0);
    const TPipeline tarred = RunShell(folder.path(), QStringLiteral("tar cf - -C tree . | md5sum"));
    const QString listed =
        QString::fromUtf8(ReadFileBytes(folder.filePath(QStringLiteral("parts/d.tar-parts.md5"))));
    QVERIFY(listed.endsWith(QString::fromUtf8(tarred.Out.left(32)) + QStringLiteral("  d.tar\n")));
    const TPipeline check =
        RunShell(folder.filePath(QStringLiteral("parts")),
                 QStringLiteral("grep -v '  d.tar$' d.tar-parts.md5 | md5sum --check --quiet"));
    QCOMPARE(check.ExitCode, 0);
    if (!QStandardPaths::findExecutable(QStringLiteral("par2")).isEmpty()) {
        const TPipeline par2 = RunShell(folder.filePath(QStringLiteral("parts")),
                                        QStringLiteral("par2 verify -q d.tar-recovery.par2"));
        QCOMPARE(par2.ExitCode, 0);
    }

    const TPipeline combine = RunShell(
        folder.path(), QStringLiteral("'%1' combine parts -o - | tar xf - -C back").arg(program));
    QCOMPARE(combine.ExitCode, 0);
    QVERIFY2(combine.Err.endsWith(QStringLiteral("written to standard output.\n")),
             qPrintable(combine.Err));
    const TPipeline differ = RunShell(folder.path(), QStringLiteral("diff -r tree back"));
    QCOMPARE(differ.Out, QByteArray());
    QCOMPARE(differ.ExitCode, 0);
}

void TCliTest::resumesAfterASignal_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("stopAfter");  // steps seen before the signal
    QTest::addColumn<QString>("change"); // what happens to the kept bytes before the resume

    for (const int steps : {1, 8, 32}) {
        QTest::addRow("split, stopped after %d chunk(s)", steps)
            << QStringLiteral("split") << steps << QString();
        QTest::addRow("combine, stopped after %d part(s)", steps)
            << QStringLiteral("combine") << steps << QString();
    }
    QTest::newRow("split, a kept chunk changed")
        << QStringLiteral("split") << 8 << QStringLiteral("changed byte");
    QTest::newRow("combine, the partial output changed")
        << QStringLiteral("combine") << 8 << QStringLiteral("changed byte");
    QTest::newRow("combine, the partial output changed, no list")
        << QStringLiteral("combine") << 8 << QStringLiteral("changed byte, no list");
    QTest::newRow("combine, the partial output cut inside a part")
        << QStringLiteral("combine") << 8 << QStringLiteral("cut inside a part");
}

// A stopped run goes on with --resume and ends byte for byte as a whole run would, without
// writing again what was complete; what changed since is never trusted.
void TCliTest::resumesAfterASignal()
{
    QFETCH(QString, verb);
    QFETCH(int, stopAfter);
    QFETCH(QString, change);

    constexpr qint64 steps = longRunSize / MiB;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const bool split = verb == u"split";
    const QStringList arguments = PrepareLongRun(folder.path(), split);
    QVERIFY(!arguments.isEmpty());
    const QString big = folder.filePath(QStringLiteral("big.bin"));
    const QByteArray stepLine = split ? "Created " : "Appended ";

    QProcess process;
    QByteArray out;
    connect(&process, &QProcess::readyReadStandardOutput, this,
            [&] { out += process.readAllStandardOutput(); });
    StartWithoutDisplay(process, folder.path(), program, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(
        out.count(stepLine) >= stopAfter || process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(60000));
    out += process.readAllStandardOutput();
    QCOMPARE(process.exitCode(), 130);
    const qint64 stopped = out.count(stepLine);
    QVERIFY2(stopped < steps, "the run ended before it could be stopped");

    // What the stop left, and what of it the resume must keep.
    // A combine keeps the bytes up to the first that changed; a split every chunk that did not.
    const QString partial = folder.filePath(QStringLiteral("joined.bin.partial"));
    const auto chunkPath = [&](qint64 number) {
        return folder.filePath(
            QStringLiteral("parts/big.bin.%1").arg(number, 3, 10, QLatin1Char('0')));
    };
    qint64 trusted = stopped;
    qint64 changed = 0; // the chunk changed, where one was
    if (change.startsWith(u"changed byte")) {
        trusted = stopped / 2;
        changed = trusted + 1;
        QVERIFY(
            FlipByteAt(split ? chunkPath(changed) : partial, (split ? 0 : trusted * MiB) + 4096));
        if (split)
            trusted = stopped - 1;
    } else if (change == u"cut inside a part") {
        trusted = stopped - 1;
        QVERIFY(QFile::resize(partial, trusted * MiB + MiB / 2));
    }
    if (change.endsWith(u"no list"))
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("parts/big.bin-parts.md5"))));
    QStringList stamps;
    for (qint64 i = 1; i <= stopped; ++i)
        stamps << (split && i == changed ? QString() : FileStamp(chunkPath(i)));
    const QString partialStamp = split ? QString() : FileStamp(partial).section(u':', 0, 0);

    const TRun resumed = Run(folder.path(), arguments + QStringList{QStringLiteral("--resume")});
    QCOMPARE(resumed.Err, QString());
    QCOMPARE(resumed.ExitCode, 0);
    const QStringList lines = resumed.Out.split(QLatin1Char('\n'));
    QCOMPARE(lines.filter(QStringLiteral("Kept ")).size(), trusted);
    QCOMPARE(lines.filter(QString::fromLatin1(stepLine)).size(), steps - trusted);
    const QString sourceMd5 = Md5OfFile(big);
    if (split) {
        QVERIFY(resumed.Out.endsWith(QStringLiteral("Done. 256 chunk(s) written to parts.\n")));
        QStringList after;
        for (qint64 i = 1; i <= stopped; ++i)
            after << (i == changed ? QString() : FileStamp(chunkPath(i)));
        QCOMPARE(after, stamps);
        const TPipeline check = RunShell(
            folder.filePath(QStringLiteral("parts")),
            QStringLiteral("grep -v '  big.bin$' big.bin-parts.md5 | md5sum --check --quiet"));
        QCOMPARE(check.ExitCode, 0);
        QVERIFY(ReadFileBytes(folder.filePath(QStringLiteral("parts/big.bin-parts.md5")))
                    .endsWith((sourceMd5 + QStringLiteral("  big.bin\n")).toUtf8()));
        if (changed > 0)
            QVERIFY(resumed.Out.contains(QStringLiteral("Created big.bin.%1  (1.00 MB)  md5=")
                                             .arg(changed, 3, 10, QLatin1Char('0'))));
        QCOMPARE(resumed.Out.count(QStringLiteral("; the chunk there did not match the source.")),
                 changed > 0 ? 1 : 0);
    } else {
        const QString joined = folder.filePath(QStringLiteral("joined.bin"));
        QVERIFY(resumed.Out.contains(QStringLiteral("Resuming after %1 part(s) (%2.00 MB) that "
                                                    "match.\n")
                                         .arg(trusted)
                                         .arg(trusted)));
        if (trusted < stopped)
            QVERIFY(resumed.Out.contains(QStringLiteral("are cut and joined again.\n")));
        QVERIFY(resumed.Out.endsWith(QStringLiteral(" written to joined.bin.\n")));
        QCOMPARE(Md5OfFile(joined), sourceMd5);
        // Appended to the kept file, which then took the output's name.
        QCOMPARE(FileStamp(joined).section(u':', 0, 0), partialStamp);
        QVERIFY(!QFileInfo::exists(partial));
    }
}

// A split that filled its disk keeps its complete chunks; given room, --resume keeps them and
// writes the rest.
void TCliTest::resumesASplitThatFilledTheDisk()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), SourceOnly));
    TScratchDisk scratch(folder.filePath(QStringLiteral("disk")), QStringLiteral("4m"));
    if (!scratch.IsMounted())
        QSKIP(qPrintable(scratch.Why()));
    const QString filler = scratch.Path() + QStringLiteral("/filler");
    QVERIFY(WriteFileBytes(filler, QByteArray(2 * MiB, 'f')));
    const QStringList split{QStringLiteral("split"), QStringLiteral("-s1M"),
                            QStringLiteral("data.bin"), QStringLiteral("--out"), scratch.Path()};

    const TRun full = Run(folder.path(), split + QStringList{QStringLiteral("--force")});
    QCOMPARE(full.ExitCode, 3);
    QVERIFY2(full.Err.contains(QStringLiteral("data.bin.001 to data.bin.002 are complete")),
             qPrintable(full.Err));
    const QString first = scratch.Path() + QStringLiteral("/data.bin.001");
    const QString second = scratch.Path() + QStringLiteral("/data.bin.002");
    const QStringList stamps{FileStamp(first), FileStamp(second)};

    QVERIFY(QFile::remove(filler));
    const TRun resumed = Run(folder.path(), split + QStringList{QStringLiteral("--resume")});
    QCOMPARE(resumed.Err, QString());
    QCOMPARE(resumed.ExitCode, 0);
    QCOMPARE(
        resumed.Out.split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^(Kept|Created) "))),
        (QStringList{QStringLiteral("Kept data.bin.001  (1.00 MB)  md5=") + chunkMd5[0],
                     QStringLiteral("Kept data.bin.002  (1.00 MB)  md5=") + chunkMd5[1],
                     QStringLiteral("Created data.bin.003  (512.00 KB)  md5=") + chunkMd5[2]}));
    QCOMPARE((QStringList{FileStamp(first), FileStamp(second)}), stamps);
    QCOMPARE(
        QString::fromUtf8(ReadFileBytes(scratch.Path() + QStringLiteral("/data.bin-parts.md5"))),
        QStringLiteral("%1  data.bin.001\n%2  data.bin.002\n%3  data.bin.003\n%4  data.bin\n")
            .arg(chunkMd5[0], chunkMd5[1], chunkMd5[2], sourceMd5));
}

void TCliTest::streamsAreNeverATerminal_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("combine into standard output")
        << QStringLiteral("combine parts -o -")
        << QStringLiteral("quillmere: standard output is a terminal: send the joined bytes into "
                          "a pipe or a file");
    QTest::newRow("split of standard input")
        << QStringLiteral("split - --name s.bin")
        << QStringLiteral("quillmere: standard input is a terminal: send the bytes to split "
                          "through a pipe or a file");
}

// Joined bytes would flood a terminal, and a split would wait for typing: both are refused.
void TCliTest::streamsAreNeverATerminal()
{
    QFETCH(QString, command);
    QFETCH(QString, message);

    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script (util-linux) is not installed to give the program a terminal");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(MakeFixture(folder.path(), Parts));
    const QStringList before = AllFiles(folder.path());
    QProcess process;
    StartWithoutDisplay(process, folder.path(), script,
                        {QStringLiteral("-qec"), QStringLiteral("'%1' %2").arg(program, command),
                         QStringLiteral("/dev/null")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    const QString terminal = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(terminal.startsWith(message + QStringLiteral("\r\n")), qPrintable(terminal));
    QCOMPARE(AllFiles(folder.path()), before);
}

// Creates the core application that QProcess and the waiting macros need for their events, without
// asking for a display.
QTEST_GUILESS_MAIN(TCliTest)
#include "tst_cli.moc"
