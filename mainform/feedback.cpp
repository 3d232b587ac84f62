#include "mainform.h"

#include "chunkplan.h"
#include "pathnames.h"
#include "progresstext.h"
#include "resulttablemodel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTime>

#include <algorithm>
#include <cmath>

void TMainForm::Log(const QString &text)
{
    QueueLog(text);
    FlushFeedback();
}

void TMainForm::QueueLog(const QString &text)
{
    if (!FLogStampClock.isValid() || FLogStampClock.elapsed() >= FLogStampValidMs) {
        const QTime now = QTime::currentTime();
        FLogStamp =
            QLatin1Char('[') + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("] ");
        FLogStampValidMs = 1000 - now.msec(); // until the next second begins
        FLogStampClock.start();
    }
    FPendingLog.append(FLogStamp + text);
}

void TMainForm::QueueRow(const TJobItem &item)
{
    // A run's rows mostly have one folder and one size: their texts are stored once.
    TResultTableModel::TRow &last = FLastQueuedRow;
    if (const QString folder = FolderOfPath(item.Path); last.Folder != folder)
        last.Folder = folder;
    if (item.Size != FLastQueuedBytes) {
        FLastQueuedBytes = item.Size;
        last.SizeText = item.Size < 0 ? QString() : FormatSize(item.Size);
    }
    QString tip = item.Error;
    if (tip.isEmpty() && IsFault(item.Verdict) && !item.Expected.isEmpty())
        tip = item.ExpectedKind == TDigestKind::Md5
                  ? tr("Listed MD5: %1").arg(item.Expected)
                  : tr("Listed %1: %2")
                        .arg(DigestKindName(item.ExpectedKind).toUpper(), item.Expected);
    FPendingRows.append(
        {FileNamePart(item.Path), last.SizeText, item.Digest, 0, last.Folder, item.Verdict, tip});
}

void TMainForm::StartResultRows(TJobView::TShownRows shown)
{
    // A split lists what it writes; the runs of a combine report on the parts listed.
    FMergeRows = !FSplitShown;
    if (!FMergeRows)
        ClearTable();
    else if (shown == TJobView::TShownRows::Afresh) {
        RefreshParts();
        FTable->SortByChunkNumber();
    }
}

void TMainForm::FlushFeedback()
{
    if (!FPendingRows.isEmpty()) {
        if (FMergeRows) {
            if (const int last = FTable->Merge(std::move(FPendingRows)); last >= 0)
                lvTable->scrollTo(FTable->index(last, 0));
        } else {
            FTable->Append(std::move(FPendingRows));
            lvTable->scrollToBottom();
        }
        FPendingRows.clear();
    }
    if (!FPendingLog.isEmpty()) {
        memLog->appendPlainText(FPendingLog.join(QLatin1Char('\n')));
        FPendingLog.clear();
        memLog->moveCursor(QTextCursor::End);
        // The caret at the end of a long line would scroll the time stamps out of view.
        memLog->horizontalScrollBar()->setValue(0);
    }
}

void TMainForm::SetStatus(const QString &text)
{
    sbStatus->setText(text);
}

void TMainForm::ShowReady()
{
    SetStatus(tr("Ready."));
}

void TMainForm::AddResultRow(const QString &fileName, qint64 byteCount, const QString &digest)
{
    QueueRow({fileName, byteCount, digest});
    FlushFeedback();
}

void TMainForm::ShowProgress(qint64 done, qint64 total)
{
    if (total <= 0) {
        pbProgress->setValue(100);
        return;
    }
    // Rounded to the nearest, but full only when all is done. A source that grew while it was
    // copied goes past 100; the bar shows it full.
    const int rounded = int(std::nearbyint(double(done) / double(total) * 100.0));
    const int value = done >= total ? 100 : std::min(rounded, 99);
    const bool stepped = value != pbProgress->value();
    // Whoever watches the bar sees the rows and lines of what it counts.
    if (stepped) {
        FlushFeedback();
        // QProgressBar paints at once on every step, and with it all else that changed, which
        // costs more than a step of many small chunks; the next pump paints it instead.
        pbProgress->setUpdatesEnabled(false);
        pbProgress->setValue(value);
        pbProgress->setUpdatesEnabled(true);
    }
    // The speed changes no faster than the window is repainted; the percentage with the bar.
    constexpr qint64 textIntervalMs = 30;
    if (FBusy && (stepped || !FProgressTextClock.isValid() ||
                  FProgressTextClock.elapsed() >= textIntervalMs)) {
        pbProgress->setFormat(ProgressText(pbProgress->value(), done, total, FRunClock.elapsed()));
        FProgressTextClock.start();
    }
}

void TMainForm::SetBusy(bool busy)
{
    FBusy = busy;
    btnRun->setEnabled(!busy);
    btnStop->setEnabled(busy);
    FStopShortcut->setEnabled(busy);
    FRunClock.start();
    FProgressTextClock.invalidate();
    if (!busy)
        pbProgress->resetFormat();
    busy ? RunStarted() : RunEnded();
}

void TMainForm::ClearTable()
{
    FTable->Clear();
}
