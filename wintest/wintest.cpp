// Checks the file layer on Windows (or Wine) without Qt: error texts, share modes between two
// processes, wide names, files past 4 GiB, identity through other spellings, reserved names,
// hidden files, CNG MD5, the stitched MD5 against it, the digest thread, the GF(2^16) kernels of
// the recovery data and its files.
//
// wintest <folder> <the same folder through a second drive letter>
// Prints one line per check and closes with "<n> passed, <n> failed".

#include "atomicfile.h"
#include "check.h"
#include "digestchecks.h"
#include "digestthread.h"
#include "fileidentity.h"
#include "filestream.h"
#include "folderlisting.h"
#include "kernelchecks.h"
#include "md5checks.h"
#include "md5digest.h"
#include "recoverychecks.h"
#include "reservednames.h"
#include "volumespace.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// UTF-8 the test's own way, independent of the file layer's conversion.
std::string Utf8(const std::wstring &text)
{
    // WideCharToMultiByte treats an input length of 0 as an error, so empty text is answered
    // before the call.
    if (text.empty())
        return {};
    // With no output buffer the call returns the number of bytes needed. The length is passed
    // explicitly, so no terminating null is counted. Flags of 0 turn an unpaired surrogate into
    // U+FFFD instead of failing.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

// The system's own text for an error code.
std::string ReasonFor(DWORD code)
{
    wchar_t buffer[512];
    // The text comes in the system's own language, so the checks hold on a Windows of any
    // language. No arguments are passed for inserts such as %1, hence IGNORE_INSERTS.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, buffer, 512, nullptr);
    // System messages end in a line break: "Access is denied.\r\n" shrinks from 19 characters to
    // 17. If FormatMessageW fails, length is 0 and the reason comes out empty.
    while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                          buffer[length - 1] == L' '))
        --length;
    return Utf8(std::wstring(buffer, length));
}

// The checks compare the whole message, so this wording and that of the file layer must change
// together.
std::string OpenError(const fs::path &path, const std::string &reason)
{
    return "Unable to open file \"" + Utf8(path.native()) + "\": " + reason;
}

std::string CreateError(const fs::path &path, const std::string &reason)
{
    return "Unable to create file \"" + Utf8(path.native()) + "\": " + reason;
}

// Replaces what the file held before, which the checks for hidden files and for sizes past 4 GiB
// rely on. Exceptions go through to the caller, which often wraps the call in ErrorOf.
void WriteBytes(const fs::path &path, const std::string &bytes)
{
    TFileStream stream = TFileStream::Create(path);
    stream.WriteAll(bytes.data(), bytes.size());
    stream.Close();
}

// Reads to the end through TFileStream, where a count of 0 ends the loop. It throws if the file
// can't be opened, so several checks test for an empty error first and call this after the &&.
std::string ReadBytes(const fs::path &path)
{
    TFileStream stream = TFileStream::OpenRead(path);
    std::string result;
    char buffer[65536];
    while (const std::size_t done = stream.Read(buffer, sizeof buffer))
        result.append(buffer, done);
    return result;
}

