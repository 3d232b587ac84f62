// The jobs' messages in German and French, from the compiled translations: whole sentences with
// the files' names kept in them, also where the file layer or the recovery data words them.
#include "combinejob.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "repairjob.h"
#include "splitjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TJobTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void combineMessages_data();
    void combineMessages();
    void messagesFromBelowTheJobs_data();
    void messagesFromBelowTheJobs();
};

namespace {

// Loads the engine's translation for the language for as long as it lives.
class TEngineLanguage
{
public:
    explicit TEngineLanguage(const QString &language)
    {
        Loaded = FTranslator.load(QStringLiteral(":/i18n/engine_%1.qm").arg(language)) &&
                 QCoreApplication::installTranslator(&FTranslator);
    }
    ~TEngineLanguage() { QCoreApplication::removeTranslator(&FTranslator); }

    bool Loaded = false;

private:
    QTranslator FTranslator;
};

} // namespace

void TJobTranslationsTest::combineMessages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("expected");

    const QStringList gap{u"film.mkv.001"_s, u"film.mkv.003"_s};
    const QStringList twoSets{u"a.bin.001"_s, u"b.bin.001"_s};
    const QStringList uneven{u"c.bin.001"_s, u"c.bin.002"_s, u"c.bin.003"_s};
    QTest::newRow("de gap .002")
        << u"de"_s << gap << QList<qint64>{4, 4} << u"refuse: "_s
        << u"Der Satz von Teilen ist unvollständig. Erwartet wurden .001 bis .003 (3 Teile), "
           "aber diese fehlen:\r\n\r\n  .002"_s;
    QTest::newRow("fr gap .002")
        << u"fr"_s << gap << QList<qint64>{4, 4} << u"refuse: "_s
        << u"L'ensemble de morceaux est incomplet. Attendus\u00a0: .001 à .003 (3 morceaux), "
           "mais ceux-ci manquent\u00a0:\r\n\r\n  .002"_s;
    QTest::newRow("de log line of the gap")
        << u"de"_s << gap << QList<qint64>{4, 4} << u"log: "_s
        << u"FEHLER: Der Satz von Teilen ist unvollständig. Erwartet wurden .001 bis .003 "
           "(3 Teile), aber diese fehlen: .002"_s;
    QTest::newRow("de two original files")
        << u"de"_s << twoSets << QList<qint64>{4, 4} << u"refuse: "_s
        << u"Die ausgewählten Teile gehören zu mehr als einer Originaldatei:\r\n\r\n  a.bin\r\n"
           "  b.bin\r\n\r\nFügen Sie immer nur einen Satz zusammen."_s;
    QTest::newRow("fr two original files")
        << u"fr"_s << twoSets << QList<qint64>{4, 4} << u"refuse: "_s
        << u"Les morceaux sélectionnés appartiennent à plusieurs fichiers d'origine\u00a0:\r\n\r\n"
           "  a.bin\r\n  b.bin\r\n\r\nAssemblez un seul ensemble à la fois."_s;
    // The command line replaces the question's last sentence with its own advice.
    QTest::newRow("de uneven part")
        << u"de"_s << uneven << QList<qint64>{1000, 999, 1000} << u"confirm 3: "_s
        << u"c.bin.002 ist 999 bytes groß, die Teile davor aber 1000 bytes: Es könnte "
           "abgeschnitten sein. Trotzdem zusammenfügen?"_s;
    QTest::newRow("fr uneven part")
        << u"fr"_s << uneven << QList<qint64>{1000, 999, 1000} << u"confirm 3: "_s
        << u"c.bin.002 fait 999 bytes alors que les morceaux précédents font 1000 bytes\u00a0: "
           "il est peut-être tronqué. Assembler quand même\u00a0?"_s;
}

void TJobTranslationsTest::combineMessages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QString, event);
    QFETCH(QString, expected);

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList parts;
    for (qsizetype i = 0; i < names.size(); ++i) {
        parts << dir.filePath(names.at(i));
        Write(parts.constLast(), Pattern(sizes.at(i), quint32(i)));
    }
    TCopier copier;
    TRecordingObserver observer;
    observer.Answer = false;
    QCOMPARE(RunCombine({parts, dir.filePath(u"out.bin"_s)}, copier, observer),
             TJobOutcome::Refused);
    const QStringList found = observer.Matching(event);
    QVERIFY2(!found.isEmpty(), qPrintable(observer.Events.join(u'\n')));
    QCOMPARE(found.constFirst(), event + expected);
    if (event.startsWith(u"confirm"))
        QVERIFY(expected.endsWith(u' ' + UnevenPartQuestionEnd()));
}

