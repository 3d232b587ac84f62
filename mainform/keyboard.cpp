#include "mainform.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

void TMainForm::BuildKeyboard()
{
    // Escape stops a run; it is free for other uses while idle.
    FStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    FStopShortcut->setEnabled(false);
    connect(FStopShortcut, &QShortcut::activated, this, [this] {
        if (FBusy)
            RunHandler(&TMainForm::StopClick);
    });

    // Delete removes parts only where the table shows the parts list.
    auto *remove =
        new QShortcut(QKeySequence::Delete, lvTable, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        if (!FSplitShown)
            RunHandler(&TMainForm::RemoveSelectedClick);
    });

    // Ctrl+S saves the log where it has the focus; its menu and the button beside Clear log offer
    // the same.
    auto *saveLog =
        new QShortcut(QKeySequence::Save, memLog, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(saveLog, &QShortcut::activated, this, [this] { RunHandler(&TMainForm::SaveLogClick); });
    memLog->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memLog, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu *menu = memLog->createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction *save =
            menu->addAction(tr("Save log..."), [this] { RunHandler(&TMainForm::SaveLogClick); });
        save->setShortcut(QKeySequence::Save);
        menu->addAction(tr("Clear log"), [this] { RunHandler(&TMainForm::ClearLogClick); });
        menu->popup(memLog->viewport()->mapToGlobal(at));
    });

    // Enter that no field of the options uses itself reaches their panel and runs.
    FOptionsPanel->installEventFilter(this);
    // The mnemonic of "By chunk size" and "By number of chunks" goes on to the field they name.
    rbBySize->installEventFilter(this);
    rbByCount->installEventFilter(this);

    const auto find = [this](const char *name) {
        return findChild<QWidget *>(QString::fromLatin1(name));
    };
    const QList<QWidget *> readingOrder = {
        rbSplit,
        rbCombine,
        btnHelp,
        edSource,
        find("btnBrowseSource"),
        edOutDir,
        find("btnBrowseOutDir"),
        edChunkName,
        rbBySize,
        edChunkSize,
        cbSizeUnit,
        find("btnSizePresets"),
        rbByCount,
        edChunkCount,
        edRecovery,
        find("btnAddFolder"),
        find("btnAddFiles"),
        find("btnRemoveSelected"),
        find("btnClearList"),
        find("btnVerify"),
        find("btnRepair"),
        find("btnAddRecovery"),
        edOutFile,
        find("btnSaveAs"),
        lvTable,
        memLog,
        btnExport,
        btnClearLog,
        btnSaveLog,
        btnStop,
        btnRun,
    };
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder.at(i - 1), readingOrder.at(i));
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FOptionsPanel && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            RunHandler(&TMainForm::RunClick);
            return true;
        }
    }
    if ((watched == rbBySize || watched == rbByCount) && event->type() == QEvent::Shortcut) {
        auto *radio = static_cast<QRadioButton *>(watched);
        radio->setChecked(true);
        (radio == rbBySize ? edChunkSize : edChunkCount)->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