// Sorted so that the result can be compared with a sorted list whatever order the folder gives.
// The names stay UTF-16, so no conversion can hide a changed character.
std::vector<std::wstring> NamesIn(const fs::path &folder)
{
    std::vector<std::wstring> names;
    for (const fs::path &file : RegularFilesIn(folder))
        names.push_back(file.filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh empty folder for one group of checks.
fs::path Fresh(const fs::path &root, const wchar_t *name)
{
    // Whatever lies in this subfolder of the root is deleted, including what an earlier run left.
    // Two groups must not share a name, and the root must not hold anything worth keeping under
    // one of these names.
    const fs::path folder = root / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// ---------------------------------------------------------------------------------------------

void CheckErrorTexts(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"errors");
    // Two of the cases below need an existing folder: one opens it as a file, the other creates a
    // file over it.
    fs::create_directory(folder / L"sub");
    struct TCase
    {
        const char *Name;
        bool Create;
        std::wstring File;
        DWORD Code; // 0: Reason holds the expected reason
        const char *Reason;
    };
    // A non-zero Code takes its reason from the system, as ERROR_PATH_NOT_FOUND does for
    // "none\a.001". With Code 0 the reason is the file layer's own text, as for "sub" when it is
    // opened.
    const TCase cases[] = {
        {"open missing file", false, L"missing.001", ERROR_FILE_NOT_FOUND, nullptr},
        {"open in missing folder", false, L"none\\a.001", ERROR_PATH_NOT_FOUND, nullptr},
        {"open missing wide name", false, L"\u00C4rger \u20AC.bin", ERROR_FILE_NOT_FOUND, nullptr},
        {"open a folder", false, L"sub", 0, "not a regular file"},
        {"open the NUL device", false, L"NUL", 0, "not a regular file"},
        {"create in missing folder", true, L"none\\a.001", ERROR_PATH_NOT_FOUND, nullptr},
        {"create over a folder", true, L"sub", ERROR_ACCESS_DENIED, nullptr},
    };
    for (const TCase &c : cases) {
        const fs::path path = folder / c.File;
        const std::string reason = c.Code ? ReasonFor(c.Code) : c.Reason;
        // An open that wrongly succeeds gives an empty error, which can't equal the expected
        // message, so the check fails.
        const std::string error = ErrorOf([&] {
            if (c.Create)
                TFileStream::Create(path);
            else
                TFileStream::OpenRead(path);
        });
        CheckEqual(error, c.Create ? CreateError(path, reason) : OpenError(path, reason),
                   std::string("error text: ") + c.Name);
    }

    // NTFS allows a name that holds half a surrogate pair; its message shows U+FFFD.
    const fs::path unpaired = folder / L"bad\xD800name.bin";
    // The name's bytes are written by hand, EF BF BD being U+FFFD in UTF-8, so this expectation
    // doesn't rest on Utf8(). A \x escape takes in every hex digit that follows: it ends here
    // because "n" is none, while a name going on with "a" to "f" or a digit would change the
    // character.
    CheckEqual(ErrorOf([&] { TFileStream::OpenRead(unpaired); }),
               "Unable to open file \"" + Utf8(folder.native()) +
                   "\\bad\xEF\xBF\xBDname.bin\": " + ReasonFor(ERROR_FILE_NOT_FOUND),
               "error text: unpaired surrogate in the name");
}

void CheckWritesAndFolders(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"writes");
    const fs::path file = folder / L"data.bin";
    WriteBytes(file, "data");
    // A handle opened for reading takes no write: the system's own refusal, with the file named.
    bool systemFault = false;
    const std::string error = ErrorOf([&] {
        TFileStream stream = TFileStream::OpenRead(file);
        try {
            stream.WriteAll("x", 1);
        } catch (const EFileError &failure) {
            systemFault = failure.SystemFault();
            throw;
        }
    });
    CheckEqual(error,
               "Unable to write file \"" + Utf8(file.native()) +
                   "\": " + ReasonFor(ERROR_ACCESS_DENIED),
               "a failed write names the file and the reason");
    Check(systemFault, "a failed write is the system's fault");

    const fs::path deep = folder / L"made" / L"\u00C4" / L"chunks";
    const std::string made = ErrorOf([&] {
        CreateFolders(deep);
        CreateFolders(deep);
    });
    Check(made.empty() && fs::is_directory(deep), "folders made with those above them, twice",
          made);
    CheckEqual(ErrorOf([&] { CreateFolders(file); }),
               "Unable to create folder \"" + Utf8(file.native()) +
                   "\": " + ReasonFor(ERROR_ALREADY_EXISTS),
               "a file where the folder should be");
    const std::string under = ErrorOf([&] { CreateFolders(file / L"sub"); });
    const std::string underStart =
        "Unable to create folder \"" + Utf8((file / L"sub").native()) + "\": ";
    Check(under.starts_with(underStart) && under.size() > underStart.size(),
          "a folder under a file is refused with the system's reason", under);
}

void CheckContinuedWrites(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"continued");
    const fs::path file = folder / L"out.bin.partial";
    WriteBytes(file, "12345");
    const std::string error = ErrorOf([&] {
        TFileStream stream = TFileStream::OpenToContinue(file, 3);
        stream.WriteAll("ab", 2);
        stream.Close();
    });
    Check(error.empty(), "a continued file opens", error);
    CheckEqual(ReadBytes(file), "123ab", "a continued file keeps its head and writes after it");
    const fs::path missing = folder / L"missing.partial";
    CheckEqual(ErrorOf([&] { TFileStream::OpenToContinue(missing, 0); }),
               CreateError(missing, ReasonFor(ERROR_FILE_NOT_FOUND)),
               "only an existing file is continued");
}

