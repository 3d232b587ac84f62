/*
 * Counts passed and failed checks in two file-wide counters and prints a line for each at once. A
 * failed check does not stop the run; Summary turns the counts into the result, so it belongs
 * after the last check.
 */
#include "check.h"

#include <cstdio>
#include <exception>

namespace {

int passed = 0;
int failed = 0;

} // namespace

void Print(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed after every line, so a crash in a later check does not swallow the lines before it.
    std::fflush(stdout);
}

void Check(bool ok, const std::string &name, const std::string &detail)
{
    ++(ok ? passed : failed);
    Print((ok ? "PASS   " : "FAIL!  ") + name + (ok || detail.empty() ? "" : "\n       " + detail));
}

void CheckEqual(const std::string &actual, const std::string &expected, const std::string &name)
{
    Check(actual == expected, name, "got \"" + actual + "\", expected \"" + expected + "\"");
}

// Catches what derives from std::exception; anything else thrown goes on to the caller.
std::string ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

int Summary()
{
    Print(std::to_string(passed) + " passed, " + std::to_string(failed) + " failed");
    return failed == 0 ? 0 : 1;
}
