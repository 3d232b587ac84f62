#include "repairjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkselection.h"
#include "copier.h"
#include "fileservices.h"
#include "filestream.h"
#include "md5digest.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "recoverylookup.h"
#include "recoveryrepair.h"
#include "recoveryverify.h"
#include "setchecksums.h"
#include "translatedmessage.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The MD5 of each chunk by name, as the first checksum list beside the chunks that gives MD5s
// lists it; empty without such a list.
QMap<QString, QString> ListedDigests(const QMap<qint64, QString> &chunks)
{
    QMap<QString, QString> digests;
    for (const TFoundList &list : FindSetChecksums(chunks.values())) {
        if (list.FromRecovery || !list.Refusal.isEmpty() || list.Match.Kind != TDigestKind::Md5)
            continue;
        for (const TChecksumEntry &entry : ReadChecksumListFile(list.Path))
            digests.insert(entry.FileName, entry.Digest);
        break;
    }
    return digests;
}

// The original file, folder and names of a selection of its chunks.
struct TChunkPlace
{
    QString BaseName;
    QString Folder;
    QStringList Names;
};

TChunkPlace PlaceOf(const QMap<qint64, QString> &chunks)
{
    TChunkPlace place;
    qint64 number = 0;
    ParseChunkName(FileNamePart(chunks.first()), place.BaseName, number);
    place.Folder = FolderOfPath(AbsolutePath(chunks.first()));
    for (const QString &path : chunks)
        place.Names << FileNamePart(path);
    return place;
}

} // namespace

QStringList RecoverableChunks(const QStringList &parts)
{
    QString message;
    const QMap<qint64, QString> chunks = ChunksByNumber(parts, message);
    if (chunks.isEmpty())
        return {};
    const auto [baseName, folder, names] = PlaceOf(chunks);
    std::optional<TRecoverySet> set;
    try {
        set = FindRecoveryFor(folder, baseName, names);
    } catch (const std::exception &) {
        return {};
    }
    if (!set)
        return {};
    QMap<qint64, QString> protectedChunks;
    for (const TProtectedFile &file : set->Files) {
        const QString name = QString::fromStdString(file.Name);
        QString base;
        qint64 number = 0;
        ParseChunkName(name, base, number);
        protectedChunks.insert(number, WithTrailingSeparator(folder) + name);
    }
    return protectedChunks.values();
}

