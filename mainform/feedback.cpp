#include "mainform.h"

#include "chunkplan.h"
#include "digestthread.h"
#include "filestream.h"
#include "md5digest.h"
#include "progresstext.h"
#include "resulttablemodel.h"

#include <QCoreApplication>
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
    memLog->appendPlainText(QLatin1Char('[') +
                            QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                            QStringLiteral("] ") + text);
    memLog->moveCursor(QTextCursor::End);
    // The caret at the end of a long line would scroll the time stamps out of view.
    memLog->horizontalScrollBar()->setValue(0);
}

void TMainForm::SetStatus(const QString &text)
{
    sbStatus->setText(text);
}

void TMainForm::AddResultRow(const QString &fileName, qint64 byteCount, const QString &digest)
{
    FTable->Append({fileName, FormatSize(byteCount), digest, 0});
    lvTable->scrollToBottom();
}

void TMainForm::ShowProgress(qint64 done, qint64 total)
{
    if (total <= 0) {
        pbProgress->setValue(100);
        return;
    }
    const double percent = std::nearbyint(double(done) / double(total) * 100.0);
    // A source that grew while it was copied goes past 100; the bar shows it full.
    pbProgress->setValue(int(std::min(percent, 100.0)));
    // The text changes no faster than the window is repainted.
    constexpr qint64 textIntervalMs = 30;
    if (FBusy &&
        (!FProgressTextClock.isValid() || FProgressTextClock.elapsed() >= textIntervalMs)) {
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

void TMainForm::PumpEvents()
{
    constexpr qint64 pumpIntervalMs = 30;
    if (FLastPump.isValid() && FLastPump.elapsed() < pumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    FLastPump.start();
}

qint64 TMainForm::CopyThroughBuffer(TFileStream &source, TFileStream &target, qint64 limit,
                                    std::initializer_list<TMd5Digest *> digests, qint64 &done,
                                    qint64 total)
{
    // The buffer's two halves take turns: while the second thread writes one half out and feeds
    // it to the first digest, this thread feeds it to the other digests and reads the next step
    // into the other half; the two threads then carry about equal loads. A small step is not
    // worth the hand-over. Of two errors in one step, the write's is the one reported.
    constexpr std::size_t overlapMinimum = 64 * 1024;
    const std::size_t halfSize = FBuffer.size() / 2;
    char *const halves[2] = {FBuffer.data(), FBuffer.data() + halfSize};
    const auto readInto = [&](char *half, qint64 moved) -> std::size_t {
        if (moved >= limit)
            return 0;
        return source.Read(half, std::size_t(std::min<qint64>(limit - moved, qint64(halfSize))));
    };

    qint64 moved = 0;
    int current = 0;
    std::size_t got = readInto(halves[current], moved);
    while (got > 0) {
        char *const data = halves[current];
        const bool overlap = got >= overlapMinimum;
        auto digest = digests.begin();
        if (overlap)
            FDigestThread->BeginUpdate(**digest++, data, got, &target);
        std::size_t next = 0;
        try {
            if (!overlap)
                target.WriteAll(data, got);
            for (; digest != digests.end(); ++digest)
                (*digest)->Update(data, got);
            next = readInto(halves[1 - current], moved + qint64(got));
        } catch (...) {
            if (overlap)
                FDigestThread->Wait();
            throw;
        }
        if (overlap)
            FDigestThread->Wait();
        moved += qint64(got);
        done += qint64(got);
        ShowProgress(done, total);
        PumpEvents();
        got = next;
        current = 1 - current;
    }
    return moved;
}
