#pragma once

#include <atomic>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// The variants of one kernel, slowest first, and which of them runs: the fastest that this
// processor can run, chosen at first use, unless a test or benchmark selects another. An entry
// names its variant in a member Kernel; the first entry runs everywhere.
template <typename TEntry> class TKernelChoice
{
public:
    using TKernel = decltype(TEntry::Kernel);

    constexpr TKernelChoice(std::span<const TEntry> table, bool (*runs)(TKernel),
                            const char *(*name)(TKernel))
        : FTable(table), FRuns(runs), FName(name)
    {
    }

    const TEntry &Active() const
    {
        const TEntry *entry = FActive.load(std::memory_order_acquire);
        if (!entry) {
            entry = &FTable.front();
            for (const TEntry &candidate : FTable)
                if (FRuns(candidate.Kernel))
                    entry = &candidate;
            FActive.store(entry, std::memory_order_release);
        }
        return *entry;
    }

    std::vector<TKernel> Available() const
    {
        std::vector<TKernel> kernels;
        for (const TEntry &entry : FTable)
            if (FRuns(entry.Kernel))
                kernels.push_back(entry.Kernel);
        return kernels;
    }

    // Throws std::invalid_argument for a variant this processor cannot run.
    void Select(TKernel kernel) const
    {
        for (const TEntry &entry : FTable) {
            if (entry.Kernel == kernel && FRuns(kernel)) {
                FActive.store(&entry, std::memory_order_release);
                return;
            }
        }
        throw std::invalid_argument(std::string("This processor cannot run the ") + FName(kernel) +
                                    " kernel.");
    }

private:
    std::span<const TEntry> FTable;
    bool (*FRuns)(TKernel);
    const char *(*FName)(TKernel);
    mutable std::atomic<const TEntry *> FActive{nullptr};
};
