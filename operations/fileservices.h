#pragma once

#include <QString>

#include <filesystem>

// The bridge between Qt's paths and texts and the file layer.

// The file-system path of a path as the user sees it.
std::filesystem::path FsPath(const QString &path);

// A path from the file layer as the user sees it.
QString QtPath(const std::filesystem::path &path);

// False for a name that Qt's text cannot hold exactly (not valid UTF-8 on Linux), so that
// a file of that name could not be reached again through its text.
bool HasTextualName(const std::filesystem::path &path);

// The text without leading and trailing blanks and control characters (codes up to 32).
QString TrimmedInput(const QString &text);

// True for an existing file (links followed); a folder is no file.
bool IsExistingFile(const QString &path);

// The file's size in bytes; -1 when there is no such file.
qint64 FileSizeOf(const QString &path);

// The absolute form of a path against the current folder, "." and ".." resolved.
QString AbsolutePath(const QString &path);
