// The jobs' messages in German and French, from the compiled translations: whole sentences with
// the files' names kept in them, also where the file layer or the recovery data words them.
#include "combinejob.h"
#include "chunkplan.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"
#include "repairjob.h"
#include "sizeargument.h"
#include "splitjob.h"
#include "verifyjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TJobTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void combineMessages_data();
    void combineMessages();
    void fileLayerMessages_data();
    void fileLayerMessages();
    void recoveryMessages_data();
    void recoveryMessages();
    void verifyAgainstRecoveryFiles_data();
    void verifyAgainstRecoveryFiles();
    void unitsAndVerdictWords_data();
    void unitsAndVerdictWords();
    void splitCountInLanguage_data();
    void splitCountInLanguage();
};

namespace {

// Loads the engine's translation for the language for as long as it lives.
class TEngineLanguage
{
public:
    // The && keeps a translation that failed to load from being installed, and Loaded is true only
    // if both steps worked. For "de" the resource is :/i18n/engine_de.qm.
    explicit TEngineLanguage(const QString &language)
    {
        Loaded = FTranslator.load(QStringLiteral(":/i18n/engine_%1.qm").arg(language)) &&
                 QCoreApplication::installTranslator(&FTranslator);
    }
    // Leaves the application without this language for the next row, also when a failed check
    // returns early from the test. If nothing was installed, the call has no effect.
    ~TEngineLanguage() { QCoreApplication::removeTranslator(&FTranslator); }

    // Checked by the tests right after construction, because a constructor can't fail a test
    // itself. Without that check a missing resource would show up only later, as a message in the
    // wrong language.
    bool Loaded = false;

private:
    // The application keeps only a pointer to the translator, so it must live as long as it is
    // installed. Being a member ties both to the same scope.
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
           "aber diese fehlen:\n\n  .002"_s;
    QTest::newRow("fr gap .002")
        << u"fr"_s << gap << QList<qint64>{4, 4} << u"refuse: "_s
        << u"L'ensemble de morceaux est incomplet. Attendus\u00a0: .001 à .003 (3 morceaux), "
           "mais ceux-ci manquent\u00a0:\n\n  .002"_s;
    QTest::newRow("de log line of the gap")
        << u"de"_s << gap << QList<qint64>{4, 4} << u"log: "_s
        << u"FEHLER: Der Satz von Teilen ist unvollständig. Erwartet wurden .001 bis .003 "
           "(3 Teile), aber diese fehlen: .002"_s;
    QTest::newRow("de two original files")
        << u"de"_s << twoSets << QList<qint64>{4, 4} << u"refuse: "_s
        << u"Die ausgewählten Teile gehören zu mehr als einer Originaldatei:\n\n  a.bin\n"
           "  b.bin\n\nFügen Sie immer nur einen Satz zusammen."_s;
    QTest::newRow("fr two original files")
        << u"fr"_s << twoSets << QList<qint64>{4, 4} << u"refuse: "_s
        << u"Les morceaux sélectionnés appartiennent à plusieurs fichiers d'origine\u00a0:\n\n"
           "  a.bin\n  b.bin\n\nAssemblez un seul ensemble à la fois."_s;
    // The command line replaces the question's last sentence with its own advice.
    QTest::newRow("de uneven part")
        << u"de"_s << uneven << QList<qint64>{1000, 999, 1000} << u"confirm 3: "_s
        << u"c.bin.002 ist 999 Byte groß, die Teile davor aber 1000 Byte: Es könnte "
           "abgeschnitten sein. Trotzdem zusammenfügen?"_s;
    // Sizes that the usual units round alike are told in bytes.
    QTest::newRow("de uneven part, one byte short")
        << u"de"_s << uneven << QList<qint64>{5120, 5119, 5120} << u"confirm 3: "_s
        << u"c.bin.002 ist 5119 Byte groß, die Teile davor aber 5120 Byte: Es könnte "
           "abgeschnitten sein. Trotzdem zusammenfügen?"_s;
    QTest::newRow("fr uneven part")
        << u"fr"_s << uneven << QList<qint64>{1000, 999, 1000} << u"confirm 3: "_s
        << u"c.bin.002 fait 999 octets alors que les morceaux précédents font 1000 octets\u00a0: "
           "il est peut-être tronqué. Assembler quand même\u00a0?"_s;
}

// Writes parts with the row's names and sizes, combines them and compares one recorded event in
// full. Every row must end in a refusal, whether the job refuses by itself or the user declines
// its question.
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
        // The index goes into the pattern as well, so it differs from part to part.
        Write(parts.constLast(), Pattern(sizes.at(i), quint32(i)));
    }
    TCopier copier;
    TRecordingObserver observer;
    // Answers the uneven part question with no, which turns those rows into the same Refused
    // outcome as the others.
    observer.Answer = false;
    QCOMPARE(RunCombine({parts, dir.filePath(u"out.bin"_s)}, copier, observer),
             TJobOutcome::Refused);
    const QStringList found = observer.Matching(event);
    // Guards constFirst(), which must not be called on an empty list, and prints all the events if
    // none matched.
    QVERIFY2(!found.isEmpty(), qPrintable(observer.Events.join(u'\n')));
    QCOMPARE(found.constFirst(), event + expected);
    // The question's ending must match the separately translated sentence exactly, including the
    // space before it, or it couldn't be found and replaced. The engine's translation has to be
    // still installed here, since UnevenPartQuestionEnd() is called in the row's language.
    if (event.startsWith(u"confirm"))
        QVERIFY(expected.endsWith(u' ' + UnevenPartQuestionEnd()));
}

