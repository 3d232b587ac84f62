#include "splitjob.h"

#include "atomicfile.h"
#include "checksumlist.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "copier.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "filestream.h"
#include "folderlisting.h"
#include "freespace.h"
#include "jobrefusals.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "runguard.h"
#include "splitnames.h"
#include "splitrecovery.h"
#include "translatedmessage.h"
#include "unrepresentablename.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// Logs how many chunks named chunkName and numbered above lastNumber an earlier split left
// behind.
void ReportOlderChunks(const QString &outDir, const QString &chunkName, qint64 lastNumber,
                       TJobObserver &observer)
{
    qint64 older = 0;
    try {
        older = qint64(RegularFilesIn(FsPath(outDir), [&](const std::filesystem::path &name) {
                           QString base;
                           qint64 number = 0;
                           return ParseChunkName(QtPath(name), base, number) &&
                                  number > lastNumber && SamePathName(base, chunkName);
                       }).size());
    } catch (const std::exception &error) {
        observer.Log(
            QCoreApplication::translate("Split", "Note: could not look for older chunks: %1")
                .arg(ErrorText(error)));
        return;
    }
    if (older > 0)
        observer.Log(QCoreApplication::translate(
                         "Split",
                         "Note: %n older chunk file(s) of %1 numbered above %2 remain "
                         "in %3; they are not in the new list.",
                         nullptr, int(older))
                         .arg(chunkName, ChunkExtension(lastNumber), outDir));
}

// Creates a chunk, emptying a file of its name unless that is the source under a second name or
// through a link.
TFileStream CreateChunk(const QString &chunkPath, const TFileIdentity &source)
{
    const std::filesystem::path path = FsPath(chunkPath);
    if (std::optional<TFileStream> chunk = TFileStream::CreateNew(path))
        return std::move(*chunk);
    if (IdentityOf(path) == source)
        throw FileActionError(TFileAction::Create, path,
                              TMessageText("Split", "the chunk would overwrite the source file "
                                                    "(it is a link to it)."));
    return TFileStream::Create(path);
}

struct TExistingChunk
{
    qint64 Number = 0;
    QString Path;
};

// The chunks named chunkName in outDir, as an earlier split left them.
QList<TExistingChunk> ExistingChunks(const QString &outDir, const QString &chunkName)
{
    QList<TExistingChunk> chunks;
    if (!QFileInfo(outDir).isDir())
        return chunks;
    try {
        for (const std::filesystem::path &path :
             RegularFilesIn(FsPath(outDir), [&](const std::filesystem::path &name) {
                 QString base;
                 qint64 number = 0;
                 return ParseChunkName(QtPath(name), base, number) && SamePathName(base, chunkName);
             })) {
            QString base;
            qint64 number = 0;
            const QString text = QtPath(path);
            ParseChunkName(FileNamePart(text), base, number);
            chunks.append({number, text});
        }
    } catch (const std::exception &) {
        // A folder that cannot be listed fails the split itself, with its reason.
    }
    std::sort(chunks.begin(), chunks.end(),
              [](const TExistingChunk &a, const TExistingChunk &b) { return a.Number < b.Number; });
    return chunks;
}

// What the split writes into its folder: the chunks, their list and the recovery data, less the
// chunks it replaces.
qint64 SplitBytesNeeded(const QString &chunkName, qint64 sourceSize, qint64 plannedCount,
                        qint64 recoveryBytes, const QList<TExistingChunk> &replaced)
{
    const qint64 lineBytes =
        ChecksumLine(QString(32, QLatin1Char('0')), ChunkFileName(chunkName, plannedCount)).size();
    qint64 needed = sourceSize + (plannedCount + 1) * lineBytes + recoveryBytes;
    for (const TExistingChunk &chunk : replaced)
        needed -= std::max<qint64>(0, FileSizeOf(chunk.Path));
    return needed;
}

QString ReplaceChunksQuestion(qint64 count, const QString &chunkName, const QString &outDir)
{
    return (count == 1 ? QCoreApplication::translate("Split", "%1 chunk of %2 exists in %3.")
                       : QCoreApplication::translate("Split", "%1 chunks of %2 exist in %3."))
               .arg(QString::number(count), chunkName, outDir) +
           QLatin1Char(' ') + ReplaceChunksQuestionEnd(count);
}

