#include "jobobserver.h"

#include "filestream.h"

#include <QCoreApplication>

void ReportFailure(TJobObserver &observer, const QString &message, const QString &detail)
{
    observer.Log(QCoreApplication::translate("Jobs", "ERROR: %1").arg(message));
    if (!detail.isEmpty())
        observer.Log(detail);
    observer.Status(QCoreApplication::translate("Jobs", "Error."));
    observer.RunFailed(detail.isEmpty() ? message : message + QStringLiteral("\n\n") + detail);
}

TJobOutcome FailureOutcome(const std::exception &error)
{
    const auto *fileError = dynamic_cast<const EFileError *>(&error);
    return fileError && fileError->SystemFault() ? TJobOutcome::SystemFailed : TJobOutcome::Failed;
}
