#include "terminalobserver.h"

#include "checksumlist.h"
#include "chunknames.h"
#include "combinejob.h"
#include "console.h"
#include "freespace.h"
#include "pathnames.h"
#include "protectjob.h"
#include "splitjob.h"
#include "stopsignal.h"

#include <QCoreApplication>

TTerminalObserver::TTerminalObserver(const TOutputOptions &options)
    : FOptions(options), FProgress(!options.Quiet && IsTerminal(2)),
      FStdoutIsTerminal(IsTerminal(1))
{
}

void TTerminalObserver::Refuse(const QString &message)
{
    // True only if Status came before this call; combine uses it to tell a data error from a usage
    // error.
    FRefusedWithStatus = !FStatus.isEmpty();
    // One line, for a script to read: the chunks a refusal names stay beside its reason.
    PrintError(OneLine(message));
}

bool TTerminalObserver::Confirm(TQuestion kind, const QString &question)
{
    if (kind == TQuestion::Overwrite && !FOptions.Force) {
        FOverwriteDeclined = true;
        return false;
    }
    if (kind == TQuestion::Resume) {
        FResumeDeclined = !FOptions.Resume;
        return FOptions.Resume;
    }
    if (kind == TQuestion::Repair) {
        FRepairDeclined = !FOptions.Repair;
        return FOptions.Repair;
    }
    if (kind == TQuestion::UnevenPart && !FOptions.Force) {
        FUnevenPartDeclined = true;
        PrintError(QString(question).replace(
            UnevenPartQuestionEnd(),
            QCoreApplication::translate("CommandLine", "Add --force to join it anyway.")));
        return false;
    }
    if (kind == TQuestion::ReplaceChunks && !FOptions.Force) {
        FReplaceDeclined = true;
        const bool one = question.endsWith(ReplaceChunksQuestionEnd(1));
        PrintError(QString(question).replace(
            ReplaceChunksQuestionEnd(one ? 1 : 2),
            one ? QCoreApplication::translate("CommandLine", "Add --force to replace it.")
                : QCoreApplication::translate("CommandLine", "Add --force to replace them.")));
        return false;
    }
    if (kind == TQuestion::ReplaceRecovery && !FOptions.Force) {
        FReplaceDeclined = true;
        PrintError(QString(question).replace(
            ReplaceRecoveryQuestionEnd(),
            QCoreApplication::translate("CommandLine", "Add --force to replace them.")));
        return false;
    }
    if (kind == TQuestion::LowSpace && !FOptions.Force) {
        FLowSpaceDeclined = true;
        PrintError(QString(question).replace(
            LowSpaceQuestionEnd(),
            QCoreApplication::translate("CommandLine", "Add --force to write anyway.")));
        return false;
    }
    return true;
}

void TTerminalObserver::RunStarted()
{
    // A combine that repairs runs again after its failed check: the last run's status counts.
    FRunFailed = false;
    FProgress.Start();
}

void TTerminalObserver::Log(const QString &text)
{
    // With Md5Lines the log is silent too, so that it does not mix with the checksum lines on
    // stdout.
    if (!FOptions.Quiet && !FOptions.Md5Lines)
        PrintLogLine(text);
}

void TTerminalObserver::Status(const QString &text)
{
    FStatus = text;
}

void TTerminalObserver::Progress(qint64 done, qint64 total)
{
    FProgress.Show(done, total);
}

void TTerminalObserver::ItemFinished(const TJobItem &item)
{
    if (FOptions.Md5Lines) {
        if (item.Digest.isEmpty())
            return;
        PrintLogLine(ChecksumLine(item.Digest, FileNamePart(item.Path)));
    } else if (FOptions.Quiet && FOptions.ProblemLines &&
               (IsFault(item.Verdict) || item.Verdict == TItemVerdict::NotListed)) {
        PrintLogLine(VerdictLine(item));
    }
}

void TTerminalObserver::RunFailed(const QString &message)
{
    FRunFailed = true;
    FProgress.Clear();
    PrintError(message);
}

void TTerminalObserver::RunEnded()
{
    FProgress.Clear();
    // After a failure the status only says "Error."; the message is on stderr.
    if (!FRunFailed && !FStatus.isEmpty())
        Log(FStatus);
    FlushOutput();
}

bool TTerminalObserver::StopRequested()
{
    return StopSignalled();
}

void TTerminalObserver::PrintLogLine(const QString &text)
{
    PrintLogLine((text + QLatin1Char('\n')).toLocal8Bit());
}

void TTerminalObserver::PrintLogLine(const QByteArray &line)
{
    if (FProgress.IsShown() && (FStdoutIsTerminal || FOptions.LogOnStderr))
        FProgress.Clear();
    if (FOptions.LogOnStderr)
        PrintLineToStderr(line);
    else
        PrintLine(line);
}
