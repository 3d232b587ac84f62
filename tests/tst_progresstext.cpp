#include "progresstext.h"

#include <QLocale>
#include <QTest>

class TProgressTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, so the decimal sign is a point whatever region the
    // machine is set to.
    void init() { QLocale::setDefault(QLocale::c()); }
    // Runs after a failed row too, so a locale set inside a test does not leak into the next one.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void rate_data()
    {
        QTest::addColumn<double>("bytesPerSecond");
        QTest::addColumn<QString>("text");

        QTest::newRow("nothing") << 0.0 << QStringLiteral("0 bytes/s");
        // Plain bytes are shown without a decimal: 740.4 reads 740.
        QTest::newRow("bytes") << 740.4 << QStringLiteral("740 bytes/s");
        QTest::newRow("just below a KB") << 1023.0 << QStringLiteral("1023 bytes/s");
        // Units step at 1024, not 1000. Below ten a scaled value has one decimal, from ten on
        // none.
        QTest::newRow("one KB, one decimal") << 1024.0 << QStringLiteral("1.0 KB/s");
        QTest::newRow("1.5 GB") << 1.5 * 1024 * 1024 * 1024 << QStringLiteral("1.5 GB/s");
        // 9.96 would read "10.0"; it is given as the whole number instead.
        QTest::newRow("rounds to ten") << 9.96 * 1024 * 1024 << QStringLiteral("10 MB/s");
        QTest::newRow("612 MB") << 612.4 * 1024 * 1024 << QStringLiteral("612 MB/s");
        // TB is the last unit, so the number grows past 1023 instead of moving on.
        QTest::newRow("beyond TB stays TB")
            << 2048.0 * 1024 * 1024 * 1024 * 1024 << QStringLiteral("2048 TB/s");
    }

    void rate()
    {
        QFETCH(double, bytesPerSecond);
        QFETCH(QString, text);
        QCOMPARE(FormatRate(bytesPerSecond), text);
    }

    void rateUsesRegionalDecimalSeparator()
    {
        // Overrides what init() has set, for this test only.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(FormatRate(1.5 * 1024 * 1024), QStringLiteral("1,5 MB/s"));
    }

    void duration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");

        // Minutes have no leading zero while they come first; seconds always have two digits.
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00");
        QTest::newRow("negative reads zero") << qint64(-5) << QStringLiteral("0:00");
        QTest::newRow("12 s") << qint64(12) << QStringLiteral("0:12");
        QTest::newRow("59:59") << qint64(3599) << QStringLiteral("59:59");
        QTest::newRow("an hour") << qint64(3600) << QStringLiteral("1:00:00");
        // 184 seconds are 3 min 4 s. Hours run on past 24 instead of turning into days, and
        // minutes get two digits once hours stand before them.
        QTest::newRow("26 h 3 min 4 s") << qint64(26 * 3600 + 184) << QStringLiteral("26:03:04");
    }

    void duration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(FormatDuration(seconds), text);
    }

    void progress_data()
    {
        // The percentage is an input of its own and is shown as given. The row with 10 of 21 MiB
        // passes 50, and the text says 50 %.
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");

        constexpr qint64 MiB = 1024 * 1024;
        // With no bytes done the rate is zero and gives no time left, so both parts are dropped.
        // The next row does the same for zero elapsed time, where the rate itself would be a
        // division by zero.
        QTest::newRow("no rate before any byte")
            << 0 << qint64(0) << 100 * MiB << qint64(500) << QStringLiteral("0 %");
        QTest::newRow("no rate before any time")
            << 1 << MiB << 100 * MiB << qint64(0) << QStringLiteral("1 %");
        // 612 MiB in one second leave 1654 - 612 = 1042 MiB, which take about 1.7 s and read 0:02.
        QTest::newRow("37 % at 612 MB/s")
            << 37 << 612 * MiB << qint64(1654) * MiB << qint64(1000)
            << QStringLiteral("37 % \u00b7 612 MB/s \u00b7 0:02 left");
        // A second and a bit left is shown as two, never as less than what is left.
        QTest::newRow("time left rounds up")
            << 50 << 10 * MiB << 21 * MiB << qint64(1000)
            << QStringLiteral("50 % \u00b7 10 MB/s \u00b7 0:02 left");
        QTest::newRow("done") << 100 << 8 * MiB << 8 * MiB << qint64(2000)
                              << QStringLiteral("100 % \u00b7 4.0 MB/s \u00b7 0:00 left");
        // Here done is larger than total. The remainder of -1 MiB counts as zero, while the rate
        // still uses all 9 MiB.
        QTest::newRow("a grown source leaves nothing")
            << 100 << 9 * MiB << 8 * MiB << qint64(1000)
            << QStringLiteral("100 % \u00b7 9.0 MB/s \u00b7 0:00 left");
        // 7200 MiB are left at 1 MiB per second: 7200 s, exactly two hours.
        QTest::newRow("hours left") << 0 << MiB << qint64(7201) * MiB << qint64(1000)
                                    << QStringLiteral("0 % \u00b7 1.0 MB/s \u00b7 2:00:00 left");
    }

    void progress()
    {
        QFETCH(int, percent);
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(ProgressText(percent, done, total, elapsedMs), text);
    }

    // A stream's size is known only at its end: bytes and rate, never a percentage or time left.
    void streamProgress_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        constexpr qint64 MiB = 1024 * 1024;
        QTest::newRow("nothing yet") << qint64(0) << qint64(0) << QStringLiteral("0 bytes");
        QTest::newRow("no rate before any time") << 3 * MiB << qint64(0)
                                                  << QStringLiteral("3.00 MB");
        QTest::newRow("1.5 GB at 612 MB/s")
            << 1536 * MiB << qint64(1536000 / 612)
            << QStringLiteral("1.50 GB \u00b7 612 MB/s");
        QTest::newRow("bytes") << qint64(740) << qint64(1000)
                               << QStringLiteral("740 bytes \u00b7 740 bytes/s");
    }

    void streamProgress()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(StreamProgressText(done, elapsedMs), text);
    }

    void streamProgressUsesRegionalDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(StreamProgressText(3 * 1024 * 1024 / 2, 1000),
                 QStringLiteral("1,50 MB \u00b7 1,5 MB/s"));
    }
};

QTEST_GUILESS_MAIN(TProgressTextTest)
#include "tst_progresstext.moc"
