// Recovery data for 1 GiB in 11 chunks of 100 MiB (files in the page cache): creating it as a
// split feeds it, and repairing a deleted chunk, against Debian's par2 where it is installed.
// Prints one "name: value" line per figure.
#include "digestthread.h"
#include "filestream.h"
#include "md5digest.h"
#include "md5stitched.h"
#include "recoveryencoder.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryrepair.h"
#include "recoveryset.h"
#include "recoveryverify.h"
#include "regionkernels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;
constexpr std::uint64_t GiB = 1024 * MiB;
constexpr std::uint64_t chunkSize = 100 * MiB;
const std::string stem = "source.bin-recovery";

void Print(const char *name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string &text)
{
    std::fprintf(stderr, "recovery_bench: %s\n", text.c_str());
    std::exit(1);
}

// Takes the peak resident size from the VmHWM line of /proc/self/status, which the kernel gives in
// kB. atof starts after the 6 characters of the label, skips the blanks and stops at the unit, so
// "VmHWM:  204800 kB" gives 200. Without such a line the result is -1, which the std::max calls in
// main leave out against their start value of 0.
double PeakRssMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

// Writing 5 to clear_refs makes the kernel set the peak back to the current resident size. The
// temporary stream is flushed and closed at the end of the statement, so the reset is done before
// the caller goes on.
void ResetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Processor time of this process, all threads: less sensitive than the clock to other work
// on a shared machine.
double ProcessorSeconds(int who = RUSAGE_SELF)
{
    // RUSAGE_CHILDREN counts only children that have ended and been waited for. std::system waits
    // for its shell, so the time of a par2 run is in the figure once Run returns.
    rusage usage{};
    ::getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Each SecondsOf call overwrites this, so main prints or copies it before the next timed run.
// After BestOf it holds the value of the last run, while BestOf returns the shortest wall time.
double lastProcessorSeconds = 0;

// Wall seconds; lastProcessorSeconds gets those of this process and its children (par2).
double SecondsOf(const std::function<void()> &run)
{
    // Both counters run from the start of the process, so the sum before the run is subtracted
    // from the sum after it; earlier runs and commands thus drop out.
    const double processor = ProcessorSeconds() + ProcessorSeconds(RUSAGE_CHILDREN);
    const auto start = std::chrono::steady_clock::now();
    run();
    lastProcessorSeconds = ProcessorSeconds() + ProcessorSeconds(RUSAGE_CHILDREN) - processor;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every run goes to standard error, to tell a quiet machine from a busy one.
template <class Run> double BestOf(int runs, Run run)
{
    // The first run stands outside the loop so that best starts from a measured time; with 5 runs
    // the loop makes the other 4.
    double best = run();
    std::fprintf(stderr, "runs: %.3f", best);
    for (int i = 1; i < runs; ++i) {
        const double seconds = run();
        std::fprintf(stderr, " %.3f", seconds);
        best = std::min(best, seconds);
    }
    std::fprintf(stderr, "\n");
    return best;
}

// Fills the file from a linear congruential generator with a fixed start value, so every benchmark
// run works on the same bytes. The unsigned state wraps at 2^32 by design; the top byte is used
// because the low bits of such a generator repeat after short periods.
void WriteSource(const fs::path &path, std::uint64_t size)
{
    TFileStream file = TFileStream::Create(path);
    std::vector<std::uint8_t> block(MiB);
    std::uint32_t state = 7;
    for (std::uint64_t written = 0; written < size; written += block.size()) {
        for (std::uint8_t &byte : block) {
            state = state * 1664525u + 1013904223u;
            byte = std::uint8_t(state >> 24);
        }
        // The last block is cut to what is left, so sizes that are no multiple of 1 MiB come out
        // exact.
        file.WriteAll(block.data(),
                      std::size_t(std::min<std::uint64_t>(block.size(), size - written)));
    }
}

// Full chunks first, then the rest: 1024 MiB gives ten chunks of 100 MiB and one of 24 MiB. A size
// of 0 gives an empty list.
std::vector<std::uint64_t> ChunkSizes(std::uint64_t size)
{
    std::vector<std::uint64_t> sizes;
    for (std::uint64_t offset = 0; offset < size; offset += chunkSize)
        sizes.push_back(std::min(chunkSize, size - offset));
    return sizes;
}

std::string ChunkName(std::size_t index)
{
    // Index 0 becomes "source.bin.001". The buffer holds even the longest 64-bit number: 11
    // characters of prefix, 20 digits and the terminating zero make 32.
    char name[32];
    std::snprintf(name, sizeof name, "source.bin.%03zu", index + 1);
    return name;
}

// The split's own loop (operations/copier.cpp, operations/splitrecovery.cpp): a 1 MiB buffer
// whose halves take turns; the whole file's and the chunk's digests of one half are stitched on a
// second thread and, given an encoder, the slices' on a third, while this one writes the half,
// feeds it to the encoder and reads the next.
void Split(const fs::path &source, const fs::path &folder, const std::vector<std::uint64_t> &sizes,
           TRecoveryEncoder *encoder)
{
    fs::create_directories(folder);
    TFileStream input = TFileStream::OpenRead(source);
    std::vector<std::uint8_t> buffer(MiB);
    std::uint8_t *const halves[2] = {buffer.data(), buffer.data() + MiB / 2};
    TMd5Stream whole;
    TMd5Stream chunk;
    TDigestThread thread;
    TDigestThread sliceThread;
    std::vector<TMd5Feed> feeds;
    std::vector<TMd5Feed> sliceFeeds;
    int current = 0;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        TFileStream output = TFileStream::Create(folder / ChunkName(index));
        const auto readInto = [&](std::uint8_t *half, std::uint64_t done) {
            return input.Read(half,
                              std::size_t(std::min<std::uint64_t>(MiB / 2, sizes[index] - done)));
        };
        std::size_t got = readInto(halves[current], 0);
        for (std::uint64_t done = 0; done < sizes[index];) {
            if (got == 0)
                Fail("source ended early");
            std::uint8_t *const data = halves[current];
            feeds = {{&whole, data, got}, {&chunk, data, got}};
            if (encoder) {
                sliceFeeds.clear();
                encoder->DigestFeeds(data, got, sliceFeeds);
                sliceThread.BeginStitched(sliceFeeds);
            }
            thread.BeginStitched(feeds);
            output.WriteAll(data, got);
            if (encoder)
                encoder->Feed(data, got);
            done += got;
            const std::size_t next = done < sizes[index] ? readInto(halves[1 - current], done) : 0;
            thread.Wait();
            if (encoder) {
                sliceThread.Wait();
                encoder->DigestsFed();
            }
            got = next;
            current = 1 - current;
        }
        const std::string md5 = chunk.FinishHex();
        if (encoder)
            encoder->SetFileMd5(index, md5);
        output.Close();
    }
    whole.FinishHex();
}

// The head digests are taken from the source and not from the chunks, because main builds the
// encoder before Split has written any chunk. Names, sizes and digests belong together by index.
std::vector<TRecoveryInput> Inputs(const fs::path &source, const std::vector<std::uint64_t> &sizes)
{
    const std::vector<par2::TMd5> heads = HeadDigests(source, sizes);
    std::vector<TRecoveryInput> inputs;
    for (std::size_t index = 0; index < sizes.size(); ++index)
        inputs.push_back({ChunkName(index), sizes[index], heads[index]});
    return inputs;
}

// Blocks until the shell has ended. Callers only compare the result with 0, which means the
// command succeeded.
int Run(const std::string &command)
{
    return std::system(command.c_str());
}

} // namespace

