#pragma once

#include <QString>

// What the command line writes: lines for scripts on stdout, messages for people on stderr.

// True when the standard stream (1 stdout, 2 stderr) is a terminal.
bool IsTerminal(int stream);

// One line on stdout. Written out at least every tenth of a second while lines come, so that a
// reader of a pipe follows the run; all of it by FlushOutput.
void PrintLine(const QString &text);
void PrintLine(const QByteArray &line); // LF included
void FlushOutput();

// The same lines on stderr, where stdout carries data.
void PrintLineToStderr(const QString &text);
void PrintLineToStderr(const QByteArray &line); // LF included

// Standard output takes bytes as they are, also on Windows.
void SetStandardOutputBinary();

// "quillmere: <message>" on stderr.
void PrintError(const QString &message);

// "<path>: no such file or folder", in the user's language.
QString NoSuchFileText(const QString &path);

// Text for stderr as it is, without a line end.
void PrintToTerminal(const QString &text);
