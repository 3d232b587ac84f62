#pragma once

#include <QLabel>

// A line of text that wraps at the width it is given instead of widening the window. The height
// it asks for is that of its lines at the width it was last given, with no height-for-width:
// layouts ask that at their preferred width, far narrower than the window, and gave a line that
// fits a second line's height, taken from the table.
class TWrappingLabel : public QLabel
{
public:
    explicit TWrappingLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int HeightAt(int width) const;

    mutable int FAskedHeight = -1; // what sizeHint last answered
};