void CheckVolumeSpace(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"space");
    // A folder not made yet is on the file system of the nearest one that is.
    const std::optional<TVolumeSpace> space = VolumeSpaceOf(folder / L"not" / L"yet");
    Check(space.has_value(), "free space of a folder about to be made");
    if (!space)
        return;
    ULARGE_INTEGER available;
    Check(GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr) != 0,
          "the system tells the free space itself");
    const std::uint64_t difference = space->FreeBytes > available.QuadPart
                                         ? space->FreeBytes - available.QuadPart
                                         : available.QuadPart - space->FreeBytes;
    Check(space->FreeBytes > 0 && difference < 64 * 1024 * 1024,
          "free space as the system tells it",
          std::to_string(space->FreeBytes) + " against " + std::to_string(available.QuadPart));
    const std::wstring rootText = space->Root.native();
    const std::wstring folderText = fs::absolute(folder).native();
    Check(!rootText.empty() && rootText.back() == L'\\' &&
              CompareStringOrdinal(rootText.c_str(), int(rootText.size()), folderText.c_str(),
                                   int(std::min(rootText.size(), folderText.size())),
                                   TRUE) == CSTR_EQUAL,
          "the volume's root holds the folder", Utf8(rootText) + " for " + Utf8(folderText));
    Check(!space->FatFileSizes, "the test drive takes files of 4 GiB and more");
}

void CheckReservedNames(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"reserved");
    // The list varies letter case, extensions, a blank before the dot, a trailing dot, a second
    // extension and a superscript two as the port digit, so a plain comparison with "NUL" or
    // "COM1" would not be enough.
    const wchar_t *names[] = {L"NUL",      L"nul.001",       L"Con.txt",    L"PRN.001",
                              L"aux .bin", L"COM1.001",      L"lpt9",       L"NUL.",
                              L"CONOUT$",  L"com\u00B2.001", L"Lpt1.tar.gz"};
    for (const wchar_t *name : names) {
        const fs::path path = folder / name;
        const std::string label = "reserved name refused: " + Utf8(name);
        // The write and the close are inside as well, so a name that gets past Create leads to an
        // empty or a different error, and the comparison fails either way.
        const std::string error = ErrorOf([&] {
            TFileStream stream = TFileStream::Create(path);
            stream.WriteAll("data", 4);
            stream.Close();
        });
        CheckEqual(error, CreateError(path, "the name is reserved for a device by Windows"), label);
    }
    Check(NamesIn(folder).empty(), "reserved names: nothing written in the folder");

    // The system itself takes such a name for its device and "writes" nowhere.
    const HANDLE device = CreateFileW((folder / L"nul.001").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool swallowed =
        device != INVALID_HANDLE_VALUE && WriteFile(device, "data", 4, &written, nullptr);
    if (device != INVALID_HANDLE_VALUE)
        CloseHandle(device);
    Check(swallowed && NamesIn(folder).empty(),
          "reserved names: the system accepts a write to nul.001 and stores nothing");

    // Near misses that must stay usable: NULL is longer than NUL, COM10 has two digits, and in
    // "movie.nul.001" the device name comes after the first dot. They catch a refusal that is too
    // broad.
    for (const wchar_t *name : {L"NULL.001", L"nul-file.001", L"COM10", L"movie.nul.001"}) {
        const fs::path path = folder / name;
        const std::string error = ErrorOf([&] { WriteBytes(path, "kept"); });
        Check(error.empty() && ReadBytes(path) == "kept", "ordinary name written: " + Utf8(name),
              error);
    }
}

