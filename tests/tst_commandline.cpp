#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TRun
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The program as a console user starts it: without a display, unless one is asked for.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TRun Run(const QString &program, const QStringList &arguments, bool offscreen = false)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QString program = QStringLiteral(QUILLMERE_PROGRAM);
const QString appId = QStringLiteral("io.github.quillmere.Quillmere");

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
        // The version, and the code taking the digests and the recovery arithmetic.
        const QString version =
            QStringLiteral("^Quillmere 1\\.0\\nMD5: portable code, up to 4 streams side by side; "
                           "OpenSSL for one\\nGF\\(2\\^16\\): (portable|SSSE3|AVX2|GFNI)\\n$");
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

        const TRun run = Run(program, arguments);
        QCOMPARE(run.ExitCode, 0);
        const QRegularExpression pattern(expected, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(pattern.match(run.Out).hasMatch(), qPrintable(run.Out + run.Err));
    }

    // Without any display, an unknown option aborted the program instead of answering.
    void refusesWhatItCannotOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");
        QTest::addColumn<QString>("message");

        for (bool offscreen : {false, true}) {
            const char *where = offscreen ? "offscreen" : "no display";
            QTest::addRow("unknown option, %s", where)
                << QStringList{QStringLiteral("--bogus")} << offscreen
                << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
            QTest::addRow("unknown option among files, %s", where)
                << QStringList{QStringLiteral(QUILLMERE_PROGRAM), QStringLiteral("--frobnicate")}
                << offscreen << QStringLiteral("quillmere: Unknown option 'frobnicate'.\n");
            QTest::addRow("single-dash unknown option, %s", where)
                << QStringList{QStringLiteral("-bogus")} << offscreen
                << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
            QTest::addRow("unknown mode, %s", where)
                << QStringList{QStringLiteral("--mode"), QStringLiteral("join"),
                               QStringLiteral(QUILLMERE_PROGRAM)}
                << offscreen
                << QStringLiteral("quillmere: --mode takes split, combine or verify, not "
                                  "'join'.\n");
            QTest::addRow("mode without its value, %s", where)
                << QStringList{QStringLiteral("--mode")} << offscreen
                << QStringLiteral("quillmere: Missing value after '--mode'.\n");
            QTest::addRow("split of two files, %s", where)
                << QStringList{QStringLiteral("--mode=split"), QStringLiteral(QUILLMERE_PROGRAM),
                               QStringLiteral(QUILLMERE_SOURCE_DIR "/CMakeLists.txt")}
                << offscreen << QStringLiteral("quillmere: --mode split takes one file.\n");
            QTest::addRow("split of a folder, %s", where)
                << QStringList{QStringLiteral("--mode=split"), QStringLiteral(QUILLMERE_SOURCE_DIR)}
                << offscreen << QStringLiteral("quillmere: --mode split takes one file.\n");
        }
        // Qt's own options are none of them.
        QTest::newRow("Qt's options pass, the unknown one is named")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-reverse"), QStringLiteral("--bogus")}
            << false << QStringLiteral("quillmere: Unknown option 'bogus'.\n");
        QTest::newRow("Qt's --help-all is no option")
            << QStringList{QStringLiteral("--help-all")} << false
            << QStringLiteral("quillmere: Unknown option 'help-all'.\n");
        // A command that does not exist is a file that does not.
        QTest::newRow("unknown command, no display")
            << QStringList{QStringLiteral("frobnicate")} << false
            << QStringLiteral("quillmere: frobnicate: no such file or folder\n");
        QTest::newRow("missing file, no display")
            << QStringList{QStringLiteral("/no/such/file.bin")} << false
            << QStringLiteral("quillmere: /no/such/file.bin: no such file or folder\n");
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
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(run.Err, message);
        QCOMPARE(run.Out, QString());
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
                    .Out.startsWith(QStringLiteral("Quillmere 1.0\nMD5: ")));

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
    }
};

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "tst_commandline.moc"
