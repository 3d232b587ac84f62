#pragma once

#include <QString>

// The platform's file-name rules, in one place: separators, roots and letter case.

// Everything after the last separator ("\", "/" and ":" on Windows; "/" elsewhere).
QString FileNamePart(const QString &path);

// The path without its last component; a root ("D:\", "/") keeps its separator.
QString FolderOfPath(const QString &path);

// The path with the platform's separator at its end, added only when it has none.
QString WithTrailingSeparator(const QString &path);

// Key under which two paths compare equal exactly when the platform takes them for one name:
// ignoring case on Windows, exactly elsewhere.
QString PathNameKey(const QString &path);

bool SamePathName(const QString &a, const QString &b);
