#include "verbs.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "combinejob.h"
#include "console.h"
#include "copier.h"
#include "exitstatus.h"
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
    if (!output.isEmpty() && !QFileInfo(output).isDir())
        return output;
    const QString folder = output.isEmpty() ? FolderOfPath(parts.constFirst()) : output;
    return folder.isEmpty() ? name : WithTrailingSeparator(folder) + name;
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
            "CommandLine", "The joined file, or a folder to write it into. Default: the original "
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
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    TPartArguments inputs;
    if (!ReadVerbParts(parser, QCoreApplication::translate("CommandLine", "no parts to combine"),
                       inputs, status))
        return status;

    TOutputOptions options = parser.OutputOptions();
    options.Force = parser.IsSet(QStringLiteral("force"));
    options.Repair = parser.IsSet(QStringLiteral("repair"));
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

    const TCombineRequest request{inputs.Parts,
                                  OutputPath(parser.Value(QStringLiteral("output")), inputs.Parts)};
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
