#pragma once

#include "md5stitched.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TByteDigest;
class TDigestThread;
class TFileStream;
class TJobObserver;
class TMd5Digest;

// Takes the bytes of a copy besides its digests.
class TByteSink
{
public:
    virtual ~TByteSink() = default;
    // MD5 streams of the sink over these bytes, to be advanced with the copy's own.
    virtual void AddDigestFeeds(const void *data, std::size_t size, std::vector<TMd5Feed> &feeds)
    {
        (void)data, (void)size, (void)feeds;
    }
    // The feeds added last have been taken.
    virtual void DigestsFed() {}
    virtual void Update(const void *data, std::size_t size) = 0;
};

// The one copy loop: a 1 MiB buffer whose halves take turns between reading and, on a second
// thread, digesting. One copier serves one job at a time.
class TCopier
{
public:
    TCopier();
    ~TCopier();
    TCopier(const TCopier &) = delete;
    TCopier &operator=(const TCopier &) = delete;

    // Moves up to limit bytes from source to target (none: only digested) in steps of at most
    // half the buffer, feeding every digest and the sink and reporting done of total after every
    // step; gives the bytes moved (fewer at the end of the source). The digests, and the sink's,
    // are advanced side by side; the other digests on the same thread.
    qint64 Copy(TFileStream &source, TFileStream *target, qint64 limit,
                std::initializer_list<TMd5Stream *> digests, qint64 &done, qint64 total,
                TJobObserver &observer, TByteSink *sink = nullptr,
                std::span<TByteDigest *const> others = {});
    // The same with one digest, the system's.
    qint64 Copy(TFileStream &source, TFileStream *target, qint64 limit, TMd5Digest &digest,
                qint64 &done, qint64 total, TJobObserver &observer);
    // The MD5 of the whole file at path, read apart from the job's progress. Throws EFileError.
    QString FileMd5(const QString &path, TJobObserver &observer);

private:
    qint64 CopyWith(TFileStream &source, TFileStream *target, qint64 limit,
                    std::initializer_list<TMd5Stream *> digests, TMd5Digest *single, qint64 &done,
                    qint64 total, TJobObserver &observer, TByteSink *sink,
                    std::span<TByteDigest *const> others);

    std::vector<char> FBuffer;
    std::vector<TMd5Feed> FFeeds;
    std::unique_ptr<TDigestThread> FDigestThread;
};
