#pragma once

#include <string>
#include <string_view>

// Text for messages from what the system hands over. Neither function throws on malformed
// input: whatever is not a character (an unpaired surrogate, a stray byte) becomes U+FFFD.

std::string Utf8OfUtf16(std::u16string_view text);

// Bytes that should be UTF-8 (a file name on POSIX) as valid UTF-8.
std::string ValidUtf8(std::string_view bytes);

// The system's reason for the error of the last failed call (errno, GetLastError()), without
// a trailing line break.
std::string LastSystemErrorText();

#ifdef _WIN32
// The system's text for a Windows error code, as built by FormatMessageW.
std::string SystemErrorText(unsigned long code);
#endif
