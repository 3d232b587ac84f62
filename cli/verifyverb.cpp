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
    if (!ReadVerbPartsAndList(parser,
                              QCoreApplication::translate("CommandLine", "nothing to verify"),
                              inputs, status))
        return status;

    TOutputOptions options = parser.OutputOptions();
    options.ProblemLines = true;
    TTerminalObserver observer(options);
    for (const QString &note : std::as_const(inputs.Notes))
        observer.Log(note);
    const TVerifyRequest request{AbsoluteParts(inputs), AbsoluteList(inputs)};
    TCopier copier;
    // What verify refuses are chunks it cannot check against a list: the data is wrong.
    return ExitStatusOf(RunVerify(request, copier, observer), ExitDataError);
}
