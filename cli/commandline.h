#pragma once

#include <QString>

class QCommandLineParser;

// The command line for scripts: "quillmere split|combine|verify ...", run without a window
// and without a display.

// True when the first argument is a verb.
bool IsCommandLineVerb(int argc, char *argv[]);

// Runs the verb under a QCoreApplication; gives the exit status.
int RunCommandLine(int argc, char *argv[]);

// The help option of the program and of every command: -h and --help, no Qt --help-all.
void AddHelpOption(QCommandLineParser &parser);

// The parser's help with its usage line as given: the program's name, never its path.
QString HelpText(const QCommandLineParser &parser, const QString &usage);