// What replacing an earlier split removes besides the chunks it overwrites: its chunks numbered
// above the new ones and its list, so that the folder holds one set.
void RemoveReplacedSet(const QList<TExistingChunk> &existing, qint64 plannedCount,
                       const QString &listPath, TJobObserver &observer)
{
    qint64 removed = 0;
    for (const TExistingChunk &chunk : existing) {
        if (chunk.Number <= plannedCount)
            continue;
        std::error_code error;
        if (!std::filesystem::remove(FsPath(chunk.Path), error) && error)
            throw FileActionError(TFileAction::Delete, FsPath(chunk.Path),
                                  TMessageText::Verbatim(error.message()), true);
        ++removed;
    }
    if (removed > 0)
        observer.Log(QCoreApplication::translate(
                         "Split", "Removed %n chunk(s) of the earlier split numbered above %1.",
                         nullptr, int(removed))
                         .arg(ChunkExtension(plannedCount)));
    std::error_code error;
    if (std::filesystem::remove(FsPath(listPath), error))
        observer.Log(QCoreApplication::translate("Split", "Removed the earlier split's list %1.")
                         .arg(FileNamePart(listPath)));
    else if (error)
        throw FileActionError(TFileAction::Delete, FsPath(listPath),
                              TMessageText::Verbatim(error.message()), true);
}

// What a failed split leaves: the chunks complete before the one being written, which is removed.
QString LeftAfterFailure(const QString &chunkName, qint64 complete, const QString &unfinished)
{
    const QString first = ChunkFileName(chunkName, 1);
    const QString last = ChunkFileName(chunkName, complete);
    if (unfinished.isEmpty() && complete == 0)
        return QString();
    if (unfinished.isEmpty() && complete == 1)
        return QCoreApplication::translate("Split", "%1 is complete.").arg(first);
    if (unfinished.isEmpty())
        return QCoreApplication::translate("Split", "%1 to %2 are complete.").arg(first, last);
    std::error_code error;
    std::filesystem::remove(FsPath(unfinished), error);
    const QString unfinishedName = FileNamePart(unfinished);
    if (error)
        return QCoreApplication::translate("Split", "%1 is incomplete and could not be removed: %2")
            .arg(unfinishedName, QString::fromStdString(error.message()));
    if (complete == 0)
        return QCoreApplication::translate("Split",
                                           "No chunk is complete; the incomplete %1 was removed.")
            .arg(unfinishedName);
    if (complete == 1)
        return QCoreApplication::translate("Split",
                                           "%1 is complete; the incomplete %2 was removed.")
            .arg(first, unfinishedName);
    return QCoreApplication::translate("Split",
                                       "%1 to %2 are complete; the incomplete %3 was removed.")
        .arg(first, last, unfinishedName);
}

} // namespace

QString ReplaceChunksQuestionEnd(qint64 count)
{
    return count == 1 ? QCoreApplication::translate("Split", "Replace it?")
                      : QCoreApplication::translate("Split", "Replace them?");
}

QString SplitOutputFolder(const TSplitRequest &request)
{
    if (!request.OutDir.isEmpty())
        return request.OutDir;
    const QString folder = FolderOfPath(request.Source);
    // A bare file name: the folder it is found in.
    return folder.isEmpty() ? FolderOfPath(AbsolutePath(request.Source)) : folder;
}

namespace {

// What the check of a split found: the sizes, the names and what an earlier split left.
struct TSplitPlan
{
    QString Source;
    QString OutDir;
    qint64 SourceSize = 0;
    qint64 ChunkSize = 0;
    qint64 PlannedCount = 0;
    QString BaseName;
    QString ChunkName;
    int RecoveryChunks = 0;
    std::unique_ptr<TSplitRecovery> Recovery; // none without recovery data
    std::optional<TVolumeSpace> Space;
    QList<TExistingChunk> Existing;

