#include "terminalprogress.h"

#include "console.h"
#include "progresstext.h"

#include <QString>

#include <algorithm>
#include <cmath>

void TTerminalProgress::Start()
{
    FRunClock.start();
    FDrawClock.invalidate();
}

void TTerminalProgress::Show(qint64 done, qint64 total)
{
    constexpr qint64 drawIntervalMs = 100;
    if (!FEnabled || (FDrawClock.isValid() && FDrawClock.elapsed() < drawIntervalMs))
        return;
    FDrawClock.start();
    // A source that grew while it was copied goes past 100 %; the line stops there.
    const int percent =
        total > 0 ? int(std::min(std::nearbyint(double(done) / double(total) * 100.0), 100.0))
                  : 100;
    // A stream's size is known only at its end.
    const QString text = total < 0 ? StreamProgressText(done, FRunClock.elapsed())
                                   : ProgressText(percent, done, total, FRunClock.elapsed());
    // Blanks over what is left of a longer line before.
    const qsizetype padding = std::max<qsizetype>(FShownWidth - text.size(), 0);
    PrintToTerminal(QLatin1Char('\r') + text + QString(padding, QLatin1Char(' ')));
    FShownWidth = text.size();
}

void TTerminalProgress::Clear()
{
    if (FShownWidth == 0)
        return;
    PrintToTerminal(QLatin1Char('\r') + QString(FShownWidth, QLatin1Char(' ')) + QLatin1Char('\r'));
    FShownWidth = 0;
}
