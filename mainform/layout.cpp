#include "mainform.h"

#include "resulttablemodel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int buttonHeight = 27;
constexpr int editHeight = 25;
constexpr int panelSpacing = 8;

} // namespace

void TMainForm::BuildLayout()
{
    setWindowTitle(QStringLiteral("Quillmere  v1.0"));
    resize(900, 700);
    setMinimumSize(780, 580);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(panelSpacing, panelSpacing, panelSpacing, panelSpacing);
    layout->setSpacing(panelSpacing);
    layout->addWidget(BuildOptionsPanel());
    layout->addWidget(BuildTablePanel(), 1);
    layout->addWidget(BuildLogPanel());
    setCentralWidget(central);
    BuildStatusBar();
}

QWidget *TMainForm::BuildOptionsPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlOptions"));
    panel->setFixedHeight(195);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    gbFunction = new QGroupBox(QStringLiteral("Function"), panel);
    gbFunction->setObjectName(QStringLiteral("gbFunction"));
    gbFunction->setFixedHeight(60);
    auto *functionRow = new QHBoxLayout(gbFunction);
    functionRow->setContentsMargins(16, 0, 0, 0);
    functionRow->setSpacing(0);
    rbSplit = new QRadioButton(QStringLiteral("Split"), gbFunction);
    rbSplit->setObjectName(QStringLiteral("rbSplit"));
    rbSplit->setMinimumWidth(120 - 16); // rbCombine starts 120 pixels in
    rbSplit->setChecked(true);
    rbCombine = new QRadioButton(QStringLiteral("Combine"), gbFunction);
    rbCombine->setObjectName(QStringLiteral("rbCombine"));
    functionRow->addWidget(rbSplit);
    functionRow->addWidget(rbCombine);
    functionRow->addStretch();
    BindToggle(rbSplit, &TMainForm::ModeClick);
    BindToggle(rbCombine, &TMainForm::ModeClick);

    layout->addWidget(gbFunction);
    layout->addWidget(BuildSplitPanel(), 1);
    layout->addWidget(BuildCombinePanel(), 1);
    return panel;
}

