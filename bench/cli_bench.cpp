// Runs the command line as a script would, whole processes, and prints one "name: value" line per
// figure: the best of a few runs, wall time as ratios to one MD5 pass and to coreutils.
#include "filepool.h"
#include "md5digest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;
constexpr int runs = 5;

const QString program = QStringLiteral(QUILLMERE_PROGRAM);

[[noreturn]] void Fail(const QString &text)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(text));
    std::exit(1);
}

void Print(const char *name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

struct TProcessRun
{
    double Seconds = 0;
    double PeakRssMb = 0;
};

// One process from start to exit, its standard output thrown away; anything but exit status 0
// ends the benchmark, since its figures would mean nothing.
TProcessRun RunProcess(const QStringList &arguments, const QString &folder)
{
    std::vector<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray workingFolder = QFile::encodeName(folder);

    // Spawned rather than forked: a forked copy of this process would count towards the peak
    // memory of the child until its exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.constData());
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        Fail(QStringLiteral("cannot start %1").arg(arguments.constFirst()));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        Fail(QStringLiteral("cannot wait for %1").arg(arguments.constFirst()));
    TProcessRun run;
    run.Seconds = double(timer.nsecsElapsed()) / 1e9;
    run.PeakRssMb = double(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(QStringLiteral("%1 ended with status %2").arg(arguments.join(u' ')).arg(status));
    return run;
}

// The best of a few runs, as the window's benchmark takes it: on this shared machine a run is
// now and then slowed by work that is not its own.
// Every run goes to standard error, to tell a quiet machine from a busy one.
double Best(const std::vector<double> &values)
{
    std::fprintf(stderr, "runs:");
    for (const double value : values)
        std::fprintf(stderr, " %.3f", value);
    std::fprintf(stderr, "\n");
    return *std::min_element(values.begin(), values.end());
}

// The best of a few runs, each after prepare; nothing that prepare writes is timed.
template <class Prepare, class Measure> double BestOf(Prepare prepare, Measure measure)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        prepare();
        ::sync();
        seconds.push_back(measure());
    }
    return Best(seconds);
}

// Bytes that do not repeat within a MiB, and each MiB different.
void WriteGeneratedFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(QStringLiteral("cannot write %1").arg(path));
    std::vector<char> block(MiB);
    for (qint64 written = 0; written < size; written += qint64(block.size())) {
        quint32 state = quint32(written / MiB + 1);
        for (char &byte : block) {
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        file.write(block.data(), std::min<qint64>(qint64(block.size()), size - written));
    }
    file.close();
    ::sync();
}

double Md5Seconds(qint64 size)
{
    std::vector<char> block(MiB);
    std::fill(block.begin(), block.end(), 7);
    QElapsedTimer timer;
    timer.start();
    TMd5Digest digest;
    for (qint64 done = 0; done < size; done += qint64(block.size()))
        digest.Update(block.data(), block.size());
    digest.FinishHex();
    return double(timer.nsecsElapsed()) / 1e9;
}

