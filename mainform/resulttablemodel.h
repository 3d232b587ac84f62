#pragma once

#include "jobitem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The rows of the results table: file name, size text, digest text, the row's part position
// (1-based index into the parts list, 0 for rows an operation wrote), the file's folder and what
// a run found of it; the full path is the row's tooltip.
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
        // Rows of one folder share this text, so a long folder name costs once per run.
        QString Folder = QString();
        std::optional<TItemVerdict> Verdict = std::nullopt;
        QString VerdictTip = QString(); // the expected digest, or why the run failed there

        // The full path; empty while the folder is not known.
        QString Path() const;
        QString VerdictText() const;      // English, for the CSV export
        QString ShownVerdictText() const; // in the user's language, as the table shows it
    };

    enum TColumn { FileNameColumn, SizeColumn, DigestColumn, StatusColumn, ColumnCount };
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
    // Rows of a path already shown take the place of that row, keeping its part position; others
    // join in numeric order of their chunk numbers. The last row merged, for a view to show.
    int Merge(QList<TRow> rows);
    void SortByChunkNumber();

private:
    void IndexPaths();
    // Sorts the rows in numeric order; where the row at follow went.
    int SortRows(qsizetype follow);

    QList<TRow> FRows;
    QHash<QString, int> FRowOfPath; // by PathNameKey; empty until a merge needs it
};
