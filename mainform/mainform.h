#pragma once

#include "dialogs.h"
#include "jobrunner.h"
#include "jobview.h"
#include "resulttablemodel.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

struct TFolderParts;
class QAbstractButton;
class QBoxLayout;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QShortcut;
class QSpacerItem;
class QSpinBox;
class QTableView;
class QToolButton;
class TTableLogSplitter;

// How files handed to the window at its start open. Auto: as the files suggest.
enum class TOpenMode { Auto, Split, Combine, Verify };

// The one window: split and combine, their options, the results table, the log and the status.
// Handlers and feedback members are public so that the window can be driven as a user would.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // Without dialogs, the standard Qt ones are used.
    explicit TMainForm(std::unique_ptr<TDialogs> dialogs = nullptr, QWidget *parent = nullptr);
    ~TMainForm() override;

    QGroupBox *gbFunction = nullptr;
    QRadioButton *rbSplit = nullptr;
    QRadioButton *rbCombine = nullptr;
    QWidget *pnlSplit = nullptr;
    QWidget *pnlCombine = nullptr;
    QLineEdit *edSource = nullptr;
    QLineEdit *edOutDir = nullptr;
    QLineEdit *edChunkName = nullptr;
    QRadioButton *rbBySize = nullptr;
    QRadioButton *rbByCount = nullptr;
    QLineEdit *edChunkSize = nullptr;
    QLineEdit *edChunkCount = nullptr;
    QSpinBox *edRecovery = nullptr; // chunks the recovery files can rebuild; 0: none
    QComboBox *cbSizeUnit = nullptr;
    QLineEdit *edOutFile = nullptr;
    QLabel *lblPartCount = nullptr;
    QTableView *lvTable = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QProgressBar *pbProgress = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClearLog = nullptr;
    QPushButton *btnSaveLog = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnRun = nullptr;
    QLabel *sbStatus = nullptr; // the status bar's one text
    QLabel *lblSplitPreview = nullptr;
    QPushButton *btnOpenFolder = nullptr;
    QToolButton *btnHelp = nullptr;

    // Operation feedback
    void Log(const QString &text);
    void SetStatus(const QString &text);
    // The status of a window with no run to tell of.
    void ShowReady();
    void AddResultRow(const QString &fileName, qint64 byteCount, const QString &digest);
    void ShowProgress(qint64 done, qint64 total);
    void SetBusy(bool busy);

    // Operations
    void DoSplit();
    void DoCombine();
    // Checks the parts against their checksum list without writing anything.
    void VerifyClick();
    // Rebuilds missing or damaged parts from the recovery files beside them.
    void RepairClick();
    // Writes recovery files beside the parts, for as many chunks as the user asks.
    void AddRecoveryClick();

    // Modes, run, stop and close
    void ApplyMode();
    void ApplyChunkBy();
    void ModeClick();
    void ChunkByClick();
    void RunClick();
    void StopClick();
    void FormCloseQuery(bool &canClose);
    void FormClose();

    // File and folder choosers
    void BrowseSourceClick();
    void BrowseOutDirClick();
    void SaveAsClick();

    // Parts list
    void AddFolderClick();
    void AddFilesClick();
    void RemoveSelectedClick();
    void ClearListClick();
    // What Add folder and Add files do with the folder or files chosen.
    void AddFolderParts(const QString &folder);
    // Opening one chunk opens its set: every chunk of that name in its folder.
    void AddChunkSet(const QString &chunk);
    void LogLeftOut(const TFolderParts &found);
    // Adds the parts find turns up and logs addedText of their count; where find throws, the
    // error is shown and the list stays as it was.
    void AddFoundParts(const std::function<TFolderParts()> &find,
                       const std::function<QString(int)> &addedText);
    void AddPartFiles(const QStringList &paths);
    void RefreshParts();
    void ShowPartCount();
    // After a repair: the chunks it rebuilt that the list lacked join it.
    void ListRebuiltChunks();
    void SuggestOutputFile();
    // True while edOutFile holds the suggestion, not a name the user typed or chose.
    bool OutFileIsSuggested() const;

    // Table export and log
    void ExportTableClick();
    void ClearLogClick();
    // The log's lines as shown, into a file the user chooses.
    void SaveLogClick();

    // Help: the manual in the web browser, and the About box.
    void HelpClick();
    void AboutClick();

    // Files from the command line or a file manager. Split: the one file is the source. Combine:
    // the files join the parts list as AddForCombine takes them. Verify: as Combine, then Verify
    // starts as if its button were pressed. Auto: a checksum list or recovery file among them
    // verifies; one file that is no chunk is the source of a split; anything else combines.
    void OpenPaths(const QStringList &paths, TOpenMode mode = TOpenMode::Auto);
    // Each chunk with its whole set, each folder with its parts, each checksum list or recovery
    // file with the set it names; other files as they are.
    void AddForCombine(const QStringList &paths);
    void AddDescribedSet(const QString &path);

    // What a split with the current inputs would make, as the user types.
    void UpdateSplitPreview();
    // The chunk name follows the source's file name until the user types another.
    void SuggestChunkName();
    // True while edChunkName holds the suggestion or nothing, not a name the user typed.
    bool ChunkNameIsSuggested() const;

    // The results table's copy and context menu, for the selected rows.
    void CopyRowsClick();
    void CopyDigestsClick();
    void CopyChecksumLinesClick();
    void OpenContainingFolderClick();

    // When a run starts and ends: the output folder, and word to a user who looked away.
    void RunStarted();
    void RunEnded();
    void OpenOutputFolderClick();
    // In the file manager; where none can be started, the status and the log say so.
    void OpenFolder(const QString &folder);

    // From the start of a job's checks to the end of its last line, and while SetBusy(true).
    bool IsBusy() const { return FBusy || FJobView; }
    bool StopRequested() const { return FRunner->StopRequested(); }
    // The runner of the window's jobs, for tests to step in between two buffer steps.
    TJobRunner &Runner() const { return *FRunner; }
    const QStringList &Parts() const { return FParts; }
    TResultTableModel *ResultTable() const { return FTable; }

