#pragma once

#include "dialogs.h"

class QWidget;

// The standard Qt message boxes and file dialogs, modal to the parent window.
class TQtDialogs : public TDialogs
{
public:
    explicit TQtDialogs(QWidget *parent);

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
    int RecoveryCount(int proposed) override;

private:
    // Not deleted here; it is handed to each dialog as its parent.
    QWidget *FParent;
};
