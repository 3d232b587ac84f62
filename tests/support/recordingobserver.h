#pragma once

#include "jobobserver.h"

#include <QFileInfo>
#include <QStringList>
#include <QTest>

// Every event as one line of text; answers questions from a list and asks to stop once a given
// number of items is finished.
class TRecordingObserver : public TJobObserver
{
public:
    QStringList Events;
    bool Answer = true;
    int StopAfterItems = -1;
    int Items = 0;
    qint64 LastDone = -1;
    qint64 LastTotal = -1;

    void Refuse(const QString &message) override { Events << QStringLiteral("refuse: ") + message; }
    bool Confirm(TQuestion kind, const QString &question) override
    {
        Events << QStringLiteral("confirm %1: %2").arg(int(kind)).arg(question);
        return Answer;
    }
    void RunStarted() override
    {
        Events << QStringLiteral("started");
        LastDone = -1;
    }
    void Log(const QString &text) override { Events << QStringLiteral("log: ") + text; }
    void Status(const QString &text) override { Events << QStringLiteral("status: ") + text; }
    void Progress(qint64 done, qint64 total) override
    {
        QVERIFY(done >= LastDone || LastTotal != total);
        LastDone = done;
        LastTotal = total;
    }
    void ItemFinished(const TJobItem &item) override
    {
        ++Items;
        Events << QStringLiteral("item: %1 %2 %3")
                      .arg(QFileInfo(item.Path).fileName())
                      .arg(item.Size)
                      .arg(item.Digest);
    }
    void RunFailed(const QString &message) override
    {
        Events << QStringLiteral("failed: ") + message;
    }
    void RunEnded() override { Events << QStringLiteral("ended"); }
    bool StopRequested() override { return StopAfterItems >= 0 && Items >= StopAfterItems; }
    // As the window (true) or the command line (false) names verdicts.
    bool Translates = false;
    bool TranslatesVerdicts() const override { return Translates; }

    QStringList Matching(const QString &prefix) const
    {
        QStringList found;
        for (const QString &event : Events) {
            if (event.startsWith(prefix))
                found << event;
        }
        return found;
    }
};
