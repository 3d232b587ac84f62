#pragma once

#include <stdexcept>

// A refusal or failure of the recovery data, worded for the user (UTF-8).
class ERecoveryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Raised when the caller's stop function asked to stop; nothing was left changed.
class ERecoveryStopped : public ERecoveryError
{
public:
    ERecoveryStopped() : ERecoveryError("Stopped.") {}
};
