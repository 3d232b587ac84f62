#pragma once

#include <QLayout>
#include <QList>

// Items side by side at their preferred widths, going on in a new row where the width runs out;
// an item never shrinks below its preferred width to stay in a row. Items added after
// AddStretch() keep to the right end of the last row. The height it asks for is that of the rows
// at the width it was last given, so that the layouts around it need no height-for-width.
class TFlowLayout : public QLayout
{
public:
    explicit TFlowLayout(QWidget *parent = nullptr, int spacing = 6);
    ~TFlowLayout() override;

    void AddStretch() { FRightFrom = int(FItems.size()); }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(FItems.size()); }
    QLayoutItem *itemAt(int index) const override { return FItems.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect; the height they take.
    int Arrange(const QRect &rect) const;
    int OneRowHeight() const;

    QList<QLayoutItem *> FItems;
    int FRowsHeight = -1; // at the width last given; -1: one row
    int FRightFrom = -1; // index of the first item kept to the right; -1: none
};
