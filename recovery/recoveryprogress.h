#pragma once

#include <cstdint>
#include <functional>

// Reports the bytes handled so far of the total a step will handle; may be empty.
using TRecoveryProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
// Polled between steps; true stops the work with ERecoveryStopped. May be empty.
using TRecoveryStop = std::function<bool()>;

// Calls both, throwing ERecoveryStopped when asked to stop.
void ReportProgress(const TRecoveryProgress &progress, const TRecoveryStop &stop,
                    std::uint64_t done, std::uint64_t total);
