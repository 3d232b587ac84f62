#include "jobrunner.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every call as a line, each checked to arrive on the thread that started the job.
class TThreadCheckingClient : public TJobObserver
{
public:
    QStringList Calls;
    bool OffThread = false;
    bool Answer = true;
    qint64 LastDone = -1;

    void Refuse(const QString &message) override { Record(u"refuse "_s + message); }
    bool Confirm(TQuestion, const QString &question) override
    {
        Record(u"confirm "_s + question);
        return Answer;
    }
    void RunStarted() override { Record(u"started"_s); }
    void Log(const QString &text) override { Record(u"log "_s + text); }
    void Status(const QString &text) override { Record(u"status "_s + text); }
    void Progress(qint64 done, qint64) override
    {
        CheckThread();
        LastDone = done;
    }
    void ItemFinished(const TJobItem &item) override { Record(u"item "_s + item.Path); }
    void RunFailed(const QString &message) override { Record(u"failed "_s + message); }
    void RunEnded() override { Record(u"ended"_s); }
    bool StopRequested() override
    {
        // The job asks the runner's flag, never the client.
        Record(u"asked the client to stop"_s);
        return false;
    }
    bool TranslatesVerdicts() const override { return true; }

private:
    void Record(const QString &call)
    {
        CheckThread();
        Calls << call;
    }
    void CheckThread() { OffThread = OffThread || QThread::currentThread() != qApp->thread(); }
};

// Until the runner has finished count jobs in all.
bool WaitForEnds(QSignalSpy &finished, qsizetype count = 1)
{
    return QTest::qWaitFor([&] { return finished.size() >= count; }, 30000);
}

} // namespace

class TJobRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    // Many calls in batches, on the client's thread, in the order the job made them.
    void callsArriveInOrderOnTheClientsThread()
    {
        TJobRunner runner;
        TThreadCheckingClient client;
        QSignalSpy finished(&runner, &TJobRunner::Finished);
        std::atomic<bool> translates = false;
        QVERIFY(runner.Start(
            [&translates](TCopier &, TJobObserver &observer) {
                translates = observer.TranslatesVerdicts();
                observer.RunStarted();
                for (int i = 0; i < 5000; ++i) {
                    observer.Log(QString::number(i));
                    observer.Progress(i + 1, 5000);
                    if (i % 1000 == 0)
                        observer.ItemFinished({QString::number(i), -1, QString()});
                }
                observer.Status(u"done"_s);
                observer.RunEnded();
                return TJobOutcome::Done;
            },
            client));
        QVERIFY(runner.IsRunning());
        QVERIFY(WaitForEnds(finished));

        QCOMPARE(finished.constFirst().constFirst().value<TJobOutcome>(), TJobOutcome::Done);
        QVERIFY(!runner.IsRunning());
        QVERIFY(!client.OffThread);
        QVERIFY(translates);
        QStringList expected{u"started"_s};
        for (int i = 0; i < 5000; ++i) {
            expected << u"log "_s + QString::number(i);
            if (i % 1000 == 0)
                expected << u"item "_s + QString::number(i);
        }
        expected << u"status done"_s << u"ended"_s;
        QCOMPARE(client.Calls, expected);
        QCOMPARE(client.LastDone, 5000);
    }

    // The job waits for the client's answer, given on the client's thread.
    void questionWaitsForTheAnswer_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void questionWaitsForTheAnswer()
    {
        QFETCH(bool, answer);

        TJobRunner runner;
        TThreadCheckingClient client;
        client.Answer = answer;
        QSignalSpy finished(&runner, &TJobRunner::Finished);
        runner.Start(
            [](TCopier &, TJobObserver &observer) {
                observer.Log(u"before"_s);
                if (!observer.Confirm(TQuestion::Overwrite, u"replace?"_s)) {
                    observer.Refuse(u"kept"_s);
                    return TJobOutcome::Refused;
                }
                observer.Log(u"after"_s);
                return TJobOutcome::Done;
            },
            client);
        QVERIFY(WaitForEnds(finished));

        QVERIFY(!client.OffThread);
        QCOMPARE(client.Calls,
                 answer ? (QStringList{u"log before"_s, u"confirm replace?"_s, u"log after"_s})
                        : (QStringList{u"log before"_s, u"confirm replace?"_s, u"refuse kept"_s}));
        QCOMPARE(finished.constFirst().constFirst().value<TJobOutcome>(),
                 answer ? TJobOutcome::Done : TJobOutcome::Refused);
    }

    // Stop reaches the job between its steps; one job at a time.
    void stopReachesTheJobAndOneJobRunsAtATime()
    {
        TJobRunner runner;
        TThreadCheckingClient client;
        QSignalSpy finished(&runner, &TJobRunner::Finished);
        std::atomic<bool> started = false;
        QVERIFY(runner.Start(
            [&started](TCopier &, TJobObserver &observer) {
                started = true;
                while (!observer.StopRequested())
                    QThread::msleep(1);
                return TJobOutcome::Stopped;
            },
            client));
        QVERIFY(!runner.Start([](TCopier &, TJobObserver &) { return TJobOutcome::Done; }, client));
        QTRY_VERIFY(started);
        QVERIFY(!runner.StopRequested());
        runner.RequestStop();
        QVERIFY(runner.StopRequested());
        QVERIFY(WaitForEnds(finished));

        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().value<TJobOutcome>(), TJobOutcome::Stopped);
        QCOMPARE(client.Calls, QStringList());
        // The request is kept until the next job starts.
        QVERIFY(runner.StopRequested());
        QVERIFY(runner.Start([](TCopier &, TJobObserver &) { return TJobOutcome::Done; }, client));
        QVERIFY(!runner.StopRequested());
        QVERIFY(WaitForEnds(finished, 2));
    }

    // A runner that goes while its job asks a question answers No, stops the job and waits for
    // it: nothing is left running and nothing hangs.
    void runnerGoingAwayEndsItsJob()
    {
        TThreadCheckingClient client;
        std::atomic<int> answer = -1;
        std::atomic<bool> stopped = false;
        {
            TJobRunner runner;
            runner.Start(
                [&](TCopier &, TJobObserver &observer) {
                    answer = observer.Confirm(TQuestion::Overwrite, u"replace?"_s) ? 1 : 0;
                    stopped = observer.StopRequested();
                    return TJobOutcome::Refused;
                },
                client);
            // No event loop runs: the question never reaches the client.
        }
        QCOMPARE(answer.load(), 0);
        QVERIFY(stopped);
        QCOMPARE(client.Calls, QStringList());
    }

    // A step hook runs on the client's thread after the step has been shown, the job waiting.
    void stepHookRunsBetweenSteps()
    {
        TJobRunner runner;
        TThreadCheckingClient client;
        QSignalSpy finished(&runner, &TJobRunner::Finished);
        QList<qint64> shownAtHook;
        bool hookOffThread = false;
        runner.SetStepHook([&](qint64 done, qint64) {
            hookOffThread = hookOffThread || QThread::currentThread() != qApp->thread();
            shownAtHook << (client.LastDone == done ? done : -1);
        });
        runner.Start(
            [](TCopier &, TJobObserver &observer) {
                for (qint64 done = 1; done <= 3; ++done)
                    observer.Progress(done, 3);
                return TJobOutcome::Done;
            },
            client);
        QVERIFY(WaitForEnds(finished));

        QVERIFY(!hookOffThread);
        QCOMPARE(shownAtHook, (QList<qint64>{1, 2, 3}));
        // For that job only.
        runner.Start(
            [](TCopier &, TJobObserver &observer) {
                observer.Progress(1, 1);
                return TJobOutcome::Done;
            },
            client);
        QVERIFY(WaitForEnds(finished, 2));
        QCOMPARE(shownAtHook.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TJobRunnerTest)
#include "tst_jobrunner.moc"
