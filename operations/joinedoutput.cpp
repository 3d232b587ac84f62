#include "joinedoutput.h"

#include "atomicfile.h"
#include "fileservices.h"
#include "folderlisting.h"

#include <system_error>

namespace {

// Links followed: /dev/stdout leads to a pipe whose link text is no path to open.
bool WrittenStraightThrough(const std::filesystem::path &path)
{
    const TEntryKind kind = EntryKindOf(path);
    return kind == TEntryKind::Device || kind == TEntryKind::Pipe || kind == TEntryKind::Socket;
}

std::filesystem::path PartialPath(const std::filesystem::path &target)
{
    std::filesystem::path partial = target;
    partial += ".partial";
    return partial;
}

} // namespace

QString JoinedOutputFolder(const QString &outPath)
{
    if (IsStreamedOutput(outPath))
        return QString();
    const std::filesystem::path folder = FollowLinks(FsPath(outPath)).parent_path();
    return folder.empty() ? QStringLiteral(".") : QtPath(folder);
}

bool IsStreamedOutput(const QString &outPath)
{
    return WrittenStraightThrough(FsPath(outPath));
}

QString PartialPathOf(const QString &outPath)
{
    return QtPath(PartialPath(FollowLinks(FsPath(outPath))));
}

TJoinedOutput::TJoinedOutput(const QString &outPath)
{
    const std::filesystem::path given = FsPath(outPath);
    if (WrittenStraightThrough(given)) {
        // Opened as named: the system reaches the pipe behind /proc/self/fd/N, the link's text
        // does not.
        FTarget = given;
        FStream.emplace(TFileStream::Create(given));
        return;
    }
    FTarget = FollowLinks(given);
    FStream.emplace(CreateTemporaryFor(FTarget, FTemporary));
}

TJoinedOutput::TJoinedOutput(const QString &outPath, qint64 keep)
    : FTarget(FollowLinks(FsPath(outPath))), FTemporary(PartialPath(FTarget)), FKept(true)
{
    FStream.emplace(TFileStream::OpenToContinue(FTemporary, std::uint64_t(keep)));
    FStream->NameErrorsAfter(FTarget);
}

TJoinedOutput::TJoinedOutput(const TStandardOutput &output) : FTarget(FsPath(output.Name))
{
    FStream.emplace(TFileStream::StandardOutput(FTarget));
}

TJoinedOutput::~TJoinedOutput()
{
    // Closed first, since Windows does not remove a file that is still open.
    FStream.reset();
    if (!FTemporary.empty() && !FKept) {
        std::error_code ignored;
        std::filesystem::remove(FTemporary, ignored);
    }
}

void TJoinedOutput::Commit()
{
    FStream->Close();
    if (FTemporary.empty())
        return;
    MoveOver(FTemporary, FTarget);
    // Set after the move, so that a failed move leaves the temporary file to the destructor.
    // KeepPartial sets it before, because there the bytes must survive.
    FKept = true;
}

QString TJoinedOutput::KeepPartial()
{
    FStream->Close();
    if (FTemporary.empty())
        return QtPath(FTarget);
    const std::filesystem::path partial = PartialPath(FTarget);
    FKept = true;
    if (FTemporary == partial)
        return QtPath(partial);
    try {
        MoveOver(FTemporary, partial);
    } catch (const EFileError &) {
        // A name too long for ".partial", say: the bytes stay where they are.
        return QtPath(FTemporary);
    }
    return QtPath(partial);
}
