#include "resulttablemodel.h"

int TResultTableModel::rowCount(const QModelIndex &parent) const
{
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
        }
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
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
        return QStringLiteral("File name");
    case SizeColumn:
        return QStringLiteral("Size");
    case DigestColumn:
        return QStringLiteral("MD5 checksum");
    }
    return QVariant();
}

void TResultTableModel::Append(QList<TRow> rows)
{
    if (rows.isEmpty())
        return;
    const int at = int(FRows.size());
    beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
    FRows.append(std::move(rows));
    endInsertRows();
}

void TResultTableModel::Replace(QList<TRow> rows)
{
    beginResetModel();
    FRows = std::move(rows);
    endResetModel();
}

void TResultTableModel::Clear()
{
    Replace({});
}
