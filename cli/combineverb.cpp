#include "verbs.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "combinejob.h"
#include "console.h"
#include "copier.h"
#include "exitstatus.h"
#include "fileidentity.h"
#include "filestream.h"
#include "fileservices.h"
#include "joinedoutput.h"
#include "partarguments.h"
#include "pathnames.h"
#include "terminalobserver.h"
#include "verbparser.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The output the window suggests: the original file's name beside the first part. Into a
// folder given as the output, the same name.
QString OutputPath(const QString &output, const QStringList &parts)
{
    const QString name = SuggestedOutputName(parts);
    // Anything that is not an existing folder is taken as the file to write. "joined.bin" is
    // returned unchanged, while "out", if it exists as a folder, goes on to get the suggested name
    // appended.
    if (!output.isEmpty() && !QFileInfo(output).isDir())
        return output;
    // constFirst needs a non-empty list; RunCombineVerb has already returned when no parts are
    // left.
    const QString folder = output.isEmpty() ? FolderOfPath(parts.constFirst()) : output;
    // An empty folder yields the name alone, a path relative to the current directory.
    return folder.isEmpty() ? name : WithTrailingSeparator(folder) + name;
}

// An output named as a path that is this process's standard output, /dev/stdout say: the log
// must not go there too.
bool IsThisStandardOutput(const QString &output)
{
    if (output.isEmpty() || !IsStreamedOutput(output))
        return false;
    try {
        return IdentityOf(FsPath(output)) ==
               TFileStream::StandardOutput(FsPath(output)).Identity();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

int RunCombineVerb(const QStringList &arguments)
{
    TVerbParser parser(
        QStringLiteral("combine"),
        QCoreApplication::translate(
            "CommandLine",
            "Checks that the parts are one complete chunk set, joins them in the order "
            "of their numbers and verifies the parts and the result against the "
            "checksum list beside them, where there is one."));
    parser.AddPositional(
        QStringLiteral("PART"),
        QCoreApplication::translate(
            "CommandLine",
            "The chunk files, in any order; or one folder: its files, as the window's "
            "\"Add folder\" lists them."),
        QStringLiteral("(PART... | FOLDER)"));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate(
            "CommandLine", "The joined file, or a folder to write it into; - for standard output, "
                           "the log then on standard error. Default: the original "
                           "file's name beside the first part, as the window suggests it."),
        QStringLiteral("output")));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("f"), QStringLiteral("force")},
        QCoreApplication::translate("CommandLine", "Overwrite an existing output, join "
                                                   "parts whose sizes break the set's "
                                                   "pattern, and write where the free space "
                                                   "looks too small.")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("repair"),
        QCoreApplication::translate(
            "CommandLine", "Where chunks are missing or damaged and recovery files beside them can "
                           "rebuild them, repair them first.")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("no-verify-first"),
        QCoreApplication::translate(
            "CommandLine", "Into standard output or a pipe, send the bytes as the parts are read "
                           "instead of verifying every part first; a mismatch then ends the "
                           "stream with an error.")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("resume"),
        QCoreApplication::translate(
            "CommandLine", "Go on from OUTPUT.partial, which a stopped combine kept: the parts "
                           "it holds are checked and kept, the rest is appended.")));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    const QString output = parser.Value(QStringLiteral("output"));
    if (output == QStringLiteral("-") && parser.IsSet(QStringLiteral("resume")))
        return parser.UsageError(QCoreApplication::translate(
            "CommandLine", "--resume needs an output file; standard output cannot be resumed"));

    if (output == QStringLiteral("-") && IsTerminal(1))
        return parser.UsageError(QCoreApplication::translate(
            "CommandLine", "standard output is a terminal: send the joined bytes into a pipe "
                           "or a file"));

    TPartArguments inputs;
    if (!ReadVerbParts(parser, QCoreApplication::translate("CommandLine", "no parts to combine"),
                       inputs, status))
        return status;

    // /dev/stdout and the like are standard output by another name.
    const bool toStandardOutput = output == QStringLiteral("-") || IsThisStandardOutput(output);
    TOutputOptions options = parser.OutputOptions();
    options.Force = parser.IsSet(QStringLiteral("force"));
    options.Repair = parser.IsSet(QStringLiteral("repair"));
    options.Resume = parser.IsSet(QStringLiteral("resume"));
    options.LogOnStderr = toStandardOutput;
    TTerminalObserver observer(options);
    for (const QString &note : std::as_const(inputs.Notes))
        observer.Log(note);
    for (const QString &list : std::as_const(inputs.Lists))
        observer.Log(QCoreApplication::translate(
                         "CommandLine",
                         "Skipped %1: a checksum list is no part; the combine finds it "
                         "beside the parts.")
                         .arg(FileNamePart(list)));
    if (inputs.Parts.isEmpty()) {
        PrintError(
            QCoreApplication::translate("CommandLine", "no parts to combine, only checksum lists"));
        return ExitUsageError;
    }

    TCombineRequest request;
    request.Parts = inputs.Parts;
    request.ToStandardOutput = toStandardOutput;
    request.Output = toStandardOutput ? StandardOutputName() : OutputPath(output, inputs.Parts);
    request.VerifyFirst = !parser.IsSet(QStringLiteral("no-verify-first"));
    request.Resume = options.Resume ? TResumeChoice::Yes : TResumeChoice::Never;
    if (toStandardOutput)
        SetStandardOutputBinary();
    else if (!options.Resume && FileSizeOf(PartialPathOf(request.Output)) > 0)
        observer.Log(QCoreApplication::translate("CommandLine",
                                                 "Note: %1 holds what a stopped combine wrote; "
                                                 "add --resume to go on from it.")
                         .arg(FileNamePart(PartialPathOf(request.Output))));
    TCopier copier;
    const TJobOutcome outcome = RunCombine(request, copier, observer);
    if (observer.RepairDeclined() && outcome != TJobOutcome::Done)
        PrintError(QCoreApplication::translate(
            "CommandLine", "Recovery files beside the parts can rebuild the missing or "
                           "damaged chunks: add --repair to rebuild them, then combine."));
    if (observer.UnevenPartDeclined())
        return ExitDataError;
    if (observer.LowSpaceDeclined())
        return ExitSystemError;
    if (observer.OverwriteDeclined()) {
        PrintError(
            QCoreApplication::translate("CommandLine", "%1 exists; add --force to overwrite it")
                .arg(request.Output));
        return ExitUsageError;
    }
    // Parts that are no complete set, or disagree with their list, are the data's fault; an
    // output that cannot be written as asked is the command's.
    return ExitStatusOf(outcome, observer.RefusedWithStatus() ? ExitDataError : ExitUsageError);
}
