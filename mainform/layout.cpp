#include "mainform.h"

#include "appidentity.h"
#include "chunkplan.h"
#include "flowlayout.h"
#include "resulttablemodel.h"
#include "splitrecovery.h"
#include "tablecolumns.h"
#include "tablelogsplitter.h"
#include "wrappinglabel.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The sizes below are those of the design at the default font. They are minimums: every control
// that shows a text grows to it in a larger font, and the window never opens larger than its
// screen.

namespace {

constexpr int buttonHeight = 27;
constexpr int editHeight = 25;
constexpr int panelSpacing = 8;
const QSize designSize(900, 700);
const QSize designMinimum(780, 580);
// The design's log panel, with the progress bar and the run buttons below the log; these stay in
// view when the rest scrolls, so the splitter keeps the log's own part of that height.
constexpr int logPanelHeight = 250;
// The design's options with a row for the chunk name below the output folder: an edit without
// a button, as far below that row as it is below the source's, and above the chunk size as far
// as the output folder was.
constexpr int chunkNameTop = 40 + (40 - 8);
constexpr int chunkRowTop = chunkNameTop + editHeight + (78 - 40 - buttonHeight);
constexpr int optionsHeight = 195 + (chunkRowTop - 78);
// The least the table and the log keep when the window is short or the splitter is dragged;
// the rows the table keeps before the log gives up any of its height.
constexpr int minimumTableRows = 3;
constexpr int minimumLogLines = 4;
constexpr int preferredTableRows = 5;
// Fits between the unit box and "By number of chunks:".
constexpr int presetsButtonWidth = 28;

// Keeps the design's width and height at least, and the room the control's own content needs
// when it is larger. A container is given its size once its children are in place.
void AtLeast(QWidget *control, int width, int height)
{
    control->setMinimumSize(QSize(width, height).expandedTo(control->minimumSizeHint()));
}

// A number field: the design's width, or enough for seven digits in the current font.
void FitNumberField(QLineEdit *edit, int designWidth)
{
    const int digits = edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
    edit->setFixedWidth(std::max(designWidth, digits + 12));
    AtLeast(edit, edit->minimumWidth(), editHeight);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The design's column of labels before the edits; a caption longer than that keeps a gap.
int LabelColumnWidth(int captionWidth, int designWidth)
{
    return captionWidth > designWidth ? captionWidth + 6 : designWidth;
}

// The options, the table and the log as they are, scrolling together only where the window
// cannot give them their height: no part of them is squeezed into a scroll area of its own.
class TClientScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget *client = widget();
        return client->sizeHint()
            .expandedTo(client->minimumSizeHint())
            .expandedTo(client->minimumSize());
    }

    // As wide as the options need; as high as a few lines of them.
    QSize minimumSizeHint() const override
    {
        const QWidget *client = widget();
        return QSize(client->minimumSizeHint().expandedTo(client->minimumSize()).width(),
                     std::min(sizeHint().height(), 4 * fontMetrics().height()));
    }
};

} // namespace

void TMainForm::BuildLayout()
{
    setWindowTitle(QStringLiteral("Quillmere  v" QUILLMERE_VERSION));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quillmere-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(panelSpacing, panelSpacing, panelSpacing, panelSpacing);
    layout->setSpacing(0); // the progress bar right below the log, as in one panel
    auto *scrolled = new QWidget;
    scrolled->setObjectName(QStringLiteral("pnlScrolled"));
    auto *scrolledLayout = new QVBoxLayout(scrolled);
    scrolledLayout->setContentsMargins(0, 0, 0, 0);
    scrolledLayout->setSpacing(panelSpacing);
    scrolledLayout->addWidget(BuildOptionsPanel());
    QWidget *table = BuildTablePanel();
    QWidget *runBar = BuildRunBar();
    FRunBar = runBar;
    runBar->setFixedHeight(runBar->sizeHint().height());
    FTableLogSplitter =
        new TTableLogSplitter(table, BuildLogPanel(), logPanelHeight - runBar->height(), scrolled);
    FTableLogSplitter->setObjectName(QStringLiteral("splTableLog"));
    FTableLogSplitter->setHandleWidth(panelSpacing);
    // Preferred: its rows where the columns fit the width, with no scroll bar below them.
    FTableLogSplitter->SetTablePreferredHeight(
        table->minimumHeight() - lvTable->horizontalScrollBar()->sizeHint().height() +
        (preferredTableRows - minimumTableRows) * lvTable->verticalHeader()->defaultSectionSize());
    scrolledLayout->addWidget(FTableLogSplitter, 1);
    auto *client = new TClientScrollArea(central);
    client->setObjectName(QStringLiteral("scrClient"));
    client->setFrameShape(QFrame::NoFrame);
    client->setFocusPolicy(Qt::NoFocus);
    client->setWidgetResizable(true);
    client->setWidget(scrolled);
    layout->addWidget(client, 1);
    FClientScroll = client;
    layout->addWidget(runBar);
    setCentralWidget(central);
    BuildStatusBar();
    // Drops go to the window, which takes them as a chooser would; an edit would take the URL
    // as text.
    setAcceptDrops(true);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setAcceptDrops(false);
    memLog->setAcceptDrops(false);
    BuildAccessibility();
    BuildKeyboard();
    BuildTableActions();
    BuildRunEnd();
    PlaceOnScreen();
}

