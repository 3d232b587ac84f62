#include "mainform.h"

#include "dialogs.h"
#include "pathnames.h"

#include <QLineEdit>

void TMainForm::BrowseSourceClick()
{
    const QString chosen = FDialogs->OpenFile(QStringLiteral(QT_TR_NOOP("Select file to split")));
    if (!chosen.isEmpty())
        ChooseSource(chosen);
}

void TMainForm::ChooseSource(const QString &path)
{
    edSource->setText(path);
    // A folder already entered survives the choice of another source. FOutDirFromSource keeps the
    // text filled in here, apart from what the user types later.
    if (edOutDir->text().isEmpty()) {
        FOutDirFromSource = FolderOfPath(path);
        edOutDir->setText(FOutDirFromSource);
    }
}

void TMainForm::BrowseOutDirClick()
{
    const QString chosen = FDialogs->ChooseFolder(
        QStringLiteral(QT_TR_NOOP("Select output folder")), edOutDir->text());
    if (!chosen.isEmpty())
        edOutDir->setText(chosen);
}

void TMainForm::SaveAsClick()
{
    const QString chosen =
        FDialogs->SaveFile(QStringLiteral(QT_TR_NOOP("Save combined file as")), {}, {}, {});
    if (!chosen.isEmpty()) {
        FSuggestedOutFile.clear(); // chosen, even where it is the suggested name
        edOutFile->setText(chosen);
    }
}
