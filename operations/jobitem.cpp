#include "jobitem.h"

#include "pathnames.h"

#include <QCoreApplication>

namespace {

const char *VerdictWord(TItemVerdict verdict)
{
    switch (verdict) {
    case TItemVerdict::Written:
        return QT_TRANSLATE_NOOP("Verdict", "written");
    case TItemVerdict::Ok:
        return QT_TRANSLATE_NOOP("Verdict", "OK");
    case TItemVerdict::Failed:
        return QT_TRANSLATE_NOOP("Verdict", "FAILED");
    case TItemVerdict::Missing:
        return QT_TRANSLATE_NOOP("Verdict", "MISSING");
    case TItemVerdict::NotListed:
        return QT_TRANSLATE_NOOP("Verdict", "NOT LISTED");
    case TItemVerdict::Repaired:
        return QT_TRANSLATE_NOOP("Verdict", "REPAIRED");
    case TItemVerdict::NotVerified:
        return QT_TRANSLATE_NOOP("Verdict", "not verified");
    }
    return "";
}

} // namespace

QString VerdictText(TItemVerdict verdict)
{
    return QString::fromLatin1(VerdictWord(verdict));
}

QString TranslatedVerdictText(TItemVerdict verdict)
{
    return QCoreApplication::translate("Verdict", VerdictWord(verdict));
}

QString VerdictText(TItemVerdict verdict, bool translated)
{
    return translated ? TranslatedVerdictText(verdict) : VerdictText(verdict);
}

bool IsFault(TItemVerdict verdict)
{
    // NotListed and NotVerified are no fault: nothing was found wrong with such an item.
    return verdict == TItemVerdict::Failed || verdict == TItemVerdict::Missing;
}

QString VerdictLine(const TJobItem &item, bool translated)
{
    QString line =
        FileNamePart(item.Path) + QStringLiteral(": ") + VerdictText(item.Verdict, translated);
    const QString &read = item.ExpectedKind == TDigestKind::Md5 ? item.Digest : item.ReadAsExpected;
    if (item.Verdict == TItemVerdict::Failed && !item.Expected.isEmpty() && !read.isEmpty())
        line += QLatin1Char(' ') +
                (translated ? QCoreApplication::translate("Verdict", "(listed %1=%2, read %1=%3)")
                            : QStringLiteral("(listed %1=%2, read %1=%3)"))
                    .arg(DigestKindName(item.ExpectedKind), item.Expected, read);
    else if (item.Verdict == TItemVerdict::Failed && read.isEmpty() && !item.Error.isEmpty())
        line += QStringLiteral(" (%1)").arg(item.Error);
    return line;
}
