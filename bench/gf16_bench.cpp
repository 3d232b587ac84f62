// Multiply-add throughput of every kernel this processor runs, per core: timed in processor time
// so that other work on a shared machine does not count. Prints one "name: value" line per
// figure, in GB/s of destination bytes.
#include "regionkernels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t RegionBytes = 1 << 20;

void Print(const std::string &name, double value)
{
    std::printf("%s: %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

// Best of a few rounds of about 0.2 s each.
double GigabytesPerSecond(std::size_t bytesPerCall, const std::function<void()> &call)
{
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        std::size_t calls = 0;
        const std::clock_t start = std::clock();
        double seconds = 0;
        // Reading the processor time is a system call: only after some 16 MiB of calls.
        const std::size_t batch = std::max<std::size_t>(1, (std::size_t(16) << 20) / bytesPerCall);
        do {
            for (std::size_t i = 0; i < batch; ++i)
                call();
            calls += batch;
            seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        } while (seconds < 0.2);
        best = std::max(best, double(calls * bytesPerCall) / seconds / 1e9);
    }
    return best;
}

} // namespace

int main()
{
    std::mt19937_64 random(1);
    const auto randomBytes = [&](std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::uint8_t &byte : bytes)
            byte = std::uint8_t(random());
        return bytes;
    };
    const std::vector<std::uint8_t> src = randomBytes(RegionBytes);
    std::vector<std::vector<std::uint8_t>> dsts;
    std::vector<void *> targets;
    std::vector<gf16::Element> coefficients;
    for (int j = 0; j < 32; ++j) {
        dsts.push_back(randomBytes(RegionBytes));
        targets.push_back(dsts.back().data());
        coefficients.push_back(gf16::Element(random() | 2));
    }

    for (const gf16::TKernel kernel : gf16::AvailableKernels()) {
        gf16::SelectKernel(kernel);
        const std::string name = std::string("gf16 ") + gf16::KernelName(kernel);
        Print(name + " MulAddRegion 1 MiB GB/s", GigabytesPerSecond(RegionBytes, [&] {
                  gf16::MulAddRegion(coefficients[0], src.data(), targets[0], RegionBytes);
              }));
        // 4 KiB regions as an encoder that works in stripes calls it: the set-up per call counts.
        for (const std::size_t bytes : {RegionBytes, std::size_t(4096)})
            for (const std::size_t count : {std::size_t(8), std::size_t(32)}) {
                const std::string figure = std::string(bytes == RegionBytes ? " 1 MiB" : " 4 KiB") +
                                           " x" + std::to_string(count) + " GB/s";
                Print(name + " MulAddRegionMulti" + figure, GigabytesPerSecond(count * bytes, [&] {
                          gf16::MulAddRegionMulti(coefficients.data(), count, src.data(),
                                                  targets.data(), bytes);
                      }));
                Print(name + " MulAddRegion each" + figure, GigabytesPerSecond(count * bytes, [&] {
                          for (std::size_t j = 0; j < count; ++j)
                              gf16::MulAddRegion(coefficients[j], src.data(), targets[j], bytes);
                      }));
            }
    }
    return 0;
}
