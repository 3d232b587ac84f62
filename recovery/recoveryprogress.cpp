/*
 * Passes on the progress first, then polls for a stop, which leaves as an exception.
 */
#include "recoveryprogress.h"

#include "recoveryerror.h"

void ReportProgress(const TRecoveryProgress &progress, const TRecoveryStop &stop,
                    std::uint64_t done, std::uint64_t total)
{
    if (progress)
        progress(done, total);
    if (stop && stop())
        throw ERecoveryStopped();
}
