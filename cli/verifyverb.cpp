#include "verbs.h"

#include "console.h"
#include "copier.h"
#include "exitstatus.h"
#include "fileservices.h"
#include "partarguments.h"
#include "terminalobserver.h"
#include "verbparser.h"
#include "verifyjob.h"

int RunVerifyVerb(const QStringList &arguments)
{
    TVerbParser parser(
        QStringLiteral("verify"),
        QStringLiteral("Checks every chunk that is present against its checksum list, without "
                       "writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED) "
                       "and a summary. The exit status is 0 only when every listed chunk is "
                       "there and matches."));
    parser.AddPositional(
        QStringLiteral("PART"),
        QStringLiteral("Chunk files (checked against the list beside them, or against a list "
                       "given with them); one folder: its files, as the window's \"Add folder\" "
                       "lists them; or one checksum list (*.md5): the chunks it names, beside it."),
        QStringLiteral("(PART... | FOLDER | LIST)"));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    const QStringList given = parser.Positional();
    if (given.isEmpty())
        return parser.UsageError(QStringLiteral("nothing to verify"));
    TPartArguments inputs;
    QString refusal = ReadPartArguments(given, inputs);
    if (refusal.isEmpty() && inputs.Lists.size() > 1)
        refusal = QStringLiteral("more than one checksum list: give one");
    if (!refusal.isEmpty()) {
        PrintError(refusal);
        return ExitUsageError;
    }

    TTerminalObserver observer(parser.OutputOptions());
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
