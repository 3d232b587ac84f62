#include "appidentity.h"
#include "commandline.h"
#include "console.h"
#include "engineinfo.h"
#include "exitstatus.h"
#include "mainform.h"
#include "uilanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

const QString appId = QStringLiteral(QUILLMERE_APP_ID);

void SetUpParser(QCommandLineParser &parser)
{
    // The synopsis is command syntax, the same in every language.
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "CommandLine", "Splits a large file into numbered chunks and combines them back.") +
        QStringLiteral("\n\n") +
        QCoreApplication::translate(
            "CommandLine",
            "Commands for scripts, without a window (see quillmere COMMAND --help):") +
        QStringLiteral("\n"
                       "  quillmere split FILE [--size SIZE | --count N] [--out FOLDER] "
                       "[--name NAME] [--recovery N] [--force]\n"
                       "  quillmere combine (PART... | FOLDER) [-o OUTPUT] [--force] [--repair]\n"
                       "  quillmere verify (PART... | FOLDER | LIST)\n"
                       "  quillmere repair (PART... | FOLDER)\n"
                       "  quillmere protect (PART... | FOLDER | LIST) --recovery N [--force]"));
    AddHelpOption(parser);
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("mode"),
        QCoreApplication::translate(
            "CommandLine", "Open the window in this mode: split (the one FILE is the source), "
                           "combine (the files are the parts, each chunk with its whole set) or "
                           "verify (as combine, then Verify starts at once)."),
        QStringLiteral("MODE")));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate(
            "CommandLine", "One file opens as the source of a split; chunk files (each with its "
                           "whole set), folders and several files open as the parts of a "
                           "combine; a checksum list (*.md5) or recovery file (*.par2) opens the "
                           "set it names and verifies it at once."),
        QStringLiteral("[FILE...]"));
}

std::optional<TOpenMode> OpenModeNamed(const QString &name)
{
    if (name == u"split")
        return TOpenMode::Split;
    if (name == u"combine")
        return TOpenMode::Combine;
    if (name == u"verify")
        return TOpenMode::Verify;
    return std::nullopt;
}

// The mode --mode names; empty, with the usage error printed, when it names none or does not
// fit the files.
std::optional<TOpenMode> ModeArgument(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("mode")))
        return TOpenMode::Auto;
    const QString name = parser.value(QStringLiteral("mode"));
    const std::optional<TOpenMode> mode = OpenModeNamed(name);
    QString refusal;
    if (!mode) {
        refusal = QCoreApplication::translate("CommandLine",
                                              "--mode takes split, combine or verify, not '%1'.")
                      .arg(name);
    } else if (*mode == TOpenMode::Split) {
        const QStringList files = parser.positionalArguments();
        if (files.size() > 1 || (files.size() == 1 && QFileInfo(files.constFirst()).isDir()))
            refusal = QCoreApplication::translate("CommandLine", "--mode split takes one file.");
    }
    if (refusal.isEmpty())
        return mode;
    PrintError(refusal);
    return std::nullopt;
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

// A wrong --mode and files that do not exist, answered on the console before any window: also
// where none can open. Gives 2, a usage error, when the program ends here, and tells the mode
// and whether files were missing (the window then names them too, and the program ends with 2
// after it).
int RefuseOnConsole(const QCommandLineParser &parser, TOpenMode &mode, bool &filesMissing)
{
    const std::optional<TOpenMode> named = ModeArgument(parser);
    if (!named)
        return ExitUsageError;
    mode = *named;
    filesMissing = false;
    for (const QString &path : parser.positionalArguments()) {
        if (!QFileInfo::exists(path)) {
            PrintError(NoSuchFileText(path));
            filesMissing = true;
        }
    }
    return filesMissing && !DisplayAvailable(parser) ? ExitUsageError : 0;
}

// The version, and which code takes the digests and the recovery arithmetic on this processor.
QString VersionText()
{
    return QStringLiteral(QUILLMERE_VERSION "\n") + EngineKernelsText();
}

} // namespace

int main(int argc, char *argv[])
{
    // Whichever application object the window or the command line makes, it speaks the user's
    // language from its construction on.
    qAddPreRoutine(InstallUserTranslations);
    if (IsCommandLineVerb(argc, argv))
        return RunCommandLine(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));

    TOpenMode mode = TOpenMode::Auto;
    bool filesMissing = false;
    QStringList paths;
    {
        // The console's answers come before any window, also where none can open; to speak
        // the user's language they need an application object, gone before the window's.
        QCoreApplication console(argc, argv);
        QCommandLineParser parser;
        SetUpConsoleParser(parser);
        if (!parser.parse(QCoreApplication::arguments())) {
            PrintError(parser.errorText());
            return ExitUsageError;
        }
        // --help and --version answer on the console, also where no display is available.
        if (parser.isSet(QStringLiteral("help"))) {
            std::fputs(qPrintable(HelpText(
                           parser, QCoreApplication::translate(
                                       "CommandLine", "Usage: quillmere [options] [FILE...]"))),
                       stdout);
            return 0;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            QCoreApplication::setApplicationVersion(VersionText());
            parser.showVersion(); // ends the program
        }
        if (const int refused = RefuseOnConsole(parser, mode, filesMissing); refused != 0)
            return refused;
        paths = parser.positionalArguments();
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(appId);
    // The window ends the program itself when it closes, after any running operation stopped.
    QApplication::setQuitOnLastWindowClosed(false);

    TMainForm window;
    window.show();
    window.OpenPaths(paths, mode);
    const int status = QApplication::exec();
    return status == 0 && filesMissing ? ExitUsageError : status;
}
