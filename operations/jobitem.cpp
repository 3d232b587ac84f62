#include "jobitem.h"

#include "pathnames.h"

QString VerdictText(TItemVerdict verdict)
{
    switch (verdict) {
    case TItemVerdict::Written:
        return QStringLiteral("written");
    case TItemVerdict::Ok:
        return QStringLiteral("OK");
    case TItemVerdict::Failed:
        return QStringLiteral("FAILED");
    case TItemVerdict::Missing:
        return QStringLiteral("MISSING");
    case TItemVerdict::NotListed:
        return QStringLiteral("NOT LISTED");
    case TItemVerdict::Repaired:
        return QStringLiteral("REPAIRED");
    case TItemVerdict::NotVerified:
        return QStringLiteral("not verified");
    }
    return QString();
}

bool IsFault(TItemVerdict verdict)
{
    return verdict == TItemVerdict::Failed || verdict == TItemVerdict::Missing;
}

QString VerdictLine(const TJobItem &item)
{
    QString line = FileNamePart(item.Path) + QStringLiteral(": ") + VerdictText(item.Verdict);
    const QString &read =
        item.ExpectedKind == TDigestKind::Md5 ? item.Digest : item.ReadAsExpected;
    if (item.Verdict == TItemVerdict::Failed && !item.Expected.isEmpty() && !read.isEmpty())
        line += QStringLiteral(" (listed %1=%2, read %1=%3)")
                    .arg(DigestKindName(item.ExpectedKind), item.Expected, read);
    return line;
}
