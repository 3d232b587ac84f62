#include "mainform.h"

#include "atomicfile.h"
#include "checksumlist.h"
#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "dialogs.h"
#include "fileservices.h"
#include "folderlisting.h"
#include "folderparts.h"
#include "pathnames.h"
#include "resulttablemodel.h"
#include "translatedmessage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace {

// Fills the digest column of listed parts, for which no digest is worked out here.
const QString noDigest = QStringLiteral("\u2014");

} // namespace

int TMainForm::AppendParts(const QStringList &paths)
{
    // What the last run said is not about a new list.
    if (FParts.isEmpty() && !paths.isEmpty() && !IsBusy())
        ShowReady();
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
    const QString folder = FDialogs->ChooseFolder(
        QStringLiteral(QT_TR_NOOP("Select folder containing parts")), QString());
    if (!folder.isEmpty())
        AddFolderParts(folder);
}

void TMainForm::AddFolderParts(const QString &folder)
{
    AddFoundParts([&folder] { return FolderParts(folder); },
                  [&folder](int added) {
                      return tr("Added %n file(s) from %1", nullptr, added).arg(folder);
                  });
}

// The common way in for parts that have to be searched for: find does the search and addedText
// words the log line from the number of new parts.
void TMainForm::AddFoundParts(const std::function<TFolderParts()> &find,
                              const std::function<QString(int)> &addedText)
{
    TFolderParts found;
    try {
        // The search may throw. Nothing has been changed by then, so the list and table stay as
        // they were.
        found = find();
    } catch (const std::exception &error) {
        FDialogs->Error(ErrorText(error));
        return;
    }
    // May be 0 when all found parts were listed before; that is still logged, so the user sees
    // that the search ran.
    const int added = AppendParts(found.Parts);
    RefreshParts();
    SuggestOutputFile();
    Log(addedText(added));
    LogLeftOut(found);
}

void TMainForm::AddChunkSet(const QString &chunk)
{
    AddFoundParts([&chunk] { return ChunkSetOf(chunk); },
                  [&chunk](int added) { return ChunkSetAddedText(added, chunk); });
}

void TMainForm::LogLeftOut(const TFolderParts &found)
{
    for (const TSkippedFile &file : std::as_const(found.Skipped))
        Log(SkippedText(file));
    if (const QString leftOut = LeftOutText(found); !leftOut.isEmpty())
        Log(leftOut);
}

void TMainForm::AddFilesClick()
{
    const QStringList chosen = FDialogs->OpenFiles(QStringLiteral(QT_TR_NOOP("Select part files")));
    if (!chosen.isEmpty())
        AddPartFiles(chosen);
}

void TMainForm::AddPartFiles(const QStringList &paths)
{
    QStringList parts;
    QList<TSkippedFile> skipped;
    for (const QString &path : paths) {
        const QString name = FileNamePart(path);
        if (IsChecksumListName(name)) {
            skipped.append({name, tr("a checksum list is no part; the combine finds it "
                                     "beside the parts")});
            continue;
        }
        if (IsRecoveryFileName(name)) {
            skipped.append({name, tr("a recovery file is no part; Repair finds it beside "
                                     "the parts")});
            continue;
        }
        // A path that is gone, or a folder, is listed as chosen: the combine names it.
        const std::filesystem::path file = FsPath(path);
        const TEntryKind kind = EntryKindOf(file);
        const bool checked = kind == TEntryKind::RegularFile || kind == TEntryKind::Pipe ||
                             kind == TEntryKind::Device || kind == TEntryKind::Socket;
        const QString reason = checked ? PartRefusal(file, kind, name) : QString();
        if (reason.isEmpty())
            parts.append(path);
        else
            skipped.append({name, reason});
    }
    const int added = AppendParts(parts);
    RefreshParts();
    SuggestOutputFile();
    if (added > 0)
        Log(tr("Added %n file(s).", nullptr, added));
    for (const TSkippedFile &file : std::as_const(skipped))
        Log(SkippedText(file));
}

