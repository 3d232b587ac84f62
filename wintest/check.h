#pragma once

// The checks of the Windows test program: one line per check, counted for the closing
// "<n> passed, <n> failed".

#include <functional>
#include <string>

void Print(const std::string &line);
void Check(bool ok, const std::string &name, const std::string &detail = {});
void CheckEqual(const std::string &actual, const std::string &expected, const std::string &name);
// The message of the error the call raises: "" when it succeeds.
std::string ErrorOf(const std::function<void()> &call);
// Prints the closing line; 0 when every check passed, 1 otherwise.
int Summary();
