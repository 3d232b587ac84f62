#include "mainform.h"
#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "uilanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// QUILLMERE_SOURCE_DIR has to be a string literal: it is joined to the rest at compile time.
const QString translationsDir = QStringLiteral(QUILLMERE_SOURCE_DIR "/translations");

// Texts a translation may keep as they are in English.
const QSet<QString> sameInEnglish = {
    QStringLiteral("Status"), // German, Brazilian Portuguese
    QStringLiteral("\u2026"), // the presets button's ellipsis
    QStringLiteral("?"),      // the help button
};

// Removes the translators it was given when it goes out of scope.
struct TInstalled
{
    // Owned by this struct. Deleting a QTranslator also takes it out of the application, so no
    // removeTranslator call is needed. A copy of the struct would delete them twice.
    QList<QTranslator *> translators;
    ~TInstalled() { qDeleteAll(translators); }
};

// Every text the window shows or a screen reader reads, keyed by the control's place among the
// window's children (the same in every language) and the kind of text.
QMap<QString, QString> WindowTexts(TMainForm &form)
{
    // A QMap keeps its keys sorted, so the key lists of two languages can be compared directly.
    QMap<QString, QString> texts;
    const QList<QWidget *> widgets = form.findChildren<QWidget *>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget *widget = widgets.at(i);
        // Hidden ones too: the other mode's, the run's end link. The preview line is written by
        // the split's rules, not by the window.
        if (widget == form.lblSplitPreview)
            continue;
        // The index keeps keys unique where object names are empty or repeated; the name only
        // helps in reading a failure. An unnamed widget at index 7 gives keys such as "7
        // tooltip".
        const QString key = QStringLiteral("%1 %2 ").arg(i).arg(widget->objectName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.insert(key + QStringLiteral("text"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.insert(key + QStringLiteral("text"), button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts.insert(key + QStringLiteral("title"), box->title());
        texts.insert(key + QStringLiteral("tooltip"), widget->toolTip());
        texts.insert(key + QStringLiteral("accessible name"), widget->accessibleName());
        texts.insert(key + QStringLiteral("accessible description"),
                     widget->accessibleDescription());
    }
    // Column headers come from the model and the table's actions are not widgets, so findChildren
    // above does not reach either of them.
    const QAbstractItemModel *table = form.lvTable->model();
    for (int column = 0; column < table->columnCount(); ++column)
        texts.insert(QStringLiteral("column %1").arg(column),
                     table->headerData(column, Qt::Horizontal).toString());
    const QList<QAction *> actions = form.lvTable->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        texts.insert(QStringLiteral("table action %1").arg(i), actions.at(i)->text());
    // An empty text would equal its empty counterpart and be reported as untranslated. With
    // empties dropped, a text that is empty in one language only shows up as a difference in the
    // keys.
    texts.removeIf([](const auto &entry) { return entry.value().isEmpty(); });
    return texts;
}

// Builds a new window on each call, so its texts come from the translators installed at that
// moment. If the window is not exposed in time the map is empty, which the caller's checks turn
// into a failure.
QMap<QString, QString> WindowTexts(bool combine)
{
    TTestWindow window;
    TMainForm &form = *window.form;
    if (combine)
        form.rbCombine->setChecked(true);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    return WindowTexts(form);
}

struct TMessage
{
    QString Context;
    QString Source;
    QString Translation;
    QString Type;
    bool Numerus = false;
    QStringList Forms; // of a numerus message: one per plural form of the language
};

// The messages of a Qt Linguist file; numerus forms also joined by a line break.
QList<TMessage> ReadMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                messages.append(message);
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = {context, {}, {}, {}, false, {}};
            message.Numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            message.Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.Type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!message.Numerus)
                message.Translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (xml.name() == u"numerusform") {
            message.Forms << xml.readElementText().trimmed();
            message.Translation = message.Forms.join(u'\n');
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList TranslationFiles()
{
    // Bare file names without the folder, sorted so that test rows keep their order. A missing
    // folder gives an empty list, which the tests check for.
    return QDir(translationsDir).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// "window_de.ts" gives "de".
QString LanguageOf(const QString &fileName)
{
    // Cuts at the first underscore, so "window_pt_BR.ts" would give "pt_BR". Without an underscore
    // indexOf gives -1, and the whole base name is returned.
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.mid(base.indexOf(u'_') + 1);
}

// How many plural forms a language has in Qt's rules: lupdate writes as many as the file's
// language attribute asks for.
qsizetype PluralForms(const QString &language)
{
    return language.startsWith(u"pl") ? 3 : 2;
}

QStringList Placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%L?(\\d+|n)")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

qsizetype Mnemonics(const QString &text)
{
    // Counts an ampersand followed by anything but a space or another ampersand: "&Split" has one,
    // "Cut & paste" and "Save && close" have none. Only the number is compared, so the letter may
    // differ between languages.
    return text.count(QRegularExpression(QStringLiteral("&[^& ]")));
}

} // namespace

class TTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }

    // Every caption, tooltip and name the window shows in either mode is translated.
    void windowTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("combine");
        for (const char *language : {"de", "fr", "es", "it", "pt_BR", "pl"})
            for (bool combine : {false, true})
                QTest::addRow("%s %s", language, combine ? "combine" : "split")
                    << QString::fromLatin1(language) << combine;
    }

    void windowTranslated()
    {
        QFETCH(QString, language);
        QFETCH(bool, combine);

        // The language's own decimal comma, which the chunk size's tooltip shows.
        const QLocale savedLocale;
        QLocale::setDefault(QLocale(language));
        const auto restoreLocale =
            qScopeGuard([&savedLocale] { QLocale::setDefault(savedLocale); });
        const QMap<QString, QString> english = WindowTexts(combine);
        QVERIFY(english.values().contains(QStringLiteral("Write decimals as in 1,5")));
        TInstalled installed{InstallTranslations({language})};
        QVERIFY(!installed.translators.isEmpty());
        const QMap<QString, QString> translated = WindowTexts(combine);
        QCOMPARE(translated.keys(), english.keys());
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            if (translated.value(it.key()) == it.value() && !sameInEnglish.contains(it.value()))
                untranslated << it.key() + QStringLiteral(": ") + it.value();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
    }

    // A chooser opens where it was last used also after the language changed: it remembers
    // the folder under its English title and shows the title translated.
    void chooserRemembersAcrossLanguages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString chosen = dir.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(chosen));
        // Lives through both dialogs: it is created before German is installed and used again
        // after it is removed.
        TMainForm form;
        QString germanTitle;
        {
            // The end of this block removes German again, so the second dialog opens in English.
            TInstalled installed{InstallTranslations({QStringLiteral("de")})};
            // Has to exist before the click, since the dialog is answered while BrowseOutDirClick
            // is still running.
            TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
                germanTitle = dialog->windowTitle();
                Choose(dialog, chosen);
            })});
            form.BrowseOutDirClick();
            QVERIFY(answerer.Unexpected.isEmpty());
        }
        QCOMPARE(germanTitle, QStringLiteral("Zielordner ausw\u00e4hlen"));
        // The field shows the path with the platform's separators, while QTemporaryDir gives
        // forward slashes.
        QCOMPARE(form.edOutDir->text(), QDir::toNativeSeparators(chosen));

        // With the field empty, the folder the second dialog opens in cannot be taken from it.
        form.edOutDir->clear();
        QString title;
        QString opened;
        TModalAnswerer answerer({InFileDialog([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            opened = dialog->directory().absolutePath();
            dialog->reject();
        })});
        form.BrowseOutDirClick();
        QVERIFY(answerer.Unexpected.isEmpty());
        QCOMPARE(title, QStringLiteral("Select output folder"));
        QCOMPARE(opened, chosen);
    }

    // Which translations a list of the user's languages installs: English and the C locale
    // none, so that every text stays the program's own.
    void languageChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("split");  // the Split caption then
        QTest::addColumn<QString>("cancel"); // a button of Qt's standard dialogs then

        const QString english = QStringLiteral("&Split");
        QTest::addRow("none") << QStringList() << english << QStringLiteral("Cancel");
        QTest::addRow("C") << QStringList{QStringLiteral("C")} << english
                           << QStringLiteral("Cancel");
        QTest::addRow("English before German")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << english
            << QStringLiteral("Cancel");
        QTest::addRow("German of Germany")
            << QStringList{QStringLiteral("de-DE")} << QStringLiteral("&Aufteilen")
            << QStringLiteral("Abbrechen");
        QTest::addRow("French of Canada, then German")
            << QStringList{QStringLiteral("fr-CA"), QStringLiteral("de")}
            << QStringLiteral("&D\u00e9couper") << QStringLiteral("Annuler");
        // A regional translation is found under the region's name.
        QTest::addRow("Portuguese of Brazil")
            << QStringList{QStringLiteral("pt-BR")} << QStringLiteral("&Dividir")
            << QStringLiteral("Cancelar");
        QTest::addRow("a language without translation, then German")
            << QStringList{QStringLiteral("tlh"), QStringLiteral("de")}
            << QStringLiteral("&Aufteilen") << QStringLiteral("Abbrechen");
    }

    void languageChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, split);
        QFETCH(QString, cancel);

        // Held in a variable because the translators have to outlive both lookups below.
        TInstalled installed{InstallTranslations(uiLanguages)};
        // translate() returns the source text when no translator has it, which is why the English
        // rows expect "&Split" unchanged.
        QCOMPARE(QCoreApplication::translate("TMainForm", "&Split"), split);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // LANGUAGE is set to German throughout; as with gettext it counts only where the messages
    // locale is not C.
    void cLocaleSpeaksEnglish_data()
    {
        // An empty value means the variable is unset. LC_ALL outranks LC_MESSAGES, which outranks
        // LANG, so the rows with a German LANG and C or POSIX above it still expect English.
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("english");

        QTest::addRow("LC_ALL=C.UTF-8")
            << QByteArray("C.UTF-8") << QByteArray() << QByteArray() << true;
        QTest::addRow("LC_ALL=C before LANG")
            << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8") << true;
        QTest::addRow("LC_MESSAGES=POSIX before LANG")
            << QByteArray() << QByteArray("POSIX") << QByteArray("de_DE.UTF-8") << true;
        QTest::addRow("no locale set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::addRow("LANG=de_DE.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    }

    void cLocaleSpeaksEnglish()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, english);

        // A precondition, not something the test sets up: the environment it is started in must
        // provide LANGUAGE=de. Otherwise the English rows would prove nothing.
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de"));
        const auto set = [](const char *name, const QByteArray &value) {
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        };
        const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        // qgetenv gives an empty value for an unset variable, and set() turns that back into
        // unset.
        QList<QByteArray> saved;
        for (const char *name : names)
            saved << qgetenv(name);
        // Created before the first change, so the environment is restored even when a comparison
        // below returns early.
        const auto restore = qScopeGuard([&] {
            for (qsizetype i = 0; i < saved.size(); ++i)
                set(names[i], saved.at(i));
        });
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
        // English is expressed as an empty list, for which no translators are installed. The
        // German row needs both the list and the translators to be non-empty.
        QCOMPARE(UserUiLanguages().isEmpty(), english);
        TInstalled installed{InstallTranslations(UserUiLanguages())};
        QCOMPARE(installed.translators.isEmpty(), english);
    }

    // Every message of every file in the folder is translated, keeps the placeholders and has
    // one mnemonic where its source has one.
    // The parts count and the log's line of added files take the language's plural form of
    // the count; English shows its one text for every count.
    void partCountInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("added");

        QTest::newRow("en 1") << QString() << 1 << QStringLiteral("1 parts")
                              << QStringLiteral("Added 1 file(s).");
        QTest::newRow("en 2") << QString() << 2 << QStringLiteral("2 parts")
                              << QStringLiteral("Added 2 file(s).");
        QTest::newRow("pl 1") << QStringLiteral("pl") << 1 << QStringLiteral("1 fragment")
                              << QStringLiteral("Dodano 1 plik.");
        QTest::newRow("pl 3") << QStringLiteral("pl") << 3 << QStringLiteral("3 fragmenty")
                              << QStringLiteral("Dodano 3 pliki.");
        QTest::newRow("pl 5") << QStringLiteral("pl") << 5 << QStringLiteral("5 fragmentów")
                              << QStringLiteral("Dodano 5 plików.");
        QTest::newRow("de 1") << QStringLiteral("de") << 1 << QStringLiteral("1 Teil")
                              << QStringLiteral("1 Datei hinzugefügt.");
        QTest::newRow("de 2") << QStringLiteral("de") << 2 << QStringLiteral("2 Teile")
                              << QStringLiteral("2 Dateien hinzugefügt.");
        QTest::newRow("fr 1") << QStringLiteral("fr") << 1 << QStringLiteral("1 morceau")
                              << QStringLiteral("1 fichier ajouté.");
        QTest::newRow("fr 2") << QStringLiteral("fr") << 2 << QStringLiteral("2 morceaux")
                              << QStringLiteral("2 fichiers ajoutés.");
    }

    void partCountInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, parts);
        QFETCH(QString, count);
        QFETCH(QString, added);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList paths;
        for (int number = 1; number <= parts; ++number) {
            paths << dir.filePath(QStringLiteral("d.bin.%1").arg(number, 3, 10, QLatin1Char('0')));
            QVERIFY(WriteFileBytes(paths.last(), PatternBytes(10, quint32(number))));
        }
        TInstalled installed;
        if (!language.isEmpty()) {
            installed.translators = InstallTranslations({language});
            QVERIFY(!installed.translators.isEmpty());
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        form.rbCombine->setChecked(true);
        form.AddPartFiles(paths);
        QCOMPARE(form.lblPartCount->text(), count);
        QVERIFY2(LogTexts(form).contains(added), qPrintable(LogTexts(form).join(u'\n')));
    }

    // Every message of every file in the folder is translated, keeps the placeholders and has
    // one mnemonic where its source has one.
    void filesComplete_data()
    {
        QTest::addColumn<QString>("fileName");
        const QStringList files = TranslationFiles();
        // Without this an empty or misplaced folder would leave filesComplete with no rows to
        // fail.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::addRow("%s", qPrintable(file)) << file;
    }

    void filesComplete()
    {
        QFETCH(QString, fileName);

        QString error;
        const QList<TMessage> messages = ReadMessages(translationsDir + u'/' + fileName, &error);
        QCOMPARE(error, QString());
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const TMessage &message : messages) {
            const QString where =
                message.Context + QStringLiteral(" \"") + message.Source + QStringLiteral("\": ");
            if (!message.Type.isEmpty())
                faults << where + message.Type;
            else if (message.Numerus) {
                if (message.Forms.size() != PluralForms(LanguageOf(fileName)))
                    faults << where + QStringLiteral("%1 plural forms").arg(message.Forms.size());
                for (const QString &form : message.Forms) {
                    if (form.isEmpty())
                        faults << where + QStringLiteral("a plural form empty");
                    else if (Placeholders(form) != Placeholders(message.Source))
                        faults << where + QStringLiteral("placeholders differ in \"%1\"").arg(form);
                }
            } else if (message.Translation.isEmpty())
                faults << where + QStringLiteral("empty");
            else if (Placeholders(message.Translation) != Placeholders(message.Source))
                faults << where + QStringLiteral("placeholders differ");
            else if (Mnemonics(message.Source) != Mnemonics(message.Translation))
                faults << where + QStringLiteral("mnemonics differ");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every text in the sources is in the files of every language: lupdate would add none.
    void filesCoverSources()
    {
        // lupdate writes its extraction here, so the translation files in the source tree stay
        // untouched.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("sources.ts"));
        // The alias makes lupdate read TMessageText(context, text) as it reads QT_TRANSLATE_NOOP;
        // texts marked that way would otherwise be missing from the extraction. Source locations
        // are left out, as ReadMessages does not use them.
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-tr-function-alias"),
                              QStringLiteral("QT_TRANSLATE_NOOP+=TMessageText")};
        for (const char *folder :
             {"app", "chunkcore", "cli", "mainform", "operations", "platform", "recovery"})
            arguments << QStringLiteral(QUILLMERE_SOURCE_DIR "/") + QString::fromLatin1(folder);
        // Comes after the folders, because lupdate takes the names following -ts as output files.
        arguments << QStringLiteral("-ts") << extracted;
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUILLMERE_LUPDATE), arguments);
        // Allows one minute, and is also false when lupdate cannot be started. The exit code means
        // something only after this.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QString error;
        const QList<TMessage> sources = ReadMessages(extracted, &error);
        QCOMPARE(error, QString());
        QVERIFY(!sources.isEmpty());

        // The context is part of the entry, as in "TMainForm", a line break, "&Split": the same
        // text in two contexts needs a translation in each. Files of one language share a set, so
        // a text may be in any of them.
        QMap<QString, QSet<QString>> translated; // language: context and source
        for (const QString &file : TranslationFiles())
            for (const TMessage &message : ReadMessages(translationsDir + u'/' + file, &error))
                translated[LanguageOf(file)].insert(message.Context + u'\n' + message.Source);
        // With no languages the loop below would find nothing missing and the test would pass.
        QVERIFY(!translated.isEmpty());
        QStringList missing;
        // Checks one direction only: texts in a translation file that the sources no longer have
        // are not reported here. Whether an entry is really translated is left to filesComplete.
        for (auto it = translated.cbegin(); it != translated.cend(); ++it)
            for (const TMessage &message : sources)
                if (!it.value().contains(message.Context + u'\n' + message.Source))
                    missing << it.key() + QStringLiteral(": ") + message.Context +
                                   QStringLiteral(" \"") + message.Source + u'"';
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }
};

// Creates the QApplication that widgets and translators need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TTranslationsTest)
#include "tst_translations.moc"