// The file layer and the recovery data word their messages in English; the jobs show them in the
// user's language, with the names and the system's reason filled in after translation.
void TJobTranslationsTest::fileLayerMessages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // %1: the folder

    // A name holding "%2" stays as it is: the placeholders are filled in one pass.
    QTest::newRow("de") << u"de"_s
                        << u"failed: Die Datei „%1/x%2.bin.002“ kann nicht geöffnet werden: keine "
                           "reguläre Datei"_s;
    QTest::newRow("fr") << u"fr"_s
                        << u"failed: Impossible d'ouvrir le fichier «\u00a0%1/x%2.bin.002\u00a0»"
                           "\u00a0: pas un fichier ordinaire"_s;
}

// Provokes an open error in the second part and looks for the translated message among the events.
// The outcome is Failed rather than Refused, as the job meets the problem only once it is under
// way.
void TJobTranslationsTest::fileLayerMessages()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList parts{dir.filePath(u"x%2.bin.001"_s), dir.filePath(u"x%2.bin.002"_s)};
    Write(parts.at(0), Pattern(100, 1));
    // A named pipe exists under the right name but isn't a regular file, which gives the reason
    // expected in the message. The first part is an ordinary file, so the failure can only name
    // the second.
    QCOMPARE(::mkfifo(QFile::encodeName(parts.at(1)).constData(), 0600), 0);

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);
    TCopier copier;
    TRecordingObserver observer;
    QCOMPARE(RunCombine({parts, dir.filePath(u"out.bin"_s)}, copier, observer),
             TJobOutcome::Failed);
    // Replaces only the folder's %1 and leaves the %2 of the file's name as literal text. It works
    // on a copy because replace() changes the string in place.
    const QString wanted = QString(expected).replace(u"%1"_s, dir.path());
    QVERIFY2(observer.Events.contains(wanted), qPrintable(observer.Events.join(u'\n')));
}

