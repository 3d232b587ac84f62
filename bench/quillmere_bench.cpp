// Drives the real window offscreen and prints one "name: value" line per figure.
#include "chunknames.h"
#include "dialogs.h"
#include "mainform.h"
#include "md5digest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

// Files are generated and hashed in blocks of one MiB, so GiB, at 1024 times MiB, is exactly 1024
// whole blocks.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;

// Says yes to every question and answers folder choosers with a preset folder.
class TBenchDialogs : public TDialogs
{
public:
    // Empty until main sets it; it has to hold the wanted folder before AddFolderClick is called,
    // since ChooseFolder hands it back unchanged.
    QString Folder;

    void Error(const QString &text) override { Fail(text); }
    void Information(const QString &text) override { Fail(text); }
    void About(const QString &text) override { Fail(text); }
    bool Confirm(const QString &, TDefaultAnswer) override { return true; }
    bool ConfirmOr(const QString &, const QString &) override { return true; }
    QString OpenFile(const QString &) override { return {}; }
    QStringList OpenFiles(const QString &) override { return {}; }
    QString ChooseFolder(const QString &, const QString &) override { return Folder; }
    QString SaveFile(const QString &, const QStringList &, const QString &,
                     const QString &) override
    {
        return {};
    }
    int RecoveryCount(int) override { return 0; }

private:
    [[noreturn]] static void Fail(const QString &text)
    {
        std::fprintf(stderr, "bench: unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
};

// Flushed after each figure, so those already measured reach a pipe or log even when a later step
// ends the process.
void Print(const char *name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// Fills a buffer with bytes that do not repeat within it.
void FillPattern(std::vector<char> &buffer, quint32 seed)
{
    // A linear congruential generator that wraps at 32 bits. Only the top byte of the state is
    // used, because the low bits of such a generator repeat after very short periods. The same
    // seed gives the same bytes again.
    quint32 state = seed;
    for (char &byte : buffer) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
}

void WriteGeneratedFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::vector<char> block(MiB);
    for (qint64 written = 0; written < size; written += qint64(block.size())) {
        // The seed is the block's index plus one: the block at offset 0 uses 1, the one at offset
        // 3 MiB uses 4. Each MiB therefore differs from its neighbours, while the whole file comes
        // out the same on every run.
        FillPattern(block, quint32(written / MiB + 1));
        // Cuts the last block short when size is not a multiple of a MiB: for 1.5 MiB the second
        // pass writes only half of the block.
        const qint64 n = std::min<qint64>(qint64(block.size()), size - written);
        file.write(block.data(), n);
    }
    file.close();
    // Written back now, so that the kernel's flushing does not compete with what is measured.
    ::sync();
}

// Peak resident memory since the last reset, in MB.
double PeakRssMb()
{
    // The kernel keeps the high-water mark in a line such as "VmHWM:   204800 kB". Cutting the
    // six-character label, trimming and taking the first word leaves 204800, which is returned as
    // 200. Gives -1 when the file cannot be opened or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return -1;
}

void ResetPeakRss()
{
    // Writing 5 sets the process's peak back to its present resident size, not to zero, so memory
    // still held counts towards the next figure. Where the file cannot be opened nothing happens,
    // and the peak goes on covering everything since the start.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double Md5Seconds(qint64 size)
{
    std::vector<char> block(MiB);
    // Filled before the timer starts, and the same block is hashed over and over, so the time
    // holds neither file reading nor pattern generation. A size that is not a multiple of a MiB is
    // rounded up to the next whole block.
    FillPattern(block, 7);
    QElapsedTimer timer;
    timer.start();
    TMd5Digest digest;
    for (qint64 done = 0; done < size; done += qint64(block.size()))
        digest.Update(block.data(), block.size());
    digest.FinishHex();
    return timer.nsecsElapsed() / 1e9;
}

// Runs the selected operation through the run button's handler; anything but "Done." (or "Done,
// not verified: …" for a combine without checksums) ends the benchmark, since its figures would
// mean nothing.
double RunSeconds(TMainForm &form)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop ended;
    QObject::connect(&form, &TMainForm::JobEnded, &ended, &QEventLoop::quit);
    form.RunClick();
    if (form.IsBusy())
        ended.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!form.sbStatus->text().startsWith(QStringLiteral("Done"))) {
        std::fprintf(stderr, "bench: run failed: %s\n", qPrintable(form.sbStatus->text()));
        std::exit(1);
    }
    return seconds;
}

double SplitSeconds(TMainForm &form, const QString &source, const QString &outDir,
                    const QString &chunkSize, int unit)
{
    // The mode is chosen before the fields are filled, and all of this happens outside the timed
    // part, which starts in RunSeconds. The unit is an index into the size box: with 0, a chunk
    // size of 1 means 1024 bytes, as the chunk counts expected below show.
    form.rbSplit->setChecked(true);
    form.rbBySize->setChecked(true);
    form.edSource->setText(source);
    form.edOutDir->setText(outDir);
    form.edChunkSize->setText(chunkSize);
    form.cbSizeUnit->setCurrentIndex(unit);
    return RunSeconds(form);
}

double SplitUsPerChunk(TMainForm &form, const QString &root, const QString &name, qint64 size,
                       qint64 expectedChunks, double &splitPeakMb)
{
    const QString source = root + QLatin1Char('/') + name;
    const QString outDir = root + QLatin1Char('/') + name + QStringLiteral("-chunks");
    // Source and output folder are made anew and removed again on each call, so repeated runs do
    // not meet each other's chunks. The caller has to reset the peak first if splitPeakMb is to
    // describe this call alone.
    WriteGeneratedFile(source, size);
    const double seconds = SplitSeconds(form, source, outDir, QStringLiteral("1"), 0);
    // Taken before the chunks are counted, which costs far more memory than the split.
    splitPeakMb = PeakRssMb();
    qint64 chunks = 0;
    for (QDirIterator it(outDir, QDir::Files); it.hasNext(); it.next())
        ++chunks;
    // Besides the chunks, the checksum list.
    if (chunks - 1 != expectedChunks) {
        std::fprintf(stderr, "bench: expected %lld chunks\n", expectedChunks);
        std::exit(1);
    }
    QDir(outDir).removeRecursively();
    QFile::remove(source);
    // Seconds to microseconds, shared out over the chunks: 0.0512 s for 1024 chunks gives 50.
    return seconds * 1e6 / double(expectedChunks);
}

// Wall time of coreutils doing the work of a split of source into 1 KB chunks: split -b 1K, then
// md5sum of the chunks and the source; -1 without coreutils.
double CoreutilsSplitSeconds(const QString &source, const QString &outDir)
{
    if (QStandardPaths::findExecutable(QStringLiteral("split")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("md5sum")).isEmpty())
        return -1;
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    ::sync();
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    shell.setWorkingDirectory(outDir);
    shell.setStandardOutputFile(QProcess::nullDevice());
    // The word after the script becomes $0 and source becomes $1, so the path needs no quoting of
    // its own. Since the shell works inside outDir, source must be an absolute path. Five suffix
    // digits allow 100,000 parts, and && makes a failed split show in the exit code.
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("split -b 1K -a 5 -d \"$1\" part. && md5sum part.* \"$1\""),
                 QStringLiteral("sh"), source});
    // -1 waits without a time limit; the default would give up after 30 seconds.
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0) {
        std::fprintf(stderr, "bench: coreutils failed\n");
        std::exit(1);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    QDir(outDir).removeRecursively();
    return seconds;
}

} // namespace

