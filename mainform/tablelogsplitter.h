#pragma once

#include <QSplitter>

// The table above the log. The log keeps its height while the table has its preferred rows;
// on a shorter window the log gives up its height first, down to its minimum, and only then the
// table, down to its own. A height the user gave the log yields only to the table's minimum.
// Only the table grows with the window.
class TTableLogSplitter : public QSplitter
{
    Q_OBJECT

public:
    TTableLogSplitter(QWidget *table, QWidget *log, int logHeight, QWidget *parent = nullptr);

    // The table's height before the log gives up any of its own.
    void SetTablePreferredHeight(int height);
    int LogHeight() const { return FLogHeight; }
    // A height the user chose, as when dragging the handle.
    void SetLogHeight(int height);

    // No more than the minimums, so that a short window takes its height from them last.
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Distribute();

    int FLogHeight;
    bool FLogHeightChosen = false;
    int FTablePreferred = 0;
};
