#include "wrappinglabel.h"

#include <QResizeEvent>

TWrappingLabel::TWrappingLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    // Its width is what the row leaves it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

int TWrappingLabel::HeightAt(int width) const
{
    // Before a layout gave it a width (its default is 100 pixels): one line.
    return heightForWidth(testAttribute(Qt::WA_Resized) && width > 0 ? width : QWIDGETSIZE_MAX);
}

QSize TWrappingLabel::sizeHint() const
{
    FAskedHeight = HeightAt(width());
    return {QLabel::minimumSizeHint().width(), FAskedHeight};
}

QSize TWrappingLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TWrappingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Against the height last asked for, which may have been taken at another width before
    // this one was given.
    if (HeightAt(event->size().width()) != FAskedHeight)
        updateGeometry();
}