void TMainForm::PlaceOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen) {
        resize(designSize);
        setMinimumSize(designMinimum);
        return;
    }
    // The frame is not known before the window is shown; the title bar and borders of a usual
    // window manager fit in this allowance.
    const int frameWidth = 2 * 8;
    const int frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * 8;
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - QSize(frameWidth, frameHeight);
    // The options at their full height above the least the table and the log may have.
    QSize needed = NeededSize();
    QSize wanted = designSize.expandedTo(needed);
    const bool roomy = wanted.width() <= room.width() && wanted.height() <= room.height();
    if (!roomy) {
        // A small screen: the options give up the spare height of the design, so no empty band
        // sits above the table, before they scroll.
        gbFunction->setMinimumHeight(0);
        FOptionsPanel->setMinimumHeight(0);
        FClientScroll->updateGeometry();
        needed = NeededSize();
        wanted = designSize.expandedTo(needed);
    }
    const QSize size = wanted.boundedTo(room);
    setMinimumSize(designMinimum.expandedTo(needed).boundedTo(size));
    resize(size);
    // On a screen too small for it, the window takes all of the screen the frame leaves.
    if (!roomy)
        setWindowState(windowState() | Qt::WindowMaximized);
    move(available.center() -
         QPoint((size.width() + frameWidth) / 2, (size.height() + frameHeight) / 2) + QPoint(1, 1));
}

QSize TMainForm::NeededSize() const
{
    return minimumSizeHint() +
           QSize(0, FClientScroll->sizeHint().height() - FClientScroll->minimumSizeHint().height());
}

void TMainForm::FitRunBar()
{
    // Decided by the height the full bar needs, whichever is shown, so that the switch holds.
    const int saving = pbProgress->height() + FProgressGap->sizeHint().height();
    const int fullNeeds = NeededSize().height() + (FRunBarCompact ? saving : 0);
    const bool compact = height() < fullNeeds;
    if (compact == FRunBarCompact)
        return;
    FRunBarCompact = compact;
    auto *column = static_cast<QBoxLayout *>(FRunBar->layout());
    if (compact) {
        // The progress bar between the left and the right buttons, where the gap was.
        column->removeWidget(pbProgress);
        FButtonRow->insertWidget(FButtonRow->indexOf(btnSaveLog) + 1, pbProgress, 1,
                                 Qt::AlignVCenter);
        FProgressGap->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    } else {
        FButtonRow->removeWidget(pbProgress);
        column->insertWidget(0, pbProgress);
        FProgressGap->changeSize(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    auto *buttonBar = FButtonRow->parentWidget();
    FButtonRow->invalidate();
    column->invalidate();
    FRunBar->setFixedHeight(
        (compact ? 0 : pbProgress->sizeHint().height() + FProgressGap->sizeHint().height()) +
        buttonBar->minimumHeight());
}

void TMainForm::KeepOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen || windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (available.contains(frame))
        return;
    // The frame's size less the client's: what the window manager adds around it.
    const QSize border = frame.size() - size();
    resize(size().boundedTo(available.size() - border).expandedTo(minimumSize()));
    const QSize framed = size() + border;
    move(std::clamp(frame.x(), available.left(),
                    std::max(available.left(), available.right() + 1 - framed.width())),
         std::clamp(frame.y(), available.top(),
                    std::max(available.top(), available.bottom() + 1 - framed.height())));
}

QWidget *TMainForm::BuildOptionsPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlOptions"));
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    gbFunction = new QGroupBox(tr("Function"), panel);
    gbFunction->setObjectName(QStringLiteral("gbFunction"));
    gbFunction->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *functionRow = new QHBoxLayout(gbFunction);
    functionRow->setContentsMargins(16, 0, 0, 0);
    functionRow->setSpacing(6);
    rbSplit = new QRadioButton(tr("&Split"), gbFunction);
    rbSplit->setObjectName(QStringLiteral("rbSplit"));
    AtLeast(rbSplit, 120 - 16 - 6, 0); // rbCombine starts 120 pixels in
    rbSplit->setChecked(true);
    rbCombine = new QRadioButton(tr("&Combine"), gbFunction);
    rbCombine->setObjectName(QStringLiteral("rbCombine"));
    functionRow->addWidget(rbSplit);
    functionRow->addWidget(rbCombine);
    functionRow->addStretch();
    functionRow->addWidget(BuildHelpButton(gbFunction));
    BindToggle(rbSplit, &TMainForm::ModeClick);
    BindToggle(rbCombine, &TMainForm::ModeClick);
    AtLeast(gbFunction, 0, 60);

    layout->addWidget(gbFunction);
    layout->addWidget(BuildSplitPanel(), 1);
    layout->addWidget(BuildCombinePanel(), 1);
    AtLeast(panel, 0, optionsHeight);
    FOptionsPanel = panel;
    return panel;
}

