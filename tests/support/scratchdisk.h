#pragma once

#include <QString>

// A small tmpfs mounted on a new folder for one test, standing for a full or read-only disk.
// Mounting needs root; a test skips where it cannot be had, with Why().
class TScratchDisk
{
public:
    // size as mount(8) takes it: "2m".
    TScratchDisk(const QString &folder, const QString &size);
    ~TScratchDisk();
    TScratchDisk(const TScratchDisk &) = delete;
    TScratchDisk &operator=(const TScratchDisk &) = delete;

    bool IsMounted() const { return FMounted; }
    QString Why() const { return FWhy; }
    const QString &Path() const { return FPath; }
    // From now on nothing can be written on it.
    bool MakeReadOnly();

private:
    QString FPath;
    bool FMounted = false;
    QString FWhy;
};
