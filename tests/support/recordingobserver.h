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
    int FullProgress = 0; // how often Progress said everything was done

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
        if (done == total)
            ++FullProgress;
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

    // The events as runs and what came between them: "run" for each "started" ... "ended", the
    // questions ("confirm <kind>") and refusals ("refuse") outside runs; what breaks that shows as
    // "run with <event>" (a question, a refusal or a start inside a run) or "unended run".
    QStringList RunShape() const
    {
        QStringList shape;
        bool inRun = false;
        for (const QString &event : Events) {
            const bool asks = event.startsWith(QStringLiteral("confirm "));
            const QString kind = asks ? event.section(QLatin1Char(':'), 0, 0)
                                 : event.startsWith(QStringLiteral("refuse: "))
                                     ? QStringLiteral("refuse")
                                     : event;
            if (event == QStringLiteral("started") && !inRun) {
                shape << QStringLiteral("run");
                inRun = true;
            } else if (event == QStringLiteral("ended")) {
                if (!inRun)
                    shape << QStringLiteral("end without a run");
                inRun = false;
            } else if (inRun && (asks || kind == QStringLiteral("refuse") ||
                                 event == QStringLiteral("started"))) {
                shape << QStringLiteral("run with ") + kind;
            } else if (!inRun && (asks || kind == QStringLiteral("refuse"))) {
                shape << kind;
            }
        }
        if (inRun)
            shape << QStringLiteral("unended run");
        return shape;
    }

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
