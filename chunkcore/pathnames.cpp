/*
 * Takes paths apart and compares them purely as text, without looking anything up on disk. A
 * TPathRules object holds one flag that picks Windows or POSIX rules, so either set works on any
 * system. Splitting a path rests on the last separator and the root's length, while comparing
 * rests on a normalised key. The free functions at the end apply the rules of the system the
 * program was built for.
 */
#include "pathnames.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsWindowsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool IsDriveLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The end of the component that starts at from: the index of the next separator, or the size.
qsizetype ComponentEnd(const QString &path, qsizetype from)
{
    while (from < path.size() && !IsWindowsSeparator(path.at(from)))
        ++from;
    return from;
}

// Past a separator at index, if there is one.
qsizetype PastSeparator(const QString &path, qsizetype index)
{
    return index < path.size() && IsWindowsSeparator(path.at(index)) ? index + 1 : index;
}

// "\\?\" and "\\.\": the system takes the rest as it stands.
bool HasVerbatimPrefix(const QString &path)
{
    return path.size() >= 4 && IsWindowsSeparator(path.at(0)) && IsWindowsSeparator(path.at(1)) &&
           (path.at(2) == u'?' || path.at(2) == u'.') && IsWindowsSeparator(path.at(3));
}

// The separator after the letters is required, so "\\?\UNCLE\" is read as a device name instead.
bool IsUncMarker(const QString &path, qsizetype at)
{
    return path.size() >= at + 4 &&
           QStringView(path).mid(at, 3).compare(u"UNC", Qt::CaseInsensitive) == 0 &&
           IsWindowsSeparator(path.at(at + 3));
}

// "server\share\" starting at from.
qsizetype ServerShareEnd(const QString &path, qsizetype from)
{
    // For "\\srv\share\dir" and from = 2, the server ends at 5, the share at 11, and the root is
    // 12 long. With no separator after the server the whole path is root.
    const qsizetype server = ComponentEnd(path, from);
    if (server >= path.size())
        return server;
    return PastSeparator(path, ComponentEnd(path, server + 1));
}

qsizetype WindowsRootLength(const QString &path)
{
    const qsizetype size = path.size();
    // This has to come before the plain UNC test: "\\?\" also starts with two separators, and "?"
    // would pass for a server name.
    if (HasVerbatimPrefix(path)) {
        // The names start at 8, after the four characters of the prefix and the four of "UNC\".
        if (IsUncMarker(path, 4))
            return ServerShareEnd(path, 8);
        if (size >= 6 && IsDriveLetter(path.at(4)) && path.at(5) == u':')
            return PastSeparator(path, 6);
        return PastSeparator(path, ComponentEnd(path, 4)); // a volume or device name
    }
    if (size >= 2 && IsWindowsSeparator(path.at(0)) && IsWindowsSeparator(path.at(1)))
        return ServerShareEnd(path, 2);
    // "D:dir" has a root of 2 and "D:\dir" one of 3.
    if (size >= 2 && IsDriveLetter(path.at(0)) && path.at(1) == u':')
        return PastSeparator(path, 2);
    return PastSeparator(path, 0);
}

// NTFS compares names through a table of upper-case letters, one UTF-16 unit at a time.
QChar UpperUnit(QChar c)
{
    // Half of a surrogate pair has no upper case of its own, so such units are compared as they
    // are.
    if (c.isSurrogate())
        return c;
    const char32_t upper = QChar::toUpper(char32_t(c.unicode()));
    return upper > 0xFFFF ? c : QChar(char16_t(upper));
}

// Windows drops trailing dots and blanks of a name, but leaves "." and ".." alone.
QString WithoutTrailingDotsAndBlanks(const QString &component)
{
    // This also holds for an empty component, which must survive so that the two leading
    // separators of a UNC path come back when the key is joined.
    if (std::all_of(component.begin(), component.end(), [](QChar c) { return c == u'.'; }))
        return component;
    qsizetype end = component.size();
    while (end > 0 && (component.at(end - 1) == u'.' || component.at(end - 1) == u' '))
        --end;
    return component.left(end);
}

} // namespace

