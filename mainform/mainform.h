#pragma once

#include "dialogs.h"
#include "resulttablemodel.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractButton;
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
class QShortcut;
class QTableView;
class TCopier;
class TJobView;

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
    QRadioButton *rbBySize = nullptr;
    QRadioButton *rbByCount = nullptr;
    QLineEdit *edChunkSize = nullptr;
    QLineEdit *edChunkCount = nullptr;
    QComboBox *cbSizeUnit = nullptr;
    QLineEdit *edOutFile = nullptr;
    QLabel *lblPartCount = nullptr;
    QTableView *lvTable = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QProgressBar *pbProgress = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClearLog = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnRun = nullptr;
    QLabel *sbStatus = nullptr; // the status bar's one text

    // Operation feedback
    void Log(const QString &text);
    void SetStatus(const QString &text);
    void AddResultRow(const QString &fileName, qint64 byteCount, const QString &digest);
    void ShowProgress(qint64 done, qint64 total);
    void SetBusy(bool busy);

    // Operations
    void DoSplit();
    void DoCombine();
    // Checks the parts against their checksum list without writing anything.
    void VerifyClick();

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
    void AddPartFiles(const QStringList &paths);
    void RefreshParts();
    void SuggestOutputFile();
    // True while edOutFile holds the suggestion, not a name the user typed or chose.
    bool OutFileIsSuggested() const;

    // Table export and log
    void ExportTableClick();
    void ClearLogClick();

    // Files from the command line: one file is the source of a split; several files, chunk
    // files or folders are added to the parts list of a combine.
    void OpenPaths(const QStringList &paths);

    bool IsBusy() const { return FBusy; }
    bool StopRequested() const { return FStopRequested; }
    const QStringList &Parts() const { return FParts; }
    TResultTableModel *ResultTable() const { return FTable; }

protected:
    friend class TJobView;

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
    void BuildStatusBar();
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
    // Lets the window handle input and repaint; at most about 30 times a second, since a repaint
    // costs far more than a buffer step.
    void PumpEvents();
    // A run's log lines and rows wait here and reach the widgets in batches: one widget update
    // per chunk would cost more than the chunk when chunks are small.
    void QueueLog(const QString &text);
    void QueueRow(const QString &fileName, qint64 byteCount, const QString &digest);
    void FlushFeedback();
    int AppendParts(const QStringList &paths);

    // Desktop conventions: screen, keyboard, accessibility, drops, remembered places.
    void PlaceOnScreen();
    void BuildKeyboard();
    void BuildAccessibility();
    void ChooseSource(const QString &path);
    // The local paths of an acceptable drop, or none when it is refused.
    QStringList DroppedPaths(const QMimeData *mime) const;
    void OpenDropped(const QStringList &paths);
    void ReadSettings();
    void WriteSettings();

    std::unique_ptr<TDialogs> FDialogs;
    TResultTableModel *FTable = nullptr;
    QStringList FParts;
    QSet<QString> FPartKeys; // PathNameKey of every entry of FParts
    // What SuggestOutputFile last put in edOutFile.
    QString FSuggestedOutFile;
    std::unique_ptr<TCopier> FCopier;
    QStringList FPendingLog;
    QList<TResultTableModel::TRow> FPendingRows;
    bool FBusy = false;
    bool FJobActive = false; // a job is checking or running; events may run inside it
    bool FStopRequested = false;
    QElapsedTimer FLastPump;
    QWidget *FOptionsPanel = nullptr;
    QShortcut *FStopShortcut = nullptr;
    bool FSplitShown = true; // the function whose panel and caption are shown
    QElapsedTimer FRunClock;
    QElapsedTimer FProgressTextClock;
};
