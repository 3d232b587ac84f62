#pragma once

#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class TDigestThread;
class TFileStream;
class TJobObserver;
class TMd5Digest;

// Takes the bytes of a copy besides its digests.
class TByteSink
{
public:
    virtual ~TByteSink() = default;
    virtual void Update(const void *data, std::size_t size) = 0;
};

// The one copy loop: a 1 MiB buffer whose halves take turns between reading and, on a second
// thread, writing and digesting. One copier serves one job at a time.
class TCopier
{
public:
    TCopier();
    ~TCopier();
    TCopier(const TCopier &) = delete;
    TCopier &operator=(const TCopier &) = delete;

    // Moves up to limit bytes from source to target (none: only digested) in steps of at most
    // half the buffer, feeding every digest and the sink and reporting done of total after every
    // step; gives the bytes moved (fewer at the end of the source).
    qint64 Copy(TFileStream &source, TFileStream *target, qint64 limit,
                std::initializer_list<TMd5Digest *> digests, qint64 &done, qint64 total,
                TJobObserver &observer, TByteSink *sink = nullptr);

private:
    std::vector<char> FBuffer;
    std::unique_ptr<TDigestThread> FDigestThread;
};
