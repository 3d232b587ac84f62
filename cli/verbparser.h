#pragma once

#include "terminalobserver.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// One verb's arguments read by Qt's parser, with the options that every verb has: --help,
// --quiet and --md5sum.
class TVerbParser
{
public:
    TVerbParser(const QString &verb, const QString &description);

    void AddPositional(const QString &name, const QString &description, const QString &syntax);
    void AddOption(const QCommandLineOption &option);

    // Reads arguments (the program first, the verb left out). False when the program ends here:
    // after --help (status 0) or a usage error (status 2, the message on stderr).
    bool Parse(const QStringList &arguments, int &exitStatus);

    bool IsSet(const QString &name) const { return FParser.isSet(name); }
    QString Value(const QString &name) const { return FParser.value(name); }
    QStringList Positional() const { return FParser.positionalArguments(); }
    TOutputOptions OutputOptions() const;

    // Prints "quillmere: <message>" and the hint at --help; gives the usage error's status.
    int UsageError(const QString &message) const;

private:
    QString HelpText() const;

    QString FVerb;
    QString FSyntax;
    QCommandLineParser FParser;
};
