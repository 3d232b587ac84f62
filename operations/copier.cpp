#include "copier.h"

#include "bytedigest.h"
#include "digestthread.h"
#include "fileservices.h"
#include "filestream.h"
#include "jobobserver.h"
#include "md5digest.h"

#include <algorithm>
#include <limits>

namespace {
constexpr std::size_t copyBufferSize = 1024 * 1024;
}

TCopier::TCopier() : FBuffer(copyBufferSize, 0), FDigestThread(std::make_unique<TDigestThread>()) {}

TCopier::~TCopier() = default;

qint64 TCopier::Copy(TFileStream &source, TFileStream *target, qint64 limit,
                     std::initializer_list<TMd5Stream *> digests, qint64 &done, qint64 total,
                     TJobObserver &observer, TByteSink *sink, std::span<TByteDigest *const> others)
{
    return CopyWith(source, target, limit, digests, nullptr, done, total, observer, sink, others);
}

qint64 TCopier::Copy(TFileStream &source, TFileStream *target, qint64 limit, TMd5Digest &digest,
                     qint64 &done, qint64 total, TJobObserver &observer)
{
    return CopyWith(source, target, limit, {}, &digest, done, total, observer, nullptr, {});
}

QString TCopier::FileMd5(const QString &path, TJobObserver &observer)
{
    TMd5Stream digest;
    qint64 ignored = 0;
    TFileStream file = TFileStream::OpenRead(FsPath(path));
    Copy(file, nullptr, std::numeric_limits<qint64>::max(), {&digest}, ignored, 0, observer);
    return QString::fromStdString(digest.FinishHex());
}

qint64 TCopier::CopyWith(TFileStream &source, TFileStream *target, qint64 limit,
                         std::initializer_list<TMd5Stream *> digests, TMd5Digest *single,
                         qint64 &done, qint64 total, TJobObserver &observer, TByteSink *sink,
                         std::span<TByteDigest *const> others)
{
    // The buffer's two halves take turns: while the second thread digests one half, this thread
    // writes it out, hands it to the sink and reads the next step into the other half. All
    // digests of a step are stitched into one pass, the larger load; reading and writing are the
    // smaller. A small step is not worth the hand-over. Of two errors in one step, the write's is
    // the one reported.
    constexpr std::size_t overlapMinimum = 64 * 1024;
    const std::size_t halfSize = FBuffer.size() / 2;
    char *const halves[2] = {FBuffer.data(), FBuffer.data() + halfSize};
    const auto readInto = [&](char *half, qint64 moved) -> std::size_t {
        if (moved >= limit)
            return 0;
        return source.Read(half, std::size_t(std::min<qint64>(limit - moved, qint64(halfSize))));
    };

    qint64 moved = 0;
    int current = 0;
    std::size_t got = readInto(halves[current], moved);
    while (got > 0) {
        char *const data = halves[current];
        FFeeds.clear();
        for (TMd5Stream *digest : digests)
            FFeeds.push_back({digest, data, got});
        if (sink)
            sink->AddDigestFeeds(data, got, FFeeds);
        const bool overlap =
            got >= overlapMinimum && (single || !FFeeds.empty() || !others.empty());
        if (overlap) {
            if (single)
                FDigestThread->BeginUpdate(*single, data, got);
            else
                FDigestThread->BeginStitched(FFeeds, others, data, got);
        } else if (single) {
            single->Update(data, got);
        } else {
            Md5UpdateStitched(FFeeds);
            for (TByteDigest *other : others)
                other->Update(data, got);
        }
        std::size_t next = 0;
        try {
            if (target)
                target->WriteAll(data, got);
            if (sink)
                sink->Update(data, got);
            next = readInto(halves[1 - current], moved + qint64(got));
        } catch (...) {
            if (overlap) {
                try {
                    FDigestThread->Wait();
                } catch (...) {
                }
            }
            throw;
        }
        if (overlap)
            FDigestThread->Wait();
        if (sink)
            sink->DigestsFed();
        moved += qint64(got);
        done += qint64(got);
        observer.Progress(done, total);
        got = next;
        current = 1 - current;
    }
    return moved;
}
