#include "splitrecovery.h"

#include "chunkplan.h"
#include "decodingmatrix.h"
#include "digestthread.h"
#include "fileservices.h"
#include "jobobserver.h"
#include "par2packets.h"
#include "pathnames.h"
#include "recoveryencoder.h"
#include "recoveryfiles.h"
#include "recoveryplan.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The sizes of the chunks of a split. Throws ERecoveryError where recovery data cannot rebuild
// chunksToRebuild of them.
std::vector<std::uint64_t> ChunkSizes(qint64 sourceSize, qint64 chunkSize, int chunksToRebuild)
{
    const qint64 count = PlannedChunkCount(sourceSize, chunkSize);
    // Before the list of sizes: a count beyond what the format holds needs none to be refused.
    CheckRecoveryCounts(std::uint64_t(count), std::uint64_t(std::max(chunksToRebuild, 0)));
    std::vector<std::uint64_t> sizes(static_cast<std::size_t>(count), std::uint64_t(chunkSize));
    // The last chunk takes what the full ones leave: 10 bytes in 3 chunks of 4 give 10 - 2 * 4 =
    // 2.
    sizes.back() = std::uint64_t(sourceSize - (count - 1) * chunkSize);
    return sizes;
}

} // namespace

TSplitRecovery::TSplitRecovery(const QString &chunkName, qint64 sourceSize, qint64 chunkSize,
                               int chunksToRebuild)
    : TSplitRecovery(chunkName, ChunkSizes(sourceSize, chunkSize, chunksToRebuild), chunksToRebuild)
{
}

TSplitRecovery::TSplitRecovery(const QString &chunkName, std::vector<std::uint64_t> chunkSizes,
                               int chunksToRebuild)
    : FChunkName(chunkName), FChunkSizes(std::move(chunkSizes)), FChunksToRebuild(chunksToRebuild)
{
    PlanRecovery(FChunkSizes, std::uint32_t(chunksToRebuild));
}

TSplitRecovery::~TSplitRecovery()
{
    // The thread first: it may still advance the encoder's streams.
    if (FDigesting) {
        try {
            FDigestThread->Wait();
        } catch (...) {
        }
    }
    FDigestThread.reset();
}

void TSplitRecovery::Prepare(const QString &source)
{
    const std::vector<par2::TMd5> heads = HeadDigests(FsPath(source), FChunkSizes);
    std::vector<TRecoveryInput> inputs;
    for (std::size_t i = 0; i < FChunkSizes.size(); ++i)
        inputs.push_back(
            {ChunkFileName(FChunkName, qint64(i) + 1).toStdString(), FChunkSizes[i], heads[i]});
    PrepareWith(std::move(inputs), false);
    FDigestThread = std::make_unique<TDigestThread>();
}

void TSplitRecovery::ReadChunks(const QStringList &chunkPaths, TJobObserver &observer)
{
    std::vector<TRecoveryInput> inputs;
    for (qsizetype i = 0; i < chunkPaths.size(); ++i) {
        const std::uint64_t size = FChunkSizes.at(std::size_t(i));
        inputs.push_back({FileNamePart(chunkPaths.at(i)).toStdString(), size,
                          HeadDigests(FsPath(chunkPaths.at(i)), std::span(&size, 1)).front()});
    }
    PrepareWith(std::move(inputs), true);
    FEncoder->FeedFromFolder(
        FsPath(FolderOfPath(chunkPaths.constFirst())),
        [&observer](std::uint64_t done, std::uint64_t total) {
            // The end of the read is not the end of the run.
            if (done < total)
                observer.Progress(qint64(done), qint64(total));
        },
        [&observer] { return observer.StopRequested(); });
}

QString TSplitRecovery::ChunkMd5(qsizetype index) const
{
    return QString::fromStdString(FEncoder->FileMd5Hex(std::size_t(index)));
}

void TSplitRecovery::PrepareWith(std::vector<TRecoveryInput> inputs, bool computeChunkMd5s)
{
    FEncoder = std::make_unique<TRecoveryEncoder>(
        std::move(inputs), PlanRecovery(FChunkSizes, std::uint32_t(FChunksToRebuild)),
        TRecoveryEncoder::DefaultMemoryBudget, computeChunkMd5s);
}

// The slices' MD5s on a thread of their own from the start of the step, beside the split's
// digest thread with the whole file's and the chunk's: on one core the three bound the split.
// (The encoder's own work stays on this thread, with the reading and writing: measured here, a
// thread of its own was slower.)
void TSplitRecovery::AddDigestFeeds(const void *data, std::size_t size,
                                    std::vector<TMd5Feed> &feeds)
{
    (void)feeds;
    FFeeds.clear();
    FEncoder->DigestFeeds(data, size, FFeeds);
    FDigestThread->BeginStitched(FFeeds);
    FDigesting = true;
}

