/*
 * Sends one failure to the observer in three calls, RunFailed last; RunEnded is left to the
 * caller.
 */
#include "jobobserver.h"

#include <QCoreApplication>

void ReportFailure(TJobObserver &observer, const QString &message)
{
    observer.Log(QCoreApplication::translate("Jobs", "ERROR: %1").arg(message));
    observer.Status(QCoreApplication::translate("Jobs", "Error."));
    observer.RunFailed(message);
}
