#include "commandline.h"

#include "stopsignal.h"
#include "verbs.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace {

using TVerbRunner = int (*)(const QStringList &);

TVerbRunner VerbRunner(const char *verb)
{
    if (std::strcmp(verb, "split") == 0)
        return RunSplitVerb;
    if (std::strcmp(verb, "combine") == 0)
        return RunCombineVerb;
    if (std::strcmp(verb, "verify") == 0)
        return RunVerifyVerb;
    if (std::strcmp(verb, "repair") == 0)
        return RunRepairVerb;
    if (std::strcmp(verb, "protect") == 0)
        return RunProtectVerb;
    return nullptr;
}

} // namespace

bool IsCommandLineVerb(int argc, char *argv[])
{
    return argc >= 2 && VerbRunner(argv[1]) != nullptr;
}

int RunCommandLine(int argc, char *argv[])
{
    const TVerbRunner run = VerbRunner(argv[1]);
    QCoreApplication app(argc, argv);
    InstallStopSignalHandlers();
    QStringList arguments = QCoreApplication::arguments();
    // The program name stays at index 0, which QCommandLineParser skips: "quillmere split a.bin"
    // becomes "quillmere a.bin".
    arguments.removeAt(1);
    return run(arguments);
}

void AddHelpOption(QCommandLineParser &parser)
{
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CommandLine", "Displays this help.")));
}

QString HelpText(const QCommandLineParser &parser, const QString &usage)
{
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), usage);
    return text + QLatin1Char('\n') +
           QCoreApplication::translate(
               "CommandLine",
               "Exit status:\n"
               "  0    done, and verified where there is a checksum list\n"
               "  1    the data is wrong: an invalid chunk set, a mismatch, a missing or\n"
               "       unreadable part\n"
               "  2    the command is wrong: arguments, a size, a missing input, an output in\n"
               "       the way\n"
               "  3    the system failed: no space, a read-only file system, no permission, a\n"
               "       folder that cannot be made, an I/O error while writing\n"
               "  130  stopped by Ctrl+C or SIGTERM\n");
}
