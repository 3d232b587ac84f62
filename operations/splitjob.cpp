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
    // Tried first because it cannot harm an existing file: a chunk name that is free needs no
    // further test.
    if (std::optional<TFileStream> chunk = TFileStream::CreateNew(path))
        return std::move(*chunk);
    // This has to come before Create, which would empty the file. Identities are compared, not
    // paths, because a link gives the source a second path.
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

QString StandardInputName()
{
    return QCoreApplication::translate("Split", "standard input");
}

QString ReplaceChunksQuestionEnd(qint64 count)
{
    return count == 1 ? QCoreApplication::translate("Split", "Replace it?")
                      : QCoreApplication::translate("Split", "Replace them?");
}

QString SplitOutputFolder(const TSplitRequest &request)
{
    if (!request.OutDir.isEmpty())
        return request.OutDir;
    if (request.FromStandardInput)
        return AbsolutePath(QStringLiteral("."));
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
    // None without recovery data, and for a stream, whose recovery data is made from its chunks
    // at the end.
    std::unique_ptr<TSplitRecovery> Recovery;
    std::optional<TVolumeSpace> Space;
    QList<TExistingChunk> Existing;
    std::optional<TFileStream> Stream; // standard input, read ahead to know it is not empty
    qint64 KeptChunks = 0;             // of an unfinished split, to go on from

    QString ListPath() const { return WithTrailingSeparator(OutDir) + ChecksumListName(ChunkName); }
};

