#pragma once

#include <QList>
#include <QStringList>

class QTranslator;

// The languages the user reads, best first, as the system names them ("de-DE", "fr"). None
// where the messages locale is C or POSIX: the program then speaks its own English.
QStringList UserUiLanguages();

// Installs the program's translations (every :/i18n/*_<lang>.qm) and Qt's own for the first of
// the languages that has any; nothing when English comes first. The translators belong to the
// application; deleting them removes them again.
QList<QTranslator *> InstallTranslations(const QStringList &uiLanguages);

// What the program does at the start of every run, the window's and the command line's.
void InstallUserTranslations();
