#include "resulttablemodel.h"

#include "chunknames.h"
#include "pathnames.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A row without a verdict, such as a part not yet checked, is no fault.
bool IsFaultRow(const TResultTableModel::TRow &row)
{
    return row.Verdict && IsFault(*row.Verdict);
}

// Themes name no colour for errors: a red that reads on the theme's base.
QColor ErrorColour()
{
    // Lightness runs from 0 to 255, so 128 parts light themes from dark ones.
    const bool lightBase = QApplication::palette().color(QPalette::Base).lightness() >= 128;
    return lightBase ? QColor(0xb0, 0x00, 0x20) : QColor(0xff, 0x80, 0x80);
}

qint64 ChunkNumberOf(const TResultTableModel::TRow &row)
{
    QString base;
    qint64 number = 0;
    // The largest number sends names that do not parse behind all chunks in the sort.
    return ParseChunkName(row.FileName, base, number) ? number
                                                      : std::numeric_limits<qint64>::max();
}

} // namespace

int TResultTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so any valid parent has none.
    return parent.isValid() ? 0 : int(FRows.size());
}

int TResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FRows.size())
        return QVariant();
    const TRow &row = FRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case FileNameColumn:
            return row.FileName;
        case SizeColumn:
            return row.SizeText;
        case DigestColumn:
            return row.Digest;
        case StatusColumn:
            return row.ShownVerdictText();
        }
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ForegroundRole:
        if (IsFaultRow(row))
            return ErrorColour();
        break;
    case Qt::DecorationRole:
        if (index.column() == StatusColumn && IsFaultRow(row))
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        break;
    case Qt::ToolTipRole:
        if (index.column() == StatusColumn && !row.VerdictTip.isEmpty())
            return row.VerdictTip;
        return row.Folder.isEmpty() ? row.FileName : row.Path();
    case PartPositionRole:
        return row.PartPosition;
    }
    return QVariant();
}

QVariant TResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::TextAlignmentRole && section == SizeColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FileNameColumn:
        return tr("File name");
    case SizeColumn:
        return tr("Size");
    case DigestColumn:
        return tr("MD5 checksum");
    case StatusColumn:
        return tr("Status");
    }
    return QVariant();
}

QString TResultTableModel::TRow::Path() const
{
    return Folder.isEmpty() ? QString() : WithTrailingSeparator(Folder) + FileName;
}

QString TResultTableModel::TRow::VerdictText() const
{
    // The leading colons reach the free function; without them the member of the same name would
    // hide it.
    return Verdict ? ::VerdictText(*Verdict) : QString();
}

QString TResultTableModel::TRow::ShownVerdictText() const
{
    return Verdict ? TranslatedVerdictText(*Verdict) : QString();
}

void TResultTableModel::Append(QList<TRow> rows)
{
    // An empty range cannot be announced: its last row would lie before its first.
    if (rows.isEmpty())
        return;
    // The new rows are not in the index, so it is dropped and the next merge builds it anew.
    FRowOfPath.clear();
    const int at = int(FRows.size());
    // The last row is included: 3 rows added to 5 are announced as 5 to 7.
    beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
    FRows.append(std::move(rows));
    endInsertRows();
}

void TResultTableModel::Replace(QList<TRow> rows)
{
    beginResetModel();
    FRows = std::move(rows);
    FRowOfPath.clear();
    endResetModel();
}

void TResultTableModel::Clear()
{
    Replace({});
}

void TResultTableModel::IndexPaths()
{
    FRowOfPath.clear();
    FRowOfPath.reserve(FRows.size());
    // Where two rows have the same key, the later one is found.
    for (int i = 0; i < FRows.size(); ++i)
        FRowOfPath.insert(PathNameKey(FRows.at(i).Path()), i);
}

int TResultTableModel::Merge(QList<TRow> rows)
{
    if (FRowOfPath.isEmpty())
        IndexPaths();
    // Held back until all rows are looked up, because only then is it known whether an update in
    // place will do or the model must be reset.
    QList<std::pair<int, TRow>> shown; // rows taking the place of one shown
    QList<TRow> added;
    for (TRow &row : rows) {
        const auto found = FRowOfPath.constFind(PathNameKey(row.Path()));
        if (found == FRowOfPath.cend()) {
            added.append(std::move(row));
            continue;
        }
        // The incoming row takes over the position, so that removing it from the list still finds
        // its part.
        row.PartPosition = FRows.at(*found).PartPosition;
        shown.append({*found, std::move(row)});
    }
    // With no new path, no row moves: the index stays valid and views keep their selection, which
    // a reset would lose.
    if (added.isEmpty()) {
        int first = std::numeric_limits<int>::max();
        int last = -1;
        for (auto &[at, row] : shown) {
            FRows[at] = std::move(row);
            first = std::min(first, at);
            last = std::max(last, at);
        }
        // One signal spans all changed rows: changes in rows 4 and 9 are announced as 4 to 9, with
        // the unchanged rows between them.
        if (last >= 0)
            emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
        // Still -1 when there was nothing to merge.
        return last;
    }

    beginResetModel();
    // Written before the sort, while the indexes found above still hold.
    for (auto &[at, row] : shown)
        FRows[at] = std::move(row);
    FRows.append(std::move(added));
    // Follows the last appended row to its sorted place.
    const int last = SortRows(FRows.size() - 1);
    // The sort moved rows, so the old indexes are wrong; rebuilding now has the index ready for
    // the next merge.
    IndexPaths();
    endResetModel();
    return last;
}

void TResultTableModel::SortByChunkNumber()
{
    beginResetModel();
    // The row to follow does not matter here, as the result is not used.
    SortRows(0);
    FRowOfPath.clear();
    endResetModel();
}

// The caller must have begun a model reset, since rows move without any signal from here. Returns
// -1 if follow is no row's index.
int TResultTableModel::SortRows(qsizetype follow)
{
    // By a number taken once per row; rows that are no chunks keep their order at the end.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(FRows.size());
    for (qsizetype i = 0; i < FRows.size(); ++i)
        order.append({ChunkNumberOf(FRows.at(i)), i});
    // Rows numbered 10, 2, none, 1 come out as 1, 2, 10, none; following row 0, the one numbered
    // 10, returns 2.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TRow> sorted;
    sorted.reserve(FRows.size());
    int followed = -1;
    for (const auto &[number, from] : order) {
        if (from == follow)
            followed = int(sorted.size());
        // Each old index occurs once in order, so no row is moved from twice.
        sorted.append(std::move(FRows[from]));
    }
    FRows = std::move(sorted);
    return followed;
}
