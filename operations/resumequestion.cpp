#include "resumequestion.h"

#include "chunkplan.h"

#include <QCoreApplication>

QString ResumeQuestion(TResumeOf run, qint64 keptBytes)
{
    return (run == TResumeOf::Combine
                ? QCoreApplication::translate("Resume", "Resume the stopped combine from %1?")
                : QCoreApplication::translate("Resume", "Resume the stopped split from %1?"))
        .arg(FormatSize(keptBytes));
}

QString StartAgainAnswer()
{
    return QCoreApplication::translate("Resume", "Start again");
}
