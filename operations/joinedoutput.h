#pragma once

#include "filestream.h"

#include <QString>

#include <filesystem>
#include <optional>

// The folder whose file system takes the bytes of a join into outPath; empty where they are written
// straight through.
QString JoinedOutputFolder(const QString &outPath);

// True where a join into outPath goes out as it is written: a pipe or a device (a FIFO,
// /dev/stdout, /proc/self/fd/N), which no temporary name can stand in for.
bool IsStreamedOutput(const QString &outPath);

// Where a stopped join into outPath keeps its bytes: "<output>.partial".
QString PartialPathOf(const QString &outPath);

// Where a combine writes. A regular file, or a new one, is written under a temporary name beside
// it and takes its name only when complete, so that nothing under that name is ever a part of
// the join; a device, pipe or socket there is written straight through. A symbolic link is
// followed: the file it points to is replaced and the link stays a link.
class TJoinedOutput
{
public:
    struct TStandardOutput
    {
        QString Name; // for messages
    };

    // Creates the file to write; throws EFileError, named for the output.
    explicit TJoinedOutput(const QString &outPath);
    // Goes on with the "<output>.partial" a stopped join kept, from its first keep bytes; the
    // file stays where the join fails again.
    TJoinedOutput(const QString &outPath, qint64 keep);
    // The process's standard output, written straight through.
    explicit TJoinedOutput(const TStandardOutput &output);
    // Removes the temporary file unless it was kept.
    ~TJoinedOutput();
    TJoinedOutput(const TJoinedOutput &) = delete;
    TJoinedOutput &operator=(const TJoinedOutput &) = delete;

    TFileStream &Stream() { return *FStream; }
    // The bytes go out as they are written: nothing of them can be taken back.
    bool IsStreamed() const { return FTemporary.empty(); }

    // The complete, checked join takes the output's name.
    void Commit();
    // What a stopped join wrote is kept under "<output>.partial", or its temporary name where
    // that cannot be had (a device or pipe has the bytes already); gives where the bytes are.
    QString KeepPartial();

private:
    std::filesystem::path FTarget;
    std::filesystem::path FTemporary; // empty when written straight through
    std::optional<TFileStream> FStream;
    bool FKept = false;
};