// Why standard input cannot be cut as asked; plan takes the stream and the chunk size.
QString StreamRefusal(const TSplitRequest &request, TSplitPlan &plan)
{
    if (request.ChunkCount > 0)
        return QCoreApplication::translate("Split", "A split of standard input needs a chunk "
                                                    "size; a count cannot be had before its end.");
    if (const QString folder = UnrepresentableNameMessage(plan.OutDir); !folder.isEmpty())
        return folder;
    try {
        if (!request.ChunkRefusal.isEmpty())
            throw EInvalidChunkInput(request.ChunkRefusal);
        plan.Stream.emplace(TFileStream::StandardInput(FsPath(plan.Source)));
        plan.ChunkSize = ComputeChunkSize(plan.Stream->IsAtEnd() ? 0 : 1, request.ChunkSize, 0);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    plan.SourceSize = -1;
    return QString();
}

// Why the source cannot be cut as asked; plan takes its sizes.
QString SizeRefusal(const TSplitRequest &request, TSplitPlan &plan)
{
    if (request.FromStandardInput)
        return StreamRefusal(request, plan);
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
    plan.BaseName = request.FromStandardInput && request.ChunkName ? *request.ChunkName
                                                                   : FileNamePart(plan.Source);
    plan.ChunkName = request.ChunkName.value_or(plan.BaseName);
    if (const QString refusal = ChunkNameRefusal(plan.ChunkName); !refusal.isEmpty())
        return refusal;
    plan.RecoveryChunks = request.RecoveryChunks;
    if (plan.Stream) {
        // The names of a thousand chunks: a longer stream's are checked as they come.
        const qint64 nominalSize = plan.ChunkSize * 999;
        if (const std::optional<TChunkNameTooLong> tooLong = FindChunkNameTooLong(
                plan.ChunkName, nominalSize, plan.ChunkSize, plan.RecoveryChunks))
            return ChunkNameTooLongMessage(*tooLong);
        plan.Space = VolumeSpaceOfFolder(plan.OutDir);
        return FatChunkRefusal(plan.ChunkSize, plan.Space);
    }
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
    if (const QString refusal =
            DeviceNameRefusal(WithTrailingSeparator(plan.OutDir) + ChunkFileName(plan.ChunkName, 1),
                              TWrittenName::Chunks);
        !refusal.isEmpty())
        return refusal;
    plan.Space = VolumeSpaceOfFolder(plan.OutDir);
    return FatChunkRefusal(std::min(plan.ChunkSize, plan.SourceSize), plan.Space);
}

// How many chunks an unfinished split of the same source and size left: the chunks numbered from
// .001 on, each of the size the plan gives it, without the list a complete split writes last.
// 0 where the folder holds anything else of the name.
qint64 UnfinishedChunks(const TSplitPlan &plan)
{
    if (plan.Existing.isEmpty() || plan.Existing.size() > plan.PlannedCount ||
        IsExistingFile(plan.ListPath()))
        return 0;
    for (qsizetype i = 0; i < plan.Existing.size(); ++i) {
        const TExistingChunk &chunk = plan.Existing.at(i);
        const qint64 expected = chunk.Number < plan.PlannedCount
                                    ? plan.ChunkSize
                                    : plan.SourceSize - (plan.PlannedCount - 1) * plan.ChunkSize;
        if (chunk.Number != i + 1 || FileSizeOf(chunk.Path) != expected)
            return 0;
    }
    return plan.Existing.size();
}

// The questions before a split: many chunks, chunks of an earlier split to replace, too little
// space; plan takes the chunks it replaces.
bool ConfirmSplit(TSplitPlan &plan, TResumeChoice resume, TJobObserver &observer)
{
    // A stream's size is not known: no count to ask about, no split to resume, no space to foresee.
    if (!plan.Stream && plan.PlannedCount > 999 &&
        !observer.Confirm(TQuestion::ManyChunks,
                          QCoreApplication::translate(
                              "Split", "This will create %1 chunks, exceeding the 3-digit "
                                       "extension range (.999). Extensions above 999 will use "
                                       "4+ digits. Continue?")
                              .arg(plan.PlannedCount)))
        return false;
    plan.Existing = ExistingChunks(plan.OutDir, plan.ChunkName);
    bool startAgain = false;
    if (const qint64 kept = plan.Stream ? 0 : UnfinishedChunks(plan);
        kept > 0 && resume != TResumeChoice::Never) {
        const qint64 bytes = std::min(kept * plan.ChunkSize, plan.SourceSize);
        if (resume == TResumeChoice::Yes ||
            observer.Confirm(TQuestion::Resume, ResumeQuestion(TResumeOf::Split, bytes)))
            plan.KeptChunks = kept;
        else
            startAgain = true;
    }
    if (!plan.Existing.isEmpty() && plan.KeptChunks == 0 && !startAgain &&
        !observer.Confirm(TQuestion::ReplaceChunks,
                          ReplaceChunksQuestion(plan.Existing.size(), plan.ChunkName, plan.OutDir)))
        return false;
    if (plan.Stream)
        return true;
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
    if (!ConfirmSplit(plan, request.Resume, observer))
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
    qint64 KeepOrRewriteChunk(TFileStream &input, const QString &chunkPath);
    bool CompleteSet(TFileStream &input, TAtomicFileWriter &checksums);
    void CommitList(TAtomicFileWriter &checksums);
    QString ListWithoutRecoveryText() const;
    QString WriteStreamRecovery();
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
    bool FListWritten = false;
    // Of the chunks written, for the recovery data of a stream.
    std::vector<std::uint64_t> FChunkSizes;
    QStringList FChunkMd5s;
};

TJobOutcome TSplitRun::Run()
{
    const TRunGuard run(FObserver);
    if (FPlan.Stream)
        FObserver.Log(QCoreApplication::translate("Split", "Splitting %1 into chunks of %2 each.")
                          .arg(FPlan.Source, FormatSize(FPlan.ChunkSize)));
    else
        FObserver.Log(
            QCoreApplication::translate("Split",
                                        "Splitting '%1' (%2) into ~%n chunk(s) of %3 each.",
                                        nullptr, int(FPlan.PlannedCount))
                .arg(FPlan.BaseName, FormatSize(FPlan.SourceSize), FormatSize(FPlan.ChunkSize)));
    if (FPlan.KeptChunks > 0)
        FObserver.Log(
            QCoreApplication::translate("Split",
                                        "Resuming: %n chunk(s) of an unfinished split are checked "
                                        "against the source and kept where they match.",
                                        nullptr, int(FPlan.KeptChunks)));
    FObserver.Status(QCoreApplication::translate("Split", "Splitting..."));
    try {
        return Split();
    } catch (const std::exception &error) {
        QString left = LeftAfterFailure(FPlan.ChunkName, FCompleteChunks, FUnfinishedChunk);
        if (FListWritten)
            left += QLatin1Char(' ') + ListWithoutRecoveryText();
        ReportFailure(FObserver, ErrorText(error), left);
        return FailureOutcome(error);
    }
}

TJobOutcome TSplitRun::Split()
{
    CreateFolders(FsPath(FPlan.OutDir));
    TFileStream input =
        FPlan.Stream ? std::move(*FPlan.Stream) : TFileStream::OpenRead(FsPath(FPlan.Source));
    if (!FPlan.Stream)
        input.CheckSizeAtOpen(FPlan.SourceSize);
    if (FPlan.KeptChunks == 0) {
        RemoveEarlierRecovery(FPlan.OutDir, FPlan.ChunkName, FObserver);
        if (!FPlan.Existing.isEmpty())
            RemoveReplacedSet(FPlan.Existing, FPlan.PlannedCount, FPlan.ListPath(), FObserver);
    }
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
    } while (WriteChunk(input, source, checksums) &&
             (FPlan.Stream ? FChunkSizes.back() == std::uint64_t(FPlan.ChunkSize)
                           : FTotalCopied < FPlan.SourceSize));
    return !StopRequestedDuringTheLast(FObserver);
}

