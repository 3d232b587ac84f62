#include "recoverylookup.h"

#include "chunknames.h"
#include "fileservices.h"
#include "par2packets.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryrepair.h"
#include "recoveryverify.h"
#include "translatedmessage.h"

#include <QCoreApplication>

#include <algorithm>

std::optional<QList<TChecksumEntry>> RecoveryEntriesFor(const QStringList &paths)
{
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(paths.constFirst()), base, number);
    QStringList names;
    for (const QString &path : paths)
        names << FileNamePart(path);
    const std::optional<TRecoverySet> set =
        FindRecoveryFor(FolderOfPath(AbsolutePath(paths.constFirst())), base, names);
    if (!set)
        return std::nullopt;
    QList<TChecksumEntry> entries;
    for (const TProtectedFile &file : set->Files)
        entries.append({QString::fromStdString(par2::HexOf(file.Md5)),
                        QString::fromStdString(file.Name), TDigestKind::Md5, qint64(file.Length)});
    return entries;
}

std::optional<TRecoverySet> FindRecoveryFor(const QString &folder, const QString &baseName,
                                            const QStringList &names)
{
    const std::vector<std::filesystem::path> files = FindRecoveryFiles(FsPath(folder));
    if (files.empty())
        return std::nullopt;
    std::vector<TRecoverySet> sets;
    try {
        sets = ReadRecoverySets(files);
    } catch (const ERecoveryError &) {
        // Unusable recovery data counts as none, so the caller sees one kind of "not found".
        return std::nullopt;
    }
    const auto isChunkOfBase = [&baseName](const TProtectedFile &file) {
        QString base;
        qint64 number = 0;
        return ParseChunkName(QString::fromStdString(file.Name), base, number) &&
               base.compare(baseName, Qt::CaseInsensitive) == 0;
    };
    for (TRecoverySet &set : sets) {
        // The empty test is needed because all_of is true for an empty range.
        if (set.Files.empty() || !std::all_of(set.Files.begin(), set.Files.end(), isChunkOfBase))
            continue;
        // Names must match exactly here, while the base name above is compared without regard to
        // case.
        const bool coversAll = std::all_of(names.begin(), names.end(), [&set](const QString &name) {
            return std::any_of(set.Files.begin(), set.Files.end(),
                               [&name](const TProtectedFile &file) {
                                   return QString::fromStdString(file.Name) == name;
                               });
        });
        if (coversAll)
            return std::move(set);
    }
    return std::nullopt;
}

QString RecoveryVerdictText(const TVerifyReport &report)
{
    if (!report.CanRepair())
        return Translated(TooMuchDamageText(report));
    return QCoreApplication::translate(
        "Recovery", "The recovery data can rebuild the %n missing or damaged chunk(s).", nullptr,
        int(report.FilesToRebuild()));
}
