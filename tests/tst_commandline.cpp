#include "appidentity.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

// What one child process left behind. A run that did not end normally keeps these defaults, so a
// caller must compare ExitCode before it reads meaning into empty texts.
struct TRun
{
    // No test expects -1, so a program that failed to start, crashed or ran out of time fails the
    // comparison with 0 or 2.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The program as a console user starts it: without a display, unless one is asked for.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. Callers get no error from here: they notice
    // through a missing key, group or match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A language ("de") is the user's as the desktop sets it: LANGUAGE and the locale of its
// country; without one the test's own C locale stays.
TRun Run(const QString &program, const QStringList &arguments, bool offscreen = false,
         const QString &language = QString())
{
    // Runs the program to its end and collects both streams. The changes go into a copy of the
    // test's environment, so one run leaves nothing behind for the next.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed in every run, so that a developer's desktop session and a build machine without a
    // display give the same result.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Has to follow the removal above, which would take the value out again.
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!language.isEmpty()) {
        // Both take precedence over LANG when messages are looked up, so a value inherited from
        // the caller would override the locale set below.
        for (const char *name : {"LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        // "de" becomes "de_DE.UTF-8" and "fr" becomes "fr_FR.UTF-8". This works for languages
        // whose country code is the same two letters in capitals; another one, such as "en", would
        // need its country given separately.
        environment.insert(QStringLiteral("LANG"),
                           language + u'_' + language.toUpper() + QStringLiteral(".UTF-8"));
    }
    // The child takes its environment when it starts, so this must come before start().
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun run;
    // waitForFinished is false after 60 seconds and also when the program could not be started; a
    // crash ends the wait but is no NormalExit. Each of these returns the untouched TRun, with
    // exit code -1 and without whatever the child had printed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    // Read only after a normal end, as the exit code means nothing after a crash.
    run.ExitCode = process.exitCode();
    // The two streams stay apart because the tests check which of them carries the text and that
    // the other is empty.
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QString program = QStringLiteral(QUILLMERE_PROGRAM);
const QString appId = QStringLiteral(QUILLMERE_APP_ID);

// The groups of a desktop entry or Nemo action and their keys, as the file says them.
QMap<QString, QMap<QString, QString>> ReadKeyFile(const QString &path)
{
    // A group appears once its first key is stored, so a header without keys leaves no trace. Keys
    // ahead of any header go under the empty name, and an unreadable file gives an empty map.
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QString &line : QString::fromUtf8(ReadAll(path)).split(u'\n')) {
        // Lines are taken untrimmed: a header must begin with "[" and end with "]". A translated
        // key such as "Name[de]=..." begins with a letter, so it goes to the branch below and is
        // stored as "Name[de]". The value is everything after the first "=", further ones and
        // semicolons included, and a repeated key keeps its last value.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (!line.startsWith(u'#') && line.contains(u'='))
            groups[group].insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return groups;
}

} // namespace

class TCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Both opened the window instead of answering.
    void answersOnTheConsole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // a pattern for the whole output

        // The program's name, not its path; every command; Qt's --help-all nowhere.
        const QString help = QStringLiteral(
            "^Usage: quillmere \\[options\\] \\[FILE\\.\\.\\.\\]\\n.*quillmere split .*"
            "quillmere combine .*quillmere verify .*quillmere repair .*"
            "-h, --help +Displays this help\\.\\n +-v, --version .*--mode <MODE> +Open the "
            "window in this mode: split .*files +One file opens as the source of a "
            "split(?!.*help-all).*$");
        // The version, the code taking the digests and the recovery arithmetic, and the threads
        // that read files at once: one per core.
        const QString version =
            QStringLiteral("^Quillmere 1\\.0\\nMD5: portable code, up to 4 streams side by side; "
                           "OpenSSL for one\\nGF\\(2\\^16\\): (portable|SSSE3|AVX2|GFNI)\\n"
                           "Threads: %1\\n$")
                .arg(std::max(1u, std::thread::hardware_concurrency()));
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("--version among files")
            << QStringList{QStringLiteral("/no/such/file"), QStringLiteral("--version")} << version;
    }