// A second process holds the file open (for reading or writing) while this one tries it.
class THolder
{
public:
    // Starts this same program again with --hold and returns once the child has the file open, has
    // ended, or 60 seconds have passed. Callers must ask Holding() before they rely on the file
    // being held.
    THolder(const std::wstring &mode, const fs::path &path)
    {
        // The process id keeps parallel runs apart and the counter keeps the holders of one run
        // apart: the second holder of process 4711 gets "4711-2".
        const std::wstring tag =
            std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++FCount);
        const std::wstring ready = L"Local\\quillmere-ready-" + tag;
        const std::wstring done = L"Local\\quillmere-done-" + tag;
        // Both events must exist before the child starts, because Hold() opens them by name and
        // doesn't create them. They are manual-reset and start unsignalled, so a signal stays set
        // even if it comes before the wait.
        FReady = CreateEventW(nullptr, TRUE, FALSE, ready.c_str());
        FDone = CreateEventW(nullptr, TRUE, FALSE, done.c_str());
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        // The order of the arguments must match the call of Hold() in wmain, which expects exactly
        // six including the program name. The two paths are quoted because they may hold blanks.
        std::wstring command = L"\"" + std::wstring(self) + L"\" --hold " + mode + L" \"" +
                               path.native() + L"\" " + ready + L" " + done;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into its command line, so it gets the string's own modifiable
        // buffer and not a constant.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &FProcess)) {
            CloseHandle(FProcess.hThread);
            // The order matters: WAIT_OBJECT_0 stands for index 0, the ready event. A child that
            // ends early signals index 1, and a timeout gives another value, so both leave
            // FHolding false.
            const HANDLE waits[] = {FReady, FProcess.hProcess};
            FHolding = WaitForMultipleObjects(2, waits, FALSE, 60000) == WAIT_OBJECT_0;
        }
    }
    // Waits for the child to end and not just for the signal: the next case rewrites the same file
    // and would meet a sharing violation while the child still had it open. If the process never
    // started, hProcess is still null and there is nothing to wait for.
    ~THolder()
    {
        SetEvent(FDone);
        if (FProcess.hProcess) {
            WaitForSingleObject(FProcess.hProcess, 60000);
            CloseHandle(FProcess.hProcess);
        }
        CloseHandle(FReady);
        CloseHandle(FDone);
    }
    bool Holding() const { return FHolding; }

private:
    static inline int FCount = 0;
    HANDLE FReady;
    HANDLE FDone;
    PROCESS_INFORMATION FProcess{};
    bool FHolding = false;
};

// The child's side of THolder. Each event is opened with just the right it needs: one to be set,
// the other to be waited for.
int Hold(const std::wstring &mode, const fs::path &path, const wchar_t *ready, const wchar_t *done)
{
    const HANDLE readyEvent = OpenEventW(EVENT_MODIFY_STATE, FALSE, ready);
    const HANDLE doneEvent = OpenEventW(SYNCHRONIZE, FALSE, done);
    try {
        // Any mode other than "read" creates the file and so empties it. The stream has to live
        // until the wait below is over, since the open handle is what the parent tests against.
        TFileStream stream =
            mode == L"read" ? TFileStream::OpenRead(path) : TFileStream::Create(path);
        // Signalled after the open has succeeded. If the open throws, the child returns 2 without
        // signalling, and the parent notices the ended process instead.
        SetEvent(readyEvent);
        // The limit lets the child end by itself if the parent is gone and never signals.
        WaitForSingleObject(doneEvent, 60000);
    } catch (const std::exception &error) {
        Print(std::string("holder: ") + error.what());
        return 2;
    }
    return 0;
}