// The file layer and the recovery data word their messages in English; the jobs show them in the
// user's language, with the names and the system's reason filled in after translation.
void TJobTranslationsTest::messagesFromBelowTheJobs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected"); // %1: the folder

    // A name holding "%2" stays as it is: the placeholders are filled in one pass.
    QTest::newRow("de pipe as part")
        << u"de"_s << u"pipe"_s
        << u"failed: Die Datei „%1/x%2.bin.002“ kann nicht geöffnet werden: keine reguläre Datei"_s;
    QTest::newRow("fr pipe as part")
        << u"fr"_s << u"pipe"_s
        << u"failed: Impossible d'ouvrir le fichier «\u00a0%1/x%2.bin.002\u00a0»\u00a0: pas un fichier "
           "ordinaire"_s;
    QTest::newRow("de more recovery than chunks")
        << u"de"_s << u"recovery"_s
        << u"refuse: Wiederherstellungsdaten können nicht 4 Teile wiederherstellen, wenn in 3 "
           "Teile aufgeteilt wird."_s;
    QTest::newRow("fr more recovery than chunks")
        << u"fr"_s << u"recovery"_s
        << u"refuse: Les données de récupération ne peuvent pas reconstruire 4 morceaux d'un "
           "découpage en 3 morceaux."_s;
    QTest::newRow("de too much damage")
        << u"de"_s << u"damage"_s
        << u"failed: Zu viel Schaden für eine Reparatur: 2 Teile fehlen oder sind beschädigt; neu "
           "aufzubauen sind Daten für 2 Teile, die Wiederherstellungsdaten reichen aber nur für "
           "1 Teil. Nichts wurde geändert."_s;
    // Part of a chunk lost: a decimal, with the language's decimal point.
    QTest::newRow("de too much damage, in part")
        << u"de"_s << u"partial damage"_s
        << u"failed: Zu viel Schaden für eine Reparatur: 3 Teile fehlen oder sind beschädigt; neu "
           "aufzubauen sind Daten für 2,5 Teile, die Wiederherstellungsdaten reichen aber nur für "
           "2 Teile. Nichts wurde geändert."_s;
    QTest::newRow("fr too much damage")
        << u"fr"_s << u"damage"_s
        << u"failed: Trop de dommages pour réparer\u00a0: 2 morceaux sont manquants ou endommagés, "
           "soit l'équivalent de 2 morceaux de données à reconstruire, mais les données de "
           "récupération ne peuvent en reconstruire que l'équivalent de 1 morceau. Rien n'a été "
           "modifié."_s;
}

void TJobTranslationsTest::messagesFromBelowTheJobs()
{
    QFETCH(QString, language);
    QFETCH(QString, fault);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TCopier copier;
    TRecordingObserver observer;
    TSplitRequest split;
    split.OutDir = dir.path();
    if (fault == u"pipe") {
        Write(dir.filePath(u"x%2.bin.001"_s), Pattern(100, 1));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"x%2.bin.002"_s)).constData(), 0600), 0);
    } else if (fault == u"partial damage") {
        split.Source = dir.filePath(u"s.bin"_s);
        Write(split.Source, Pattern(4 << 20, 1));
        split.ChunkSize = 1 << 20;
        split.RecoveryChunks = 2;
    } else {
        split.Source = dir.filePath(u"s.bin"_s);
        Write(split.Source, Pattern(300, 1));
        split.ChunkSize = 100;
        split.RecoveryChunks = fault == u"recovery" ? 4 : 1;
    }
    if (fault == u"damage") {
        QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Done);
        QVERIFY(QFile::remove(dir.filePath(u"s.bin.002"_s)));
        QVERIFY(QFile::remove(dir.filePath(u"s.bin.003"_s)));
    } else if (fault == u"partial damage") {
        QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Done);
        QByteArray first = Read(dir.filePath(u"s.bin.001"_s));
        first[1000] = char(first.at(1000) ^ 1);
        Write(dir.filePath(u"s.bin.001"_s), first);
        QVERIFY(QFile::remove(dir.filePath(u"s.bin.003"_s)));
        QVERIFY(QFile::remove(dir.filePath(u"s.bin.004"_s)));
    }

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);
    QLocale::setDefault(QLocale(language));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    observer.Events.clear();
    if (fault == u"pipe")
        RunCombine({{dir.filePath(u"x%2.bin.001"_s), dir.filePath(u"x%2.bin.002"_s)},
                    dir.filePath(u"out.bin"_s)},
                   copier, observer);
    else if (fault.endsWith(u"damage"))
        QCOMPARE(RunRepair({{dir.filePath(u"s.bin.001"_s)}}, copier, observer),
                 TJobOutcome::Failed);
    else
        QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Refused);
    const QString wanted = QString(expected).replace(u"%1"_s, dir.path());
    QVERIFY2(observer.Events.contains(wanted), qPrintable(observer.Events.join(u'\n')));
}

QTEST_GUILESS_MAIN(TJobTranslationsTest)
#include "tst_jobtranslations.moc"
