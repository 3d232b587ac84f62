#pragma once

#include <QObject>

class QTableView;

// The results table's columns at the design's widths where the table is wide enough, and else
// narrowed so that the Status column stays in view: the digest and the size keep the room their
// texts need, the file name (elided in the middle, whole in its tooltip) takes what is left.
class TTableColumns : public QObject
{
public:
    explicit TTableColumns(QTableView *table);

    // The widths for a viewport of this width.
    void Fit(int viewportWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *FTable;
    QObject *FViewport; // compared only: the table may be half destroyed when it sends events
};
