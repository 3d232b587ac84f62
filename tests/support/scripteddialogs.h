#pragma once

#include "dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Dialogs for tests: records every request and answers from queues. With a queue empty, a
// confirmation answers No and a file or folder dialog is cancelled.
class TScriptedDialogs : public TDialogs
{
public:
    struct TRequest
    {
        QString Kind;  // "error", "information", "about", "confirm", "openFile", "openFiles",
                       // "chooseFolder", "saveFile", "recoveryCount"
        QString Title; // "Quillmere" for message boxes; the dialog's title otherwise
        QString Text;  // the message; the initial folder of "chooseFolder"; the proposed path of
                       // "saveFile"
        QStringList Filters;
        QString DefaultSuffix;
        QString DefaultAnswer; // "Yes" or "No" for "confirm"
        QString OtherAnswer = QString(); // besides Yes where it is not No: "Start again"
    };

    QList<TRequest> Requests;
    QList<bool> Confirmations;
    QList<QStringList> Answers; // one entry per file or folder dialog; empty = cancel
    QList<int> RecoveryCounts;  // one entry per "recoveryCount" dialog; none or 0 = cancel
    // Runs inside every request, while the "dialog" is open.
    std::function<void(const TRequest &)> OnRequest;

    QStringList Kinds() const;
    QStringList Texts() const;

    void Error(const QString &text) override;
    void Information(const QString &text) override;
    void About(const QString &text) override;
    bool Confirm(const QString &text, TDefaultAnswer defaultAnswer) override;
    bool ConfirmOr(const QString &text, const QString &otherAnswer) override;
    QString OpenFile(const QString &title) override;
    QStringList OpenFiles(const QString &title) override;
    QString ChooseFolder(const QString &caption, const QString &initialFolder) override;
    QString SaveFile(const QString &title, const QStringList &filters, const QString &defaultSuffix,
                     const QString &proposed) override;
    // Text is the count proposed.
    int RecoveryCount(int proposed) override;

private:
    void Record(TRequest request);
    QStringList NextAnswer();
};