void CheckShareModes(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"shared");
    const fs::path path = folder / L"a.001";
    struct TCase
    {
        const char *Name;
        const wchar_t *Other; // what the other process holds
        bool Create;          // what this process tries
        bool Allowed;
    };
    const TCase cases[] = {
        {"two readers share the file", L"read", false, true},
        {"a writer is refused while another program reads", L"read", true, false},
        {"a reader is refused while another program writes", L"write", false, false},
        {"a writer is refused while another program writes", L"write", true, false},
    };
    for (const TCase &c : cases) {
        // Written anew for each case, since a holder in "write" mode empties the file. The
        // previous holder's destructor has already waited for its process, so nothing blocks this
        // write.
        WriteBytes(path, "shared bytes");
        THolder holder(c.Other, path);
        // Without the other process the file would be free and the result would say nothing about
        // sharing, so the case counts as failed and is left out.
        if (!holder.Holding()) {
            Check(false, std::string("share modes: ") + c.Name, "the other process did not start");
            continue;
        }
        const std::string error = ErrorOf([&] {
            if (c.Create)
                TFileStream::Create(path);
            else
                ReadBytes(path);
        });
        const std::string refused = c.Create ? CreateError(path, ReasonFor(ERROR_SHARING_VIOLATION))
                                             : OpenError(path, ReasonFor(ERROR_SHARING_VIOLATION));
        CheckEqual(error, c.Allowed ? std::string() : refused,
                   std::string("share modes: ") + c.Name);
        // Being refused is not enough: a writer must not truncate the file before it finds out.
        // Reading works here although the holder is still alive, because two readers may share.
        // The wstring makes this a comparison of text, where two bare pointers would compare
        // addresses.
        if (c.Create && c.Other == std::wstring(L"read")) {
            const std::string content = ErrorOf([&] {
                if (ReadBytes(path) != "shared bytes")
                    throw std::runtime_error("the file was emptied");
            });
            Check(content.empty(), "share modes: the refused writer left the file as it was",
                  content);
        }
    }
}

void CheckWideNames(const fs::path &root, const fs::path &second)
{
    const fs::path folder = Fresh(root, L"wide");
    struct TCase
    {
        const wchar_t *Name;
        const char *Utf8;
    };
    // The UTF-8 forms are spelled out by hand, so they check the conversion independently. U+00C4
    // takes two bytes and U+20AC three; U+1F600 is a surrogate pair in UTF-16 and takes four.
    const TCase cases[] = {
        {L"\u00C4rger \u20AC.bin", "\xC3\x84rger \xE2\x82\xAC.bin"},
        {L"\u65E5\u672C\u8A9E\u306E\u30D5\u30A1\u30A4\u30EB.001",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4"
         "\xE3\x83\xAB.001"},
        {L"\U0001F600 emoji.bin", "\xF0\x9F\x98\x80 emoji.bin"},
    };
    std::vector<std::wstring> expected;
    for (const TCase &c : cases) {
        const fs::path path = folder / c.Name;
        const std::string label = std::string("wide name: ") + c.Utf8;
        const std::string content = std::string("content of ") + c.Utf8;
        const std::string error = ErrorOf([&] { WriteBytes(path, content); });
        Check(error.empty() && ReadBytes(path) == content, label + ": written and read back",
              error);
        CheckEqual(PathText(path), Utf8(folder.native()) + "\\" + c.Utf8, label + ": its text");
        // The folder name "wide" must be the one given to Fresh() above, or the second path would
        // lead elsewhere.
        Check(SameExistingFile(path, second / L"wide" / c.Name),
              label + ": the same file through the second drive letter");
        expected.push_back(c.Name);
    }
    std::sort(expected.begin(), expected.end());
    Check(NamesIn(folder) == expected, "wide names: the folder lists every name unchanged");
}