QWidget *TMainForm::BuildSplitPanel()
{
    pnlSplit = new QWidget;
    pnlSplit->setObjectName(QStringLiteral("pnlSplit"));
    auto *layout = new QVBoxLayout(pnlSplit);
    layout->setContentsMargins(4, 8, 4, 0);
    layout->setSpacing(0);

    edSource = MakeFileRow(pnlSplit, QStringLiteral("Source"), tr("Source &file:"), 96,
                           QStringLiteral("btnBrowseSource"), tr("&Browse..."),
                           &TMainForm::BrowseSourceClick);
    layout->addSpacing(40 - 8 - buttonHeight);
    edOutDir = MakeFileRow(pnlSplit, QStringLiteral("OutDir"), tr("&Output folder:"), 96,
                           QStringLiteral("btnBrowseOutDir"), tr("Bro&wse..."),
                           &TMainForm::BrowseOutDirClick);
    layout->addSpacing(chunkNameTop - 40 - buttonHeight);
    // A name, not a path: no button, and it ends where the path edits end.
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    auto *lblChunkName = new QLabel(tr("C&hunk name:"), pnlSplit);
    lblChunkName->setObjectName(QStringLiteral("lblChunkName"));
    edChunkName = new QLineEdit(pnlSplit);
    edChunkName->setObjectName(QStringLiteral("edChunkName"));
    AtLeast(edChunkName, 0, editHeight);
    lblChunkName->setBuddy(edChunkName);
    nameRow->addWidget(lblChunkName);
    nameRow->addWidget(edChunkName, 1, Qt::AlignTop);
    nameRow->addSpacing(
        6 + pnlSplit->findChild<QPushButton *>(QStringLiteral("btnBrowseOutDir"))->minimumWidth());
    layout->addLayout(nameRow);
    layout->addSpacing(chunkRowTop - chunkNameTop - editHeight);
    // The edits start where the widest of the labels ends.
    const QList<QLabel *> rowLabels = {pnlSplit->findChild<QLabel *>(QStringLiteral("lblSource")),
                                       pnlSplit->findChild<QLabel *>(QStringLiteral("lblOutDir")),
                                       lblChunkName};
    int widest = 0;
    for (QLabel *label : rowLabels) {
        label->setMinimumWidth(0);
        widest = std::max(widest, label->minimumSizeHint().width());
    }
    const int labelWidth = LabelColumnWidth(widest, 96 - 4);
    for (QLabel *label : rowLabels)
        label->setMinimumWidth(labelWidth);

    // The chunk controls keep their places from the left; each takes the room its text needs.
    auto *chunkRow = new QHBoxLayout;
    chunkRow->setSpacing(0);
    rbBySize = new QRadioButton(tr("By chunk si&ze:"), pnlSplit);
    rbBySize->setObjectName(QStringLiteral("rbBySize"));
    rbBySize->setChecked(true);
    AtLeast(rbBySize, 126 - 4, 0);
    edChunkSize = new QLineEdit(QStringLiteral("10"), pnlSplit);
    edChunkSize->setObjectName(QStringLiteral("edChunkSize"));
    FitNumberField(edChunkSize, 70);
    // Sizes are read as the locale writes them; where that is not with a point, say so.
    if (QLocale().decimalPoint() != QStringLiteral("."))
        edChunkSize->setToolTip(tr("Write decimals as in %1").arg(QLocale().toString(1.5, 'f', 1)));
    cbSizeUnit = new QComboBox(pnlSplit);
    cbSizeUnit->setObjectName(QStringLiteral("cbSizeUnit"));
    cbSizeUnit->addItems({UnitText("KB"), UnitText("MB"), UnitText("GB")});
    cbSizeUnit->setCurrentIndex(1);
    AtLeast(cbSizeUnit, 60, editHeight);
    cbSizeUnit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    rbByCount = new QRadioButton(tr("By &number of chunks:"), pnlSplit);
    rbByCount->setObjectName(QStringLiteral("rbByCount"));
    AtLeast(rbByCount, 460 - 300, 0);
    edChunkCount = new QLineEdit(QStringLiteral("5"), pnlSplit);
    edChunkCount->setObjectName(QStringLiteral("edChunkCount"));
    FitNumberField(edChunkCount, 70);
    chunkRow->addWidget(rbBySize, 0, Qt::AlignVCenter);
    chunkRow->addWidget(edChunkSize, 0, Qt::AlignTop);
    chunkRow->addSpacing(202 - 126 - 70);
    chunkRow->addWidget(cbSizeUnit, 0, Qt::AlignTop);
    chunkRow->addSpacing(4);
    chunkRow->addWidget(BuildSizePresets(presetsButtonWidth, editHeight), 0, Qt::AlignTop);
    chunkRow->addSpacing(300 - 202 - 60 - 4 - presetsButtonWidth);
    chunkRow->addWidget(rbByCount, 0, Qt::AlignVCenter);
    chunkRow->addWidget(edChunkCount, 0, Qt::AlignTop);
    chunkRow->addStretch();
    BindToggle(rbBySize, &TMainForm::ChunkByClick);
    BindToggle(rbByCount, &TMainForm::ChunkByClick);
    layout->addLayout(chunkRow);
    layout->addSpacing(6);
    // A long line wraps: in French the recovery data ran under the Recovery caption.
    lblSplitPreview = new TWrappingLabel(pnlSplit);
    lblSplitPreview->setObjectName(QStringLiteral("lblSplitPreview"));
    lblSplitPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *previewRow = new QHBoxLayout;
    previewRow->setSpacing(4);
    previewRow->addWidget(lblSplitPreview, 1);
    auto *lblRecovery = new QLabel(tr("Recover&y:"), pnlSplit);
    lblRecovery->setObjectName(QStringLiteral("lblRecovery"));
    edRecovery = new QSpinBox(pnlSplit);
    edRecovery->setObjectName(QStringLiteral("edRecovery"));
    edRecovery->setRange(0, MaxRecoveryChunks());
    edRecovery->setToolTip(tr("How many chunks, lost or damaged in any mix, the "
                              "recovery files written beside the chunks can rebuild; "
                              "0 writes none."));
    lblRecovery->setBuddy(edRecovery);
    // The spin box's own edit is what takes the focus; a reader names it like the box.
    edRecovery->findChild<QLineEdit *>()->setAccessibleName(tr("Recovery"));
    previewRow->addWidget(lblRecovery);
    previewRow->addWidget(edRecovery);
    previewRow->addWidget(new QLabel(tr("chunk(s)"), pnlSplit));
    layout->addLayout(previewRow);
    layout->addStretch();
    BuildChunkName();
    BuildSplitPreview();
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

    // On a narrow window the buttons go on in a second row rather than shrink.
    auto *buttons = new TFlowLayout(nullptr, 6);
    const struct
    {
        const char *name;
        const char *caption;
        int width;
        void (TMainForm::*handler)();
    } partButtons[] = {
        {"btnAddFolder", QT_TR_NOOP("Add fol&der..."), 110, &TMainForm::AddFolderClick},
        {"btnAddFiles", QT_TR_NOOP("Add &files..."), 110, &TMainForm::AddFilesClick},
        {"btnRemoveSelected", QT_TR_NOOP("&Remove selected"), 130, &TMainForm::RemoveSelectedClick},
        {"btnClearList", QT_TR_NOOP("Cl&ear list"), 90, &TMainForm::ClearListClick},
        {"btnVerify", QT_TR_NOOP("&Verify"), 80, &TMainForm::VerifyClick},
        {"btnRepair", QT_TR_NOOP("Repa&ir"), 80, &TMainForm::RepairClick},
        {"btnAddRecovery", QT_TR_NOOP("Add recover&y data..."), 150, &TMainForm::AddRecoveryClick},
    };
    for (const auto &button : partButtons) {
        QPushButton *created =
            MakeButton(pnlCombine, tr(button.caption), button.width, button.handler);
        created->setObjectName(QString::fromLatin1(button.name));
        buttons->addWidget(created);
    }
    buttons->AddStretch();
    lblPartCount = new QLabel(pnlCombine);
    lblPartCount->setObjectName(QStringLiteral("lblPartCount"));
    ShowPartCount();
    buttons->addWidget(lblPartCount);
    buttons->setContentsMargins(0, 0, 6 - 4, 0);
    layout->addLayout(buttons);
    layout->addSpacing(48 - 8 - buttonHeight);

    edOutFile =
        MakeFileRow(pnlCombine, QStringLiteral("OutFile"), tr("O&utput file:"), 96,
                    QStringLiteral("btnSaveAs"), tr("Save &as..."), &TMainForm::SaveAsClick);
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
    // Tab goes on to the next control; the arrow keys move within the table.
    lvTable->setTabKeyNavigation(false);
    lvTable->setShowGrid(true);
    lvTable->setWordWrap(false);
    lvTable->verticalHeader()->hide();
    lvTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A line of text and the fault icon, not the style's taller default: short screens keep
    // more rows and the log in view.
    lvTable->verticalHeader()->setDefaultSectionSize(
        std::max(lvTable->fontMetrics().height(),
                 lvTable->style()->pixelMetric(QStyle::PM_SmallIconSize)) +
        6);
    lvTable->horizontalHeader()->setStretchLastSection(true);
    new TTableColumns(lvTable);
    // Chunks of one long name differ only at the end: the number must stay in view.
    lvTable->setTextElideMode(Qt::ElideMiddle);
    // The rows in view also where a narrow window shows the horizontal scroll bar.
    lvTable->setMinimumHeight(lvTable->horizontalHeader()->sizeHint().height() +
                              minimumTableRows * lvTable->verticalHeader()->defaultSectionSize() +
                              lvTable->horizontalScrollBar()->sizeHint().height() +
                              2 * lvTable->frameWidth());
    return lvTable;
}

