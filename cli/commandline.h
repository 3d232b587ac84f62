#pragma once

// The command line for scripts: "quillmere split|combine|verify ...", run without a window
// and without a display.

// True when the first argument is a verb.
bool IsCommandLineVerb(int argc, char *argv[]);

// Runs the verb under a QCoreApplication; gives the exit status.
int RunCommandLine(int argc, char *argv[]);