void CheckPast4GiB(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"large");
    const fs::path path = folder / L"large.001";
    // This is 4294968296. With the 15 bytes of the tail the file has 4294968311 bytes; a size cut
    // to 32 bits would show up as 1015.
    const std::int64_t tailAt = (std::int64_t(1) << 32) + 1000;
    const std::string tail = "tail past 4 GiB";
    // The file layer has no seek: the hole and the tail are written here, sparse.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD returned = 0;
    // Set before the write far past the end, so that the hole takes up hardly any disk space. The
    // result isn't looked at because the check itself doesn't depend on it.
    DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER position;
    position.QuadPart = tailAt;
    DWORD written = 0;
    const bool made = handle != INVALID_HANDLE_VALUE &&
                      SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) &&
                      WriteFile(handle, tail.data(), DWORD(tail.size()), &written, nullptr) &&
                      written == tail.size();
    CloseHandle(handle);
    if (!made) {
        Check(false, "past 4 GiB: a sparse file could be made", ReasonFor(GetLastError()));
        return;
    }

    const std::int64_t size = tailAt + std::int64_t(tail.size());
    const std::string error = ErrorOf([&] {
        TFileStream stream = TFileStream::OpenRead(path);
        CheckEqual(std::to_string(stream.SizeAtOpen()), std::to_string(size),
                   "past 4 GiB: size at the open");
        std::vector<char> buffer(1 << 20);
        std::int64_t total = 0;
        std::string last;
        bool zeros = true;
        while (const std::size_t done = stream.Read(buffer.data(), buffer.size())) {
            // Splits each block where the tail begins. After 4096 full blocks of 1 MiB, total is
            // 4294967296, so of a last block of 1015 bytes the first 1000 belong to the hole and
            // 15 to the tail. Past tailAt the difference would be negative, hence the 0.
            const std::size_t hole =
                total >= tailAt ? 0 : std::size_t(std::min<std::int64_t>(tailAt - total, done));
            zeros = zeros && std::all_of(buffer.begin(), buffer.begin() + std::ptrdiff_t(hole),
                                         [](char c) { return c == 0; });
            last.append(buffer.data() + hole, done - hole);
            total += std::int64_t(done);
        }
        CheckEqual(std::to_string(total), std::to_string(size), "past 4 GiB: every byte read");
        Check(zeros && last == tail, "past 4 GiB: the hole reads as zeros, then the tail");
        // Gets the number of bytes really read. An exception from here ends up in error and fails
        // the check below.
        stream.CheckUnchanged(total);
    });
    Check(error.empty(), "past 4 GiB: read without error, unchanged", error);

    // Replacing it empties it: the 64-bit size at the open is 0 again.
    const std::string replaced = ErrorOf([&] { WriteBytes(path, "small"); });
    Check(replaced.empty() && TFileStream::OpenRead(path).SizeAtOpen() == 5,
          "past 4 GiB: replaced by a small file", replaced);
    fs::remove(path);
}

void CheckIdentity(const fs::path &root, const fs::path &second)
{
    const fs::path folder = Fresh(root, L"identity");
    const fs::path part = folder / L"a.001";
    // a.001 and b.001 get equal bytes, so a comparison by content would wrongly take them for one
    // file.
    WriteBytes(part, "same bytes");
    WriteBytes(folder / L"b.001", "same bytes");
    // On a file system without hard links this is false and hard.001 is missing, so the table then
    // expects "not the same" for it.
    const bool linked =
        CreateHardLinkW((folder / L"hard.001").c_str(), part.c_str(), nullptr) != FALSE;
    const std::wstring text = part.native();
    struct TCase
    {
        const char *Name;
        fs::path Other;
        bool Same;
    };
    const TCase cases[] = {
        {"same spelling", part, true},
        {"\\\\?\\ prefix", fs::path(L"\\\\?\\" + text), true},
        {"second drive letter", second / L"identity" / L"a.001", true},
        {"second drive letter with \\\\?\\ prefix",
         fs::path(L"\\\\?\\" + (second / L"identity" / L"a.001").native()), true},
        {"other letter case", folder / L"A.001", true},
        {"trailing dot and blank", fs::path(text + L". "), true},
        {"forward slashes", fs::path(folder.generic_wstring() + L"/a.001"), true},
        {"hard link", folder / L"hard.001", linked},
        {"other file with equal bytes", folder / L"b.001", false},
        {"missing file", folder / L"c.001", false},
    };
    for (const TCase &c : cases) {
        const std::string label = std::string("same file: ") + c.Name;
        Check(SameExistingFile(part, c.Other) == c.Same, label + " (paths)");
        Check(SameExistingFile(c.Other, part) == c.Same, label + " (paths, other order)");
        // The missing file has no identity and can't be opened, so it is left out here. For the
        // others the identity taken from an open handle must agree with the one taken from a path.
        if (IdentityOf(c.Other)) {
            const TFileStream open = TFileStream::OpenRead(c.Other);
            Check((open.Identity() == *IdentityOf(part)) == c.Same, label + " (open handle)");
        }
    }
}

