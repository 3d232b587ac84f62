#include "jobrunner.h"

#include "copier.h"
#include "translatedmessage.h"

#include <QElapsedTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Log lines, rows and progress reach the client at most this often: a delivery per buffer step
// would cost the client more than the step.
constexpr qint64 deliveryIntervalMs = 30;

struct TCall
{
    std::function<void(TJobObserver &)> Apply; // empty for a progress step
    qint64 Done = 0;
    qint64 Total = 0;
};

} // namespace

// What the job's thread and the client's share.
class TJobRunner::TChannel
{
public:
    TJobObserver *Client = nullptr;
    std::atomic<bool> Stop = false;
    std::jthread Thread;

    std::mutex Mutex;
    std::condition_variable Answered;
    // Guarded by Mutex:
    std::vector<TCall> Calls;
    bool DeliveryPosted = false;
    QElapsedTimer SincePosted;
    std::optional<TJobOutcome> Outcome; // the job has returned
    std::optional<bool> Answer;
    bool Abandoned = false; // the runner is going away: questions are answered No
};

// The job's observer, on the job's thread: queues every call for the client.
class TJobRunner::TQueuedObserver final : public TJobObserver
{
public:
    TQueuedObserver(TJobRunner &runner, TChannel &channel, bool translates, TStepHook hook)
        : FRunner(runner), FChannel(channel), FTranslates(translates), FStepHook(std::move(hook))
    {
    }

    void Refuse(const QString &message) override
    {
        Queue([message](TJobObserver &client) { client.Refuse(message); }, true);
    }

    bool Confirm(TQuestion kind, const QString &question) override
    {
        return AskClient(
            [kind, question](TJobObserver &client) { return client.Confirm(kind, question); });
    }

    void RunStarted() override
    {
        Queue([](TJobObserver &client) { client.RunStarted(); }, true);
    }

    void Log(const QString &text) override
    {
        Queue([text](TJobObserver &client) { client.Log(text); }, false);
    }

    void Status(const QString &text) override
    {
        Queue([text](TJobObserver &client) { client.Status(text); }, true);
    }

    void Progress(qint64 done, qint64 total) override
    {
        {
            const std::lock_guard lock(FChannel.Mutex);
            // Only the latest step of a batch counts.
            std::vector<TCall> &calls = FChannel.Calls;
            if (!calls.empty() && !calls.back().Apply)
                calls.back() = {{}, done, total};
            else
                calls.push_back({{}, done, total});
            PostWhenDue();
        }
        if (FStepHook)
            AskClient([this, done, total](TJobObserver &) {
                FStepHook(done, total);
                return true;
            });
    }

    void ItemFinished(const TJobItem &item) override
    {
        Queue([item](TJobObserver &client) { client.ItemFinished(item); }, false);
    }

    void RunFailed(const QString &message) override
    {
        Queue([message](TJobObserver &client) { client.RunFailed(message); }, true);
    }

    void RunEnded() override
    {
        Queue([](TJobObserver &client) { client.RunEnded(); }, true);
    }

    bool StopRequested() override { return FChannel.Stop.load(); }
    bool TranslatesVerdicts() const override { return FTranslates; }

    void Ended(TJobOutcome outcome)
    {
        const std::lock_guard lock(FChannel.Mutex);
        FChannel.Outcome = outcome;
        PostLocked();
    }

private:
    // Runs ask on the client's thread and waits for its answer; No once the runner is going away.
    bool AskClient(std::function<bool(TJobObserver &)> ask)
    {
        TChannel &channel = FChannel;
        std::unique_lock lock(channel.Mutex);
        if (channel.Abandoned)
            return false;
        channel.Answer.reset();
        channel.Calls.push_back({[&channel, ask = std::move(ask)](TJobObserver &client) {
            const bool answer = ask(client);
            const std::lock_guard answered(channel.Mutex);
            channel.Answer = answer;
            channel.Answered.notify_all();
        }});
        PostLocked();
        channel.Answered.wait(lock, [&] { return channel.Answer || channel.Abandoned; });
        return channel.Answer.value_or(false);
    }

    void Queue(std::function<void(TJobObserver &)> apply, bool urgent)
    {
        const std::lock_guard lock(FChannel.Mutex);
        FChannel.Calls.push_back({std::move(apply)});
        urgent ? PostLocked() : PostWhenDue();
    }

    void PostWhenDue()
    {
        if (!FChannel.SincePosted.isValid() || FChannel.SincePosted.elapsed() >= deliveryIntervalMs)
            PostLocked();
    }

    // One delivery is on its way at a time; it takes every call queued until it runs.
    void PostLocked()
    {
        if (FChannel.DeliveryPosted)
            return;
        FChannel.DeliveryPosted = true;
        FChannel.SincePosted.start();
        QMetaObject::invokeMethod(&FRunner, &TJobRunner::Deliver, Qt::QueuedConnection);
    }

    TJobRunner &FRunner;
    TChannel &FChannel;
    const bool FTranslates;
    const TStepHook FStepHook;
};

TJobRunner::TJobRunner(QObject *parent) : QObject(parent), FCopier(std::make_unique<TCopier>()) {}

TJobRunner::~TJobRunner()
{
    if (!FChannel)
        return;
    FChannel->Stop = true;
    {
        const std::lock_guard lock(FChannel->Mutex);
        FChannel->Abandoned = true;
        FChannel->Answered.notify_all();
    }
    FChannel->Thread.join();
}

bool TJobRunner::Start(TJob job, TJobObserver &client)
{
    if (FChannel)
        return false;
    FChannel = std::make_unique<TChannel>();
    FStopRequested = false;
    FChannel->Client = &client;
    auto observer = std::make_shared<TQueuedObserver>(*this, *FChannel, client.TranslatesVerdicts(),
                                                      std::exchange(FNextStepHook, {}));
    FChannel->Thread = std::jthread([job = std::move(job), observer, copier = FCopier.get()] {
        TJobOutcome outcome = TJobOutcome::Failed;
        try {
            outcome = job(*copier, *observer);
        } catch (const std::exception &error) {
            // Jobs report their own failures; this is for what none expected, such as no memory.
            observer->Refuse(ErrorText(error));
        }
        observer->Ended(outcome);
    });
    return true;
}

bool TJobRunner::IsRunning() const
{
    return FChannel != nullptr;
}

void TJobRunner::RequestStop()
{
    if (FChannel)
        FChannel->Stop = true;
    FStopRequested = true;
}

bool TJobRunner::StopRequested() const
{
    return FStopRequested;
}

void TJobRunner::SetStepHook(TStepHook hook)
{
    FNextStepHook = std::move(hook);
}

void TJobRunner::Deliver()
{
    if (!FChannel)
        return;
    std::vector<TCall> calls;
    std::optional<TJobOutcome> outcome;
    {
        const std::lock_guard lock(FChannel->Mutex);
        calls.swap(FChannel->Calls);
        FChannel->DeliveryPosted = false;
        outcome = FChannel->Outcome;
    }
    TJobObserver &client = *FChannel->Client;
    for (const TCall &call : calls) {
        if (call.Apply)
            call.Apply(client);
        else
            client.Progress(call.Done, call.Total);
    }
    if (!outcome)
        return;
    FChannel->Thread.join();
    FChannel.reset();
    emit Finished(*outcome);
}