void TJobTranslationsTest::recoveryMessages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("chunkSize"); // of a source four chunks long
    QTest::addColumn<int>("recoveryChunks");
    QTest::addColumn<QStringList>("damage"); // per chunk from .001 on, "" for none
    QTest::addColumn<QString>("expected");   // a refused split where there is no damage

    // The list may be shorter than the four chunks: .001 is left alone by its empty entry, .002
    // and .003 are deleted, and .004 has no entry and stays intact.
    const QStringList twoLost{{}, u"delete"_s, u"delete"_s};
    // Part of a chunk lost: a decimal, with the language's decimal point.
    const QStringList twoAndAHalf{u"flip"_s, {}, u"delete"_s, u"delete"_s};
    // With no damage listed, the split itself is the job under test: five recovery chunks are more
    // than the four chunks of the source.
    QTest::newRow("de more recovery than chunks")
        << u"de"_s << qint64(100) << 5 << QStringList()
        << u"refuse: Wiederherstellungsdaten können nicht 5 Teile wiederherstellen, wenn in 4 "
           "Teile aufgeteilt wird."_s;
    QTest::newRow("fr more recovery than chunks")
        << u"fr"_s << qint64(100) << 5 << QStringList()
        << u"refuse: Les données de récupération ne peuvent pas reconstruire 5 morceaux d'un "
           "découpage en 4 morceaux."_s;
    QTest::newRow("de too much damage")
        << u"de"_s << qint64(100) << 1 << twoLost
        << u"failed: Zu viel Schaden für eine Reparatur: 2 Teile fehlen oder sind beschädigt; neu "
           "aufzubauen sind Daten für 2 Teile, die Wiederherstellungsdaten reichen aber nur für "
           "1 Teil. Nichts wurde geändert."_s;
    // One flipped and two deleted chunks make three affected parts, but the flipped one needs only
    // half a chunk rebuilt. That gives 2.5 chunks of data against recovery data for 2.
    QTest::newRow("de too much damage, in part")
        << u"de"_s << qint64(1 << 20) << 2 << twoAndAHalf
        << u"failed: Zu viel Schaden für eine Reparatur: 3 Teile fehlen oder sind beschädigt; neu "
           "aufzubauen sind Daten für 2,5 Teile, die Wiederherstellungsdaten reichen aber nur für "
           "2 Teile. Nichts wurde geändert."_s;
    QTest::newRow("fr too much damage")
        << u"fr"_s << qint64(100) << 1 << twoLost
        << u"failed: Trop de dommages pour réparer\u00a0: 2 morceaux sont manquants ou endommagés, "
           "soit l'équivalent de 2 morceaux de données à reconstruire, mais les données de "
           "récupération ne peuvent en reconstruire que l'équivalent de 1 morceau. Rien n'a été "
           "modifié."_s;
}

// Follows one of two paths. Without damage it expects the split to be refused; otherwise it splits
// successfully, damages the chunks and expects the repair to give up.
void TJobTranslationsTest::recoveryMessages()
{
    QFETCH(QString, language);
    QFETCH(qint64, chunkSize);
    QFETCH(int, recoveryChunks);
    QFETCH(QStringList, damage);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TCopier copier;
    TRecordingObserver observer;
    TSplitRequest split;
    split.Source = dir.filePath(u"s.bin"_s);
    split.OutDir = dir.path();
    split.ChunkSize = chunkSize;
    split.RecoveryChunks = recoveryChunks;
    Write(split.Source, Pattern(4 * chunkSize, 1));
    if (!damage.isEmpty()) {
        QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Done);
        for (qsizetype i = 0; i < damage.size(); ++i) {
            // Pads the number to three digits, counting from one: index 0 gives s.bin.001.
            const QString chunk = dir.filePath(u"s.bin.%1"_s.arg(i + 1, 3, 10, QLatin1Char('0')));
            if (damage.at(i) == u"delete") {
                QVERIFY(QFile::remove(chunk));
            } else if (damage.at(i) == u"flip") {
                QByteArray bytes = Read(chunk);
                // Flipping the lowest bit always changes the byte and keeps the file's size, so
                // the damage shows only in the content. In a chunk of 1048576 bytes it is the byte
                // at 524288.
                bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
                Write(chunk, bytes);
            }
        }
    }

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);
    // The translator supplies the words, but the decimal point comes from the default locale:
    // "2,5" in German needs this line too.
    QLocale::setDefault(QLocale(language));
    // The default locale is global to the process, so it is set back to C even when a failed check
    // leaves the function early.
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    observer.Events.clear();
    if (damage.isEmpty())
        QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Refused);
    else
        QCOMPARE(RunRepair({{dir.filePath(u"s.bin.001"_s)}}, copier, observer),
                 TJobOutcome::Failed);
    QVERIFY2(observer.Events.contains(expected), qPrintable(observer.Events.join(u'\n')));
}

