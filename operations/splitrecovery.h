#pragma once

#include "copier.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

class TDigestThread;
class TJobObserver;
class TRecoveryEncoder;
struct TRecoveryInput;

// The recovery files of one set of chunks, fed by a single read of their bytes in order: the
// split's read of its source, or a read of chunks already written.
class TSplitRecovery : public TByteSink
{
public:
    // Plans the files for the chunks of the split. Throws ERecoveryError with the user's
    // message where the format cannot hold them.
    TSplitRecovery(const QString &chunkName, qint64 sourceSize, qint64 chunkSize,
                   int chunksToRebuild);
    // The same for chunks of these sizes, numbered from 1.
    TSplitRecovery(const QString &chunkName, std::vector<std::uint64_t> chunkSizes,
                   int chunksToRebuild);
    ~TSplitRecovery() override;

    // Reads what the files need before the data (the head of every chunk) from the source of a
    // split, which then feeds its bytes. Throws EFileError.
    void Prepare(const QString &source);
    // Or reads the chunks themselves, written already into one folder (these paths, in number
    // order), several at once on the machine's cores: a split of a stream, a set protected
    // afterwards. Throws EFileError, ERecoveryError where a chunk changes meanwhile,
    // ERecoveryStopped.
    void ReadChunks(const QStringList &chunkPaths, TJobObserver &observer);
    // After ReadChunks: the MD5 of a chunk (index from 0), as read.
    QString ChunkMd5(qsizetype index) const;
    // The slices' MD5s, beside the split's own digests.
    void AddDigestFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds) override;
    void DigestsFed() override;
    void Update(const void *data, std::size_t size) override;
    void ChunkDone(qint64 chunkNumber, const QString &md5);
    // Writes the files beside the chunks and gives the log line that names them; the observer
    // sees the progress of a second read where the data did not fit in memory. Throws on failure
    // or a stop (ERecoveryStopped), leaving none.
    QString Write(const QString &outDir, TJobObserver &observer);
    // The files Write wrote, the index file first.
    const std::vector<std::filesystem::path> &WrittenPaths() const { return FWritten; }

private:
    void PrepareWith(std::vector<TRecoveryInput> inputs, bool computeChunkMd5s);

    QString FChunkName;
    std::vector<std::uint64_t> FChunkSizes;
    int FChunksToRebuild;
    std::unique_ptr<TRecoveryEncoder> FEncoder;
    std::vector<std::filesystem::path> FWritten;
    std::unique_ptr<TDigestThread> FDigestThread; // the slices' MD5s
    std::vector<TMd5Feed> FFeeds;
    bool FDigesting = false; // the thread has the bytes of the last Update
};

// The most chunks recovery data can be asked to rebuild: what one repair solves at once.
int MaxRecoveryChunks();

// The stem of the recovery files of chunks: "<chunk name>-recovery", never taken for a chunk.
QString RecoveryStem(const QString &chunkName);

// The names of the recovery files TSplitRecovery writes for chunks of these sizes: "<stem>.par2",
// then the volume files. Throws ERecoveryError as TSplitRecovery does.
QStringList RecoveryFileNames(const QString &chunkName, std::span<const std::uint64_t> chunkSizes,
                              int chunksToRebuild);

// The names of the recovery files TSplitRecovery writes: "<stem>.par2", then the volume files.
// Throws ERecoveryError as TSplitRecovery does.
QStringList RecoveryFileNames(const QString &chunkName, qint64 sourceSize, qint64 chunkSize,
                              int chunksToRebuild);

// The size of the recovery data a split would write: its recovery slices, to which the files'
// descriptions add a little. Throws ERecoveryError as TSplitRecovery does.
qint64 RecoveryDataSize(qint64 sourceSize, qint64 chunkSize, int chunksToRebuild);
qint64 RecoveryDataSize(std::span<const std::uint64_t> chunkSizes, int chunksToRebuild);

// Removes the recovery files an earlier split left in outDir for chunks of this name, which would
// not match the chunks about to be written, and logs it.
void RemoveEarlierRecovery(const QString &outDir, const QString &chunkName, TJobObserver &observer);
