#include "tablecolumns.h"

#include "jobitem.h"
#include "resulttablemodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int designNameWidth = 300;
constexpr int designSizeWidth = 120;
constexpr int designDigestWidth = 300;
constexpr int leastNameWidth = 80;

} // namespace

TTableColumns::TTableColumns(QTableView *table)
    : QObject(table), FTable(table), FViewport(table->viewport())
{
    FTable->setColumnWidth(TResultTableModel::FileNameColumn, designNameWidth);
    FTable->setColumnWidth(TResultTableModel::SizeColumn, designSizeWidth);
    FTable->setColumnWidth(TResultTableModel::DigestColumn, designDigestWidth);
    FViewport->installEventFilter(this);
}

void TTableColumns::Fit(int viewportWidth)
{
    const QFontMetrics text = FTable->fontMetrics();
    const QHeaderView *header = FTable->horizontalHeader();
    const QFontMetrics caption = header->fontMetrics();
    // Room for a cell's text: the style's margins on both sides.
    const int margins = 2 * (FTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 6);
    const auto needed = [&](int column, const QStringList &texts) {
        int width = caption.horizontalAdvance(
                        FTable->model()->headerData(column, Qt::Horizontal).toString()) +
                    margins;
        for (const QString &sample : texts)
            width = std::max(width, text.horizontalAdvance(sample) + margins);
        return width;
    };
    QStringList verdicts;
    for (TItemVerdict verdict :
         {TItemVerdict::Written, TItemVerdict::Ok, TItemVerdict::Failed, TItemVerdict::Missing,
          TItemVerdict::NotListed, TItemVerdict::Repaired, TItemVerdict::NotVerified})
        verdicts << TranslatedVerdictText(verdict);
    // The decoration of a fault row sits before its text.
    const int status = needed(TResultTableModel::StatusColumn, verdicts) +
                       FTable->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    if (viewportWidth >= designNameWidth + designSizeWidth + designDigestWidth + status) {
        FTable->setColumnWidth(TResultTableModel::FileNameColumn, designNameWidth);
        FTable->setColumnWidth(TResultTableModel::SizeColumn, designSizeWidth);
        FTable->setColumnWidth(TResultTableModel::DigestColumn, designDigestWidth);
        return;
    }
    const int size = std::min(
        designSizeWidth, needed(TResultTableModel::SizeColumn, {QStringLiteral("1023.99 MB")}));
    const int digest = std::min(designDigestWidth, needed(TResultTableModel::DigestColumn,
                                                          {QString(32, QLatin1Char('0'))}));
    const int name = std::max(leastNameWidth, viewportWidth - size - digest - status);
    FTable->setColumnWidth(TResultTableModel::FileNameColumn, name);
    FTable->setColumnWidth(TResultTableModel::SizeColumn, size);
    FTable->setColumnWidth(TResultTableModel::DigestColumn, digest);
}

bool TTableColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == FViewport) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (resize->size().width() != resize->oldSize().width())
            Fit(resize->size().width());
    }
    return QObject::eventFilter(watched, event);
}
