// The jobs' messages in German and French, from the compiled translations: whole sentences with
// the files' names kept in them.
#include "combinejob.h"
#include "copier.h"
#include "jobtestfiles.h"
#include "recordingobserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TJobTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void combineMessages_data();
    void combineMessages();
};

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

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/engine_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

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

QTEST_GUILESS_MAIN(TJobTranslationsTest)
#include "tst_jobtranslations.moc"
