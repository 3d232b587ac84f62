#include "commandline.h"
#include "exitstatus.h"
#include "mainform.h"
#include "md5stitched.h"
#include "regionkernels.h"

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
                       "  quillmere split FILE [--size SIZE | --count N] [--out FOLDER] "
                       "[--name NAME] [--recovery N]\n"
                       "  quillmere combine (PART... | FOLDER) [-o OUTPUT] [--force] [--repair]\n"
                       "  quillmere verify (PART... | FOLDER | LIST)\n"
                       "  quillmere repair (PART... | FOLDER)"));
    AddHelpOption(parser);
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("One file opens as the source of a split; several files, chunk files or "
                       "folders open as the parts of a combine."),
        QStringLiteral("[FILE...]"));
}

// Qt's own options, which QApplication takes before the program reads its arguments.
void AddQtOptions(QCommandLineParser &parser)
{
    const auto add = [&parser](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "name", "title", "visual", "ncols"})
        add(name, QStringLiteral("value"));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"})
        add(name, QString());
}

// Before QApplication has taken its own options: they are known here too, and "-reverse" is
// one option, not "-r -e -v ...".
void SetUpConsoleParser(QCommandLineParser &parser)
{
    SetUpParser(parser);
    AddQtOptions(parser);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// --help and --version answer on the console, also where no display is available.
bool AsksOnlyForText(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    SetUpConsoleParser(parser);
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"));
}

// Whether a window can open: on X11 and Wayland systems only where a display is named.
bool DisplayAvailable(const QCommandLineParser &parser)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return parser.isSet(QStringLiteral("platform")) ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(parser)
    return true;
#endif
}

// Unknown options and files that do not exist, answered on the console before any window:
// also where none can open. Gives 2, a usage error, when the program ends here, and tells
// whether files were missing (the window then names them too, and the program ends with 2
// after it).
int RefuseOnConsole(int argc, char *argv[], bool &filesMissing)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    SetUpConsoleParser(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("quillmere: ") + parser.errorText()));
        return ExitUsageError;
    }
    filesMissing = false;
    for (const QString &path : parser.positionalArguments()) {
        if (!QFileInfo::exists(path)) {
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QStringLiteral("quillmere: %1: no such file or folder").arg(path)));
            filesMissing = true;
        }
    }
    return filesMissing && !DisplayAvailable(parser) ? ExitUsageError : 0;
}

// The version, and which code takes the digests and the recovery arithmetic on this processor.
QString VersionText()
{
#ifdef _WIN32
    const char *system = "CNG";
#else
    const char *system = "OpenSSL";
#endif
    return QStringLiteral("%1\nMD5: %2 code, up to %3 streams side by side; %4 for one\n"
                          "GF(2^16): %5")
        .arg(QStringLiteral(QUILLMERE_VERSION),
             QString::fromLatin1(md5::KernelName(md5::ActiveKernel())),
             QString::number(md5::MaxStitched), QString::fromLatin1(system),
             QString::fromLatin1(gf16::KernelName(gf16::ActiveKernel())));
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
        QCoreApplication::setApplicationVersion(VersionText());
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        SetUpConsoleParser(parser);
        if (parser.parse(QCoreApplication::arguments()) && parser.isSet(QStringLiteral("help"))) {
            std::fputs(qPrintable(HelpText(parser, QStringLiteral("Usage: quillmere [options] "
                                                                  "[FILE...]"))),
                       stdout);
            return 0;
        }
        parser.process(app); // prints the version and ends the program
        return 0;
    }

    bool filesMissing = false;
    if (const int refused = RefuseOnConsole(argc, argv, filesMissing); refused != 0)
        return refused;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(appId);
    // The window ends the program itself when it closes, after any running operation stopped.
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    SetUpConsoleParser(parser);
    parser.process(app);
    const QStringList paths = parser.positionalArguments();

    TMainForm window;
    window.show();
    window.OpenPaths(paths);
    const int status = QApplication::exec();
    return status == 0 && filesMissing ? ExitUsageError : status;
}