TJobOutcome RunRepair(const TRepairRequest &request, TCopier &copier, TJobObserver &observer)
{
    if (request.Parts.isEmpty()) {
        observer.Refuse(
            QCoreApplication::translate("Jobs", "Add the part files or a folder first."));
        return TJobOutcome::Refused;
    }
    QString message;
    const QMap<qint64, QString> chunks = ChunksByNumber(request.Parts, message);
    if (!message.isEmpty()) {
        observer.Refuse(message);
        return TJobOutcome::Refused;
    }
    const auto [baseName, folder, names] = PlaceOf(chunks);
    std::optional<TRecoverySet> set;
    try {
        set = FindRecoveryFor(folder, baseName, names);
    } catch (const std::exception &error) {
        observer.Refuse(ErrorText(error));
        return TJobOutcome::Refused;
    }
    if (!set) {
        observer.Refuse(QCoreApplication::translate(
                            "Repair", "There are no recovery files for the chunks of %1 beside "
                                      "them in %2.")
                            .arg(baseName, folder));
        return TJobOutcome::Refused;
    }

    observer.RunStarted();
    observer.Log(QCoreApplication::translate(
                     "Repair", "Checking the %n chunk(s) of %1 against their recovery data.",
                     nullptr, int(set->Files.size()))
                     .arg(baseName));
    observer.Status(QCoreApplication::translate("Repair", "Checking..."));
    const auto progress = [&observer](std::uint64_t done, std::uint64_t total) {
        observer.Progress(qint64(done), qint64(total));
    };
    const auto stop = [&observer] { return observer.StopRequested(); };
    TJobOutcome outcome = TJobOutcome::Done;
    try {
        const TVerifyReport report = VerifyRecoverySet(*set, FsPath(folder), progress, stop);
        const QMap<QString, QString> listed = ListedDigests(chunks);
        // Intact chunks too: a row left from an earlier verify must not still say MISSING.
        for (std::size_t i = 0; i < report.Files.size(); ++i) {
            if (report.Files[i].Condition != TFileCondition::Complete)
                continue;
            const TProtectedFile &file = set->Files[i];
            const QString name = QString::fromStdString(file.Name);
            const QString actual = QString::fromStdString(par2::HexOf(file.Md5));
            const QString expected = listed.value(name);
            observer.ItemFinished({WithTrailingSeparator(folder) + name, qint64(file.Length),
                                   actual,
                                   expected.isEmpty() || expected == actual ? TItemVerdict::Ok
                                                                            : TItemVerdict::Failed,
                                   expected});
        }
        if (report.AllComplete()) {
            observer.Log(QCoreApplication::translate(
                "Repair", "All %n chunk(s) are intact; nothing to repair.", nullptr,
                int(set->Files.size())));
            observer.Status(QCoreApplication::translate("Repair", "Done. Nothing to repair."));
            observer.RunEnded();
            return outcome;
        }
        for (const TFileVerdict &file : report.Files) {
            if (file.Condition != TFileCondition::Complete)
                observer.Log(QStringLiteral("%1: %2").arg(QString::fromStdString(file.Name),
                                                          file.Condition == TFileCondition::Missing
                                                              ? QStringLiteral("MISSING")
                                                              : QStringLiteral("DAMAGED")));
        }
        observer.Status(QCoreApplication::translate("Repair", "Repairing..."));
        const TRepairResult result =
            RepairRecoverySet(*set, FsPath(folder), report, progress, stop);

        // The rebuilt chunks once more against the checksum list.
        qint64 total = 0;
        for (const std::string &rebuilt : result.Rebuilt)
            total += FileSizeOf(WithTrailingSeparator(folder) + QString::fromStdString(rebuilt));
        TMd5Digest digest;
        qint64 done = 0;
        for (const std::string &rebuilt : result.Rebuilt) {
            const QString name = QString::fromStdString(rebuilt);
            const QString path = WithTrailingSeparator(folder) + name;
            TFileStream input = TFileStream::OpenRead(FsPath(path));
            const qint64 size = copier.Copy(input, nullptr, std::numeric_limits<qint64>::max(),
                                            digest, done, total, observer);
            const QString actual = QString::fromStdString(digest.FinishHex());
            const QString expected = listed.value(name);
            if (!expected.isEmpty() && expected != actual)
                throw std::runtime_error(
                    QCoreApplication::translate(
                        "Repair", "The rebuilt %1 does not match the checksum list (listed md5=%2, "
                                  "read md5=%3).")
                        .arg(name, expected, actual)
                        .toStdString());
            observer.ItemFinished({path, size, actual, TItemVerdict::Repaired, expected});
            observer.Log(
                expected.isEmpty()
                    ? QCoreApplication::translate("Repair", "Rebuilt %1  md5=%2").arg(name, actual)
                    : QCoreApplication::translate("Repair",
                                                  "Rebuilt %1  md5=%2 (matches the checksum list)")
                          .arg(name, actual));
        }
        observer.Status(QCoreApplication::translate("Repair", "Done. %n chunk(s) rebuilt.", nullptr,
                                                    int(result.Rebuilt.size())));
    } catch (const ERecoveryStopped &) {
        observer.Log(
            QCoreApplication::translate("Repair", "Repair aborted by user; nothing was changed."));
        observer.Status(QCoreApplication::translate("Repair", "Stopped. Nothing was changed."));
        outcome = TJobOutcome::Stopped;
    } catch (const std::exception &error) {
        ReportFailure(observer, ErrorText(error));
        outcome = FailureOutcome(error);
    }
    observer.RunEnded();
    return outcome;
}
