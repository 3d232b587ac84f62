#include "pathnames.h"

namespace {

#ifdef Q_OS_WIN
constexpr QChar nativeSeparator = u'\\';
bool IsSeparator(QChar c) { return c == u'\\' || c == u'/' || c == u':'; }
bool IsFolderSeparator(QChar c) { return c == u'\\' || c == u'/'; }
#else
constexpr QChar nativeSeparator = u'/';
bool IsSeparator(QChar c) { return c == u'/'; }
bool IsFolderSeparator(QChar c) { return c == u'/'; }
#endif

qsizetype LastSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsSeparator(path.at(i)))
            return i;
    }
    return -1;
}

} // namespace

QString FileNamePart(const QString &path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString FolderOfPath(const QString &path)
{
    const qsizetype last = LastSeparator(path);
    if (last < 0)
        return QString();
    // A separator that opens the path or follows a drive colon belongs to the root.
    const bool partOfRoot =
        last == 0 || !IsFolderSeparator(path.at(last)) || IsSeparator(path.at(last - 1));
    return path.left(partOfRoot ? last + 1 : last);
}

QString WithTrailingSeparator(const QString &path)
{
    if (!path.isEmpty() && IsFolderSeparator(path.back()))
        return path;
#ifdef Q_OS_WIN
    if (!path.isEmpty() && path.back() == u':')
        return path;
#endif
    return path + nativeSeparator;
}

QString PathNameKey(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toCaseFolded();
#else
    return path;
#endif
}

bool SamePathName(const QString &a, const QString &b)
{
    return PathNameKey(a) == PathNameKey(b);
}
