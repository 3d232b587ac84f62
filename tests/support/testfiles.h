#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QUrl;
class QWidget;
class TMainForm;
class TScriptedDialogs;

// A window driven through scripted dialogs.
struct TTestWindow
{
    TTestWindow();
    ~TTestWindow();
    TScriptedDialogs *dialogs; // owned by form
    std::unique_ptr<TMainForm> form;

    // The texts of the error boxes shown so far.
    QStringList ErrorTexts() const;
};

// The window in Combine mode, driven through its buttons.
class TCombineTestWindow : public TTestWindow
{
public:
    TCombineTestWindow();

    void Click(const QString &buttonName);
    // Through the chooser, answered with these paths.
    void AddFiles(const QStringList &paths);
    void AddFolder(const QString &folder);
};

// Waits until the window's job, if one exists, has ended and the window has shown all of it;
// false when it did not end in time.
[[nodiscard]] bool RunToEnd(TMainForm &form, int timeoutMs = 120000);
// Runs action once, at the first buffer step of the next job at which when holds for the bar's
// percentage, after the window has shown the step. Both run on the window's thread while the job
// waits, so that the action lands between two steps as a user's click would.
void AtProgress(TMainForm &form, std::function<bool(int percent)> when,
                std::function<void()> action);
// At the first step that moves the bar.
void AtFirstProgress(TMainForm &form, std::function<void()> action);

// Drags urls onto target and drops them there, as a file manager would; true when the drop
// was taken, as a copy or a link.
bool DropOn(QWidget *target, const QList<QUrl> &urls);

// Sets the window up for a split of source into 2 MiB chunks in outDir; gives outDir.
QString PrepareTwoMegabyteSplit(TMainForm &form, const QString &source, const QString &outDir);
// The chunk files of a folder, by name.
QStringList ChunkFilesIn(const QString &folder);

// Bytes that differ from chunk to chunk, so a misplaced chunk changes the digest.
QByteArray PatternBytes(qint64 size, quint32 seed = 1);
// Writes the file (creating its folder), failing the test on error.
bool WriteFileBytes(const QString &path, const QByteArray &bytes);
QByteArray ReadFileBytes(const QString &path);
// Independent MD5 (Qt's own), lower-case hex.
QString Md5Of(const QByteArray &bytes);
// The system's text for an errno value, as messages give it.
QString SystemReason(int error);

// The log's lines without their "[hh:mm:ss] " stamps.
QStringList LogTexts(const TMainForm &form);
// Every row of the table as its three texts.
QList<QStringList> TableTexts(const TMainForm &form);
// The Status column, top to bottom.
QStringList StatusTexts(const TMainForm &form);
// The rows a run has reported on so far.
qsizetype RowsWithVerdict(const TMainForm &form);
