#include "testfiles.h"

#include "mainform.h"
#include "resulttablemodel.h"
#include "scripteddialogs.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

TTestWindow::TTestWindow()
{
    auto scripted = std::make_unique<TScriptedDialogs>();
    // Taken before the move, which leaves scripted null.
    dialogs = scripted.get();
    form = std::make_unique<TMainForm>(std::move(scripted));
}

// Defined here because the unique_ptr needs the complete TMainForm to delete it, and the header
// only declares that class.
TTestWindow::~TTestWindow() = default;

QStringList TTestWindow::ErrorTexts() const
{
    QStringList texts;
    for (const TScriptedDialogs::TRequest &request : std::as_const(dialogs->Requests)) {
        if (request.Kind == QStringLiteral("error"))
            texts << request.Text;
    }
    return texts;
}

TCombineTestWindow::TCombineTestWindow()
{
    form->rbCombine->setChecked(true);
}

void TCombineTestWindow::Click(const QString &buttonName)
{
    auto *button = form->findChild<QPushButton *>(buttonName);
    // On failure this returns from Click alone; the calling test goes on to its next line.
    QVERIFY2(button, qPrintable(buttonName));
    button->click();
}

void TCombineTestWindow::AddFiles(const QStringList &paths)
{
    // Queued before the click, since click() emits its signal before it returns and a chooser
    // opened by it would find the queue empty, which means cancel.
    dialogs->Answers.append(paths);
    Click(QStringLiteral("btnAddFiles"));
}

void TCombineTestWindow::AddFolder(const QString &folder)
{
    dialogs->Answers.append(QStringList{folder});
    Click(QStringLiteral("btnAddFolder"));
}

bool RunToEnd(TMainForm &form, int timeoutMs)
{
    if (!form.IsBusy())
        return true;
    QSignalSpy ended(&form, &TMainForm::JobEnded);
    return ended.wait(timeoutMs);
}

void AtProgress(TMainForm &form, std::function<bool(int percent)> when,
                std::function<void()> action)
{
    auto acted = std::make_shared<bool>(false);
    form.Runner().SetStepHook([when, action, acted](qint64 done, qint64 total) {
        if (*acted)
            return;
        const int percent =
            total <= 0 || done >= total
                ? 100
                : std::min(99, int(std::nearbyint(double(done) / double(total) * 100.0)));
        if (!when(percent))
            return;
        *acted = true;
        action();
    });
}

void AtFirstProgress(TMainForm &form, std::function<void()> action)
{
    AtProgress(
        form, [](int percent) { return percent > 0; }, std::move(action));
}

bool DropOn(QWidget *target, const QList<QUrl> &urls)
{
    QWindow *window = target->window()->windowHandle();
    const QPointF at = target->mapTo(target->window(), target->rect().center());
    QMimeData mime;
    mime.setUrls(urls);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at.toPoint(), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at.toPoint(), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // Never a move: the file manager would delete what it handed over.
    return drop.isAccepted() && drop.dropAction() != Qt::MoveAction;
}

QString PrepareTwoMegabyteSplit(TMainForm &form, const QString &source, const QString &outDir)
{
    form.edSource->setText(source);
    form.edOutDir->setText(outDir);
    form.edChunkSize->setText(QStringLiteral("2"));
    form.cbSizeUnit->setCurrentIndex(1);
    return outDir;
}

QStringList ChunkFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.[0-9][0-9][0-9]*")}, QDir::Files, QDir::Name);
}

QByteArray PatternBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same bytes
    // everywhere; seed 1 starts at 2654435762.
    quint32 state = seed * 2654435761u + 1;
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat soon: the lowest
        // one merely alternates.
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString Md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList LogTexts(const TMainForm &form)
{
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    QStringList lines = form.memLog->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives one empty string, so without this an empty log would count as
    // one line.
    if (lines.size() == 1 && lines.constFirst().isEmpty())
        return {};
    for (QString &line : lines)
        line.remove(stamp);
    return lines;
}

QStringList StatusTexts(const TMainForm &form)
{
    QStringList texts;
    const TResultTableModel *table = form.ResultTable();
    for (int i = 0; i < table->rowCount(); ++i)
        texts.append(table->Row(i).VerdictText());
    return texts;
}

qsizetype RowsWithVerdict(const TMainForm &form)
{
    const QStringList texts = StatusTexts(form);
    // A null string equals an empty one, so this counts the rows still without a verdict.
    return texts.size() - texts.count(QString());
}

QList<QStringList> TableTexts(const TMainForm &form)
{
    QList<QStringList> rows;
    const TResultTableModel *table = form.ResultTable();
    for (int i = 0; i < table->rowCount(); ++i) {
        const TResultTableModel::TRow &row = table->Row(i);
        rows.append({row.FileName, row.SizeText, row.Digest});
    }
    return rows;
}