// The next chunk; false where the source ended earlier than its size said and there is none.
bool TSplitRun::WriteChunk(TFileStream &input, const TFileIdentity &source,
                           TAtomicFileWriter &checksums)
{
    ++FChunkNumber;
    const QString chunkFile = ChunkFileName(FPlan.ChunkName, FChunkNumber);
    const QString chunkPath = WithTrailingSeparator(FPlan.OutDir) + chunkFile;
    const bool kept = FChunkNumber <= FPlan.KeptChunks;
    qint64 written = 0;
    if (kept) {
        written = KeepOrRewriteChunk(input, chunkPath);
    } else {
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
    FChunkSizes.push_back(std::uint64_t(written));
    const QString digest = QString::fromStdString(FChunkDigest.FinishHex());
    FChunkMd5s << digest;
    if (FPlan.Recovery)
        FPlan.Recovery->ChunkDone(FChunkNumber, digest);
    AddChecksum(checksums, digest, chunkFile);
    FObserver.ItemFinished({chunkPath, written, digest});
    if (!kept)
        FObserver.Log(QCoreApplication::translate("Split", "Created %1  (%2)  md5=%3")
                          .arg(chunkFile, FormatSize(written), digest));
    FCompleteChunks = FChunkNumber;
    return true;
}

// A chunk an unfinished split left: read again and kept where its bytes are the source's at its
// place, written anew otherwise. Gives the chunk's size.
qint64 TSplitRun::KeepOrRewriteChunk(TFileStream &input, const QString &chunkPath)
{
    const qint64 offset = FTotalCopied;
    const qint64 read =
        FCopier.Copy(input, nullptr, FPlan.ChunkSize, {&FChunkDigest, &FSourceDigest}, FTotalCopied,
                     FPlan.SourceSize, FObserver, FPlan.Recovery.get());
    // The source's digest of the piece stays for the list; the chunk's own is taken apart.
    TMd5Stream sourcePiece = FChunkDigest;
    const QString expected = QString::fromStdString(sourcePiece.FinishHex());
    const QString chunkFile = FileNamePart(chunkPath);
    if (FCopier.FileMd5(chunkPath, FObserver) == expected) {
        FObserver.Log(QCoreApplication::translate("Split", "Kept %1  (%2)  md5=%3")
                          .arg(chunkFile, FormatSize(read), expected));
        return read;
    }
    // Written again from the source, whose bytes at that place were read already.
    FUnfinishedChunk = chunkPath;
    TFileStream source = TFileStream::OpenRead(FsPath(FPlan.Source));
    TFileStream chunk = TFileStream::Create(FsPath(chunkPath));
    std::vector<char> buffer(std::size_t(std::min<qint64>(read, 1024 * 1024)));
    for (qint64 done = 0; done < read;) {
        const std::size_t step = std::size_t(std::min<qint64>(read - done, qint64(buffer.size())));
        if (source.ReadAt(std::uint64_t(offset + done), buffer.data(), step) != step)
            source.CheckSizeAtOpen(-1);
        chunk.WriteAll(buffer.data(), step);
        done += qint64(step);
    }
    chunk.Close();
    FObserver.Log(QCoreApplication::translate("Split", "Created %1  (%2)  md5=%3; the chunk there "
                                                       "did not match the source.")
                      .arg(chunkFile, FormatSize(read), expected));
    return read;
}

// Every chunk written: the recovery files, then the list with the source's line last; false where
// a stop was asked for meanwhile. A stream cannot be read again, so its list goes first: recovery
// data that fails or is stopped does not take the stream's only checksums along.
bool TSplitRun::CompleteSet(TFileStream &input, TAtomicFileWriter &checksums)
{
    if (!FPlan.Stream)
        input.CheckUnchanged(FTotalCopied);
    FSourceMd5 = QString::fromStdString(FSourceDigest.FinishHex());
    if (FPlan.Stream)
        CommitList(checksums);
    try {
        if (FPlan.Recovery)
            FRecoveryWritten = FPlan.Recovery->Write(FPlan.OutDir, FObserver);
        else if (FPlan.Stream && FPlan.RecoveryChunks > 0)
            FRecoveryWritten = WriteStreamRecovery();
    } catch (const ERecoveryStopped &) {
        FObserver.Log(QCoreApplication::translate("Split", "Split aborted by user."));
        if (FListWritten)
            FObserver.Log(ListWithoutRecoveryText());
        return false;
    }
    if (!FPlan.Stream)
        CommitList(checksums);
    return true;
}

void TSplitRun::CommitList(TAtomicFileWriter &checksums)
{
    AddChecksum(checksums, FSourceMd5, FPlan.BaseName);
    checksums.Commit();
    FListWritten = true;
}

QString TSplitRun::ListWithoutRecoveryText() const
{
    return QCoreApplication::translate("Split", "%1 is written; the recovery data is not.")
        .arg(ChecksumListName(FPlan.ChunkName));
}

// The recovery data of a stream, from its chunks read again once the stream has ended: the
// format orders the chunks by their heads, sizes and names before any of their bytes count.
// Throws as TSplitRecovery::Write does.
QString TSplitRun::WriteStreamRecovery()
{
    TSplitRecovery recovery(FPlan.ChunkName, FChunkSizes, FPlan.RecoveryChunks);
    QStringList paths;
    for (qint64 number = 1; number <= FChunkNumber; ++number)
        paths << WithTrailingSeparator(FPlan.OutDir) + ChunkFileName(FPlan.ChunkName, number);
    FObserver.Status(QCoreApplication::translate("Recovery", "Writing recovery data..."));
    recovery.ReadChunks(paths, FObserver);
    // Read again after the stream: the recovery data must describe what lies on the disk.
    for (qsizetype i = 0; i < paths.size(); ++i)
        if (recovery.ChunkMd5(i) != FChunkMd5s.at(i))
            throw ERecoveryError(TMessageText("Split", "%1 changed after it was written.")
                                     .Arg(FileNamePart(paths.at(i)).toStdString()));
    return recovery.Write(FPlan.OutDir, FObserver);
}

TJobOutcome TSplitRun::ReportDone()
{
    const int count = int(FChunkNumber);
    // A stream's end stays a stream's in the progress: no percentage after the bytes and speed.
    FObserver.Progress(FTotalCopied, FPlan.Stream ? FPlan.SourceSize : FTotalCopied);
    FObserver.Status(
        QCoreApplication::translate("Split", "Done. %n chunk(s) written to %1.", nullptr, count)
            .arg(FPlan.OutDir));
    FObserver.Log(
        QCoreApplication::translate("Split", "Split complete: %n chunk(s) in %1", nullptr, count)
            .arg(FPlan.OutDir));
    FObserver.Log(QCoreApplication::translate("Split", "Checksums written to %1 (source md5=%2)")
                      .arg(ChecksumListName(FPlan.ChunkName), FSourceMd5));
    if (!FRecoveryWritten.isEmpty())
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
