#pragma once

#include <QString>
#include <QStringList>

// Every message box and file dialog the window shows goes through here, so that the window can be
// driven without a display. Message boxes are titled "Quillmere". A cancelled dialog answers an
// empty path or list.
class TDialogs
{
public:
    virtual ~TDialogs() = default;

    virtual void Error(const QString &text) = 0;
    virtual void Information(const QString &text) = 0;
    // The program's About box, titled "About Quillmere", with its icon.
    virtual void About(const QString &text) = 0;
    enum class TDefaultAnswer { Yes, No };
    // Yes and No, the one Enter answers as given; true only for Yes.
    virtual bool Confirm(const QString &text, TDefaultAnswer defaultAnswer) = 0;
    // Yes, the one Enter answers, and a second answer named otherAnswer ("Start again"), which
    // Escape answers; true only for Yes.
    virtual bool ConfirmOr(const QString &text, const QString &otherAnswer) = 0;

    // Titles come in English, as the window's source text: the Qt dialogs show them in the
    // user's language and remember their folders under the English title, in every language.
    virtual QString OpenFile(const QString &title) = 0;
    // Several files, each of which must exist.
    virtual QStringList OpenFiles(const QString &title) = 0;
    virtual QString ChooseFolder(const QString &caption, const QString &initialFolder) = 0;
    // No overwrite question. filters as "CSV files (*.csv)"; defaultSuffix without the dot;
    // proposed: the path the dialog opens with, or empty for the folder it was last used in.
    virtual QString SaveFile(const QString &title, const QStringList &filters,
                             const QString &defaultSuffix, const QString &proposed) = 0;
    // "Add recovery data": how many chunks the recovery files to write can rebuild, 1 or more,
    // the dialog opening with proposed; 0 when cancelled.
    virtual int RecoveryCount(int proposed) = 0;
};
