#include "mainform.h"

#include "chunknames.h"
#include "pathnames.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

namespace {

// Copy or link, never move: the file manager must not delete what it handed over.
bool OfferCopy(QDropEvent *event)
{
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

QStringList TMainForm::DroppedPaths(const QMimeData *mime) const
{
    if (FBusy || !mime || !mime->hasUrls())
        return {};
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        const QFileInfo info(url.toLocalFile());
        if (!info.exists())
            return {};
        paths.append(QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath())));
    }
    if (rbSplit->isChecked() && (paths.size() != 1 || !QFileInfo(paths.constFirst()).isFile()))
        return {};
    return paths;
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (DroppedPaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        OfferCopy(event);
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
    if (paths.isEmpty() || !OfferCopy(event)) {
        event->ignore();
        return;
    }
    try {
        OpenDropped(paths);
    } catch (const std::exception &error) {
        FDialogs->Error(QString::fromUtf8(error.what()));
    }
}

void TMainForm::OpenDropped(const QStringList &paths)
{
    if (rbSplit->isChecked()) {
        ChooseSource(paths.constFirst());
        return;
    }
    QStringList files;
    QStringList folders;
    for (const QString &path : paths)
        (QFileInfo(path).isDir() ? folders : files).append(path);
    if (!files.isEmpty())
        AddPartFiles(files);
    for (const QString &folder : std::as_const(folders))
        AddFolderParts(folder);
}

void TMainForm::OpenPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QString base;
    qint64 number = 0;
    const QFileInfo first(paths.constFirst());
    const bool split = paths.size() == 1 && first.isFile() &&
                       !ParseChunkName(FileNamePart(first.fileName()), base, number);
    (split ? rbSplit : rbCombine)->setChecked(true);
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    OpenDropped(absolute);
}