void Reset(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        Fail(QStringLiteral("no temporary folder"));
    const QString dir = root.path();

    // The threads that verify, repair and protect read files on.
    std::printf("cores: %zu\n", MachineThreads());
    std::vector<double> md5Runs;
    for (int i = 0; i < runs; ++i)
        md5Runs.push_back(Md5Seconds(GiB));
    const double md5 = Best(md5Runs);
    Print("cli_md5_s", md5);

    // 1 GiB in chunks of 100 MB, then joined and checked against the list.
    const QString source = dir + QStringLiteral("/source.bin");
    const QString chunks = dir + QStringLiteral("/chunks");
    WriteGeneratedFile(source, GiB);
    const double split = BestOf([&] { Reset(chunks); },
                                [&] {
                                    return RunProcess({program, QStringLiteral("split"), source,
                                                       QStringLiteral("-s"), QStringLiteral("100M"),
                                                       QStringLiteral("--out"), chunks},
                                                      dir)
                                        .Seconds;
                                });
    Print("cli_split_1g_s", split);
    Print("cli_split_1g_ratio", split / md5);
    const QString joined = dir + QStringLiteral("/joined.bin");
    const double combine = BestOf([&] { QFile::remove(joined); },
                                  [&] {
                                      return RunProcess({program, QStringLiteral("combine"), chunks,
                                                         QStringLiteral("-o"), joined},
                                                        dir)
                                          .Seconds;
                                  });
    Print("cli_combine_1g_s", combine);
    Print("cli_combine_1g_ratio", combine / md5);
    QFile::remove(joined);

    // The same set with recovery data for one chunk: checked against its list, against the
    // recovery files alone, and repaired after a chunk is deleted.
    Reset(chunks);
    RunProcess({program, QStringLiteral("split"), QStringLiteral("-q"), source,
                QStringLiteral("-s"), QStringLiteral("100M"), QStringLiteral("--recovery"),
                QStringLiteral("1"), QStringLiteral("--out"), chunks},
               dir);
    const QString firstChunk = chunks + QStringLiteral("/source.bin.001");
    const auto timed = [&](const QString &verb) {
        return RunProcess({program, verb, QStringLiteral("-q"), firstChunk}, dir).Seconds;
    };
    const double verify = BestOf([] {}, [&] { return timed(QStringLiteral("verify")); });
    Print("cli_verify_1g_s", verify);
    Print("cli_verify_1g_ratio", verify / md5);
    const QString list = chunks + QStringLiteral("/source.bin-parts.md5");
    const QString listAside = dir + QStringLiteral("/source.bin-parts.md5");
    if (!QFile::rename(list, listAside))
        Fail(QStringLiteral("cannot move %1").arg(list));
    const double verifyRecovery = BestOf([] {}, [&] { return timed(QStringLiteral("verify")); });
    Print("cli_verify_recovery_1g_s", verifyRecovery);
    Print("cli_verify_recovery_1g_ratio", verifyRecovery / md5);
    if (!QFile::rename(listAside, list))
        Fail(QStringLiteral("cannot move %1 back").arg(listAside));
    const QString deleted = chunks + QStringLiteral("/source.bin.006");
    const double repair =
        BestOf([&] { QFile::remove(deleted); }, [&] { return timed(QStringLiteral("repair")); });
    Print("cli_repair_1g_s", repair);
    Print("cli_repair_1g_ratio", repair / md5);
    // Recovery for one chunk added to the same set, its list beside it: the earlier recovery
    // files are moved away before each run.
    const QString aside = dir + QStringLiteral("/recovery-aside");
    const double protect = BestOf(
        [&] {
            Reset(aside);
            for (const QString &name :
                 QDir(chunks).entryList({QStringLiteral("*.par2")}, QDir::Files))
                QFile::rename(chunks + QLatin1Char('/') + name, aside + QLatin1Char('/') + name);
        },
        [&] {
            return RunProcess({program, QStringLiteral("protect"), QStringLiteral("-q"), firstChunk,
                               QStringLiteral("--recovery"), QStringLiteral("1")},
                              dir)
                .Seconds;
        });
    Print("cli_protect_1g_s", protect);
    Print("cli_protect_1g_ratio", protect / md5);
    QDir(aside).removeRecursively();

    QDir(chunks).removeRecursively();
    QFile::remove(joined);
    QFile::remove(source);

    // 20,480 chunks of 1 KB, against coreutils split and md5sum of the chunks and the source.
    const QString small = dir + QStringLiteral("/small.bin");
    WriteGeneratedFile(small, 20 * MiB);
    const double manySplit =
        BestOf([&] { Reset(chunks); },
               [&] {
                   return RunProcess({program, QStringLiteral("split"), small, QStringLiteral("-s"),
                                      QStringLiteral("1K"), QStringLiteral("--out"), chunks},
                                     dir)
                       .Seconds;
               });
    Print("cli_split_20480x1k_s", manySplit);
    const QString splitTool = QStandardPaths::findExecutable(QStringLiteral("split"));
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (!splitTool.isEmpty() && !md5sum.isEmpty()) {
        QStringList hashed{md5sum};
        for (int i = 0; i < 20480; ++i)
            hashed.append(QStringLiteral("small.bin.%1").arg(i, 5, 10, QLatin1Char('0')));
        hashed.append(small);
        const double coreutils =
            BestOf([&] { Reset(chunks); },
                   [&] {
                       return RunProcess({splitTool, QStringLiteral("-b"), QStringLiteral("1K"),
                                          QStringLiteral("-d"), QStringLiteral("-a"),
                                          QStringLiteral("5"), small, QStringLiteral("small.bin.")},
                                         chunks)
                                  .Seconds +
                              RunProcess(hashed, chunks).Seconds;
                   });
        Print("coreutils_split_md5sum_20480x1k_s", coreutils);
        Print("cli_split_20480x1k_ratio", manySplit / coreutils);
    } else {
        std::fprintf(stderr, "bench: coreutils split or md5sum missing; no ratio to them\n");
    }
    QFile::remove(small);

    // Peak memory of a split by its number of chunks: it should not grow with them.
    for (const qint64 count : {qint64(10000), qint64(100000)}) {
        const QString many = dir + QStringLiteral("/many.bin");
        WriteGeneratedFile(many, count * KiB);
        Reset(chunks);
        const TProcessRun run =
            RunProcess({program, QStringLiteral("split"), many, QStringLiteral("-s"),
                        QStringLiteral("1K"), QStringLiteral("--out"), chunks},
                       dir);
        const QByteArray name = "cli_split_" + QByteArray::number(count / 1000) + "k_peak_rss_mb";
        Print(name.constData(), run.PeakRssMb);
        QFile::remove(many);
    }
    QDir(chunks).removeRecursively();
    return 0;
}
