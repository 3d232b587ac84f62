#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The rows of the results table: file name, size text, digest text, and the row's part position
// (1-based index into the parts list, 0 for rows an operation wrote).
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
    void Append(QList<TRow> rows);
    void Replace(QList<TRow> rows);
    void Clear();

private:
    QList<TRow> FRows;
};
