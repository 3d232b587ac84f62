/*
 * Places items in rows and finds the height those rows need. setGeometry has Arrange place them
 * and compares the height it returns with the one reported so far. A new height is stored in
 * FRowsHeight and the layout invalidated, so that the surrounding layouts ask for minimumSize
 * again. The layout owns its items and deletes them with itself.
 */
#include "flowlayout.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget *parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
}

TFlowLayout::~TFlowLayout()
{
    // takeAt(0) shortens the list each time and gives null once it is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem *item)
{
    FItems.append(item);
}

QLayoutItem *TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
}

int TFlowLayout::OneRowHeight() const
{
    int height = 0;
    for (const QLayoutItem *item : FItems)
        height = std::max(height, item->sizeHint().height());
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}

QSize TFlowLayout::minimumSize() const
{
    // The widest item alone in its row.
    int width = 0;
    for (const QLayoutItem *item : FItems)
        width = std::max(width, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 FRowsHeight >= 0 ? FRowsHeight : OneRowHeight());
}

QSize TFlowLayout::sizeHint() const
{
    // Every item in one row.
    int width = 0;
    for (const QLayoutItem *item : FItems) {
        // Empty items, such as hidden widgets, take neither width nor a gap, as in Arrange.
        if (!item->isEmpty())
            width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), minimumSize().height());
}

void TFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int height = Arrange(rect);
    // The comparison is with the height minimumSize reports now. Without it every arrangement
    // would invalidate the layout and so bring on the next one.
    if (height != (FRowsHeight >= 0 ? FRowsHeight : OneRowHeight())) {
        FRowsHeight = height;
        // The layouts around ask again, once this one is done.
        QTimer::singleShot(0, this, [this] { invalidate(); });
    }
}

int TFlowLayout::Arrange(const QRect &rect) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Rows of item indexes, filled left to right.
    QList<QList<int>> rows{QList<int>()};
    int x = area.x();
    for (int i = 0; i < FItems.size(); ++i) {
        if (FItems.at(i)->isEmpty())
            continue;
        const int width = FItems.at(i)->sizeHint().width();
        // An item at the start of a row stays there even if it is too wide, so no row is left
        // empty by wrapping. In a width of 200 with spacing 6, items of 90 start at 0 and 96; a
        // third would run from 192 to 282 and wraps.
        if (x > area.x() && x + width > area.right() + 1) {
            rows.append(QList<int>());
            x = area.x();
        }
        rows.last().append(i);
        x += width + spacing();
    }
    const auto keptRight = [this](int i) { return FRightFrom >= 0 && i >= FRightFrom; };
    int y = area.y();
    for (const QList<int> &row : std::as_const(rows)) {
        int rowHeight = 0;
        for (int i : row)
            rowHeight = std::max(rowHeight, FItems.at(i)->sizeHint().height());
        int left = area.x();
        int right = area.right() + 1;
        // Goes backwards from the row's end, so the last item touches the right edge. In a width
        // of 200 with spacing 6, an item of 50 starts at 150 and the one before it ends at 144.
        for (auto it = row.crbegin(); it != row.crend() && keptRight(*it); ++it) {
            const int width = FItems.at(*it)->sizeHint().width();
            right -= width;
            FItems.at(*it)->setGeometry(QRect(right, y, width, rowHeight));
            right -= spacing();
        }
        for (int i : row) {
            if (keptRight(i))
                break;
            const int width = FItems.at(i)->sizeHint().width();
            FItems.at(i)->setGeometry(QRect(left, y, width, rowHeight));
            left += width + spacing();
        }
        y += rowHeight + spacing();
    }
    const QMargins margins = contentsMargins();
    // The last row also added a gap below itself, which comes off here: two rows of 27 with
    // spacing 6 bring y to 66, and the rows take 60. Without items only the margins remain.
    return y - spacing() - area.y() + margins.top() + margins.bottom();
}