void CheckHiddenFiles(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"hidden");
    // CreateFileW with CREATE_ALWAYS is denied on an existing hidden or system file unless the
    // same attributes are passed, so a plain create would fail on these.
    const DWORD cases[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
    int index = 0;
    for (const DWORD attributes : cases) {
        const fs::path path = folder / (L"chunk" + std::to_wstring(++index) + L".001");
        // Longer than the "new" that replaces it, so old bytes left at the end would show.
        WriteBytes(path, "old content, longer");
        SetFileAttributesW(path.c_str(), attributes);
        const std::string label =
            "hidden or system file (attributes " + std::to_string(attributes) + ") replaced";
        const std::string error = ErrorOf([&] { WriteBytes(path, "new"); });
        const DWORD now = GetFileAttributesW(path.c_str());
        Check(error.empty() && ReadBytes(path) == "new", label, error);
        // INVALID_FILE_ATTRIBUTES has all bits set and would pass the mask, so it is ruled out
        // first. The mask lets other bits, such as the archive bit, be set as well.
        Check(now != INVALID_FILE_ATTRIBUTES && (now & attributes) == attributes,
              label + ", attributes kept");
    }
    const std::vector<std::wstring> listed = NamesIn(folder);
    Check(listed.size() == 3, "hidden and system files are listed");

    const fs::path target = folder / L"list.md5";
    WriteBytes(target, "old list");
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN);
    // Four names are the three chunks and list.md5; a temporary file left behind would make a
    // fifth.
    const std::string error = ErrorOf([&] { WriteFileAtomically(target, "new list"); });
    Check(error.empty() && ReadBytes(target) == "new list" && NamesIn(folder).size() == 4,
          "atomic replacement of a hidden file, no temporary file left", error);
}

void CheckLongPaths(const fs::path &root)
{
    const fs::path folder = Fresh(root, L"long");
    fs::path deep = folder;
    // Each step adds 41 characters, a separator and 40 letters, so single names stay short while
    // the whole path passes 260. From a folder of 20 characters, seven steps lead to 307.
    while (deep.native().size() < 300)
        deep /= std::wstring(40, L'd');
    const std::string made = ErrorOf([&] { fs::create_directories(deep); });
    const fs::path file = deep / L"a.001";
    const std::string error = ErrorOf([&] {
        WriteBytes(file, "far down");
        if (ReadBytes(file) != "far down")
            throw std::runtime_error("read back other bytes");
    });
    Check(made.empty() && error.empty(),
          "path of " + std::to_string(file.native().size()) + " characters written and read",
          made + error);
    Check(SameExistingFile(file, fs::path(L"\\\\?\\" + file.native())),
          "path past 260 characters: identity through \\\\?\\");
}

std::string Md5Hex(const std::string &input)
{
    TMd5Digest digest;
    digest.Update(input.data(), input.size());
    return digest.FinishHex();
}

// 16 MiB and 13 bytes from a fixed generator; its MD5 was taken once with md5sum.
std::string RandomBytes()
{
    // The 13 extra bytes keep the length, 16777229, from being a multiple of MD5's 64-byte block,
    // so the last block is a partial one.
    std::string bytes((std::size_t(16) << 20) + 13, '\0');
    // The state must not be 0, since shifts and xors would keep it there and all bytes would be
    // zero. Any change to the seed, the steps or the length makes randomMd5 below invalid.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One step of the state serves eight bytes, lowest first: byte 10 is the third of the
        // second word and is shifted down by 16. Using shifts keeps the bytes independent of the
        // machine's byte order.
        if (i % 8 == 0) {
            state ^= state >> 12;
            state ^= state << 25;
            state ^= state >> 27;
        }
        bytes[i] = char((state * 0x2545F4914F6CDD1Dull) >> (8 * (i % 8)));
    }
    return bytes;
}
const char randomMd5[] = "a807df6e2cbf792e75f3e204c2ce31a8";

