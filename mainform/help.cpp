#include "mainform.h"

#include "dialogs.h"
#include "engineinfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Installed beside the program's other data (share/quillmere), or beside the executable as on
// Windows and in the build tree.
QString ManualPath()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString &candidate :
         {QStringLiteral("../share/quillmere/quillmere.html"), QStringLiteral("quillmere.html")}) {
        const QFileInfo manual(programs.filePath(candidate));
        if (manual.isFile())
            return manual.canonicalFilePath();
    }
    return QString();
}

} // namespace

void TMainForm::HelpClick()
{
    const QString manual = ManualPath();
    QString text;
    if (manual.isEmpty())
        text = tr("The manual is not installed beside %1.")
                   .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        text = tr("No web browser could be started to show the manual %1.")
                   .arg(QDir::toNativeSeparators(manual));
    if (text.isEmpty())
        return;
    SetStatus(text);
    Log(text);
}

void TMainForm::AboutClick()
{
    FDialogs->About(tr("Quillmere %1").arg(QCoreApplication::applicationVersion()) +
                    QStringLiteral("\n\n") +
                    tr("Splits a large file into numbered chunks with their checksums and joins "
                       "them back, checked.") +
                    QStringLiteral("\n\n") + EngineKernelsText());
}
