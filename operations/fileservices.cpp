/*
 * Converts paths between Qt's text and std::filesystem, and answers small questions about files
 * and input text. FsPath and QtPath are opposite directions, and HasTextualName runs a name
 * through both to see whether it comes back unchanged.
 */
#include "fileservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::filesystem::path FsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QtPath(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

bool HasTextualName(const std::filesystem::path &path)
{
    return FsPath(QtPath(path)) == path;
}

QString TrimmedInput(const QString &text)
{
    // For text of blanks only, first reaches end, the second loop does not run and the result is
    // empty.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first).unicode() <= 32)
        ++first;
    while (end > first && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(first, end - first);
}

bool IsExistingFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

qint64 FileSizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QString AbsolutePath(const QString &path)
{
    // cleanPath works on the text alone, so ".." after a link drops the link's name without
    // following it.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}
