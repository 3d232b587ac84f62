// Preloaded into a process to give one file an unreadable stretch, as a scratched disc or a
// dying stick has: every read of the file named by QUILLMERE_READ_FAULT_FILE that reaches
// QUILLMERE_READ_FAULT_OFFSET (bytes, 0 when unset) or beyond fails with EIO. The file is the
// one that had the name when the process first read anything after the variable was set: a
// file renamed over it later (a repaired chunk) reads well. Built without sanitizers: it sits
// in front of their runtime.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

using TRead = ssize_t (*)(int, void *, size_t);
using TPread = ssize_t (*)(int, void *, size_t, off_t);
using TReadv = ssize_t (*)(int, const struct iovec *, int);

pthread_mutex_t faultLock = PTHREAD_MUTEX_INITIALIZER;
char faultName[4096];
dev_t faultDevice;
ino_t faultInode;
bool faultKnown;

// Whether reading count bytes at offset (or at the descriptor's position, for -1) of fd meets
// the unreadable stretch.
bool Faulty(int fd, off_t offset, size_t count)
{
    const char *name = getenv("QUILLMERE_READ_FAULT_FILE");
    if (!name || !*name || count == 0)
        return false;
    const char *start = getenv("QUILLMERE_READ_FAULT_OFFSET");
    const off_t from = start ? off_t(std::strtoll(start, nullptr, 10)) : 0;
    struct stat file;
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    pthread_mutex_lock(&faultLock);
    if (std::strncmp(faultName, name, sizeof faultName) != 0) {
        struct stat named = {};
        std::strncpy(faultName, name, sizeof faultName - 1);
        // Held open: a file made after the named one is gone could otherwise get its inode.
        static int held = -1;
        if (held >= 0)
            close(held);
        held = open(name, O_RDONLY | O_CLOEXEC);
        faultKnown = held >= 0 && fstat(held, &named) == 0;
        faultDevice = named.st_dev;
        faultInode = named.st_ino;
    }
    const bool same = faultKnown && file.st_dev == faultDevice && file.st_ino == faultInode;
    pthread_mutex_unlock(&faultLock);
    if (!same)
        return false;
    if (offset < 0)
        offset = lseek(fd, 0, SEEK_CUR);
    // Past the end a read gives 0, as it would on the disk.
    return offset < file.st_size && offset + off_t(count) > from;
}

template <typename TFunction> TFunction Next(const char *name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

ssize_t PositionalRead(TPread next, int fd, void *buffer, size_t count, off_t offset)
{
    if (offset >= 0 && Faulty(fd, offset, count)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, count, offset);
}

} // namespace

extern "C" {

ssize_t read(int fd, void *buffer, size_t count)
{
    static const TRead next = Next<TRead>("read");
    if (Faulty(fd, -1, count)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, count);
}

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t size)
{
    (void)size;
    return read(fd, buffer, count);
}

ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    static const TPread next = Next<TPread>("pread");
    return PositionalRead(next, fd, buffer, count, offset);
}

ssize_t pread64(int fd, void *buffer, size_t count, off_t offset)
{
    static const TPread next = Next<TPread>("pread64");
    return PositionalRead(next, fd, buffer, count, offset);
}

ssize_t __pread_chk(int fd, void *buffer, size_t count, off_t offset, size_t size)
{
    (void)size;
    return pread(fd, buffer, count, offset);
}

ssize_t __pread64_chk(int fd, void *buffer, size_t count, off_t offset, size_t size)
{
    (void)size;
    return pread64(fd, buffer, count, offset);
}

ssize_t readv(int fd, const struct iovec *vector, int count)
{
    static const TReadv next = Next<TReadv>("readv");
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += vector[i].iov_len;
    if (Faulty(fd, -1, total)) {
        errno = EIO;
        return -1;
    }
    return next(fd, vector, count);
}

} // extern "C"
