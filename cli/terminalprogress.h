#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// The progress line on a terminal's stderr: "37 % · 612 MB/s · 0:12 left", redrawn in place at
// most ten times a second. Draws nothing when disabled.
class TTerminalProgress
{
public:
    explicit TTerminalProgress(bool enabled) : FEnabled(enabled) {}

    void Start();
    void Show(qint64 done, qint64 total);
    // Takes the line away, so that other text can take its place.
    void Clear();
    bool IsShown() const { return FShownWidth > 0; }

private:
    bool FEnabled;
    QElapsedTimer FRunClock;
    QElapsedTimer FDrawClock;
    qsizetype FShownWidth = 0;
};
