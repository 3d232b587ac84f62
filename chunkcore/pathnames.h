#pragma once

#include <QString>

// The file-name rules of a platform, in one place: separators, roots and letter case. The
// program uses the rules of the system it runs on (Native()); tests pick either.
class TPathRules
{
public:
    // "\", "/" and ":" separate; drive, UNC ("\\server\share\") and "\\?\" roots; letter case
    // and trailing dots and blanks of a name ignored.
    static TPathRules ForWindows();
    // "/" separates; "/" is the root; names compare exactly.
    static TPathRules ForPosix();
    static TPathRules Native();

    bool IsWindows() const { return FWindows; }

    // Everything after the last separator.
    QString FileNamePart(const QString &path) const;

    // The path without its last component; a root ("D:\", "D:", "\\server\share\", "/") keeps
    // its separator.
    QString FolderOfPath(const QString &path) const;

    // The path with the platform's separator at its end, added only when it has none (nor
    // ends in a drive "D:" on Windows).
    QString WithTrailingSeparator(const QString &path) const;

    // Key under which two paths compare equal exactly when the system takes them for one name.
    // On Windows: letters compared the way NTFS does (one UTF-16 unit at a time, so "ß" is no
    // "SS"), "/" taken for "\", "\\?\" prefixes dropped, trailing dots and blanks of every
    // component ignored (except after "\\?\", where the system keeps them).
    QString PathNameKey(const QString &path) const;

    bool SamePathName(const QString &a, const QString &b) const;

    // The length of the root at the start of path, its separator included; 0 for a relative path.
    qsizetype RootLength(const QString &path) const;

    // The most one name (one path component) may hold: 255 UTF-16 units on Windows, 255 bytes
    // of UTF-8 elsewhere.
    static constexpr qsizetype MaxNameLength = 255;
    // A name's length in the units of MaxNameLength.
    qsizetype NameLength(QStringView name) const;
    bool NameFits(QStringView name) const { return NameLength(name) <= MaxNameLength; }

private:
    explicit TPathRules(bool windows) : FWindows(windows) {}

    bool IsSeparator(QChar c) const;
    bool IsFolderSeparator(QChar c) const;
    qsizetype LastSeparator(const QString &path) const;

    bool FWindows;
};

// The native rules (TPathRules::Native()) as free functions.

QString FileNamePart(const QString &path);
QString FolderOfPath(const QString &path);
QString WithTrailingSeparator(const QString &path);
QString PathNameKey(const QString &path);
bool SamePathName(const QString &a, const QString &b);