void TSplitRecovery::DigestsFed()
{
    if (!FDigesting)
        return;
    FDigesting = false;
    FDigestThread->Wait();
    FEncoder->DigestsFed();
}

void TSplitRecovery::Update(const void *data, std::size_t size)
{
    FEncoder->Feed(data, size);
}

// Turns the chunk number, from 1, back into the encoder's index, from 0, matching the order of the
// inputs in Prepare.
void TSplitRecovery::ChunkDone(qint64 chunkNumber, const QString &md5)
{
    FEncoder->SetFileMd5(std::size_t(chunkNumber - 1), md5.toStdString());
}

QString TSplitRecovery::Write(const QString &outDir, TJobObserver &observer)
{
    if (FEncoder->NeedsSecondPass())
        observer.Status(QCoreApplication::translate("Recovery", "Writing recovery data..."));
    const TRecoveryFilesWritten written = FEncoder->Write(
        FsPath(outDir), RecoveryStem(FChunkName).toStdString(),
        [&observer](std::uint64_t done, std::uint64_t total) {
            observer.Progress(qint64(done), qint64(total));
        },
        [&observer] { return observer.StopRequested(); });
    FWritten = written.Paths;
    QStringList names;
    for (const std::filesystem::path &path : written.Paths)
        names << QtPath(path.filename());
    return QCoreApplication::translate(
               "Recovery", "Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).",
               nullptr, int(FChunksToRebuild))
        .arg(names.join(QStringLiteral(", ")), FormatSize(qint64(written.TotalSize)));
}

int MaxRecoveryChunks()
{
    return int(MaxSolvedSlices);
}

QString RecoveryStem(const QString &chunkName)
{
    return chunkName + QStringLiteral("-recovery");
}

QStringList RecoveryFileNames(const QString &chunkName, qint64 sourceSize, qint64 chunkSize,
                              int chunksToRebuild)
{
    return RecoveryFileNames(chunkName, ChunkSizes(sourceSize, chunkSize, chunksToRebuild),
                             chunksToRebuild);
}

QStringList RecoveryFileNames(const QString &chunkName, std::span<const std::uint64_t> chunkSizes,
                              int chunksToRebuild)
{
    const TRecoveryPlan plan = PlanRecovery(chunkSizes, std::uint32_t(chunksToRebuild));
    const QString stem = RecoveryStem(chunkName);
    QStringList names{stem + QStringLiteral(".par2")};
    for (const TVolumeFile &volume :
         VolumeFiles(stem.toStdString(), plan.RecoverySliceCount, plan.ChunksToRebuild))
        names << QString::fromStdString(volume.Name);
    return names;
}

void RemoveEarlierRecovery(const QString &outDir, const QString &chunkName, TJobObserver &observer)
{
    const std::string stem = RecoveryStem(chunkName).toStdString();
    std::vector<std::filesystem::path> files;
    try {
        files = FindRecoveryFiles(FsPath(outDir));
    } catch (const std::exception &) {
        return; // a folder that cannot be listed holds nothing to remove; the chunks say why
    }
    bool found = false;
    for (const std::filesystem::path &path : files) {
        const std::string name = path.filename().string();
        // Comparing with the stem alone would take in other chunk names: for "film",
        // "film-recovery.par2" counts, but "film-recovery2.par2" does not.
        found = found || (name.starts_with(stem) &&
                          (name == stem + ".par2" || name.starts_with(stem + ".vol")));
    }
    if (!found)
        return;
    // Reached only when a matching file was seen, so an ordinary first split logs no removal.
    RemoveRecoveryFiles(FsPath(outDir), stem);
    observer.Log(QCoreApplication::translate(
                     "Recovery", "Removed the recovery files of an earlier split of %1; they would "
                                 "not match the new chunks.")
                     .arg(chunkName));
}

qint64 RecoveryDataSize(qint64 sourceSize, qint64 chunkSize, int chunksToRebuild)
{
    return RecoveryDataSize(ChunkSizes(sourceSize, chunkSize, chunksToRebuild), chunksToRebuild);
}

qint64 RecoveryDataSize(std::span<const std::uint64_t> chunkSizes, int chunksToRebuild)
{
    const TRecoveryPlan plan = PlanRecovery(chunkSizes, std::uint32_t(chunksToRebuild));
    return qint64(plan.RecoverySliceCount) *
           qint64(plan.SliceSize + par2::TRecoverySlicePacket::DataOffset);
}
