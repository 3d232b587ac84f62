#include "commandline.h"
#include "mainform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString appId = QStringLiteral("io.github.quillmere.Quillmere");

void SetUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Splits a large file into numbered chunks and combines them back.\n\n"
                       "Commands for scripts, without a window (see quillmere COMMAND --help):\n"
                       "  quillmere split FILE [--size SIZE | --count N] [--out FOLDER]\n"
                       "  quillmere combine (PART... | FOLDER) [-o OUTPUT] [--force]\n"
                       "  quillmere verify (PART... | FOLDER | LIST)"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("One file opens as the source of a split; several files, chunk files or "
                       "folders open as the parts of a combine."),
        QStringLiteral("[FILE...]"));
}

// --help and --version answer on the console, also where no display is available.
bool AsksOnlyForText(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    SetUpParser(parser);
    parser.parse(arguments); // unknown options are Qt's own, such as -platform
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (IsCommandLineVerb(argc, argv))
        return RunCommandLine(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));

    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        SetUpParser(parser);
        parser.process(app); // prints the text and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(appId);
    // The window ends the program itself when it closes, after any running operation stopped.
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    SetUpParser(parser);
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QStringLiteral("quillmere: %1: no such file or folder").arg(path)));
            return 1;
        }
    }

    TMainForm window;
    window.show();
    window.OpenPaths(paths);
    return QApplication::exec();
}