    QString ListPath() const { return WithTrailingSeparator(OutDir) + ChecksumListName(ChunkName); }
};

// Why the source cannot be cut as asked; plan takes its sizes.
QString SizeRefusal(const TSplitRequest &request, TSplitPlan &plan)
{
    if (!IsExistingFile(plan.Source)) {
        const QString unrepresentable = UnrepresentableNameMessage(plan.Source);
        return unrepresentable.isEmpty()
                   ? QCoreApplication::translate("Split", "Please choose a valid source file.")
                   : unrepresentable;
    }
    // A folder of that name would be made anew beside the one meant.
    if (const QString folder = UnrepresentableNameMessage(plan.OutDir); !folder.isEmpty())
        return folder;
    try {
        plan.SourceSize = FileSizeOf(plan.Source);
        if (!request.ChunkRefusal.isEmpty())
            throw EInvalidChunkInput(request.ChunkRefusal);
        plan.ChunkSize = ComputeChunkSize(plan.SourceSize, request.ChunkSize, request.ChunkCount);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    plan.PlannedCount = PlannedChunkCount(plan.SourceSize, plan.ChunkSize);
    return QString();
}

// Why the chunks, their list and the recovery files cannot be written under the chunk name into
// the folder; plan takes the names and the recovery data's encoder.
QString NameRefusal(const TSplitRequest &request, TSplitPlan &plan)
{
    plan.BaseName = FileNamePart(plan.Source);
    plan.ChunkName = request.ChunkName.value_or(plan.BaseName);
    if (const QString refusal = ChunkNameRefusal(plan.ChunkName); !refusal.isEmpty())
        return refusal;
    plan.RecoveryChunks = request.RecoveryChunks;
    if (plan.RecoveryChunks != 0) {
        try {
            plan.Recovery = std::make_unique<TSplitRecovery>(plan.ChunkName, plan.SourceSize,
                                                             plan.ChunkSize, plan.RecoveryChunks);
        } catch (const std::exception &error) {
            return ErrorText(error);
        }
    }
    if (const std::optional<TChunkNameTooLong> tooLong = FindChunkNameTooLong(
            plan.ChunkName, plan.SourceSize, plan.ChunkSize, plan.RecoveryChunks))
        return ChunkNameTooLongMessage(*tooLong);
    if (const QString refusal = DeviceNameRefusal(
            WithTrailingSeparator(plan.OutDir) + ChunkFileName(plan.ChunkName, 1),
            TWrittenName::Chunks);
        !refusal.isEmpty())
        return refusal;
    plan.Space = VolumeSpaceOfFolder(plan.OutDir);
    return FatChunkRefusal(std::min(plan.ChunkSize, plan.SourceSize), plan.Space);
}

// The questions before a split: many chunks, chunks of an earlier split to replace, too little
// space; plan takes the chunks it replaces.
bool ConfirmSplit(TSplitPlan &plan, TJobObserver &observer)
{
    if (plan.PlannedCount > 999 &&
        !observer.Confirm(TQuestion::ManyChunks,
                          QCoreApplication::translate(
                              "Split", "This will create %1 chunks, exceeding the 3-digit "
                                       "extension range (.999). Extensions above 999 will use "
                                       "4+ digits. Continue?")
                              .arg(plan.PlannedCount)))
        return false;
    plan.Existing = ExistingChunks(plan.OutDir, plan.ChunkName);
    if (!plan.Existing.isEmpty() &&
        !observer.Confirm(TQuestion::ReplaceChunks,
                          ReplaceChunksQuestion(plan.Existing.size(), plan.ChunkName, plan.OutDir)))
        return false;
    const qint64 recoveryBytes =
        plan.Recovery ? RecoveryDataSize(plan.SourceSize, plan.ChunkSize, plan.RecoveryChunks) : 0;
    const std::optional<TSpaceShortage> shortage =
        SpaceShortage(SplitBytesNeeded(plan.ChunkName, plan.SourceSize, plan.PlannedCount,
                                       recoveryBytes, plan.Existing),
                      plan.Space);
    return !shortage ||
           observer.Confirm(
               TQuestion::LowSpace,
               QCoreApplication::translate("Split", "The split of '%1' needs %2, %3 is free on %4.")
                       .arg(plan.BaseName, shortage->Needed, shortage->Free, shortage->Root) +
                   QLatin1Char(' ') + LowSpaceQuestionEnd());
}

// The refusals and questions of a split before its run; none where it is refused or not
// confirmed.
std::optional<TSplitPlan> CheckSplit(const TSplitRequest &request, TJobObserver &observer)
{
    TSplitPlan plan;
    plan.Source = request.Source;
    plan.OutDir = SplitOutputFolder(request);
    QString refusal = SizeRefusal(request, plan);
    if (refusal.isEmpty())
        refusal = NameRefusal(request, plan);
    if (!refusal.isEmpty()) {
        observer.Refuse(refusal);
        return std::nullopt;
    }
    if (!ConfirmSplit(plan, observer))
        return std::nullopt;
    return plan;
}

void AddChecksum(TAtomicFileWriter &checksums, const QString &digest, const QString &name)
{
    const QByteArray line = ChecksumLine(digest, name);
    checksums.Append(std::string_view(line.constData(), std::size_t(line.size())));
}

// The run of a checked split: cuts the source into its chunks, then writes the recovery files
// and the list, and reports.
class TSplitRun
{
public:
    TSplitRun(TSplitPlan plan, TCopier &copier, TJobObserver &observer)
        : FPlan(std::move(plan)), FCopier(copier), FObserver(observer)
    {
    }

    TJobOutcome Run();

private:
    TJobOutcome Split();
    bool WriteChunks(TFileStream &input, TAtomicFileWriter &checksums);
    bool WriteChunk(TFileStream &input, const TFileIdentity &source, TAtomicFileWriter &checksums);
    bool CompleteSet(TFileStream &input, TAtomicFileWriter &checksums);
    TJobOutcome ReportDone();

    TSplitPlan FPlan;
    TCopier &FCopier;
    TJobObserver &FObserver;
    TMd5Stream FChunkDigest;
    TMd5Stream FSourceDigest;
    QString FSourceMd5;
    QString FRecoveryWritten; // the log line that names the recovery files
    qint64 FChunkNumber = 0;
    qint64 FTotalCopied = 0;
    qint64 FCompleteChunks = 0;
    QString FUnfinishedChunk; // created and not yet complete
};

TJobOutcome TSplitRun::Run()
{
    const TRunGuard run(FObserver);
    FObserver.Log(QCoreApplication::translate("Split",
                                              "Splitting '%1' (%2) into ~%n chunk(s) of %3 each.",
                                              nullptr, int(FPlan.PlannedCount))
                      .arg(FPlan.BaseName, FormatSize(FPlan.SourceSize),
                           FormatSize(FPlan.ChunkSize)));
    FObserver.Status(QCoreApplication::translate("Split", "Splitting..."));
    try {
        return Split();
    } catch (const std::exception &error) {
        ReportFailure(FObserver, ErrorText(error),
                      LeftAfterFailure(FPlan.ChunkName, FCompleteChunks, FUnfinishedChunk));
        return FailureOutcome(error);
    }
}

TJobOutcome TSplitRun::Split()
{
    CreateFolders(FsPath(FPlan.OutDir));
    TFileStream input = TFileStream::OpenRead(FsPath(FPlan.Source));
    input.CheckSizeAtOpen(FPlan.SourceSize);
    RemoveEarlierRecovery(FPlan.OutDir, FPlan.ChunkName, FObserver);
    if (!FPlan.Existing.isEmpty())
        RemoveReplacedSet(FPlan.Existing, FPlan.PlannedCount, FPlan.ListPath(), FObserver);
    if (FPlan.Recovery)
        FPlan.Recovery->Prepare(FPlan.Source);
    TAtomicFileWriter checksums(FsPath(FPlan.ListPath()));
    const bool complete = WriteChunks(input, checksums) && CompleteSet(input, checksums);
    input.Close();
    if (complete)
        return ReportDone();
    FObserver.Status(QCoreApplication::translate("Split", "Stopped. %n chunk(s) written to %1.",
                                                 nullptr, int(FChunkNumber))
                         .arg(FPlan.OutDir));
    return TJobOutcome::Stopped;
}

// Writes the chunks one after another; false where a stop was asked for.
bool TSplitRun::WriteChunks(TFileStream &input, TAtomicFileWriter &checksums)
{
    const TFileIdentity source = input.Identity();
    do {
        if (FObserver.StopRequested()) {
            FObserver.Log(QCoreApplication::translate("Split", "Split aborted by user."));
            return false;
        }
    } while (WriteChunk(input, source, checksums) && FTotalCopied < FPlan.SourceSize);
    // A stop asked for during the last chunk or part: the run ends as stopped all the same.
    return !FObserver.StopRequested();
}

// The next chunk; false where the source ended earlier than its size said and there is none.
bool TSplitRun::WriteChunk(TFileStream &input, const TFileIdentity &source,
                           TAtomicFileWriter &checksums)
{
    ++FChunkNumber;
    const QString chunkFile = ChunkFileName(FPlan.ChunkName, FChunkNumber);
    const QString chunkPath = WithTrailingSeparator(FPlan.OutDir) + chunkFile;
    qint64 written = 0;
    {
        TFileStream chunk = CreateChunk(chunkPath, source);
        FUnfinishedChunk = chunkPath;
        written = FCopier.Copy(input, &chunk, FPlan.ChunkSize, {&FChunkDigest, &FSourceDigest},
                               FTotalCopied, FPlan.SourceSize, FObserver, FPlan.Recovery.get());
        chunk.Close();
    }
    if (written == 0) {
        QFile::remove(chunkPath);
        FUnfinishedChunk.clear();
        --FChunkNumber;
        return false;
    }
    FUnfinishedChunk.clear();
    const QString digest = QString::fromStdString(FChunkDigest.FinishHex());
    if (FPlan.Recovery)
        FPlan.Recovery->ChunkDone(FChunkNumber, digest);
    AddChecksum(checksums, digest, chunkFile);
    FObserver.ItemFinished({chunkPath, written, digest});
    FObserver.Log(QCoreApplication::translate("Split", "Created %1  (%2)  md5=%3")
                      .arg(chunkFile, FormatSize(written), digest));
    FCompleteChunks = FChunkNumber;
    return true;
}

// Every chunk written: the recovery files, then the list with the source's line last; false where
// a stop was asked for meanwhile.
bool TSplitRun::CompleteSet(TFileStream &input, TAtomicFileWriter &checksums)
{
    input.CheckUnchanged(FTotalCopied);
    FSourceMd5 = QString::fromStdString(FSourceDigest.FinishHex());
    try {
        if (FPlan.Recovery)
            FRecoveryWritten = FPlan.Recovery->Write(FPlan.OutDir, FObserver);
    } catch (const ERecoveryStopped &) {
        FObserver.Log(QCoreApplication::translate("Split", "Split aborted by user."));
        return false;
    }
    AddChecksum(checksums, FSourceMd5, FPlan.BaseName);
    checksums.Commit();
    return true;
}

TJobOutcome TSplitRun::ReportDone()
{
    const int count = int(FChunkNumber);
    FObserver.Progress(FPlan.SourceSize, FPlan.SourceSize);
    FObserver.Status(QCoreApplication::translate("Split", "Done. %n chunk(s) written to %1.",
                                                 nullptr, count)
                         .arg(FPlan.OutDir));
    FObserver.Log(
        QCoreApplication::translate("Split", "Split complete: %n chunk(s) in %1", nullptr, count)
            .arg(FPlan.OutDir));
    FObserver.Log(QCoreApplication::translate("Split", "Checksums written to %1 (source md5=%2)")
                      .arg(ChecksumListName(FPlan.ChunkName), FSourceMd5));
    if (FPlan.Recovery)
        FObserver.Log(FRecoveryWritten);
    ReportOlderChunks(FPlan.OutDir, FPlan.ChunkName, FChunkNumber, FObserver);
    return TJobOutcome::Done;
}

} // namespace

TJobOutcome RunSplit(const TSplitRequest &request, TCopier &copier, TJobObserver &observer)
{
    std::optional<TSplitPlan> plan = CheckSplit(request, observer);
    if (!plan)
        return TJobOutcome::Refused;
    return TSplitRun(std::move(*plan), copier, observer).Run();
}
