#include "copier.h"

#include "digestthread.h"
#include "filestream.h"
#include "jobobserver.h"
#include "md5digest.h"

#include <algorithm>

namespace {
constexpr std::size_t copyBufferSize = 1024 * 1024;
}

TCopier::TCopier() : FBuffer(copyBufferSize, 0), FDigestThread(std::make_unique<TDigestThread>()) {}

TCopier::~TCopier() = default;

qint64 TCopier::Copy(TFileStream &source, TFileStream *target, qint64 limit,
                     std::initializer_list<TMd5Digest *> digests, qint64 &done, qint64 total,
                     TJobObserver &observer, TByteSink *sink)
{
    // The buffer's two halves take turns: while the second thread writes one half out and feeds
    // it to the first digest, this thread feeds it to the other digests and reads the next step
    // into the other half; the two threads then carry about equal loads. A small step is not
    // worth the hand-over. Of two errors in one step, the write's is the one reported.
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
        const bool overlap = got >= overlapMinimum && digests.size() > 0;
        auto digest = digests.begin();
        if (overlap)
            FDigestThread->BeginUpdate(**digest++, data, got, target);
        std::size_t next = 0;
        try {
            if (!overlap && target)
                target->WriteAll(data, got);
            for (; digest != digests.end(); ++digest)
                (*digest)->Update(data, got);
            if (sink)
                sink->Update(data, got);
            next = readInto(halves[1 - current], moved + qint64(got));
        } catch (...) {
            if (overlap)
                FDigestThread->Wait();
            throw;
        }
        if (overlap)
            FDigestThread->Wait();
        moved += qint64(got);
        done += qint64(got);
        observer.Progress(done, total);
        got = next;
        current = 1 - current;
    }
    return moved;
}