// Without a checksum list the recovery files are the list, named in whole sentences of their own.
void TJobTranslationsTest::verifyAgainstRecoveryFiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("window"); // names verdicts in the language; the command line does not
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("de") << u"de"_s << false
                        << QStringList{
                               u"log: Die Teile von s.bin werden anhand der "
                               "Wiederherstellungsdateien geprüft."_s,
                               u"log: Prüfung abgeschlossen: 2 OK, 0 FAILED, 0 MISSING von 2 in den "
                               "Wiederherstellungsdateien aufgeführten Teilen."_s,
                               u"status: Fertig. Alle 2 Teile stimmen mit den "
                               "Wiederherstellungsdateien überein."_s};
    QTest::newRow("fr") << u"fr"_s << false
                        << QStringList{
                               u"log: Vérification des morceaux de s.bin par rapport aux fichiers "
                               "de récupération."_s,
                               u"log: Vérification terminée\u00a0: 2 OK, 0 FAILED, 0 MISSING sur 2 "
                               "morceaux listés dans les fichiers de récupération."_s,
                               u"status: Terminé. Les 2 morceaux correspondent tous aux fichiers "
                               "de récupération."_s};
    QTest::newRow("de, window")
        << u"de"_s << true
        << QStringList{u"log: s.bin.001: OK"_s,
                       u"log: Prüfung abgeschlossen: 2 OK, 0 FEHLERHAFT, 0 FEHLT von 2 in den "
                       "Wiederherstellungsdateien aufgeführten Teilen."_s};
    QTest::newRow("fr, window")
        << u"fr"_s << true
        << QStringList{u"log: Vérification terminée\u00a0: 2 OK, 0 ÉCHEC, 0 MANQUANT sur 2 "
                       "morceaux listés dans les fichiers de récupération."_s};
}

void TJobTranslationsTest::verifyAgainstRecoveryFiles()
{
    QFETCH(QString, language);
    QFETCH(bool, window);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TCopier copier;
    TRecordingObserver observer;
    TSplitRequest split;
    split.Source = dir.filePath(u"s.bin"_s);
    split.OutDir = dir.path();
    split.ChunkSize = 100;
    split.RecoveryChunks = 1;
    Write(split.Source, Pattern(200, 1));
    QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Done);
    QVERIFY(QFile::remove(dir.filePath(u"s.bin-parts.md5"_s)));

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);
    observer.Events.clear();
    observer.Translates = window;
    QCOMPARE(RunVerify({{dir.filePath(u"s.bin.001"_s)}, {}}, copier, observer),
             TJobOutcome::Done);
    for (const QString &line : std::as_const(expected))
        QVERIFY2(observer.Events.contains(line), qPrintable(observer.Events.join(u'\n')));
}

// The window's verdicts and every size's unit in the language, and a unit typed as the language
// writes it; the English words stay what scripts read.
void TJobTranslationsTest::unitsAndVerdictWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size"); // 3 MiB
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("typed"); // 700 MiB as the language writes it

    QTest::newRow("de") << u"de"_s << u"3,00 MB"_s << u"FEHLERHAFT"_s << u"700MB"_s;
    QTest::newRow("fr") << u"fr"_s << u"3,00 Mo"_s << u"ÉCHEC"_s << u"700Mo"_s;
    QTest::newRow("es") << u"es"_s << u"3,00 MB"_s << u"FALLIDO"_s << u"700mb"_s;
    QTest::newRow("pl") << u"pl"_s << u"3,00 MB"_s << u"BŁĄD"_s << u"700M"_s;
}

void TJobTranslationsTest::unitsAndVerdictWords()
{
    QFETCH(QString, language);
    QFETCH(QString, size);
    QFETCH(QString, failed);
    QFETCH(QString, typed);

    const TEngineLanguage engine(language);
    QVERIFY(engine.Loaded);
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QCOMPARE(FormatSize(3 * 1024 * 1024), size);
    QCOMPARE(TranslatedVerdictText(TItemVerdict::Failed), failed);
    QCOMPARE(VerdictText(TItemVerdict::Failed), u"FAILED"_s);
    QCOMPARE(ChunkSizeFromArgument(typed), 700 * 1024 * 1024);
    QCOMPARE(ChunkSizeFromArgument(u"700MB"_s), 700 * 1024 * 1024);
}