void CheckMd5()
{
    const struct
    {
        const char *Input;
        const char *Digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &vector : vectors)
        CheckEqual(Md5Hex(vector.Input), vector.Digest,
                   std::string("MD5 of \"") + vector.Input + "\"");

    const std::string random = RandomBytes();
    CheckEqual(Md5Hex(random), randomMd5, "MD5 of 16 MiB of random bytes at once");

    TMd5Digest pieces;
    // The pieces fall on and around the 64-byte block: 1 and 63 fill one block together, 64 is a
    // whole one, 65 leaves a byte over, and 0 must change nothing.
    const std::size_t sizes[] = {1, 63, 64, 65, 0, 1048576, 7, 333333};
    std::size_t offset = 0;
    for (std::size_t i = 0; offset < random.size(); ++i) {
        // The sizes repeat until the data ends, and the last piece is cut to fit. One round covers
        // 1382109 bytes, so in the thirteenth round the 1048576 is cut to 191728.
        const std::size_t size = std::min(sizes[i % std::size(sizes)], random.size() - offset);
        pieces.Update(random.data() + offset, size);
        offset += size;
    }
    CheckEqual(pieces.FinishHex(), randomMd5, "MD5 of the same bytes in uneven pieces");
    // Nothing was added since the last result, so this must be the MD5 of no bytes. The empty
    // input therefore has to stay first in vectors.
    CheckEqual(pieces.FinishHex(), vectors[0].Digest, "MD5 starts anew after its result");

    TDigestThread thread;
    TMd5Digest onThread;
    // Seventeen updates: sixteen of 1 MiB and one of 13 bytes. Each is waited for before the next
    // begins, so the digest takes the blocks in order and FinishHex runs when none is pending.
    for (offset = 0; offset < random.size(); offset += 1 << 20) {
        thread.BeginUpdate(onThread, random.data() + offset,
                           std::min<std::size_t>(1 << 20, random.size() - offset));
        thread.Wait();
    }
    CheckEqual(onThread.FinishHex(), randomMd5, "MD5 fed on the digest thread");
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc == 6 && std::wstring(argv[1]) == L"--hold")
        return Hold(argv[2], argv[3], argv[4], argv[5]);
    if (argc != 3) {
        Print("usage: wintest <folder> <the same folder through a second drive letter>");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path second = argv[2];
    const std::pair<const char *, std::function<void()>> groups[] = {
        {"error texts", [&] { CheckErrorTexts(root); }},
        {"reserved names", [&] { CheckReservedNames(root); }},
        {"writes and folders", [&] { CheckWritesAndFolders(root); }},
        {"continued writes", [&] { CheckContinuedWrites(root); }},
        {"volume space", [&] { CheckVolumeSpace(root); }},
        {"share modes", [&] { CheckShareModes(root); }},
        {"wide names", [&] { CheckWideNames(root, second); }},
        {"identity", [&] { CheckIdentity(root, second); }},
        {"hidden files", [&] { CheckHiddenFiles(root); }},
        {"long paths", [&] { CheckLongPaths(root); }},
        {"past 4 GiB", [&] { CheckPast4GiB(root); }},
        {"MD5", [&] { CheckMd5(); }},
        {"stitched MD5", [] { CheckStitchedMd5(); }},
        {"list digests", [] { CheckListDigests(); }},
        {"GF(2^16) kernels", [] { CheckKernels(); }},
        {"recovery files", [&] { CheckRecoveryFiles(root); }},
    };
    for (const auto &[name, run] : groups) {
        const std::string error = ErrorOf(run);
        if (!error.empty())
            Check(false, std::string(name) + ": finished", "stopped by: " + error);
    }
    return Summary();
}