void TMainForm::RemoveSelectedClick()
{
    const QModelIndexList selected = lvTable->selectionModel()->selectedRows();
    // Leaves before the table is rebuilt, so the results of a run stay on show when nothing is
    // selected.
    if (selected.isEmpty())
        return;
    // Marked first and dropped in one pass: removing entry by entry costs a shift of the list
    // per selected row. A combine's result rows name their parts by path.
    std::vector<bool> doomed(std::size_t(FParts.size()), false);
    QHash<QString, qsizetype> indexOfKey;
    for (const QModelIndex &row : selected) {
        // Positions count from 1, so a row with position 3 marks doomed[2]; 0 means the row came
        // from an operation and is looked up by its path below.
        const int position = row.data(TResultTableModel::PartPositionRole).toInt();
        if (position > 0 && position <= FParts.size()) {
            doomed[std::size_t(position - 1)] = true;
            continue;
        }
        // The FPartKeys test also protects the lookup further down: a key missing from the hash
        // would yield index 0 and mark the first part.
        const QString path = FTable->Row(row.row()).Path();
        if (path.isEmpty() || !FPartKeys.contains(PathNameKey(path)))
            continue;
        // Built once, at the first row that needs it, so many selected result rows do not each
        // search the whole list.
        if (indexOfKey.isEmpty()) {
            for (qsizetype i = 0; i < FParts.size(); ++i)
                indexOfKey.insert(PathNameKey(FParts.at(i)), i);
        }
        doomed[std::size_t(indexOfKey.value(PathNameKey(path)))] = true;
    }
    QStringList kept;
    kept.reserve(FParts.size());
    // The key goes with its part; left behind, it would make AppendParts refuse the same file
    // later.
    for (qsizetype i = 0; i < FParts.size(); ++i) {
        if (doomed[std::size_t(i)])
            FPartKeys.remove(PathNameKey(FParts.at(i)));
        else
            kept.append(FParts.at(i));
    }
    FParts = std::move(kept);
    RefreshParts();
    SuggestOutputFile();
}

void TMainForm::ClearListClick()
{
    FParts.clear();
    FPartKeys.clear();
    if (!IsBusy())
        ShowReady();
    RefreshParts();
    SuggestOutputFile();
}

// Rebuilds every row from FParts, which renumbers the positions after a removal and replaces any
// result rows with plain part rows.
void TMainForm::RefreshParts()
{
    QList<TResultTableModel::TRow> rows;
    rows.reserve(FParts.size());
    QString folder;
    for (qsizetype i = 0; i < FParts.size(); ++i) {
        const QString &path = FParts.at(i);
        const QFileInfo info(path);
        if (const QString next = FolderOfPath(path); next != folder)
            folder = next; // otherwise the row shares the text of the one before
        // The position is the index plus 1, as RemoveSelectedClick expects. Anything that is not a
        // file, such as a missing path, shows a size of 0.
        rows.append({FileNamePart(path), FormatSize(info.isFile() ? info.size() : 0), noDigest,
                     int(i + 1), folder});
    }
    FTable->Replace(std::move(rows));
    ShowPartCount();
}

void TMainForm::ShowPartCount()
{
    lblPartCount->setText(tr("%n parts", nullptr, int(FParts.size())));
}

// An edited suggestion no longer matches and so counts as the user's own name.
bool TMainForm::OutFileIsSuggested() const
{
    return !FSuggestedOutFile.isEmpty() && edOutFile->text() == FSuggestedOutFile;
}

void TMainForm::SuggestOutputFile()
{
    // A name the user typed or chose stays; a suggestion follows the list, also to nothing.
    if (!edOutFile->text().isEmpty() && !OutFileIsSuggested())
        return;
    // Built from the first part's folder and remembered as well as shown, since comparing the two
    // is how the next call tells a suggestion from a typed name.
    FSuggestedOutFile = FParts.isEmpty()
                            ? QString()
                            : WithTrailingSeparator(FolderOfPath(FParts.constFirst())) +
                                  SuggestedOutputName(FParts);
    edOutFile->setText(FSuggestedOutFile);
}
