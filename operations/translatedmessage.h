#pragma once

#include "messagetext.h"

#include <QString>

#include <exception>

// The message in the user's language: its pattern and each argument that is a message
// translated, then filled in.
QString Translated(const TMessageText &text);

// What the user reads of a failure: a worded error in their language, any other as it says.
QString ErrorText(const std::exception &error);

// The system's reason for a failed read of a file's bytes (IsReadFault), as the user reads it:
// "Input/output error".
QString ReadFaultReason(const std::exception &error);
