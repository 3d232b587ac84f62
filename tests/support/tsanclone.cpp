// Preloaded into the tests of a ThreadSanitizer build. Qt starts a process with
// clone(CLONE_VM | CLONE_VFORK), and ThreadSanitizer's clone takes every clone for a fork: its
// child resets the runtime's state in the memory it still shares with the parent, which then
// misses the synchronisation of its own threads and dies at the next thread it starts. Without
// CLONE_VM the child has a copy of its own, as ThreadSanitizer itself does for vfork().

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {
using TClone = int (*)(int (*)(void *), void *, int, void *, ...);
}

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    auto *parentTid = va_arg(rest, pid_t *);
    auto *tls = va_arg(rest, void *);
    auto *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    static const auto next = reinterpret_cast<TClone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK))
        flags &= ~CLONE_VM;
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
