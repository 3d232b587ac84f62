/*
 * Turns SIGINT and SIGTERM into a flag that is polled through StopSignalled. Nothing clears the
 * flag, so a stop request holds for the rest of the process.
 */
#include "stopsignal.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> stopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnStopSignal(int signal)
{
    stopSignalled.store(true);
    std::signal(signal, SIG_DFL);
}

} // namespace

void InstallStopSignalHandlers()
{
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled()
{
    return stopSignalled.load();
}
