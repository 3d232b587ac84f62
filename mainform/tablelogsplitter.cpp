/*
 * Divides the height between table and log. A resize, a new preferred table height and a set log
 * height all end in Distribute, which works from FLogHeight and FLogHeightChosen.
 */
#include "tablelogsplitter.h"

#include <QResizeEvent>

#include <algorithm>

TTableLogSplitter::TTableLogSplitter(QWidget *table, QWidget *log, int logHeight, QWidget *parent)
    : QSplitter(Qt::Vertical, parent), FLogHeight(logHeight)
{
    setChildrenCollapsible(false);
    addWidget(table);
    addWidget(log);
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    setSizes({1, logHeight});
    // Qt emits this when the handle is moved, not for setSizes, so Distribute does not turn its
    // own result into a user's choice.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        FLogHeight = sizes().at(1);
        FLogHeightChosen = true;
    });
}

void TTableLogSplitter::SetTablePreferredHeight(int height)
{
    FTablePreferred = height;
    Distribute();
}

void TTableLogSplitter::SetLogHeight(int height)
{
    FLogHeight = height;
    FLogHeightChosen = true;
    Distribute();
}

void TTableLogSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    Distribute();
}

void TTableLogSplitter::Distribute()
{
    const int total = height() - handleWidth();
    if (total <= 0)
        return;
    const int tableMinimum = widget(0)->minimumSizeHint().height();
    const int logMinimum = widget(1)->minimumSizeHint().height();
    const int tableKept = FLogHeightChosen ? tableMinimum : std::max(FTablePreferred, tableMinimum);
    // With total 400, preferred table 300, table minimum 80, log minimum 50 and FLogHeight 150,
    // the log gets 100; once the height was chosen it gets 150. FLogHeight itself stays, so the
    // log regains it when the window grows.
    int log = std::min(FLogHeight, total - tableKept);
    log = std::max(std::min(log, total - tableMinimum), logMinimum);
    setSizes({total - log, log});
}
