#include "mainform.h"

#include "chunknames.h"
#include "pathnames.h"
#include "translatedmessage.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>
#include <QUrl>

namespace {

constexpr int refusalShownMs = 10000;

// Copy or link, never move: the file manager must not delete what it handed over.
bool OfferCopy(QDropEvent *event)
{
    // Copy is tried first. A drag that allows only links is still taken, while one that allows
    // only moves is turned away.
    for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    event->ignore();
    return false;
}

} // namespace

// One unusable URL empties the whole list, so a drop is taken complete or not at all.
QStringList TMainForm::DroppedPaths(const QMimeData *mime) const
{
    if (!DropRefusal(mime).isEmpty())
        return {};
    QStringList paths;
    for (const QUrl &url : mime->urls())
        paths.append(QDir::toNativeSeparators(
            QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath())));
    return paths;
}

QString TMainForm::DropRefusal(const QMimeData *mime) const
{
    if (IsBusy())
        return tr("Files cannot be dropped while a split or combine runs.");
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return tr("Only files and folders can be dropped here.");
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            return tr("Only files on this computer can be dropped; %1 is not one.")
                .arg(url.toDisplayString());
        if (!QFileInfo::exists(url.toLocalFile()))
            return tr("%1 cannot be dropped: it does not exist.")
                .arg(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return QString();
}

bool TMainForm::OpensAsSource(const QStringList &paths)
{
    QString base;
    qint64 number = 0;
    // Two paths or a folder fail before the name is parsed. ParseChunkName needs base and number
    // as places for its results, but only its answer counts here.
    return paths.size() == 1 && QFileInfo(paths.constFirst()).isFile() &&
           !ParseChunkName(FileNamePart(QFileInfo(paths.constFirst()).fileName()), base, number);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // A refusal says why while the pointer is still over the window.
    const QString refusal = DropRefusal(event->mimeData());
    if (refusal.isEmpty()) {
        statusBar()->clearMessage();
        OfferCopy(event);
    } else {
        statusBar()->showMessage(refusal, refusalShownMs);
        event->ignore();
    }
}

void TMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (DroppedPaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        OfferCopy(event);
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const QStringList paths = DroppedPaths(event->mimeData());
    // The action must be set again on the drop itself, since that is the one reported back to
    // where the drag began.
    if (paths.isEmpty() || !OfferCopy(event)) {
        event->ignore();
        return;
    }
    // Qt's event loop does not expect exceptions from a handler, so this one ends as an error box.
    try {
        OpenDropped(paths);
    } catch (const std::exception &error) {
        FDialogs->Error(ErrorText(error));
    }
}

void TMainForm::OpenDropped(const QStringList &paths)
{
    // In Split, one file that is no chunk is the source; anything else is for a combine.
    if (rbSplit->isChecked() && OpensAsSource(paths)) {
        ChooseSource(paths.constFirst());
        return;
    }
    rbCombine->setChecked(true);
    QStringList files;
    QStringList folders;
    for (const QString &path : paths)
        (QFileInfo(path).isDir() ? folders : files).append(path);
    // A lone file with a chunk's name goes to AddChunkSet. With a second file or a folder beside
    // it, the files go to AddPartFiles just as they were dropped.
    if (files.size() == 1 && folders.isEmpty() &&
        LooksLikeChunkName(FileNamePart(files.constFirst())))
        AddChunkSet(files.constFirst());
    else if (!files.isEmpty())
        AddPartFiles(files);
    for (const QString &folder : std::as_const(folders))
        AddFolderParts(folder);
}
