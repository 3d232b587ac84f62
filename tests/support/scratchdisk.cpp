#include "scratchdisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

TScratchDisk::TScratchDisk(const QString &folder, const QString &size) : FPath(folder)
{
    if (!QDir().mkpath(folder)) {
        FWhy = QStringLiteral("cannot make the folder %1").arg(folder);
        return;
    }
    const QByteArray options = QStringLiteral("size=%1").arg(size).toLatin1();
    FMounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                       options.constData()) == 0;
    if (!FMounted)
        FWhy = QStringLiteral("cannot mount a small tmpfs to stand for a disk (%1; it needs root)")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TScratchDisk::~TScratchDisk()
{
    if (FMounted)
        ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
}

bool TScratchDisk::MakeReadOnly()
{
    return FMounted && ::mount("tmpfs", QFile::encodeName(FPath).constData(), "tmpfs",
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