TPathRules TPathRules::ForWindows()
{
    return TPathRules(true);
}

TPathRules TPathRules::ForPosix()
{
    return TPathRules(false);
}

TPathRules TPathRules::Native()
{
#ifdef Q_OS_WIN
    return ForWindows();
#else
    return ForPosix();
#endif
}

bool TPathRules::IsSeparator(QChar c) const
{
    // The colon counts here so that "D:a.txt" yields the file name "a.txt"; IsFolderSeparator
    // leaves it out.
    return FWindows ? IsWindowsSeparator(c) || c == u':' : c == u'/';
}

bool TPathRules::IsFolderSeparator(QChar c) const
{
    return FWindows ? IsWindowsSeparator(c) : c == u'/';
}

qsizetype TPathRules::LastSeparator(const QString &path) const
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsSeparator(path.at(i)))
            return i;
    }
    // FileNamePart relies on -1: adding 1 makes it start at 0 and return the whole path.
    return -1;
}

qsizetype TPathRules::RootLength(const QString &path) const
{
    if (FWindows)
        return WindowsRootLength(path);
    return path.startsWith(u'/') ? 1 : 0;
}

QString TPathRules::FileNamePart(const QString &path) const
{
    return path.mid(LastSeparator(path) + 1);
}

QString TPathRules::FolderOfPath(const QString &path) const
{
    // "D:\x\a.txt" gives "D:\x", but in "D:\a.txt" the separator at 2 lies within the root of 3,
    // so the result is "D:\". A bare file name gives an empty folder.
    const qsizetype last = LastSeparator(path);
    if (last < 0)
        return QString();
    // A separator inside the root belongs to it.
    return path.left(last < RootLength(path) ? last + 1 : last);
}

QString TPathRules::WithTrailingSeparator(const QString &path) const
{
    if (!path.isEmpty() && IsFolderSeparator(path.back()))
        return path;
    // "D:" means the current folder of that drive; a separator after it would turn it into the
    // drive's root.
    if (FWindows && !path.isEmpty() && path.back() == u':')
        return path;
    return path + (FWindows ? u'\\' : u'/');
}

QString TPathRules::PathNameKey(const QString &path) const
{
    if (!FWindows)
        return path;
    QString key = path;
    // Comes first because the later steps split and join on the backslash alone. As a whole,
    // "d:/Docs./a.txt " becomes "D:\DOCS\A.TXT".
    key.replace(u'/', u'\\');
    // After "\\?\" names stand as written; after "\\.\" they are still trimmed.
    bool verbatim = false;
    if (HasVerbatimPrefix(key)) {
        // Must be read before the next line cuts the prefix off. There "\\?\UNC\srv\share" becomes
        // "\\srv\share", the same key as the ordinary spelling.
        verbatim = key.at(2) == u'?';
        key = IsUncMarker(key, 4) ? QStringLiteral("\\\\") + key.mid(8) : key.mid(4);
    }
    if (!verbatim) {
        QStringList components = key.split(u'\\');
        for (QString &component : components)
            component = WithoutTrailingDotsAndBlanks(component);
        key = components.join(u'\\');
    }
    for (QChar &c : key)
        c = UpperUnit(c);
    return key;
}

qsizetype TPathRules::NameLength(QStringView name) const
{
    // A precomposed "é" counts as 1 on Windows and as 2 elsewhere.
    return FWindows ? name.size() : name.toUtf8().size();
}

bool TPathRules::SamePathName(const QString &a, const QString &b) const
{
    return PathNameKey(a) == PathNameKey(b);
}

QString FileNamePart(const QString &path)
{
    return TPathRules::Native().FileNamePart(path);
}

QString FolderOfPath(const QString &path)
{
    return TPathRules::Native().FolderOfPath(path);
}

QString WithTrailingSeparator(const QString &path)
{
    return TPathRules::Native().WithTrailingSeparator(path);
}

QString PathNameKey(const QString &path)
{
    return TPathRules::Native().PathNameKey(path);
}

bool SamePathName(const QString &a, const QString &b)
{
    return TPathRules::Native().SamePathName(a, b);
}
