#include "verbs.h"

#include "console.h"
#include "copier.h"
#include "exitstatus.h"
#include "fileservices.h"
#include "partarguments.h"
#include "terminalobserver.h"
#include "verbparser.h"
#include "verifyjob.h"

#include <QCoreApplication>

int RunVerifyVerb(const QStringList &arguments)
{
    TVerbParser parser(
        QStringLiteral("verify"),
        QCoreApplication::translate(
            "CommandLine",
            "Checks every chunk that is present against its checksum list, without "
            "writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, "
            "in English in every language, for scripts) and a summary. The exit status "
            "is 0 only when every listed chunk is there and matches."));
    parser.AddPositional(
        QStringLiteral("PART"),
        QCoreApplication::translate(
            "CommandLine",
            "Chunk files (checked against the list beside them, or against a list "
            "given with them); one folder: its files, as the window's \"Add folder\" "
            "lists them; or one checksum list (*.md5): the chunks it names, beside it."),
        QStringLiteral("(PART... | FOLDER | LIST)"));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    TPartArguments inputs;
    if (!ReadVerbParts(parser, QCoreApplication::translate("CommandLine", "nothing to verify"),
                       inputs, status))
        return status;
    if (inputs.Lists.size() > 1) {
        PrintError(
            QCoreApplication::translate("CommandLine", "more than one checksum list: give one"));
        return ExitUsageError;
    }

    TOutputOptions options = parser.OutputOptions();
    options.ProblemLines = true;
    TTerminalObserver observer(options);
    for (const QString &note : std::as_const(inputs.Notes))
        observer.Log(note);
    // The job looks for chunks in the folder of the list or of the first part: a path without
    // one must still name the current folder.
    TVerifyRequest request;
    for (const QString &part : std::as_const(inputs.Parts))
        request.Parts.append(AbsolutePath(part));
    if (!inputs.Lists.isEmpty())
        request.List = AbsolutePath(inputs.Lists.constFirst());
    TCopier copier;
    // What verify refuses are chunks it cannot check against a list: the data is wrong.
    return ExitStatusOf(RunVerify(request, copier, observer), ExitDataError);
}