    void answersOnTheConsole()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);

        // No display is offered here, so a program that tried to open its window first could not
        // give the expected answer.
        const TRun run = Run(program, arguments);
        QCOMPARE(run.ExitCode, 0);
        // The option lets "." match line breaks too. Without it the ".*" between the commands
        // would stop at the end of a line and the help pattern could not match.
        const QRegularExpression pattern(expected, QRegularExpression::DotMatchesEverythingOption);
        // On failure both streams are shown, as the reason may be an error message that the
        // pattern never sees.
        QVERIFY2(pattern.match(run.Out).hasMatch(), qPrintable(run.Out + run.Err));
    }

    // Without any display, an unknown option aborted the program instead of answering.
    void refusesWhatItCannotOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");
        // The complete text of stderr, its final line break included, not a part of it.
        QTest::addColumn<QString>("message");

        // The seven usage errors below run once without a display and once with the offscreen
        // platform, which makes 14 rows. The answer must be the same whether or not a window could
        // have been opened.
        for (bool offscreen : {false, true}) {
            // Goes into each row's name, which keeps the two passes apart in the report: "unknown
            // mode, no display" and "unknown mode, offscreen". addRow formats its name like
            // printf; newRow takes it as it is.
            const char *where = offscreen ? "offscreen" : "no display";
            QTest::addRow("unknown option, %s", where)
                << QStringList{QStringLiteral("--bogus")} << offscreen
                << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
            // The first argument is the program's own file, which exists, so the option is the one
            // thing left to complain about.
            QTest::addRow("unknown option among files, %s", where)
                << QStringList{QStringLiteral(QUILLMERE_PROGRAM), QStringLiteral("--frobnicate")}
                << offscreen << QStringLiteral("quillmere: Unknown option 'frobnicate'.\n");
            // A single dash must not break the word into the letters b, o, g, u and s: the message
            // names "bogus" whole, as for two dashes.
            QTest::addRow("single-dash unknown option, %s", where)
                << QStringList{QStringLiteral("-bogus")} << offscreen
                << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
            // The file given is an existing one, so that the wrong mode cannot be hidden behind a
            // missing file.
            QTest::addRow("unknown mode, %s", where)
                << QStringList{QStringLiteral("--mode"), QStringLiteral("join"),
                               QStringLiteral(QUILLMERE_PROGRAM)}
                << offscreen
                << QStringLiteral("quillmere: --mode takes split, combine or verify, not "
                                  "'join'.\n");
            QTest::addRow("mode without its value, %s", where)
                << QStringList{QStringLiteral("--mode")} << offscreen
                << QStringLiteral("quillmere: Missing value after '--mode'.\n");
            // Both files exist: their number is what the program has to refuse.
            QTest::addRow("split of two files, %s", where)
                << QStringList{QStringLiteral("--mode=split"), QStringLiteral(QUILLMERE_PROGRAM),
                               QStringLiteral(QUILLMERE_SOURCE_DIR "/CMakeLists.txt")}
                << offscreen << QStringLiteral("quillmere: --mode split takes one file.\n");
            // The number of paths is right this time, but the path is a folder. The message is the
            // same as for two files.
            QTest::addRow("split of a folder, %s", where)
                << QStringList{QStringLiteral("--mode=split"), QStringLiteral(QUILLMERE_SOURCE_DIR)}
                << offscreen << QStringLiteral("quillmere: --mode split takes one file.\n");
        }
        // Qt's own options are none of them.
        QTest::newRow("Qt's options pass, the unknown one is named")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-reverse"), QStringLiteral("--bogus")}
            << false << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
        // --help answers nothing while an option is wrong: the usage error, as without it.
        QTest::newRow("help with an unknown option")
            << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << false
            << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
        // The name is reported whole, not taken as an abbreviation or a variant of --help.
        QTest::newRow("Qt's --help-all is no option")
            << QStringList{QStringLiteral("--help-all")} << false
            << QStringLiteral("quillmere: Unknown option 'help-all'.\n");
        // A command that does not exist is a file that does not.
        QTest::newRow("unknown command, no display")
            << QStringList{QStringLiteral("frobnicate")} << false
            << QStringLiteral("quillmere: frobnicate: no such file or folder\n");
        // The path comes back exactly as it was given.
        QTest::newRow("missing file, no display")
            << QStringList{QStringLiteral("/no/such/file.bin")} << false
            << QStringLiteral("quillmere: /no/such/file.bin: no such file or folder\n");
        // One line for each missing file, in the order of the arguments. The existing file between
        // them is not mentioned and does not turn the refusal into a partial success.
        QTest::newRow("missing and existing files, no display")
            << QStringList{QStringLiteral("/no/such/a.001"), QStringLiteral(QUILLMERE_PROGRAM),
                           QStringLiteral("/no/such/a.002")}
            << false
            << QStringLiteral("quillmere: /no/such/a.001: no such file or folder\n"
                              "quillmere: /no/such/a.002: no such file or folder\n");
    }

    void refusesWhatItCannotOpen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(QString, message);

        const TRun run = Run(program, arguments, offscreen);
        // Checked first: if the program aborts, Run drops the output, and the code -1 says more
        // than an empty message would.
        QCOMPARE(run.ExitCode, 2);
        // Compared whole, so an extra line, such as a warning from the platform plugin, fails the
        // row as well.
        QCOMPARE(run.Err, message);
        QCOMPARE(run.Out, QString());
    }

    // The answers and refusals before the window were English whatever the user's language.
    void speaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // An answer begins with the first text and holds the others, a description that Qt's
        // help wraps read as one line; a refusal is the first text alone.
        QTest::addColumn<QStringList>("texts");

        const QStringList help{QStringLiteral("--help")};
        const QStringList version{QStringLiteral("--version")};
        const QStringList unknownMode{QStringLiteral("--mode"), QStringLiteral("join")};
        const QStringList splitOfTwo{QStringLiteral("--mode=split"), QStringLiteral("a"),
                                     QStringLiteral("b")};
        const QStringList missing{QStringLiteral("/no/such/file.bin")};

        // The commands' synopsis is syntax: it stays as it is.
        QTest::newRow("de: --help")
            << QStringLiteral("de") << help << 0
            << QStringList{
                   QStringLiteral(
                       "Aufruf: quillmere [Optionen] [FILE...]\n"
                       "Teilt eine große Datei in nummerierte Teile auf und fügt sie wieder "
                       "zusammen.\n\n"
                       "Befehle für Skripte, ohne Fenster (siehe „quillmere COMMAND --help“):\n"
                       "  quillmere split FILE [--size SIZE | --count N] [--out FOLDER] "
                       "[--name NAME] [--recovery N] [--force]\n"),
                   QStringLiteral("\n  -h, --help     Zeigt diese Hilfe an.\n"),
                   QStringLiteral(
                       "\n  --mode <MODE>  Das Fenster in diesem Modus öffnen: split (das eine "
                       "FILE ist die Quelle), combine (die Dateien sind die Teile, jedes Teil "
                       "mit seinem vollständigen Satz) oder verify (wie combine, danach startet "
                       "„Prüfen“ sofort).\n"),
                   QStringLiteral(
                       "\n  files          Eine einzelne Datei wird als Quelle zum Aufteilen "
                       "geöffnet; Teildateien (jede mit ihrem vollständigen Satz), Ordner und "
                       "mehrere Dateien werden als Teile zum Zusammenfügen geöffnet; eine "
                       "Prüfsummenliste (*.md5) oder Wiederherstellungsdatei (*.par2) öffnet den "
                       "Satz, den sie nennt, und prüft ihn sofort.\n")};
        QTest::newRow("fr: --help")
            << QStringLiteral("fr") << help << 0
            << QStringList{
                   QStringLiteral(
                       "Utilisation\u00a0: quillmere [options] [FILE...]\n"
                       "Découpe un gros fichier en morceaux numérotés et les réassemble.\n\n"
                       "Commandes pour les scripts, sans fenêtre (voir «\u00a0quillmere COMMAND "
                       "--help\u00a0»)\u00a0:\n"
                       "  quillmere split FILE [--size SIZE | --count N] [--out FOLDER] "
                       "[--name NAME] [--recovery N] [--force]\n"),
                   QStringLiteral("\n  -h, --help     Affiche cette aide.\n"),
                   QStringLiteral(
                       "\n  --mode <MODE>  Ouvrir la fenêtre dans ce mode\u00a0: split (l'unique "
                       "FILE est la source), combine (les fichiers sont les morceaux, chaque "
                       "morceau avec son ensemble complet) ou verify (comme combine, puis "
                       "«\u00a0Vérifier\u00a0» démarre aussitôt).\n"),
                   QStringLiteral(
                       "\n  files          Un seul fichier s'ouvre comme source d'un "
                       "découpage\u00a0; des fichiers de morceaux (chacun avec son ensemble "
                       "complet), des dossiers et plusieurs fichiers s'ouvrent comme morceaux "
                       "d'un assemblage\u00a0; une liste de sommes de contrôle (*.md5) ou un "
                       "fichier de récupération (*.par2) ouvre l'ensemble désigné et le vérifie "
                       "aussitôt.\n")};
        // The processor's GF(2^16) code is named as in English.
        QTest::newRow("de: --version")
            << QStringLiteral("de") << version << 0
            << QStringList{QStringLiteral("Quillmere " QUILLMERE_VERSION
                                          "\nMD5: portable-Code, bis zu 4 "
                                          "Datenströme parallel; OpenSSL für einen einzelnen\n"
                                          "GF(2^16): ")};
        QTest::newRow("fr: --version")
            << QStringLiteral("fr") << version << 0
            << QStringList{QStringLiteral("Quillmere " QUILLMERE_VERSION
                                          "\nMD5\u00a0: code portable, jusqu'à 4 "
                                          "flux en parallèle\u00a0; OpenSSL pour un seul\n"
                                          "GF(2^16)\u00a0: ")};

        QTest::newRow("de: unknown mode")
            << QStringLiteral("de") << unknownMode << 2
            << QStringList{QStringLiteral(
                   "quillmere: --mode erwartet split, combine oder verify, nicht „join“.\n")};
        QTest::newRow("fr: unknown mode")
            << QStringLiteral("fr") << unknownMode << 2
            << QStringList{QStringLiteral("quillmere: --mode attend split, combine ou verify, "
                                          "et non «\u00a0join\u00a0».\n")};
        QTest::newRow("de: split of two files")
            << QStringLiteral("de") << splitOfTwo << 2
            << QStringList{QStringLiteral("quillmere: --mode split erwartet genau eine Datei.\n")};
        QTest::newRow("fr: split of two files")
            << QStringLiteral("fr") << splitOfTwo << 2
            << QStringList{QStringLiteral("quillmere: --mode split attend un seul fichier.\n")};
        QTest::newRow("de: missing file")
            << QStringLiteral("de") << missing << 2
            << QStringList{QStringLiteral(
                   "quillmere: /no/such/file.bin: keine solche Datei und kein solcher Ordner\n")};
        QTest::newRow("fr: missing file")
            << QStringLiteral("fr") << missing << 2
            << QStringList{QStringLiteral(
                   "quillmere: /no/such/file.bin\u00a0: fichier ou dossier introuvable\n")};
    }

    void speaksTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, texts);

        // Without a display, as a console user has it: the language has to come from LANGUAGE and
        // LANG alone.
        const TRun run = Run(program, arguments, false, language);
        QCOMPARE(run.ExitCode, status);
        // Answers go to stdout, refusals to stderr, and nothing to the other.
        QCOMPARE((status == 0 ? run.Err : run.Out), QString());
        QString output = status == 0 ? run.Out : run.Err;
        // A wrapped description continues under its own column, 17 spaces in, and three or more
        // spaces after a line break are taken for that. "\n" with 17 spaces becomes one space,
        // while "\n  -h" and "\n  quillmere split" keep their two and still count as new lines.
        // No-break spaces are not touched.
        output.replace(QRegularExpression(QStringLiteral("\n {3,}")), QStringLiteral(" "));
        // constFirst needs a list that is not empty, so each row must bring at least one text.
        QVERIFY2(output.startsWith(texts.constFirst()), qPrintable(output));
        // startsWith alone would let a refusal pass with more text behind it.
        if (status != 0)
            QCOMPARE(output, texts.constFirst());
        // The further texts may stand anywhere in the output: neither their order nor what lies
        // between them is checked.
        for (const QString &text : texts)
            QVERIFY2(output.contains(text), qPrintable(text + QStringLiteral("\n---\n") + output));
    }

    // The install tree, checked by the desktop's own validators when they are present.
    void installTree()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(QUILLMERE_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QDir root(prefix.path());
        const QString desktop = root.filePath(QStringLiteral("share/applications/") + appId +
                                              QStringLiteral(".desktop"));
        const QString metainfo = root.filePath(QStringLiteral("share/metainfo/") + appId +
                                               QStringLiteral(".metainfo.xml"));
        const QString binary = root.filePath(QStringLiteral("bin/quillmere"));
        for (const QString &path :
             {binary, desktop, metainfo,
              root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/") + appId +
                            QStringLiteral(".svg")),
              root.filePath(QStringLiteral("share/icons/hicolor/48x48/apps/") + appId +
                            QStringLiteral(".png"))})
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

        // The entry starts the installed program with the icon installed beside it.
        QSettings entry(desktop, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("quillmere %F"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), appId);
        // On X11 the taskbar finds the entry of a window by its WM_CLASS, which Qt takes from
        // the application name; on Wayland by the application id, the entry's own name.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(),
                 QStringLiteral("Quillmere"));
        QVERIFY(Run(binary, {QStringLiteral("--version")})
                    .Out.startsWith(QStringLiteral("Quillmere " QUILLMERE_VERSION "\nMD5: ")));

        // The software centre shows screenshots from the repository: each one must be there.
        const QString published =
            QStringLiteral("https://raw.githubusercontent.com/quillmere/quillmere/main/");
        const QRegularExpression image(QStringLiteral("<image>([^<]*)</image>"));
        int screenshots = 0;
        for (const QRegularExpressionMatch &match :
             image.globalMatch(QString::fromUtf8(ReadAll(metainfo)))) {
            ++screenshots;
            QVERIFY2(match.captured(1).startsWith(published), qPrintable(match.captured(1)));
            const QString file =
                QStringLiteral(QUILLMERE_SOURCE_DIR "/") + match.captured(1).mid(published.size());
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
        QVERIFY(screenshots > 0);

        const QString desktopValidator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        const QString appstreamValidator =
            QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (desktopValidator.isEmpty() || appstreamValidator.isEmpty())
            QSKIP("desktop-file-validate or appstreamcli is not installed (make deps installs "
                  "them)");
        const TRun desktopCheck = Run(desktopValidator, {desktop});
        QVERIFY2(desktopCheck.ExitCode == 0 && desktopCheck.Out.isEmpty(),
                 qPrintable(desktopCheck.Out + desktopCheck.Err));
        const TRun metainfoCheck =
            Run(appstreamValidator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                     QStringLiteral("--no-color"), metainfo});
        QVERIFY2(metainfoCheck.ExitCode == 0, qPrintable(metainfoCheck.Out + metainfoCheck.Err));
        const QString description = QString::fromUtf8(ReadAll(metainfo));
        for (const QString &language :
             {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
              QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("pl")})
            for (const QString &element : {QStringLiteral("summary"), QStringLiteral("p")})
                QVERIFY2(description.contains(
                             QStringLiteral("<%1 xml:lang=\"%2\">").arg(element, language)),
                         qPrintable(element + QLatin1Char(' ') + language));
    }

    // Each right-click action where its file manager looks for it, under the name the user
    // sees, starting the installed program in its mode with the files.
    void fileManagerActions_data()
    {
        // The path is relative to the /usr that InstalledPackage returns, so it has no leading
        // slash.
        QTest::addColumn<QString>("file"); // in the package's /usr
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exec");

        const QString launcher =
            QStringLiteral("share/applications/") + appId + QStringLiteral(".desktop");
        const QString dolphinSplit =
            QStringLiteral("share/kio/servicemenus/quillmere-split.desktop");
        // This one file carries two actions, combine and verify, which the rows below tell apart
        // by their group.
        const QString dolphinCombine =
            QStringLiteral("share/kio/servicemenus/quillmere-combine.desktop");
        // %1 takes the mode, so "split" gives share/nemo/actions/quillmere-split.nemo_action.
        const QString nemo = QStringLiteral("share/nemo/actions/quillmere-%1.nemo_action");
        const QString nemoGroup = QStringLiteral("Nemo Action");

        // %f hands over a single file and %F all the selected ones, which is why split and combine
        // differ here.
        QTest::newRow("launcher: split")
            << launcher << QStringLiteral("Desktop Action split")
            << QStringLiteral("Split a file\u2026") << QStringLiteral("quillmere --mode split %f");
        QTest::newRow("launcher: combine") << launcher << QStringLiteral("Desktop Action combine")
                                           << QStringLiteral("Combine chunks\u2026")
                                           << QStringLiteral("quillmere --mode combine %F");
        QTest::newRow("Dolphin: split") << dolphinSplit << QStringLiteral("Desktop Action split")
                                        << QStringLiteral("Split with Quillmere")
                                        << QStringLiteral("quillmere --mode split %f");
        QTest::newRow("Dolphin: combine")
            << dolphinCombine << QStringLiteral("Desktop Action combine")
            << QStringLiteral("Combine with Quillmere")
            << QStringLiteral("quillmere --mode combine %F");
        QTest::newRow("Dolphin: verify")
            << dolphinCombine << QStringLiteral("Desktop Action verify")
            << QStringLiteral("Verify with Quillmere")
            << QStringLiteral("quillmere --mode verify %F");
        // Nemo has one file for each mode, all with the same group name, and the Exec line of
        // split uses %F too.
        for (const char *mode : {"split", "combine", "verify"}) {
            QString name = QString::fromLatin1(mode) + QStringLiteral(" with Quillmere");
            // "split with Quillmere" becomes "Split with Quillmere", the name shown in the menu.
            name[0] = name.at(0).toUpper();
            // In the command, arg() replaces the %1 and leaves %F alone, since a place marker
            // needs a digit: "verify" gives "quillmere --mode verify %F".
            QTest::addRow("Nemo: %s", mode)
                << nemo.arg(QString::fromLatin1(mode)) << nemoGroup << name
                << QStringLiteral("quillmere --mode %1 %F").arg(QString::fromLatin1(mode));
        }
    }

    void fileManagerActions()
    {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, exec);

        const QString root = InstalledPackage();
        QVERIFY(!root.isEmpty());
        const QString path = root + QLatin1Char('/') + file;
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        const QMap<QString, QString> action = ReadKeyFile(path).value(group);
        QCOMPARE(action.value(QStringLiteral("Name")), name);
        QCOMPARE(action.value(QStringLiteral("Exec")), exec);
        // Named in every language of the window too, where the file managers show them.
        for (const QString &language :
             {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
              QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("pl")}) {
            const QString translated = action.value(QStringLiteral("Name[%1]").arg(language));
            QVERIFY2(!translated.isEmpty() && translated != name, qPrintable(language));
        }

        // The installed program takes the command as written: here a file that is not there
        // answers, with no display to open a window on.
        const QString missing = QStringLiteral("/no/such/movie.mkv.001");
        QStringList arguments = exec.split(u' ');
        arguments.removeFirst();
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^%[fFuU]$")), missing);
        const TRun run = Run(root + QStringLiteral("/bin/quillmere"), arguments);
        QCOMPARE(run.Err, QStringLiteral("quillmere: %1: no such file or folder\n").arg(missing));
        QCOMPARE(run.ExitCode, 2);
    }

    // What Dolphin and Nemo need besides: the entries' own keys, a service menu that may run,
    // and every desktop entry of the package valid.
    void fileManagerEntries()
    {
        const QString root = InstalledPackage();
        QVERIFY(!root.isEmpty());
        // Of the maps for all groups only the main one is kept; the actions' groups are tested row
        // by row in fileManagerActions.
        const auto launcher = ReadKeyFile(root + QStringLiteral("/share/applications/") + appId +
                                          QStringLiteral(".desktop"))
                                  .value(QStringLiteral("Desktop Entry"));
        // Compared as raw text, so the order of the types and the closing semicolon count.
        QCOMPARE(launcher.value(QStringLiteral("MimeType")),
                 QStringLiteral("application/x-par2;application/octet-stream;"));
        QCOMPARE(launcher.value(QStringLiteral("Actions")), QStringLiteral("split;combine;"));

        const QDir serviceMenus(root + QStringLiteral("/share/kio/servicemenus"));
        const QStringList menus = serviceMenus.entryList(QDir::Files);
        // entryList sorts by name, which puts combine before split. The comparison also fails on a
        // menu too many, so a new one has to be added here.
        QCOMPARE(menus, (QStringList{QStringLiteral("quillmere-combine.desktop"),
                                     QStringLiteral("quillmere-split.desktop")}));
        for (const QString &menu : menus) {
            const QString path = serviceMenus.filePath(menu);
            // KF6 passes over a service menu that is not executable.
            QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path));
            const auto entry = ReadKeyFile(path).value(QStringLiteral("Desktop Entry"));
            QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Service"));
            QCOMPARE(entry.value(QStringLiteral("X-KDE-ServiceTypes")),
                     QStringLiteral("KonqPopupMenu/Plugin"));
            QCOMPARE(entry.value(QStringLiteral("MimeType")),
                     QStringLiteral("application/octet-stream;"));
        }
        // Split is offered on one file only.
        QCOMPARE(ReadKeyFile(serviceMenus.filePath(QStringLiteral("quillmere-split.desktop")))
                     .value(QStringLiteral("Desktop Entry"))
                     .value(QStringLiteral("X-KDE-RequiredNumberOfUrls")),
                 QStringLiteral("1"));
        const QString nemo = root + QStringLiteral("/share/nemo/actions/");
        QCOMPARE(ReadKeyFile(nemo + QStringLiteral("quillmere-split.nemo_action"))
                     .value(QStringLiteral("Nemo Action"))
                     .value(QStringLiteral("Selection")),
                 QStringLiteral("s"));
        // Both actions must offer themselves for the same files. The list is compared as one
        // string, order and last semicolon included.
        for (const char *action : {"combine", "verify"})
            QCOMPARE(ReadKeyFile(nemo + QStringLiteral("quillmere-%1.nemo_action")
                                            .arg(QString::fromLatin1(action)))
                         .value(QStringLiteral("Nemo Action"))
                         .value(QStringLiteral("Extensions")),
                     QStringLiteral("0;1;2;3;4;5;6;7;8;9;.par2;-parts.md5;"));

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // The checks above need no tool and have run by now; the skip concerns the validation
        // alone.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (make deps installs it)");
        // desktop-file-validate knows no service menus: in a Type=Service file it refuses the
        // two keys that make one, and nothing else may be wrong.
        const QStringList serviceKeys{QStringLiteral("MimeType"), QStringLiteral("Actions")};
        int validated = 0;
        // Searches the whole package, not just the known folders, so an entry installed somewhere
        // unexpected is validated too. Nemo's actions have another suffix and are not found.
        QDirIterator entries(root, {QStringLiteral("*.desktop")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // Decided by the Type key in the file, not by the folder it lies in.
            const bool serviceMenu =
                ReadKeyFile(path)
                    .value(QStringLiteral("Desktop Entry"))
                    .value(QStringLiteral("Type")) == QStringLiteral("Service");
            // One complaint for each line of output. The exit code is left out, as the refusals
            // tolerated below may make it an error.
            QStringList complaints = Run(validator, {path}).Out.split(u'\n', Qt::SkipEmptyParts);
            if (serviceMenu)
                complaints.removeIf([&](const QString &line) {
                    // The whole line must match, path and key included. Another error about the
                    // same key, or this one about a different key, stays in the list and fails the
                    // test.
                    return std::any_of(
                        serviceKeys.cbegin(), serviceKeys.cend(), [&](const QString &key) {
                            return line ==
                                   QStringLiteral("%1: error: key \"%2\" is present in group "
                                                  "\"Desktop Entry\", but the type is "
                                                  "\"Service\" while this key is only valid "
                                                  "for type \"Application\"")
                                       .arg(path, key);
                        });
                });
            QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
            ++validated;
        }
        // The launcher and the two service menus. The number guards against a search that finds
        // nothing, and it must grow with each desktop entry added to the package.
        QCOMPARE(validated, 3);
    }

