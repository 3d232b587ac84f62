#include "mainform.h"

#include "checksumlist.h"
#include "pathnames.h"
#include "resulttablemodel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

#include <algorithm>

namespace {

// A digest the table shows for a chunk or part it has read; parts only listed show none.
bool HasDigest(const TResultTableModel::TRow &row)
{
    // An MD5 digest in hexadecimal is 32 characters; the length alone is tested, not the
    // characters.
    return row.Digest.size() == 32;
}

} // namespace

void TMainForm::BuildTableActions()
{
    // Order and names matter: the first entry gets the Ctrl+C shortcut, and ShowTableMenu tells
    // the entries apart by name.
    const struct
    {
        const char *name;
        const char *caption;
        void (TMainForm::*handler)();
    } actions[] = {
        {"actCopyRows", QT_TR_NOOP("&Copy"), &TMainForm::CopyRowsClick},
        {"actCopyDigests", QT_TR_NOOP("Copy &MD5"), &TMainForm::CopyDigestsClick},
        {"actCopyChecksumLines", QT_TR_NOOP("Copy as md5&sum lines"),
         &TMainForm::CopyChecksumLinesClick},
        {"actOpenContainingFolder", QT_TR_NOOP("&Open containing folder"),
         &TMainForm::OpenContainingFolderClick},
    };
    for (const auto &entry : actions) {
        auto *action = new QAction(tr(entry.caption), lvTable);
        action->setObjectName(QString::fromLatin1(entry.name));
        // The handler pointer is captured by value because the array ends with this function.
        connect(action, &QAction::triggered, this,
                [this, handler = entry.handler] { RunHandler(handler); });
        lvTable->addAction(action);
    }
    // Ctrl+C copies whole rows, not only the current cell.
    QAction *copy = lvTable->actions().constFirst();
    copy->setShortcut(QKeySequence::Copy);
    // Limited to the table itself, so Ctrl+C in other fields such as text edits keeps its own
    // meaning.
    copy->setShortcutContext(Qt::WidgetShortcut);
    lvTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvTable, &QWidget::customContextMenuRequested, this, &TMainForm::ShowTableMenu);
}

void TMainForm::ShowTableMenu(const QPoint &at)
{
    const QList<int> rows = SelectedRows();
    // One selected row with a digest is enough; the digest copy handlers pass over the rows
    // without one.
    const bool anyDigest = std::any_of(rows.cbegin(), rows.cend(),
                                       [this](int row) { return HasDigest(FTable->Row(row)); });
    QMenu menu(this);
    for (QAction *action : lvTable->actions()) {
        const QString name = action->objectName();
        if (name == QStringLiteral("actOpenContainingFolder")) {
            menu.addSeparator();
            action->setEnabled(!rows.isEmpty() && !FTable->Row(rows.constFirst()).Folder.isEmpty());
        } else if (name == QStringLiteral("actCopyRows")) {
            action->setEnabled(!rows.isEmpty());
        } else {
            // The two digest actions, and any action added later under a name not tested above.
            action->setEnabled(anyDigest);
        }
        menu.addAction(action);
    }
    menu.exec(lvTable->viewport()->mapToGlobal(at));
    // Ctrl+C stays live whatever the menu showed.
    lvTable->actions().constFirst()->setEnabled(true);
}

QList<int> TMainForm::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : lvTable->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives rows in no promised order; sorting makes the copies follow the
    // table from top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TMainForm::CopyRowsClick()
{
    QString text;
    for (int row : SelectedRows()) {
        const TResultTableModel::TRow &shown = FTable->Row(row);
        text += shown.FileName + QLatin1Char('\t') + shown.SizeText + QLatin1Char('\t') +
                shown.Digest + QLatin1Char('\t') + shown.ShownVerdictText() + QLatin1Char('\n');
    }
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TMainForm::CopyDigestsClick()
{
    QString text;
    for (int row : SelectedRows()) {
        if (HasDigest(FTable->Row(row)))
            text += FTable->Row(row).Digest + QLatin1Char('\n');
    }
    // Without a digest in the selection the clipboard keeps what it had.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TMainForm::CopyChecksumLinesClick()
{
    QByteArray lines;
    for (int row : SelectedRows()) {
        const TResultTableModel::TRow &shown = FTable->Row(row);
        if (HasDigest(shown))
            lines += ChecksumLine(shown.Digest, shown.FileName);
    }
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(QString::fromUtf8(lines));
}

void TMainForm::OpenContainingFolderClick()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || FTable->Row(rows.constFirst()).Folder.isEmpty())
        return;
    // With several rows selected, the topmost one decides the folder.
    OpenFolder(FTable->Row(rows.constFirst()).Folder);
}
