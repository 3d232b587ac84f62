#pragma once

#include "messagetext.h"

// A refusal or failure of the recovery data, worded for the user.
class ERecoveryError : public EWordedError
{
public:
    using EWordedError::EWordedError;
};

// Raised when the caller's stop function asked to stop; nothing was left changed.
class ERecoveryStopped : public ERecoveryError
{
public:
    ERecoveryStopped() : ERecoveryError(TMessageText("Recovery", "Stopped.")) {}
};