QWidget *TMainForm::BuildLogPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlLog"));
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
    // The panel's height decides the log's.
    memLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QFont logFont(QStringLiteral("Consolas"), 9);
    logFont.setStyleHint(QFont::Monospace);
    // Where Consolas is missing, the system's own fixed-pitch face; the style hint alone may
    // land on a face whose advances differ.
    logFont.setFamilies(
        {QStringLiteral("Consolas"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    memLog->setFont(logFont);
    QPalette logColours = memLog->palette();
    logColours.setColor(QPalette::Base, QColor(0x00, 0x00, 0x00));
    logColours.setColor(QPalette::Text, QColor(0xc0, 0xc0, 0xc0));
    memLog->setPalette(logColours);
    // The styles draw no focus frame around a black text area; this one shows where Tab went.
    memLog->setStyleSheet(
        QStringLiteral("QPlainTextEdit#memLog { border: 2px solid #505050; }"
                       "QPlainTextEdit#memLog:focus { border: 2px solid palette(highlight); }"));
    layout->addWidget(memLog, 1);
    const int logFrame = 2 * 2 + 2 * int(memLog->document()->documentMargin());
    memLog->setMinimumHeight(minimumLogLines * QFontMetrics(logFont).lineSpacing() + logFrame +
                             memLog->horizontalScrollBar()->sizeHint().height());

    return panel;
}

QToolButton *TMainForm::BuildHelpButton(QWidget *container)
{
    btnHelp = new QToolButton(container);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setText(QStringLiteral("?"));
    btnHelp->setToolTip(tr("Help"));
    btnHelp->setAccessibleName(tr("Help"));
    btnHelp->setPopupMode(QToolButton::InstantPopup);
    btnHelp->setFocusPolicy(Qt::TabFocus);
    auto *menu = new QMenu(btnHelp);
    QAction *manual = menu->addAction(tr("&Manual"));
    manual->setShortcut(QKeySequence::HelpContents);
    manual->setShortcutContext(Qt::WindowShortcut);
    // The window has the shortcut also while the menu is closed.
    addAction(manual);
    connect(manual, &QAction::triggered, this, [this] { RunHandler(&TMainForm::HelpClick); });
    QAction *about = menu->addAction(tr("&About Quillmere"));
    connect(about, &QAction::triggered, this, [this] { RunHandler(&TMainForm::AboutClick); });
    btnHelp->setMenu(menu);
    return btnHelp;
}

QWidget *TMainForm::BuildRunBar()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlRunBar"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pbProgress = new QProgressBar(panel);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    AtLeast(pbProgress, 0, 18);
    pbProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(pbProgress);
    FProgressGap = new QSpacerItem(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(FProgressGap);

    auto *buttonBar = new QWidget(panel);
    buttonBar->setObjectName(QStringLiteral("pnlButtonBar"));
    buttonBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *buttons = new QHBoxLayout(buttonBar);
    FButtonRow = buttons;
    buttons->setContentsMargins(0, 6, 0, 36 - 6 - buttonHeight);
    buttons->setSpacing(8);
    btnExport = MakeButton(buttonBar, tr("Export &table..."), 120, &TMainForm::ExportTableClick);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnClearLog = MakeButton(buttonBar, tr("Clear lo&g"), 90, &TMainForm::ClearLogClick);
    btnClearLog->setObjectName(QStringLiteral("btnClearLog"));
    // An icon, not a caption: the row has no room for one more word at 150 % on a small screen.
    btnSaveLog = MakeButton(buttonBar, QString(), buttonHeight, &TMainForm::SaveLogClick);
    btnSaveLog->setObjectName(QStringLiteral("btnSaveLog"));
    btnSaveLog->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnSaveLog->setToolTip(tr("Save log..."));
    btnSaveLog->setAccessibleName(tr("Save log..."));
    btnStop = MakeButton(buttonBar, tr("Sto&p"), 80, &TMainForm::StopClick);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setEnabled(false);
    btnRun = MakeButton(buttonBar, tr("Sp&lit"), 110, &TMainForm::RunClick);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnRun->setDefault(true);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClearLog);
    buttons->addWidget(btnSaveLog);
    buttons->addStretch();
    buttons->addWidget(btnStop);
    buttons->addWidget(btnRun);
    AtLeast(buttonBar, 0, 36);
    layout->addWidget(buttonBar);
    return panel;
}

void TMainForm::BuildStatusBar()
{
    sbStatus = new QLabel;
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    ShowReady();
    statusBar()->addWidget(sbStatus, 1);
}

void TMainForm::BuildAccessibility()
{
    // Controls without a label beside them; the edits of the file rows take their labels' names.
    edChunkSize->setAccessibleName(tr("Chunk size"));
    cbSizeUnit->setAccessibleName(tr("Chunk size unit"));
    // On Linux a combo box is announced by its current item and named through a label only.
    auto *unitLabel = new QLabel(cbSizeUnit->accessibleName(), cbSizeUnit->parentWidget());
    unitLabel->setObjectName(QStringLiteral("lblSizeUnit"));
    unitLabel->setBuddy(cbSizeUnit);
    unitLabel->hide();
    edChunkCount->setAccessibleName(tr("Number of chunks"));
    findChild<QPushButton *>(QStringLiteral("btnBrowseSource"))
        ->setAccessibleName(tr("Browse for the source file"));
    findChild<QPushButton *>(QStringLiteral("btnBrowseOutDir"))
        ->setAccessibleName(tr("Browse for the output folder"));
    findChild<QPushButton *>(QStringLiteral("btnSaveAs"))
        ->setAccessibleName(tr("Save the combined file as"));
    lvTable->setAccessibleName(tr("Results"));
    lvTable->setAccessibleDescription(
        tr("The chunks written or the parts to combine, with size and MD5 checksum"));
    memLog->setAccessibleName(tr("Log"));
    memLog->setAccessibleDescription(tr("Every step of every run, with its time"));
    pbProgress->setAccessibleName(tr("Progress"));
    pbProgress->setAccessibleDescription(tr("Progress of the running split or combine"));
    sbStatus->setAccessibleName(tr("Status"));
}

QPushButton *TMainForm::MakeButton(QWidget *container, const QString &caption, int width,
                                   void (TMainForm::*handler)())
{
    auto *button = new QPushButton(caption, container);
    AtLeast(button, width, buttonHeight);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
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
    label->setBuddy(container); // until the edit exists: the "&" marks a mnemonic, takes no room
    label->setMinimumWidth(LabelColumnWidth(label->minimumSizeHint().width(), editLeft - 4));
    auto *edit = new QLineEdit(container);
    edit->setObjectName(QStringLiteral("ed") + role);
    AtLeast(edit, 0, editHeight);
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
