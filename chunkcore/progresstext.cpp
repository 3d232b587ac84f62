#include "progresstext.h"

#include "chunkplan.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

QString FormatRate(double bytesPerSecond)
{
    const double bytes = std::max(bytesPerSecond, 0.0);
    if (bytes < 1024.0)
        return ByteCountText(qint64(std::round(bytes))) + QStringLiteral("/s");
    const auto [value, unit] = ScaledSize(bytes);
    // One decimal below 10, unless that rounds up to 10 itself.
    const bool decimal = std::round(value * 10.0) < 100.0;
    return WithLocalDecimalPoint(QString::number(value, 'f', decimal ? 1 : 0)) +
           QLatin1Char(' ') + UnitText(unit) + QStringLiteral("/s");
}

QString FormatDuration(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    // 3725 seconds are 62 whole minutes, of which 2 remain after the hour: "1:02:05".
    const qint64 minutes = seconds / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secondsText);
}

QString ProgressText(int percent, qint64 done, qint64 total, qint64 elapsedMs)
{
    QString text = QStringLiteral("%1 %").arg(percent);
    // Past this point the rate is above zero, which both divisions below depend on.
    if (done <= 0 || elapsedMs <= 0)
        return text;
    const double rate = double(done) * 1000.0 / double(elapsedMs);
    const double remaining = double(std::max<qint64>(total - done, 0));
    // Rounded up so that "0:00" appears only when nothing remains. 300 of 1000 bytes after 2000 ms
    // make 150 bytes/s, and 700 / 150 becomes 5 seconds.
    const auto secondsLeft = qint64(std::ceil(remaining / rate));
    const QString separator = QStringLiteral(" \u00b7 ");
    text += separator + FormatRate(rate) + separator +
            QCoreApplication::translate("Progress", "%1 left").arg(FormatDuration(secondsLeft));
    return text;
}

QString StreamProgressText(qint64 done, qint64 elapsedMs)
{
    QString text = FormatSize(done);
    if (done <= 0 || elapsedMs <= 0)
        return text;
    return text + QStringLiteral(" \u00b7 ") + FormatRate(double(done) * 1000.0 / double(elapsedMs));
}
