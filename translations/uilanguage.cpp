/*
 * Picks the language the program speaks and hands the matching translators to Qt.
 * InstallUserTranslations reads the user's languages from the system, and InstallTranslations
 * walks them best first, trying each as named and then without its region. The walk ends at the
 * first one with a file that loads, or at English. The application object has to exist by then,
 * since it becomes the translators' parent.
 */
#include "uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// "de-DE" gives "de_DE" and then "de": a regional translation before the language's own.
QStringList Candidates(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names{name};
    // Cuts at the first underscore: "zh-Hant-TW" gives "zh_Hant_TW" and then "zh". A name that
    // begins with an underscore adds no empty candidate.
    if (const qsizetype cut = name.indexOf(u'_'); cut > 0)
        names.append(name.left(cut));
    return names;
}

bool IsEnglish(const QString &uiLanguage)
{
    // The last candidate is the bare language, so "en-GB" counts as English just as "en" does.
    const QString name = Candidates(uiLanguage).constLast();
    return name == u"en" || name == u"C" || name == u"POSIX";
}

QList<QTranslator *> InstallFor(const QString &language)
{
    QList<QTranslator *> installed;
    const QDir resources(QStringLiteral(":/i18n"));
    const QStringList files =
        resources.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // A translator that fails here is deleted at once; its parent would otherwise keep it
        // until the application ends.
        if (translator->load(resources.filePath(file)) &&
            QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    }
    // Without a file of the program's own, Qt's is not loaded either, and the empty list sends the
    // caller on to the next candidate.
    if (installed.isEmpty())
        return installed;
    // The buttons of the standard dialogs; a missing file leaves them in English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt))
        installed.append(qt);
    else
        delete qt;
    return installed;
}

} // namespace

QStringList UserUiLanguages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // As gettext reads them: LANGUAGE counts only where the messages locale is not C. Qt would
    // take it also under LC_ALL=C.UTF-8.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    // "de_DE.UTF-8@euro" names the language "de_DE".
    const QByteArray name = messages.split('@').constFirst().split('.').constFirst();
    // "C.UTF-8" has been cut to "C" by now, so it ends here too, before LANGUAGE is looked at.
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return {};
    if (const QString languages = qEnvironmentVariable("LANGUAGE"); !languages.isEmpty())
        return languages.split(u':', Qt::SkipEmptyParts);
    return {QString::fromLocal8Bit(name)};
#else
    return QLocale::system().uiLanguages();
#endif
}

QList<QTranslator *> InstallTranslations(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        // English ends the walk and is not skipped: for "en", "de" the program stays English even
        // where a German file exists.
        if (IsEnglish(uiLanguage))
            break;
        for (const QString &language : Candidates(uiLanguage))
            if (QList<QTranslator *> installed = InstallFor(language); !installed.isEmpty())
                return installed;
    }
    return {};
}

void InstallUserTranslations()
{
    InstallTranslations(UserUiLanguages());
}
