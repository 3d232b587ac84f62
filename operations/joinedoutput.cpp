#include "joinedoutput.h"

#include "atomicfile.h"
#include "fileservices.h"
#include "folderlisting.h"

#include <system_error>

namespace {

bool WrittenStraightThrough(const std::filesystem::path &path)
{
    const TEntryKind kind = EntryKindOf(path);
    return kind == TEntryKind::Device || kind == TEntryKind::Pipe || kind == TEntryKind::Socket;
}

} // namespace

QString JoinedOutputFolder(const QString &outPath)
{
    const std::filesystem::path target = FollowLinks(FsPath(outPath));
    if (WrittenStraightThrough(target))
        return QString();
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? QStringLiteral(".") : QtPath(folder);
}

TJoinedOutput::TJoinedOutput(const QString &outPath) : FTarget(FollowLinks(FsPath(outPath)))
{
    if (WrittenStraightThrough(FTarget))
        FStream.emplace(TFileStream::Create(FTarget));
    else
        FStream.emplace(CreateTemporaryFor(FTarget, FTemporary));
}

TJoinedOutput::~TJoinedOutput()
{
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
    FKept = true;
}

QString TJoinedOutput::KeepPartial()
{
    FStream->Close();
    if (FTemporary.empty())
        return QtPath(FTarget);
    std::filesystem::path partial = FTarget;
    partial += ".partial";
    FKept = true;
    try {
        MoveOver(FTemporary, partial);
    } catch (const EFileError &) {
        // A name too long for ".partial", say: the bytes stay where they are.
        return QtPath(FTemporary);
    }
    return QtPath(partial);
}
