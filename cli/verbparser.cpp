/*
 * Wraps Qt's parser for one command. The constructor adds the shared options, the command adds its
 * own, and only then may Parse run, since Qt rejects options it has not been told of. Help and
 * usage errors are printed here, and the caller just returns the status.
 */
#include "verbparser.h"

#include "commandline.h"
#include "console.h"
#include "exitstatus.h"

#include <QCoreApplication>

#include <cstdio>

TVerbParser::TVerbParser(const QString &verb, const QString &description) : FVerb(verb)
{
    FParser.setApplicationDescription(description);
    AddHelpOption(FParser);
    FParser.addOption(
        QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                           QCoreApplication::translate("CommandLine", "Print errors only.")));
    FParser.addOption(QCommandLineOption(
        QStringLiteral("md5sum"),
        QCoreApplication::translate(
            "CommandLine", "Print one md5sum line (\"<md5>  <name>\") per chunk or part instead of "
                           "the log.")));
}

void TVerbParser::AddPositional(const QString &name, const QString &description,
                                const QString &syntax)
{
    FParser.addPositionalArgument(name, description, syntax);
    // The pieces are collected for the usage line with one space between them and none before the
    // first.
    FSyntax += (FSyntax.isEmpty() ? QString() : QStringLiteral(" ")) + syntax;
}

void TVerbParser::AddOption(const QCommandLineOption &option)
{
    FParser.addOption(option);
}

bool TVerbParser::Parse(const QStringList &arguments, int &exitStatus)
{
    // Unlike QCommandLineParser::process, parse returns false instead of ending the program, which
    // leaves the message and exit status to this class.
    if (!FParser.parse(arguments)) {
        exitStatus = UsageError(FParser.errorText());
        return false;
    }
    // Help is looked at only after a successful parse, so an unknown option beside --help gives
    // the usage error.
    if (FParser.isSet(QStringLiteral("help"))) {
        std::fputs(HelpText().toLocal8Bit().constData(), stdout);
        exitStatus = ExitDone;
        return false;
    }
    return true;
}

// ProblemLines, Force and Repair keep their false defaults here; a command that has such options
// sets them on the returned copy.
TOutputOptions TVerbParser::OutputOptions() const
{
    TOutputOptions options;
    options.Quiet = FParser.isSet(QStringLiteral("quiet"));
    options.Md5Lines = FParser.isSet(QStringLiteral("md5sum"));
    return options;
}

int TVerbParser::UsageError(const QString &message) const
{
    PrintError(message + QLatin1Char('\n') +
               QCoreApplication::translate("CommandLine", "Try 'quillmere %1 --help'.").arg(FVerb));
    return ExitUsageError;
}

QString TVerbParser::HelpText() const
{
    // Qt's usage line names the program alone; the verb belongs in it.
    return ::HelpText(FParser,
                      QCoreApplication::translate("CommandLine", "Usage: quillmere %1 [options] %2")
                          .arg(FVerb, FSyntax));
}
