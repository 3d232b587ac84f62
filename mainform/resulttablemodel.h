#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

// The rows of the results table: file name, size text, digest text, the row's part position
// (1-based index into the parts list, 0 for rows an operation wrote) and the file's full path
// (empty while it is not known), shown as the row's tooltip.
class TResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct TRow
    {
        QString FileName;
        QString SizeText;
        QString Digest;
        int PartPosition = 0;
        QString Path = QString();
    };

    enum TColumn { FileNameColumn, SizeColumn, DigestColumn, ColumnCount };
    static constexpr int PartPositionRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const TRow &Row(int row) const { return FRows.at(row); }
    void Append(TRow row);
    void Replace(QList<TRow> rows);
    void Clear();
    // Gives every row without a path the one pathOf returns for it.
    void FillPaths(const std::function<QString(const TRow &)> &pathOf);

private:
    QList<TRow> FRows;
};
