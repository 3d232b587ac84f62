#include "mainform.h"

#include "chunknames.h"
#include "chunkplan.h"
#include "dialogs.h"
#include "pathnames.h"
#include "resulttablemodel.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

namespace {

const QString noDigest = QStringLiteral("\u2014");

} // namespace

int TMainForm::AppendParts(const QStringList &paths)
{
    int added = 0;
    for (const QString &path : paths) {
        const QString key = PathNameKey(path);
        if (FPartKeys.contains(key))
            continue;
        FPartKeys.insert(key);
        FParts.append(path);
        ++added;
    }
    return added;
}

void TMainForm::AddFolderClick()
{
    const QString folder =
        FDialogs->ChooseFolder(QStringLiteral("Select folder containing parts"), QString());
    if (folder.isEmpty())
        return;

    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    QStringList paths;
    paths.reserve(names.size());
    const QString prefix = WithTrailingSeparator(folder);
    for (const QString &name : names)
        paths.append(prefix + name);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(paths.begin(), paths.end(),
              [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });

    const int added = AppendParts(paths);
    RefreshParts();
    SuggestOutputFile();
    Log(QStringLiteral("Added %1 file(s) from %2").arg(QString::number(added), folder));
}

void TMainForm::AddFilesClick()
{
    const QStringList chosen = FDialogs->OpenFiles(QStringLiteral("Select part files"));
    if (chosen.isEmpty())
        return;
    const int added = AppendParts(chosen);
    RefreshParts();
    SuggestOutputFile();
    if (added > 0)
        Log(QStringLiteral("Added %1 file(s).").arg(added));
}

void TMainForm::RemoveSelectedClick()
{
    QModelIndexList selected = lvTable->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() > b.row(); });
    for (const QModelIndex &row : std::as_const(selected)) {
        const int position = row.data(TResultTableModel::PartPositionRole).toInt();
        if (position > 0 && position <= FParts.size()) {
            FPartKeys.remove(PathNameKey(FParts.at(position - 1)));
            FParts.removeAt(position - 1);
        }
    }
    RefreshParts();
    SuggestOutputFile();
}

void TMainForm::ClearListClick()
{
    FParts.clear();
    FPartKeys.clear();
    RefreshParts();
}

void TMainForm::RefreshParts()
{
    QList<TResultTableModel::TRow> rows;
    rows.reserve(FParts.size());
    for (qsizetype i = 0; i < FParts.size(); ++i) {
        const QString &path = FParts.at(i);
        const QFileInfo info(path);
        rows.append({FileNamePart(path), FormatSize(info.isFile() ? info.size() : 0), noDigest,
                     int(i + 1)});
    }
    FTable->Replace(std::move(rows));
    lblPartCount->setText(QStringLiteral("%1 parts").arg(FParts.size()));
}

void TMainForm::SuggestOutputFile()
{
    if (FParts.isEmpty() || !edOutFile->text().isEmpty())
        return;
    edOutFile->setText(WithTrailingSeparator(FolderOfPath(FParts.constFirst())) +
                       DefaultOutputName(FParts));
}