QWidget *TMainForm::BuildSplitPanel()
{
    pnlSplit = new QWidget;
    pnlSplit->setObjectName(QStringLiteral("pnlSplit"));
    auto *layout = new QVBoxLayout(pnlSplit);
    layout->setContentsMargins(4, 8, 4, 0);
    layout->setSpacing(0);

    edSource = MakeFileRow(pnlSplit, QStringLiteral("Source"), QStringLiteral("Source file:"), 96,
                           QStringLiteral("btnBrowseSource"), QStringLiteral("Browse..."),
                           &TMainForm::BrowseSourceClick);
    layout->addSpacing(40 - 8 - buttonHeight);
    edOutDir = MakeFileRow(pnlSplit, QStringLiteral("OutDir"), QStringLiteral("Output folder:"), 96,
                           QStringLiteral("btnBrowseOutDir"), QStringLiteral("Browse..."),
                           &TMainForm::BrowseOutDirClick);
    layout->addSpacing(78 - 40 - buttonHeight);

    // The chunk controls keep fixed places; only the path rows follow the width.
    auto *chunkRow = new QWidget(pnlSplit);
    chunkRow->setObjectName(QStringLiteral("pnlChunkBy"));
    chunkRow->setFixedHeight(buttonHeight);
    const auto place = [](QWidget *control, int panelLeft, int panelTop) {
        control->move(panelLeft - 4, panelTop - 78);
    };
    rbBySize = new QRadioButton(QStringLiteral("By chunk size:"), chunkRow);
    rbBySize->setObjectName(QStringLiteral("rbBySize"));
    rbBySize->setChecked(true);
    place(rbBySize, 4, 80);
    edChunkSize = new QLineEdit(QStringLiteral("10"), chunkRow);
    edChunkSize->setObjectName(QStringLiteral("edChunkSize"));
    edChunkSize->resize(70, editHeight);
    place(edChunkSize, 126, 78);
    cbSizeUnit = new QComboBox(chunkRow);
    cbSizeUnit->setObjectName(QStringLiteral("cbSizeUnit"));
    cbSizeUnit->addItems({QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB")});
    cbSizeUnit->setCurrentIndex(1);
    cbSizeUnit->resize(60, editHeight);
    place(cbSizeUnit, 202, 78);
    rbByCount = new QRadioButton(QStringLiteral("By number of chunks:"), chunkRow);
    rbByCount->setObjectName(QStringLiteral("rbByCount"));
    place(rbByCount, 300, 80);
    edChunkCount = new QLineEdit(QStringLiteral("5"), chunkRow);
    edChunkCount->setObjectName(QStringLiteral("edChunkCount"));
    edChunkCount->resize(70, editHeight);
    place(edChunkCount, 460, 78);
    BindToggle(rbBySize, &TMainForm::ChunkByClick);
    BindToggle(rbByCount, &TMainForm::ChunkByClick);
    layout->addWidget(chunkRow);
    layout->addStretch();
    return pnlSplit;
}

QWidget *TMainForm::BuildCombinePanel()
{
    pnlCombine = new QWidget;
    pnlCombine->setObjectName(QStringLiteral("pnlCombine"));
    pnlCombine->hide();
    auto *layout = new QVBoxLayout(pnlCombine);
    layout->setContentsMargins(4, 8, 4, 0);
    layout->setSpacing(0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    const struct
    {
        const char *name;
        const char *caption;
        int width;
        void (TMainForm::*handler)();
    } partButtons[] = {
        {"btnAddFolder", "Add folder...", 110, &TMainForm::AddFolderClick},
        {"btnAddFiles", "Add files...", 110, &TMainForm::AddFilesClick},
        {"btnRemoveSelected", "Remove selected", 130, &TMainForm::RemoveSelectedClick},
        {"btnClearList", "Clear list", 90, &TMainForm::ClearListClick},
    };
    for (const auto &button : partButtons) {
        QPushButton *created = MakeButton(pnlCombine, QString::fromLatin1(button.caption),
                                          button.width, button.handler);
        created->setObjectName(QString::fromLatin1(button.name));
        buttons->addWidget(created);
    }
    buttons->addStretch();
    lblPartCount = new QLabel(QStringLiteral("0 parts"), pnlCombine);
    lblPartCount->setObjectName(QStringLiteral("lblPartCount"));
    buttons->addWidget(lblPartCount);
    buttons->addSpacing(6 - 4);
    layout->addLayout(buttons);
    layout->addSpacing(48 - 8 - buttonHeight);

    edOutFile = MakeFileRow(pnlCombine, QStringLiteral("OutFile"), QStringLiteral("Output file:"),
                            96, QStringLiteral("btnSaveAs"), QStringLiteral("Save as..."),
                            &TMainForm::SaveAsClick);
    layout->addStretch();
    return pnlCombine;
}

QWidget *TMainForm::BuildTablePanel()
{
    FTable = new TResultTableModel(this);
    lvTable = new QTableView;
    lvTable->setObjectName(QStringLiteral("lvTable"));
    lvTable->setModel(FTable);
    lvTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTable->setShowGrid(true);
    lvTable->setWordWrap(false);
    lvTable->verticalHeader()->hide();
    lvTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lvTable->horizontalHeader()->setStretchLastSection(false);
    lvTable->setColumnWidth(TResultTableModel::FileNameColumn, 300);
    lvTable->setColumnWidth(TResultTableModel::SizeColumn, 120);
    lvTable->setColumnWidth(TResultTableModel::DigestColumn, 300);
    return lvTable;
}

QWidget *TMainForm::BuildLogPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlLog"));
    panel->setFixedHeight(250);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    memLog = new QPlainTextEdit(panel);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setUndoRedoEnabled(false); // the log is never edited; no copy of every line to undo
    memLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    memLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont logFont(QStringLiteral("Consolas"), 9);
    logFont.setStyleHint(QFont::Monospace);
    memLog->setFont(logFont);
    QPalette logColours = memLog->palette();
    logColours.setColor(QPalette::Base, QColor(0x00, 0x00, 0x00));
    logColours.setColor(QPalette::Text, QColor(0xc0, 0xc0, 0xc0));
    memLog->setPalette(logColours);
    layout->addWidget(memLog, 1);

    pbProgress = new QProgressBar(panel);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    pbProgress->setFixedHeight(18);
    layout->addWidget(pbProgress);
    layout->addSpacing(6);

    auto *buttonBar = new QWidget(panel);
    buttonBar->setObjectName(QStringLiteral("pnlButtonBar"));
    buttonBar->setFixedHeight(36);
    auto *buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(0, 6, 0, 36 - 6 - buttonHeight);
    buttons->setSpacing(8);
    btnExport =
        MakeButton(buttonBar, QStringLiteral("Export table..."), 120, &TMainForm::ExportTableClick);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnClearLog = MakeButton(buttonBar, QStringLiteral("Clear log"), 90, &TMainForm::ClearLogClick);
    btnClearLog->setObjectName(QStringLiteral("btnClearLog"));
    btnStop = MakeButton(buttonBar, QStringLiteral("Stop"), 80, &TMainForm::StopClick);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setEnabled(false);
    btnRun = MakeButton(buttonBar, QStringLiteral("Split"), 110, &TMainForm::RunClick);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClearLog);
    buttons->addStretch();
    buttons->addWidget(btnStop);
    buttons->addWidget(btnRun);
    layout->addWidget(buttonBar);
    return panel;
}

void TMainForm::BuildStatusBar()
{
    sbStatus = new QLabel(QStringLiteral("Ready."));
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    statusBar()->addWidget(sbStatus, 1);
}

QPushButton *TMainForm::MakeButton(QWidget *container, const QString &caption, int width,
                                   void (TMainForm::*handler)())
{
    auto *button = new QPushButton(caption, container);
    button->setFixedSize(width, buttonHeight);
    Bind(button, handler);
    return button;
}

QLineEdit *TMainForm::MakeFileRow(QWidget *container, const QString &role,
                                  const QString &labelCaption, int editLeft,
                                  const QString &buttonName, const QString &buttonCaption,
                                  void (TMainForm::*handler)())
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *label = new QLabel(labelCaption, container);
    label->setObjectName(QStringLiteral("lbl") + role);
    label->setFixedWidth(editLeft - 4);
    auto *edit = new QLineEdit(container);
    edit->setObjectName(QStringLiteral("ed") + role);
    edit->setFixedHeight(editHeight);
    QPushButton *button = MakeButton(container, buttonCaption, 90, handler);
    button->setObjectName(buttonName);
    row->addWidget(label);
    row->addWidget(edit, 1, Qt::AlignTop); // level with the button's top, not centred
    row->addSpacing(6);
    row->addWidget(button);
    static_cast<QVBoxLayout *>(container->layout())->addLayout(row);
    label->setBuddy(edit);
    return edit;
}
