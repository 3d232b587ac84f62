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
#include "md5stitched.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "reservednames.h"
#include "splitnames.h"
#include "splitrecovery.h"
#include "translatedmessage.h"
#include "unrepresentablename.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <system_error>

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

TJobOutcome RunSplit(const TSplitRequest &request, TCopier &copier, TJobObserver &observer)
{
    const QString &source = request.Source;
    const QString outDir = SplitOutputFolder(request);

    if (!IsExistingFile(source)) {
        const QString unrepresentable = UnrepresentableNameMessage(source);
        observer.Refuse(
            unrepresentable.isEmpty()
                ? QCoreApplication::translate("Split", "Please choose a valid source file.")
                : unrepresentable);
        return TJobOutcome::Refused;
    }
    // A folder of that name would be made anew beside the one meant.
    const QString unrepresentableFolder = UnrepresentableNameMessage(outDir);
    if (!unrepresentableFolder.isEmpty()) {
        observer.Refuse(unrepresentableFolder);
        return TJobOutcome::Refused;
    }

    qint64 sourceSize = 0;
    qint64 chunkSize = 0;
    try {
        sourceSize = FileSizeOf(source);
        if (!request.ChunkRefusal.isEmpty())
            throw EInvalidChunkInput(request.ChunkRefusal);
        chunkSize = ComputeChunkSize(sourceSize, request.ChunkSize, request.ChunkCount);
    } catch (const std::exception &error) {
        observer.Refuse(ErrorText(error));
        return TJobOutcome::Refused;
    }

    const qint64 plannedCount = PlannedChunkCount(sourceSize, chunkSize);
    const QString baseName = FileNamePart(source);
    const QString chunkName = request.ChunkName.value_or(baseName);
    const QString chunkNameRefusal = ChunkNameRefusal(chunkName);
    if (!chunkNameRefusal.isEmpty()) {
        observer.Refuse(chunkNameRefusal);
        return TJobOutcome::Refused;
    }
    std::unique_ptr<TSplitRecovery> recovery;
    if (request.RecoveryChunks != 0) {
        try {
            recovery = std::make_unique<TSplitRecovery>(chunkName, sourceSize, chunkSize,
                                                        request.RecoveryChunks);
        } catch (const std::exception &error) {
            observer.Refuse(ErrorText(error));
            return TJobOutcome::Refused;
        }
    }
    if (const std::optional<TChunkNameTooLong> tooLong =
            FindChunkNameTooLong(chunkName, sourceSize, chunkSize, request.RecoveryChunks)) {
        observer.Refuse(ChunkNameTooLongMessage(*tooLong));
        return TJobOutcome::Refused;
    }
    const QString firstChunk = ChunkFileName(chunkName, 1);
    if (IsReservedFileName(FsPath(WithTrailingSeparator(outDir) + firstChunk))) {
        observer.Refuse(QCoreApplication::translate(
                            "Split", "'%1' is a device name on Windows: chunks of that name "
                                     "would store nothing. Choose another chunk name.")
                            .arg(firstChunk));
        return TJobOutcome::Refused;
    }
    const std::optional<TVolumeSpace> space = VolumeSpaceOfFolder(outDir);
    const QString fatRefusal = FatChunkRefusal(std::min(chunkSize, sourceSize), space);
    if (!fatRefusal.isEmpty()) {
        observer.Refuse(fatRefusal);
        return TJobOutcome::Refused;
    }
    if (plannedCount > 999 &&
        !observer.Confirm(TQuestion::ManyChunks,
                          QCoreApplication::translate(
                              "Split", "This will create %1 chunks, exceeding the 3-digit "
                                       "extension range (.999). Extensions above 999 will use "
                                       "4+ digits. Continue?")
                              .arg(plannedCount)))
        return TJobOutcome::Refused;
    const QList<TExistingChunk> existing = ExistingChunks(outDir, chunkName);
    if (!existing.isEmpty() &&
        !observer.Confirm(TQuestion::ReplaceChunks,
                          ReplaceChunksQuestion(existing.size(), chunkName, outDir)))
        return TJobOutcome::Refused;
    const qint64 recoveryBytes =
        recovery ? RecoveryDataSize(sourceSize, chunkSize, request.RecoveryChunks) : 0;
    if (const std::optional<TSpaceShortage> shortage = SpaceShortage(
            SplitBytesNeeded(chunkName, sourceSize, plannedCount, recoveryBytes, existing), space);
        shortage &&
        !observer.Confirm(
            TQuestion::LowSpace,
            QCoreApplication::translate("Split", "The split of '%1' needs %2, %3 is free on %4.")
                    .arg(baseName, shortage->Needed, shortage->Free, shortage->Root) +
                QLatin1Char(' ') + LowSpaceQuestionEnd()))
        return TJobOutcome::Refused;

    observer.RunStarted();
    observer.Log(QCoreApplication::translate("Split",
                                             "Splitting '%1' (%2) into ~%n chunk(s) of %3 each.",
                                             nullptr, int(plannedCount))
                     .arg(baseName, FormatSize(sourceSize), FormatSize(chunkSize)));
    observer.Status(QCoreApplication::translate("Split", "Splitting..."));

    TJobOutcome outcome = TJobOutcome::Done;
    qint64 chunkNumber = 0;
    qint64 totalCopied = 0;
    qint64 completeChunks = 0;
    QString unfinishedChunk; // created and not yet complete
    try {
        CreateFolders(FsPath(outDir));
        TFileStream input = TFileStream::OpenRead(FsPath(source));
        input.CheckSizeAtOpen(sourceSize);
        const TFileIdentity sourceIdentity = input.Identity();
        RemoveEarlierRecovery(outDir, chunkName, observer);
        const QString listName = ChecksumListName(chunkName);
        if (!existing.isEmpty())
            RemoveReplacedSet(existing, plannedCount, WithTrailingSeparator(outDir) + listName,
                              observer);
        if (recovery)
            recovery->Prepare(source);
        TMd5Stream chunkDigest;
        TMd5Stream sourceDigest;
        TAtomicFileWriter checksums(FsPath(WithTrailingSeparator(outDir) + listName));
        const auto addChecksum = [&checksums](const QString &digest, const QString &name) {
            const QByteArray line = ChecksumLine(digest, name);
            checksums.Append(std::string_view(line.constData(), std::size_t(line.size())));
        };
        do {
            if (observer.StopRequested()) {
                observer.Log(QCoreApplication::translate("Split", "Split aborted by user."));
                outcome = TJobOutcome::Stopped;
                break;
            }
            ++chunkNumber;
            const QString chunkFile = ChunkFileName(chunkName, chunkNumber);
            const QString chunkPath = WithTrailingSeparator(outDir) + chunkFile;
            qint64 written = 0;
            {
                TFileStream chunk = CreateChunk(chunkPath, sourceIdentity);
                unfinishedChunk = chunkPath;
                written = copier.Copy(input, &chunk, chunkSize, {&chunkDigest, &sourceDigest},
                                      totalCopied, sourceSize, observer, recovery.get());
                chunk.Close();
            }
            if (written == 0) { // the source ended earlier than its size said
                QFile::remove(chunkPath);
                unfinishedChunk.clear();
                --chunkNumber;
                break;
            }
            unfinishedChunk.clear();
            const QString digest = QString::fromStdString(chunkDigest.FinishHex());
            if (recovery)
                recovery->ChunkDone(chunkNumber, digest);
            addChecksum(digest, chunkFile);
            observer.ItemFinished({chunkPath, written, digest});
            observer.Log(QCoreApplication::translate("Split", "Created %1  (%2)  md5=%3")
                             .arg(chunkFile, FormatSize(written), digest));
            completeChunks = chunkNumber;
        } while (totalCopied < sourceSize);
        // A stop asked for during the last chunk or part: the run ends as stopped all the same.
        if (observer.StopRequested())
            outcome = TJobOutcome::Stopped;

        QString sourceMd5;
        QString recoveryWritten;
        if (outcome == TJobOutcome::Done) {
            input.CheckUnchanged(totalCopied);
            sourceMd5 = QString::fromStdString(sourceDigest.FinishHex());
            try {
                if (recovery)
                    recoveryWritten = recovery->Write(outDir, observer);
            } catch (const ERecoveryStopped &) {
                observer.Log(QCoreApplication::translate("Split", "Split aborted by user."));
                outcome = TJobOutcome::Stopped;
            }
        }
        if (outcome == TJobOutcome::Done) {
            addChecksum(sourceMd5, baseName);
            checksums.Commit();
        }
        input.Close();

        observer.Progress(sourceSize, sourceSize);
        const int count = int(chunkNumber);
        if (outcome == TJobOutcome::Stopped) {
            observer.Status(QCoreApplication::translate(
                                "Split", "Stopped. %n chunk(s) written to %1.", nullptr, count)
                                .arg(outDir));
        } else {
            observer.Status(QCoreApplication::translate("Split", "Done. %n chunk(s) written to %1.",
                                                        nullptr, count)
                                .arg(outDir));
            observer.Log(QCoreApplication::translate("Split", "Split complete: %n chunk(s) in %1",
                                                     nullptr, count)
                             .arg(outDir));
            observer.Log(
                QCoreApplication::translate("Split", "Checksums written to %1 (source md5=%2)")
                    .arg(listName, sourceMd5));
            if (recovery)
                observer.Log(recoveryWritten);
            ReportOlderChunks(outDir, chunkName, chunkNumber, observer);
        }
    } catch (const std::exception &error) {
        ReportFailure(observer, ErrorText(error),
                      LeftAfterFailure(chunkName, completeChunks, unfinishedChunk));
        outcome = FailureOutcome(error);
    }
    observer.RunEnded();
    return outcome;
}