// The count decides the noun's form in the language's own plural rules (Polish has three, French
// says 1 and 0 in the singular); English keeps its one text for every count.
void TJobTranslationsTest::splitCountInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("log");

    QTest::newRow("en 1") << QString() << 1 << u"Done. 1 chunk(s) written to %1."_s
                          << u"Split complete: 1 chunk(s) in %1"_s;
    QTest::newRow("en 2") << QString() << 2 << u"Done. 2 chunk(s) written to %1."_s
                          << u"Split complete: 2 chunk(s) in %1"_s;
    QTest::newRow("pl 1") << u"pl"_s << 1 << u"Gotowe. Zapisano 1 fragment w %1."_s
                          << u"Podział zakończony: 1 fragment w %1"_s;
    QTest::newRow("pl 3") << u"pl"_s << 3 << u"Gotowe. Zapisano 3 fragmenty w %1."_s
                          << u"Podział zakończony: 3 fragmenty w %1"_s;
    QTest::newRow("pl 5") << u"pl"_s << 5 << u"Gotowe. Zapisano 5 fragmentów w %1."_s
                          << u"Podział zakończony: 5 fragmentów w %1"_s;
    QTest::newRow("pl 12") << u"pl"_s << 12 << u"Gotowe. Zapisano 12 fragmentów w %1."_s
                           << u"Podział zakończony: 12 fragmentów w %1"_s;
    QTest::newRow("pl 22") << u"pl"_s << 22 << u"Gotowe. Zapisano 22 fragmenty w %1."_s
                           << u"Podział zakończony: 22 fragmenty w %1"_s;
    QTest::newRow("de 1") << u"de"_s << 1 << u"Fertig. 1 Teil in %1 geschrieben."_s
                          << u"Aufteilen abgeschlossen: 1 Teil in %1"_s;
    QTest::newRow("de 2") << u"de"_s << 2 << u"Fertig. 2 Teile in %1 geschrieben."_s
                          << u"Aufteilen abgeschlossen: 2 Teile in %1"_s;
    QTest::newRow("fr 1") << u"fr"_s << 1 << u"Terminé. 1 morceau écrit dans %1."_s
                          << u"Découpage terminé\u00a0: 1 morceau dans %1"_s;
    QTest::newRow("fr 2") << u"fr"_s << 2 << u"Terminé. 2 morceaux écrits dans %1."_s
                          << u"Découpage terminé\u00a0: 2 morceaux dans %1"_s;
}

void TJobTranslationsTest::splitCountInLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, chunks);
    QFETCH(QString, status);
    QFETCH(QString, log);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TSplitRequest split;
    split.Source = dir.filePath(u"s.bin"_s);
    split.OutDir = dir.path();
    split.ChunkSize = 10;
    Write(split.Source, Pattern(qint64(chunks) * 10 - 3, 2));
    std::optional<TEngineLanguage> engine;
    if (!language.isEmpty()) {
        engine.emplace(language);
        QVERIFY(engine->Loaded);
    }
    TCopier copier;
    TRecordingObserver observer;
    QCOMPARE(RunSplit(split, copier, observer), TJobOutcome::Done);
    const QString folder = QDir::toNativeSeparators(dir.path());
    for (const QString &line : {u"status: "_s + status.arg(folder), u"log: "_s + log.arg(folder)})
        QVERIFY2(observer.Events.contains(line), qPrintable(observer.Events.join(u'\n')));
}

// Creates a QCoreApplication without a GUI, which the translators need in order to be installed.
// The .moc file is included after it because the class with Q_OBJECT is defined in this source
// file, not in a header.
QTEST_GUILESS_MAIN(TJobTranslationsTest)
#include "tst_jobtranslations.moc"