private:
    // The install tree as the package holds it, installed once: DESTDIR with the prefix /usr.
    QString InstalledPackage()
    {
        // Null until an installation has succeeded, so this is also the mark that the tree is
        // ready to use.
        if (!FPackage) {
            FPackage = std::make_unique<QTemporaryDir>();
            QProcess install;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // DESTDIR is put in front of the prefix: the files go to <temporary directory>/usr,
            // while the build is told /usr, as in a package. Without it the installation would aim
            // at the real /usr.
            environment.insert(QStringLiteral("DESTDIR"), FPackage->path());
            install.setProcessEnvironment(environment);
            install.start(QStringLiteral(CMAKE_COMMAND),
                          {QStringLiteral("--install"), QStringLiteral(QUILLMERE_BUILD_DIR),
                           QStringLiteral("--prefix"), QStringLiteral("/usr")});
            // QVERIFY cannot be used in a function that returns a value, so the error is logged
            // and an empty string tells the caller to fail its test.
            if (!install.waitForFinished(120000) || install.exitCode() != 0) {
                qWarning() << install.readAllStandardError();
                // Removes the half-filled directory and sets the pointer back to null, so the next
                // call tries again and does not return a broken tree.
                FPackage.reset();
                return QString();
            }
        }
        return FPackage->path() + QStringLiteral("/usr");
    }

    // Owned by the test object. The directory is deleted when that object is destroyed, after the
    // last test, and any path from InstalledPackage is valid no longer than that.
    std::unique_ptr<QTemporaryDir> FPackage;
};

// The test itself needs no display either, as this main creates a QCoreApplication. The moc file
// is included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "tst_commandline.moc"