signals:
    // A job has ended and the window has shown all of it, its error box included.
    void JobEnded();

protected:
    friend class TJobView;

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildLayout();
    QWidget *BuildOptionsPanel();
    QWidget *BuildSplitPanel();
    QWidget *BuildCombinePanel();
    QWidget *BuildTablePanel();
    QWidget *BuildLogPanel();
    // The progress bar and the run buttons, in view however the rest scrolls.
    QWidget *BuildRunBar();
    // "?" with the manual (F1) and the About box.
    QToolButton *BuildHelpButton(QWidget *container);
    void BuildStatusBar();
    QWidget *BuildSizePresets(int width, int height);
    void BuildSplitPreview();
    void BuildChunkName();
    void BuildTableActions();
    void BuildRunEnd();
    void ShowTableMenu(const QPoint &at);
    // The selected rows, top to bottom.
    QList<int> SelectedRows() const;
    void NotifyDesktop(const QString &text);
    QPushButton *MakeButton(QWidget *container, const QString &caption, int width,
                            void (TMainForm::*handler)());
    // Label, stretching edit and button; the edit is "ed" + role, the label "lbl" + role.
    QLineEdit *MakeFileRow(QWidget *container, const QString &role, const QString &labelCaption,
                           int editLeft, const QString &buttonName, const QString &buttonCaption,
                           void (TMainForm::*handler)());
    // Runs the handler on every click; an error leaving it is reported in an error box.
    void Bind(QAbstractButton *button, void (TMainForm::*handler)());
    void BindToggle(QAbstractButton *button, void (TMainForm::*handler)());
    void RunHandler(void (TMainForm::*handler)());

    void ClearTable();
    // Runs job on the runner's thread, its events shown through a view of its own; after runs
    // once the job has ended. Nothing starts while another job exists.
    using TAfterJob = std::function<void(TJobOutcome outcome, const TJobView &view)>;
    void StartJob(TJobRunner::TJob job, TJobView::TShownRows shown, TAfterJob after = {});
    void EndJob(TJobOutcome outcome);
    // Why files cannot be opened now; empty when they can.
    QString OpenRefusal() const;
    // A run's log lines and rows wait here and reach the widgets in batches: one widget update
    // per chunk would cost more than the chunk when chunks are small.
    void QueueLog(const QString &text);
    void QueueRow(const TJobItem &item);
    // At the start of a run: the rows its items go to.
    void StartResultRows(TJobView::TShownRows shown);
    void FlushFeedback();
    int AppendParts(const QStringList &paths);

    // Desktop conventions: screen, keyboard, accessibility, drops, remembered places.
    void PlaceOnScreen();
    // The whole frame on the screen the window is on, title bar first.
    void KeepOnScreen();
    // The window's size with the options at their full height above the least the table and
    // the log may have.
    QSize NeededSize() const;
    // On a window too short for it, the progress bar moves into the row of the run buttons.
    void FitRunBar();
    void BuildKeyboard();
    void BuildAccessibility();
    void ChooseSource(const QString &path);
    // The local paths of an acceptable drop, or none when it is refused.
    QStringList DroppedPaths(const QMimeData *mime) const;
    // Why a drop is refused; empty when it is taken.
    QString DropRefusal(const QMimeData *mime) const;
    // True when these paths open as the source of a split rather than as parts.
    static bool OpensAsSource(const QStringList &paths);
    // The mode that existing files opened without one ask for.
    static TOpenMode ModeAsked(const QStringList &paths);
    void OpenDropped(const QStringList &paths);
    void ReadSettings();
    void WriteSettings();

    std::unique_ptr<TDialogs> FDialogs;
    TResultTableModel *FTable = nullptr;
    QStringList FParts;
    QSet<QString> FPartKeys; // PathNameKey of every entry of FParts
    // What SuggestOutputFile last put in edOutFile.
    QString FSuggestedOutFile;
    // What SuggestChunkName last put in edChunkName.
    QString FSuggestedChunkName;
    QString FOutDirFromSource; // the output folder as choosing the source filled it in
    std::unique_ptr<TJobRunner> FRunner;
    std::unique_ptr<TJobView> FJobView; // while a job exists
    TAfterJob FAfterJob;
    QStringList FPendingLog;
    // The time stamp of the log lines of the current second, made once: reading the clock of
    // the day asks the system for its time zone each time.
    QString FLogStamp;
    QElapsedTimer FLogStampClock;
    qint64 FLogStampValidMs = 0;
    QList<TResultTableModel::TRow> FPendingRows;
    TResultTableModel::TRow FLastQueuedRow; // its texts are shared by the next row where equal
    qint64 FLastQueuedBytes = -1;           // the size FLastQueuedRow's text tells
    bool FMergeRows = false;                // a run's rows update those of the parts list
    bool FBusy = false;                     // between a run's start and its end
    QWidget *FOptionsPanel = nullptr;
    QShortcut *FStopShortcut = nullptr;
    bool FSplitShown = true; // the function whose panel and caption are shown
    QElapsedTimer FRunClock;
    QElapsedTimer FProgressTextClock;
    QScrollArea *FClientScroll = nullptr; // the options, the table and the log
    QWidget *FRunBar = nullptr;
    QBoxLayout *FButtonRow = nullptr;
    QSpacerItem *FProgressGap = nullptr; // between the progress bar and the buttons below it
    bool FRunBarCompact = false;
    TTableLogSplitter *FTableLogSplitter = nullptr;
    QString FLastOutputFolder;    // where the last run wrote; empty before the first
    QString FKeptOnStop;          // what stopping the run keeps, for the quit question
    QString FTitle;               // the window's own title, shown again once the user is back
    QElapsedTimer FRestoredClock; // since the window was last restored from maximised
    QTimer FKeepOnScreenTimer;    // one KeepOnScreen for a burst of moves and resizes
};
