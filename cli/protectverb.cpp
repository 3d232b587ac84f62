#include "verbs.h"

#include "console.h"
#include "copier.h"
#include "exitstatus.h"
#include "fileservices.h"
#include "partarguments.h"
#include "protectjob.h"
#include "terminalobserver.h"
#include "verbparser.h"

#include <QCoreApplication>

int RunProtectVerb(const QStringList &arguments)
{
    TVerbParser parser(
        QStringLiteral("protect"),
        QCoreApplication::translate(
            "CommandLine",
            "Writes recovery files (PAR2) beside a chunk set that already exists, as a split "
            "with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum "
            "list lies beside the chunks, they are verified against it first and a mismatch "
            "writes nothing; without one, the chunks' own MD5s describe them."));
    parser.AddPositional(
        QStringLiteral("PART"),
        QCoreApplication::translate(
            "CommandLine",
            "The chunk files of one original file, a complete set; one folder: its files, as "
            "the window's \"Add folder\" lists them; or one checksum list: the chunks it names, "
            "beside it."),
        QStringLiteral("(PART... | FOLDER | LIST)"));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("recovery"),
        QCoreApplication::translate(
            "CommandLine", "How many chunks, lost or damaged in any mix, the recovery files can "
                           "rebuild: 1 or more."),
        QStringLiteral("N")));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("f"), QStringLiteral("force")},
        QCoreApplication::translate("CommandLine",
                                    "Replace recovery files that protect the chunks already, and "
                                    "write where the free space looks too small.")));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    bool countRead = false;
    const int recoveryChunks = parser.Value(QStringLiteral("recovery")).toInt(&countRead);
    if (!parser.IsSet(QStringLiteral("recovery")) || !countRead || recoveryChunks < 1)
        return parser.UsageError(QCoreApplication::translate(
            "CommandLine", "--recovery N is needed, N a whole number of chunks, 1 or more"));
    TPartArguments inputs;
    if (!ReadVerbPartsAndList(parser,
                              QCoreApplication::translate("CommandLine", "nothing to protect"),
                              inputs, status))
        return status;

    TOutputOptions options = parser.OutputOptions();
    options.Force = parser.IsSet(QStringLiteral("force"));
    options.ProblemLines = true;
    TTerminalObserver observer(options);
    for (const QString &note : std::as_const(inputs.Notes))
        observer.Log(note);
    const TProtectRequest request{AbsoluteParts(inputs), AbsoluteList(inputs), recoveryChunks};
    TCopier copier;
    const TJobOutcome outcome = RunProtect(request, copier, observer);
    if (observer.ReplaceDeclined())
        return ExitUsageError;
    if (observer.LowSpaceDeclined())
        return ExitSystemError;
    // What else protect refuses is the set: not a complete one, or more than recovery data holds.
    return ExitStatusOf(outcome, ExitDataError);
}
