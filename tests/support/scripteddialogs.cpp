#include "scripteddialogs.h"

namespace {
const QString boxTitle = QStringLiteral("Quillmere");
}

QStringList TScriptedDialogs::Kinds() const
{
    QStringList kinds;
    for (const TRequest &request : Requests)
        kinds << request.Kind;
    return kinds;
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TRequest &request : Requests)
        texts << request.Text;
    return texts;
}

void TScriptedDialogs::Record(TRequest request)
{
    // Stored before the hook runs, so a hook that looks at Requests finds the current one last.
    // The hook gets the parameter and not the list's element, which could move if the hook led to
    // another dialog.
    Requests.append(request);
    if (OnRequest)
        OnRequest(request);
}

QStringList TScriptedDialogs::NextAnswer()
{
    // An empty queue and an empty entry look the same to the callers: both cancel.
    return Answers.isEmpty() ? QStringList() : Answers.takeFirst();
}

void TScriptedDialogs::Error(const QString &text)
{
    Record({QStringLiteral("error"), boxTitle, text, {}, {}, {}});
}

void TScriptedDialogs::Information(const QString &text)
{
    Record({QStringLiteral("information"), boxTitle, text, {}, {}, {}});
}

void TScriptedDialogs::About(const QString &text)
{
    Record({QStringLiteral("about"), QStringLiteral("About Quillmere"), text, {}, {}, {}});
}

bool TScriptedDialogs::Confirm(const QString &text, TDefaultAnswer defaultAnswer)
{
    Record({QStringLiteral("confirm"),
            boxTitle,
            text,
            {},
            {},
            defaultAnswer == TDefaultAnswer::Yes ? QStringLiteral("Yes") : QStringLiteral("No")});
    // The default answer is only recorded and has no say in the reply. The reply is taken after
    // Record, so the hook can still queue it.
    return !Confirmations.isEmpty() && Confirmations.takeFirst();
}

bool TScriptedDialogs::ConfirmOr(const QString &text, const QString &otherAnswer)
{
    Record({QStringLiteral("confirm"), boxTitle, text, {}, {}, QStringLiteral("Yes"),
            otherAnswer});
    return !Confirmations.isEmpty() && Confirmations.takeFirst();
}

QString TScriptedDialogs::OpenFile(const QString &title)
{
    Record({QStringLiteral("openFile"), title, {}, {}, {}, {}});
    const QStringList answer = NextAnswer();
    // Only the first path counts, but the whole entry is used up.
    return answer.isEmpty() ? QString() : answer.constFirst();
}

QStringList TScriptedDialogs::OpenFiles(const QString &title)
{
    Record({QStringLiteral("openFiles"), title, {}, {}, {}, {}});
    return NextAnswer();
}

QString TScriptedDialogs::ChooseFolder(const QString &caption, const QString &initialFolder)
{
    Record({QStringLiteral("chooseFolder"), caption, initialFolder, {}, {}, {}});
    const QStringList answer = NextAnswer();
    return answer.isEmpty() ? QString() : answer.constFirst();
}

QString TScriptedDialogs::SaveFile(const QString &title, const QStringList &filters,
                                   const QString &defaultSuffix, const QString &proposed)
{
    Record({QStringLiteral("saveFile"), title, proposed, filters, defaultSuffix, {}});
    const QStringList answer = NextAnswer();
    return answer.isEmpty() ? QString() : answer.constFirst();
}

int TScriptedDialogs::RecoveryCount(int proposed)
{
    Record({QStringLiteral("recoveryCount"),
            QStringLiteral("Add recovery data"),
            QString::number(proposed),
            {},
            {},
            {}});
    return RecoveryCounts.isEmpty() ? 0 : RecoveryCounts.takeFirst();
}
