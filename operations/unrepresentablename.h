#pragma once

#include <QString>

// Why a path that the user gave (a source, an output) cannot be used because a file or folder
// on it has a name that is no text here (not valid UTF-8 on Linux): its text then holds U+FFFD
// where the name has bytes, and names another file or none. The message names the folder that
// holds the name; empty when the path has no such name.
QString UnrepresentableNameMessage(const QString &path);
