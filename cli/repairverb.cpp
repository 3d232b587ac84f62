/*
 * Rebuilds damaged or missing chunks by passing the named parts to RunRepair with an observer for
 * the terminal. The parser and the part reader come first, and either can end the command with its
 * own status.
 */
#include "verbs.h"

#include "copier.h"
#include "exitstatus.h"
#include "fileservices.h"
#include "partarguments.h"
#include "repairjob.h"
#include "terminalobserver.h"
#include "verbparser.h"

#include <QCoreApplication>

int RunRepairVerb(const QStringList &arguments)
{
    TVerbParser parser(QStringLiteral("repair"),
                       QCoreApplication::translate(
                           "CommandLine",
                           "Rebuilds missing or damaged chunks in place from the recovery files "
                           "(PAR2) beside them and checks them against the checksum list. Changes "
                           "nothing when the damage is more than the recovery data can rebuild."));
    parser.AddPositional(QStringLiteral("PART"),
                         QCoreApplication::translate(
                             "CommandLine", "Chunk files of one original file, or one folder: its "
                                            "files, as the window's \"Add folder\" lists them."),
                         QStringLiteral("(PART... | FOLDER)"));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    TPartArguments inputs;
    if (!ReadVerbParts(parser, QCoreApplication::translate("CommandLine", "nothing to repair"),
                       inputs, status))
        return status;
    // Only the shared options are set, so Force and Repair stay false and the observer would
    // decline an overwrite, uneven-part or repair question.
    TTerminalObserver observer(parser.OutputOptions());
    for (const QString &note : std::as_const(inputs.Notes))
        observer.Log(note);
    TRepairRequest request;
    // Files given as arguments may have relative paths; the request gets absolute ones, in the
    // same order.
    for (const QString &part : std::as_const(inputs.Parts))
        request.Parts.append(AbsolutePath(part));
    TCopier copier;
    // A refusal gives status 1 here, whereas split gives 2 and combine chooses by whether a status
    // text came before it.
    return ExitStatusOf(RunRepair(request, copier, observer), ExitDataError);
}