// The best of a few runs: the machine's own background work only ever adds time. Every run goes
// to standard error, to tell a quiet machine from a busy one.
template <class Run> double BestOf(int runs, Run run)
{
    // The first run stands outside the loop so that best starts from a real time; run is thus
    // called at least once, even for runs below 1. Only what run returns is compared, so it can
    // prepare files without that being counted.
    double best = run();
    std::fprintf(stderr, "runs:");
    std::fprintf(stderr, " %.3f", best);
    for (int i = 1; i < runs; ++i) {
        const double seconds = run();
        std::fprintf(stderr, " %.3f", seconds);
        best = std::min(best, seconds);
    }
    std::fprintf(stderr, "\n");
    return best;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Named groups run alone: "bigfile", "smallchunks", "listing".
    const QStringList groups = QApplication::arguments().mid(1);
    // Without arguments every group runs; otherwise only those named, and a name that matches no
    // group is simply ignored.
    const auto wanted = [&groups](const char *group) {
        return groups.isEmpty() || groups.contains(QLatin1String(group));
    };
    auto dialogs = std::make_unique<TBenchDialogs>();
    // Taken before the pointer is moved into the form, since Folder must still be changed between
    // the groups.
    TBenchDialogs *benchDialogs = dialogs.get();
    TMainForm form(std::move(dialogs));
    form.show();
    QApplication::processEvents();

    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "bench: no temporary folder\n");
        return 1;
    }
    const QString dir = root.path();
    constexpr int runs = 5;

    if (wanted("bigfile")) {
        const double md5 = BestOf(runs, [] { return Md5Seconds(GiB); });
        Print("md5_s", md5);

        const QString source = dir + QStringLiteral("/source.bin");
        const QString chunks = dir + QStringLiteral("/chunks");
        WriteGeneratedFile(source, GiB);
        double splitPeak = 0;
        // Removing old chunks, syncing and resetting the peak come before SplitSeconds starts its
        // timer. The time kept is the smallest of the runs, but the peak is the largest.
        const double split = BestOf(runs, [&] {
            QDir(chunks).removeRecursively();
            ::sync();
            ResetPeakRss();
            const double seconds = SplitSeconds(form, source, chunks, QStringLiteral("100"), 1);
            splitPeak = std::max(splitPeak, PeakRssMb());
            return seconds;
        });
        Print("split_s", split);
        // Dividing by the MD5 time makes figures from different machines comparable: a split of 3
        // s against a pass of 2 s prints 1.500.
        Print("split_ratio", split / md5);
        Print("peak_rss_mb", splitPeak);

        // The folder must be set before the click, which asks the dialogs for it. The parts listed
        // here stay in the form for both the verify and the combine runs below.
        benchDialogs->Folder = QDir::toNativeSeparators(chunks);
        form.rbCombine->setChecked(true);
        form.AddFolderClick();
        const QString joined = dir + QStringLiteral("/joined.bin");
        form.edOutFile->setText(joined);
        double combinePeak = 0;
        const auto combineSeconds = [&] {
            QFile::remove(joined);
            ::sync();
            ResetPeakRss();
            const double seconds = RunSeconds(form);
            combinePeak = std::max(combinePeak, PeakRssMb());
            return seconds;
        };
        // Measured while the checksum list still lies beside the chunks. The closing log line
        // proves that the check took place; 1 GiB in chunks of 100 gives ten full parts and a
        // shorter one, hence 11.
        const double verify = BestOf(runs, [&] {
            const double seconds = combineSeconds();
            if (!form.memLog->toPlainText().endsWith(QStringLiteral(
                    "Verified: all 11 part(s) and the output match source.bin-parts.md5."))) {
                std::fprintf(stderr, "bench: the combine did not verify against the list\n");
                std::exit(1);
            }
            return seconds;
        });
        // With the list gone, the same combine is timed again without anything to verify against,
        // so this must stay after the verify runs.
        QFile::remove(chunks + QStringLiteral("/source.bin-parts.md5"));
        const double combine = BestOf(runs, combineSeconds);
        Print("combine_s", combine);
        Print("combine_ratio", combine / md5);
        Print("verify_s", verify);
        Print("verify_ratio", verify / md5);
        Print("combine_peak_rss_mb", combinePeak);
        form.ClearListClick();
        QDir(chunks).removeRecursively();
        QFile::remove(source);
        QFile::remove(joined);
    }

    if (wanted("smallchunks")) {
        Print("split_1k_us_per_chunk", BestOf(runs, [&] {
                  double peak = 0;
                  return SplitUsPerChunk(form, dir, QStringLiteral("small.bin"), MiB, 1024, peak);
              }));
        // SplitUsPerChunk does not reset the peak itself, so without this the figure would include
        // whatever ran earlier.
        ResetPeakRss();
        double peak = 0;
        Print("split_100k_us_per_chunk",
              SplitUsPerChunk(form, dir, QStringLiteral("large.bin"), 100 * MiB, 102400, peak));
        Print("split_100k_peak_rss_mb", peak);

        // 20,480 chunks of 1 KB against coreutils doing the same work.
        const QString small = dir + QStringLiteral("/twenty.bin");
        const QString smallChunks = dir + QStringLiteral("/twenty");
        WriteGeneratedFile(small, 20 * MiB);
        const double window = BestOf(runs, [&] {
            QDir(smallChunks).removeRecursively();
            ::sync();
            return SplitSeconds(form, small, smallChunks, QStringLiteral("1"), 0);
        });
        Print("split_20k_window_s", window);
        const double coreutils =
            BestOf(runs, [&] { return CoreutilsSplitSeconds(small, smallChunks); });
        // CoreutilsSplitSeconds gives -1 when the tools are missing, and the smallest of several
        // -1 is still -1; both figures are then left out.
        if (coreutils > 0) {
            Print("split_20k_coreutils_s", coreutils);
            Print("split_20k_window_ratio", window / coreutils);
        }
        QDir(smallChunks).removeRecursively();
        QFile::remove(small);
    }

    bool valid = true;
    if (wanted("listing")) {
        const QString folder = dir + QStringLiteral("/parts");
        QDir().mkpath(folder);
        for (int i = 1; i <= 10000; ++i) {
            // Three digits are a minimum width, so the names run from .001 through .999 to .1000
            // and .10000, where sorting as plain text would no longer give the numeric order.
            QFile part(folder + QStringLiteral("/movie.mkv.%1").arg(i, 3, 10, QLatin1Char('0')));
            if (!part.open(QIODevice::WriteOnly) || part.write("x") != 1) {
                std::fprintf(stderr, "bench: cannot write the parts\n");
                return 1;
            }
        }
        benchDialogs->Folder = QDir::toNativeSeparators(folder);
        form.rbCombine->setChecked(true);
        Print("add_folder_10k_s", BestOf(runs, [&] {
                  // Emptied before the timer starts, so that each run adds to an empty list rather
                  // than to the parts of the run before.
                  form.ClearListClick();
                  QElapsedTimer timer;
                  timer.start();
                  form.AddFolderClick();
                  return timer.nsecsElapsed() / 1e9;
              }));
        if (form.Parts().size() != 10000) {
            std::fprintf(stderr, "bench: add folder listed %lld parts\n",
                         qint64(form.Parts().size()));
            return 1;
        }

        QStringList names;
        names.reserve(100000);
        // Built from the highest number down, so the names arrive in reverse and putting them in
        // order is part of the work.
        for (int i = 100000; i >= 1; --i)
            names.append(QStringLiteral("/data/archive.tar.%1").arg(i, 3, 10, QLatin1Char('0')));
        Print("validate_100k_s", BestOf(runs, [&] {
                  QStringList ordered;
                  QString message;
                  QElapsedTimer timer;
                  timer.start();
                  // The call stands to the left of &&, so it runs every time, even after a
                  // failure; one refused set keeps valid false to the end and makes the exit
                  // status 1.
                  valid = ValidateChunkSet(names, ordered, message) && valid;
                  return timer.nsecsElapsed() / 1e9;
              }));
    }
    return valid ? 0 : 1;
}
