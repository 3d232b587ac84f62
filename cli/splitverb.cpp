#include "verbs.h"

#include "chunkplan.h"
#include "console.h"
#include "copier.h"
#include "exitstatus.h"
#include "sizeargument.h"
#include "splitjob.h"
#include "terminalobserver.h"
#include "translatedmessage.h"
#include "verbparser.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// As the window starts: 10 MB.
constexpr qint64 defaultChunkSize = 10 * 1024 * 1024;
} // namespace

int RunSplitVerb(const QStringList &arguments)
{
    TVerbParser parser(QStringLiteral("split"),
                       QCoreApplication::translate(
                           "CommandLine",
                           "Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and "
                           "writes the checksum list NAME-parts.md5 beside the chunks; NAME is the "
                           "file name of FILE unless --name gives another."));
    parser.AddPositional(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "The file to split; - for standard input, with --name."),
        QStringLiteral("FILE"));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("s"), QStringLiteral("size")},
        QCoreApplication::translate(
            "CommandLine",
            "Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, "
            "1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). "
            "Default: 10 MB, as in the window."),
        QStringLiteral("size")));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("n"), QStringLiteral("count")},
        QCoreApplication::translate("CommandLine", "Number of chunks, instead of a size."),
        QStringLiteral("N")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("out"),
        QCoreApplication::translate(
            "CommandLine", "Folder for the chunks and the list. Default: the folder of FILE, "
                           "the current folder for standard input."),
        QStringLiteral("folder")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("name"),
        QCoreApplication::translate(
            "CommandLine",
            "Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the "
            "recovery files after NAME, a file name without a folder. Default: the "
            "file name of FILE."),
        QStringLiteral("NAME")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("recovery"),
        QCoreApplication::translate(
            "CommandLine",
            "Also write recovery files (PAR2) from which any N lost or damaged chunks "
            "can be rebuilt. Default: 0, none."),
        QStringLiteral("N")));
    parser.AddOption(QCommandLineOption(
        {QStringLiteral("f"), QStringLiteral("force")},
        QCoreApplication::translate("CommandLine",
                                    "Replace chunks of the same name in the folder, with their "
                                    "list and recovery files, and write where the free space "
                                    "looks too small.")));
    parser.AddOption(QCommandLineOption(
        QStringLiteral("resume"),
        QCoreApplication::translate(
            "CommandLine", "Go on from the complete chunks of an unfinished split of FILE at the "
                           "same size: each is checked against FILE and kept where it matches.")));
    int status = ExitDone;
    if (!parser.Parse(arguments, status))
        return status;

    const QStringList files = parser.Positional();
    if (files.size() != 1)
        return parser.UsageError(
            files.isEmpty() ? QCoreApplication::translate("CommandLine", "no FILE to split")
                            : QCoreApplication::translate("CommandLine", "one FILE at a time"));
    TSplitRequest request;
    request.Source = files.constFirst();
    request.FromStandardInput = request.Source == QStringLiteral("-");
    request.Resume =
        parser.IsSet(QStringLiteral("resume")) ? TResumeChoice::Yes : TResumeChoice::Never;
    if (request.FromStandardInput) {
        if (!parser.IsSet(QStringLiteral("name")))
            return parser.UsageError(QCoreApplication::translate(
                "CommandLine", "a split of standard input (-) needs --name NAME for its chunks"));
        if (parser.IsSet(QStringLiteral("count")))
            return parser.UsageError(QCoreApplication::translate(
                "CommandLine", "--count needs the size of FILE, which standard input (-) does "
                               "not tell before its end; give --size"));
        if (parser.IsSet(QStringLiteral("resume")))
            return parser.UsageError(QCoreApplication::translate(
                "CommandLine", "--resume needs FILE to compare the chunks with; standard "
                               "input (-) cannot be read again"));
        if (IsTerminal(0))
            return parser.UsageError(QCoreApplication::translate(
                "CommandLine", "standard input is a terminal: send the bytes to split through a "
                               "pipe or a file"));
        request.Source = StandardInputName();
    }
    request.OutDir = parser.Value(QStringLiteral("out"));
    if (parser.IsSet(QStringLiteral("name")))
        request.ChunkName = parser.Value(QStringLiteral("name"));
    try {
        if (parser.IsSet(QStringLiteral("size")))
            request.ChunkSize = ChunkSizeFromArgument(parser.Value(QStringLiteral("size")));
        if (parser.IsSet(QStringLiteral("count")))
            request.ChunkCount = ChunkCountFromArgument(parser.Value(QStringLiteral("count")));
    } catch (const EInvalidChunkInput &error) {
        return parser.UsageError(ErrorText(error));
    }
    if (parser.IsSet(QStringLiteral("recovery"))) {
        bool ok = false;
        request.RecoveryChunks = parser.Value(QStringLiteral("recovery")).toInt(&ok);
        if (!ok || request.RecoveryChunks < 0)
            return parser.UsageError(QCoreApplication::translate(
                "CommandLine", "--recovery takes a whole number of chunks"));
    }
    if (request.ChunkSize == 0 && request.ChunkCount == 0)
        request.ChunkSize = defaultChunkSize;
    if (!request.FromStandardInput && !QFileInfo::exists(request.Source)) {
        PrintError(NoSuchFileText(request.Source));
        return ExitUsageError;
    }

    TOutputOptions options = parser.OutputOptions();
    options.Force = parser.IsSet(QStringLiteral("force"));
    TTerminalObserver observer(options);
    TCopier copier;
    const TJobOutcome outcome = RunSplit(request, copier, observer);
    if (observer.LowSpaceDeclined())
        return ExitSystemError;
    // Every other refusal of a split is about what was asked: the source, the size or count, a
    // name.
    return ExitStatusOf(outcome, ExitUsageError);
}
