#pragma once

#include <QString>
#include <QtGlobal>

// "612 MB/s", "1.5 GB/s", "740 bytes/s": bytes per second in the units of the size texts,
// one decimal below 10, with the decimal separator of the default locale.
QString FormatRate(double bytesPerSecond);

// "0:12", "59:59", "1:00:00": a whole number of seconds as [h:]mm:ss, minutes unpadded below an
// hour.
QString FormatDuration(qint64 seconds);

// "37 % · 612 MB/s · 0:12 left" for done of total bytes after elapsedMs of a run; only the
// percentage while no rate is known yet (nothing done or no time elapsed).
QString ProgressText(int percent, qint64 done, qint64 total, qint64 elapsedMs);

// "1.50 GB · 612 MB/s" for done bytes of a stream whose size is not known, after elapsedMs of a
// run; only the bytes while no rate is known yet.
QString StreamProgressText(qint64 done, qint64 elapsedMs);