int main()
{
    char pattern[] = "/tmp/recovery-bench.XXXXXX";
    if (!::mkdtemp(pattern))
        Fail("no temporary folder");
    const fs::path root = pattern;
    const fs::path source = root / "source.bin";
    const fs::path chunks = root / "chunks";
    const std::vector<std::uint64_t> sizes = ChunkSizes(GiB);
    constexpr int runs = 5;
    std::printf("kernel: %s\n", gf16::KernelName(gf16::ActiveKernel()));
    std::printf("md5_kernel: %s\n", md5::KernelName(md5::ActiveKernel()));
    std::fflush(stdout);
    try {
        WriteSource(source, GiB);
        const TRecoveryPlan plan = PlanRecovery(sizes, 1);
        Print("slice_size_mib", double(plan.SliceSize) / MiB);
        Print("recovery_slices", plan.RecoverySliceCount);

        const double split = BestOf(runs, [&] {
            fs::remove_all(chunks);
            ::sync();
            return SecondsOf([&] { Split(source, chunks, sizes, nullptr); });
        });
        Print("split_s", split);
        const double splitProcessor = lastProcessorSeconds;
        Print("split_cpu_s", splitProcessor);

        double splitPeak = 0;
        const double splitWithRecovery = BestOf(runs, [&] {
            fs::remove_all(chunks);
            ::sync();
            ResetPeakRss();
            const double seconds = SecondsOf([&] {
                TRecoveryEncoder encoder(Inputs(source, sizes), plan,
                                         TRecoveryEncoder::DefaultMemoryBudget, false);
                Split(source, chunks, sizes, &encoder);
                encoder.Write(chunks, stem);
            });
            splitPeak = std::max(splitPeak, PeakRssMb());
            return seconds;
        });
        Print("split_with_recovery_s", splitWithRecovery);
        Print("split_with_recovery_cpu_s", lastProcessorSeconds);
        Print("split_with_recovery_cpu_ratio", lastProcessorSeconds / splitProcessor);
        Print("split_with_recovery_ratio", splitWithRecovery / split);
        Print("split_with_recovery_peak_rss_mb", splitPeak);

        // Creation alone, from the chunks on disk, as par2 create does it.
        const double create = BestOf(runs, [&] {
            RemoveRecoveryFiles(chunks, stem);
            return SecondsOf([&] {
                TRecoveryEncoder encoder(Inputs(source, sizes), plan);
                std::vector<std::uint8_t> buffer(MiB);
                for (std::size_t index = 0; index < sizes.size(); ++index) {
                    TFileStream input = TFileStream::OpenRead(chunks / ChunkName(index));
                    while (const std::size_t got = input.Read(buffer.data(), buffer.size()))
                        encoder.Feed(buffer.data(), got);
                }
                encoder.Write(chunks, stem);
            });
        });
        Print("create_s", create);
        const double createProcessor = lastProcessorSeconds;
        Print("create_cpu_s", createProcessor);
        // The same from the folder, the chunks read several at once.
        const double createFromFolder = BestOf(runs, [&] {
            RemoveRecoveryFiles(chunks, stem);
            return SecondsOf([&] {
                TRecoveryEncoder encoder(Inputs(source, sizes), plan);
                encoder.FeedFromFolder(chunks);
                encoder.Write(chunks, stem);
            });
        });
        Print("create_from_folder_s", createFromFolder);
        Print("create_from_folder_cpu_s", lastProcessorSeconds);

        double repairPeak = 0;
        const fs::path lost = chunks / ChunkName(3);
        const fs::path kept = root / "kept.bin";
        fs::copy_file(lost, kept);
        const double repair = BestOf(runs, [&] {
            fs::remove(lost);
            ResetPeakRss();
            const double seconds = SecondsOf([&] {
                const std::vector<TRecoverySet> sets = ReadRecoverySets(FindRecoveryFiles(chunks));
                const TVerifyReport report = VerifyRecoverySet(sets.front(), chunks);
                RepairRecoverySet(sets.front(), chunks, report);
            });
            repairPeak = std::max(repairPeak, PeakRssMb());
            if (Run("cmp -s '" + lost.string() + "' '" + kept.string() + "'") != 0)
                Fail("the repaired chunk differs");
            return seconds;
        });
        Print("repair_s", repair);
        const double repairProcessor = lastProcessorSeconds;
        Print("repair_cpu_s", repairProcessor);
        Print("repair_peak_rss_mb", repairPeak);

        if (Run("command -v par2 >/dev/null 2>&1") != 0) {
            std::printf("par2: not installed, no comparison\n");
        } else {
            // Other clients with our slice size.
            const double par2VerifyOurs = SecondsOf([&] {
                if (Run("cd '" + chunks.string() + "' && par2 verify -q -q " + stem +
                        ".par2 >/dev/null") != 0)
                    Fail("par2 verify of our files failed");
            });
            Print("par2_verify_of_ours_s", par2VerifyOurs);

            const fs::path other = root / "par2";
            fs::create_directories(other);
            for (std::size_t index = 0; index < sizes.size(); ++index)
                fs::copy_file(chunks / ChunkName(index), other / ChunkName(index));
            // Default slicing, recovery data for one chunk of the eleven (10 %).
            const std::string in = "cd '" + other.string() + "' && ";
            const double par2Create = SecondsOf([&] {
                if (Run(in + "par2 create -q -q -r10 set.par2 source.bin.* >/dev/null") != 0)
                    Fail("par2 create failed");
            });
            Print("par2_create_s", par2Create);
            Print("par2_create_cpu_s", lastProcessorSeconds);
            Print("create_speedup", par2Create / create);
            Print("create_cpu_speedup", lastProcessorSeconds / createProcessor);
            fs::remove(other / ChunkName(3));
            const double par2Repair = SecondsOf([&] {
                if (Run(in + "par2 repair -q -q set.par2 >/dev/null") != 0)
                    Fail("par2 repair failed");
            });
            Print("par2_repair_s", par2Repair);
            Print("par2_repair_cpu_s", lastProcessorSeconds);
            Print("repair_speedup", par2Repair / repair);
            Print("repair_cpu_speedup", lastProcessorSeconds / repairProcessor);
        }
    } catch (const std::exception &error) {
        fs::remove_all(root);
        Fail(error.what());
    }
    fs::remove_all(root);
    return 0;
}
