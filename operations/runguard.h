#pragma once

#include "jobobserver.h"

// A job's run from its first byte to its end: RunStarted when made, RunEnded when it goes, on
// every way out of the run, a thrown error included. Every job starts its run through one.
class TRunGuard
{
public:
    explicit TRunGuard(TJobObserver &observer) : FObserver(observer) { FObserver.RunStarted(); }
    ~TRunGuard() { FObserver.RunEnded(); }
    TRunGuard(const TRunGuard &) = delete;
    TRunGuard &operator=(const TRunGuard &) = delete;

private:
    TJobObserver &FObserver;
};
