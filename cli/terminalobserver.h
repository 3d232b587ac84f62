#pragma once

#include "jobobserver.h"
#include "terminalprogress.h"

// How much the command line says.
struct TOutputOptions
{
    bool Quiet = false;    // errors only
    // Quiet still prints the FAILED, MISSING and NOT LISTED lines: the errors a verify finds.
    bool ProblemLines = false;
    bool Md5Lines = false; // md5sum lines of the chunks or parts instead of the log
    bool Force = false;    // an existing output may be overwritten
    bool Repair = false;   // missing or damaged chunks may be rebuilt before a combine
    bool Resume = false;   // go on from what a stopped run left
    bool LogOnStderr = false; // stdout carries the joined bytes
};

// A job's events on a terminal or in a pipe: the log lines on stdout in the window's words and
// the final status after them; refusals and errors on stderr; progress on stderr when it is a
// terminal. Says yes to the > 999 chunks question, and to overwriting, replacing chunks or
// writing where the space looks too small only with Force.
class TTerminalObserver : public TJobObserver
{
public:
    explicit TTerminalObserver(const TOutputOptions &options);

    void Refuse(const QString &message) override;
    bool Confirm(TQuestion kind, const QString &question) override;
    void RunStarted() override;
    void Log(const QString &text) override;
    void Status(const QString &text) override;
    void Progress(qint64 done, qint64 total) override;
    void ItemFinished(const TJobItem &item) override;
    void RunFailed(const QString &message) override;
    void RunEnded() override;
    bool StopRequested() override;

    // The job wanted to overwrite its output and Force was not given.
    bool OverwriteDeclined() const { return FOverwriteDeclined; }
    bool UnevenPartDeclined() const { return FUnevenPartDeclined; }
    // The run would not fit in the free space, and Force was not given.
    bool LowSpaceDeclined() const { return FLowSpaceDeclined; }
    // Chunks of the split's name were there, and Force was not given.
    bool ReplaceDeclined() const { return FReplaceDeclined; }
    // What a stopped run left could have been gone on from, and --resume was not given.
    bool ResumeDeclined() const { return FResumeDeclined; }
    // Recovery files could have rebuilt what is missing or damaged, and --repair was not given.
    bool RepairDeclined() const { return FRepairDeclined; }
    // The job gave a status before it refused: the inputs themselves were found wrong, as the
    // window's status bar says (a combine's "Invalid chunk set.").
    bool RefusedWithStatus() const { return FRefusedWithStatus; }

private:
    void PrintLogLine(const QString &text);
    void PrintLogLine(const QByteArray &line);

    TOutputOptions FOptions;
    TTerminalProgress FProgress;
    bool FStdoutIsTerminal;
    bool FRunFailed = false;
    bool FOverwriteDeclined = false;
    bool FUnevenPartDeclined = false;
    bool FLowSpaceDeclined = false;
    bool FReplaceDeclined = false;
    bool FRepairDeclined = false;
    bool FResumeDeclined = false;
    bool FRefusedWithStatus = false;
    QString FStatus;
};
