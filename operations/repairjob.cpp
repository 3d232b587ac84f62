#include "repairjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkselection.h"
#include "copier.h"
#include "fileservices.h"
#include "filestream.h"
#include "jobrefusals.h"
#include "md5digest.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "recoverylookup.h"
#include "recoveryrepair.h"
#include "recoveryverify.h"
#include "runguard.h"
#include "translatedmessage.h"

#include <QCoreApplication>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The MD5 of each chunk by name, as the first checksum list beside the chunks that gives MD5s
// lists it; empty without such a list.
QMap<QString, QString> ListedDigests(const QMap<qint64, QString> &chunks)
{
    QMap<QString, QString> digests;
    // The lists alone: the recovery files were read already.
    for (const TFoundList &list : FindChecksumLists(chunks.values())) {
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
    // chunks must not be empty, because first() needs an entry. The map is sorted by number, so
    // the lowest chunk gives the base name and folder for the whole selection, and Names comes out
    // in number order.
    TChunkPlace place;
    qint64 number = 0;
    ParseChunkName(FileNamePart(chunks.first()), place.BaseName, number);
    place.Folder = FolderOfPath(AbsolutePath(chunks.first()));
    for (const QString &path : chunks)
        place.Names << FileNamePart(path);
    return place;
}

// What the check of a repair found: the chunks, where they lie and the recovery files for them.
struct TRepairPlan
{
    QMap<qint64, QString> Chunks;
    TChunkPlace Place;
    TRecoverySet Set;
};

// Why the parts cannot be repaired; plan takes the chunks and their recovery files.
QString RepairRefusal(const TRepairRequest &request, TRepairPlan &plan)
{
    if (request.Parts.isEmpty())
        return NoPartsRefusal();
    QString message;
    plan.Chunks = ChunksByNumber(request.Parts, message);
    if (!message.isEmpty())
        return message;
    plan.Place = PlaceOf(plan.Chunks);
    std::optional<TRecoverySet> set;
    try {
        set = FindRecoveryFor(plan.Place.Folder, plan.Place.BaseName, plan.Place.Names);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    if (!set)
        return QCoreApplication::translate("Repair", "There are no recovery files for the chunks "
                                                     "of %1 beside them in %2.")
            .arg(plan.Place.BaseName, plan.Place.Folder);
    plan.Set = std::move(*set);
    return QString();
}

// The run of a checked repair: checks every chunk against the recovery data, rebuilds the
// missing and damaged ones and checks them against the checksum list.
class TRepairRun
{
public:
    TRepairRun(TRepairPlan plan, TCopier &copier, TJobObserver &observer)
        : FPlan(std::move(plan)), FFolder(FPlan.Place.Folder), FCopier(copier), FObserver(observer)
    {
    }

    TJobOutcome Run();

private:
    TJobOutcome Repair();
    void ReportIntact(const TVerifyReport &report);
    QString CheckRebuilt(const TRepairResult &result);
    void Step(std::uint64_t done, std::uint64_t total);
    bool Stop() { return FObserver.StopRequested(); }
    QString PathOf(const QString &name) const { return WithTrailingSeparator(FFolder) + name; }

    TRepairPlan FPlan;
    QString FFolder;
    TCopier &FCopier;
    TJobObserver &FObserver;
    QMap<QString, QString> FListed; // the MD5s of the checksum list, by chunk name
    qint64 FLastTotal = 0;          // of the step reported last
};

TJobOutcome TRepairRun::Run()
{
    const TRunGuard run(FObserver);
    FObserver.Log(QCoreApplication::translate(
                      "Repair", "Checking the %n chunk(s) of %1 against their recovery data.",
                      nullptr, int(FPlan.Set.Files.size()))
                      .arg(FPlan.Place.BaseName));
    FObserver.Status(QCoreApplication::translate("Repair", "Checking..."));
    try {
        return Repair();
    } catch (const ERecoveryStopped &) {
        FObserver.Log(
            QCoreApplication::translate("Repair", "Repair aborted by user; nothing was changed."));
        FObserver.Status(QCoreApplication::translate("Repair", "Stopped. Nothing was changed."));
        return TJobOutcome::Stopped;
    } catch (const std::exception &error) {
        ReportFailure(FObserver, ErrorText(error));
        return FailureOutcome(error);
    }
}

TJobOutcome TRepairRun::Repair()
{
    const auto step = [this](std::uint64_t done, std::uint64_t total) { Step(done, total); };
    const auto stop = [this] { return Stop(); };
    const TVerifyReport report = VerifyRecoverySet(FPlan.Set, FsPath(FFolder), step, stop);
    FListed = ListedDigests(FPlan.Chunks);
    ReportIntact(report);
    if (report.AllComplete()) {
        FObserver.Progress(FLastTotal, FLastTotal);
        FObserver.Log(QCoreApplication::translate("Repair",
                                                  "All %n chunk(s) are intact; nothing to repair.",
                                                  nullptr, int(FPlan.Set.Files.size())));
        FObserver.Status(QCoreApplication::translate("Repair", "Done. Nothing to repair."));
        return TJobOutcome::Done;
    }
    for (const TFileVerdict &file : report.Files) {
        if (file.Condition != TFileCondition::Complete)
            FObserver.Log(QStringLiteral("%1: %2").arg(QString::fromStdString(file.Name),
                                                       file.Condition == TFileCondition::Missing
                                                           ? QStringLiteral("MISSING")
                                                           : QStringLiteral("DAMAGED")));
    }
    FObserver.Status(QCoreApplication::translate("Repair", "Repairing..."));
    const TRepairResult result = RepairRecoverySet(FPlan.Set, FsPath(FFolder), report, step, stop);
    if (const QString notReplaced = CheckRebuilt(result); !notReplaced.isEmpty()) {
        ReportFailure(FObserver, notReplaced);
        return TJobOutcome::Failed;
    }
    FObserver.Progress(FLastTotal, FLastTotal);
    FObserver.Status(QCoreApplication::translate("Repair", "Done. %n chunk(s) rebuilt.", nullptr,
                                                 int(result.Rebuilt.size())));
    return TJobOutcome::Done;
}

// A row for every intact chunk too: one left from an earlier verify must not still say MISSING.
void TRepairRun::ReportIntact(const TVerifyReport &report)
{
    for (std::size_t i = 0; i < report.Files.size(); ++i) {
        if (report.Files[i].Condition != TFileCondition::Complete)
            continue;
        const TProtectedFile &file = FPlan.Set.Files[i];
        const QString name = QString::fromStdString(file.Name);
        const QString actual = QString::fromStdString(par2::HexOf(file.Md5));
        const QString expected = FListed.value(name);
        FObserver.ItemFinished(
            {PathOf(name), qint64(file.Length), actual,
             expected.isEmpty() || expected == actual ? TItemVerdict::Ok : TItemVerdict::Failed,
             expected});
    }
}

// The rebuilt chunks against the checksum list: each was checked against the recovery data's
// MD5 before it took its name, so that MD5 is the one its bytes have. Gives the message for those
// left beside a chunk that could not be replaced, empty for none.
QString TRepairRun::CheckRebuilt(const TRepairResult &result)
{
    QMap<QString, const TLeftBeside *> beside;
    for (const TLeftBeside &left : result.LeftBeside)
        beside.insert(QString::fromStdString(left.Name), &left);
    QMap<QString, const TProtectedFile *> described;
    for (const TProtectedFile &file : FPlan.Set.Files)
        described.insert(QString::fromStdString(file.Name), &file);
    QStringList notReplaced;
    for (const std::string &rebuilt : result.Rebuilt) {
        const QString name = QString::fromStdString(rebuilt);
        const TProtectedFile &file = *described.value(name);
        const QString actual = QString::fromStdString(par2::HexOf(file.Md5));
        const QString expected = FListed.value(name);
        if (!expected.isEmpty() && expected != actual)
            throw std::runtime_error(
                QCoreApplication::translate("Repair", "The rebuilt %1 does not match the checksum "
                                                      "list (listed md5=%2, read md5=%3).")
                    .arg(name, expected, actual)
                    .toStdString());
        if (const TLeftBeside *left = beside.value(name)) {
            const QString message =
                QCoreApplication::translate("Repair", "%1 could not be replaced (%2): the rebuilt "
                                                      "chunk is beside it as %3.")
                    .arg(name, Translated(left->Reason), QString::fromStdString(left->Beside));
            FObserver.ItemFinished(
                {PathOf(name), -1, QString(), TItemVerdict::Failed, expected, message});
            notReplaced << message;
            continue;
        }
        FObserver.ItemFinished(
            {PathOf(name), qint64(file.Length), actual, TItemVerdict::Repaired, expected});
        FObserver.Log(
            expected.isEmpty()
                ? QCoreApplication::translate("Repair", "Rebuilt %1  md5=%2").arg(name, actual)
                : QCoreApplication::translate("Repair",
                                              "Rebuilt %1  md5=%2 (matches the checksum list)")
                      .arg(name, actual));
    }
    return notReplaced.join(QLatin1Char('\n'));
}

void TRepairRun::Step(std::uint64_t done, std::uint64_t total)
{
    FLastTotal = qint64(total);
    // The end of the check or of the rebuilding is not the end of the repair.
    if (done < total)
        FObserver.Progress(qint64(done), qint64(total));
}

} // namespace

QStringList RecoverableChunks(const QStringList &parts)
{
    // The message is not passed on: this lookup answers with an empty list where RunRepair would
    // refuse with a reason.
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
    // Keyed by number so that values() comes out in numeric order whatever the order in the set:
    // files 10, 2 and 1 are returned as 1, 2, 10.
    QMap<qint64, QString> protectedChunks;
    for (const TProtectedFile &file : set->Files) {
        const QString name = QString::fromStdString(file.Name);
        QString base;
        qint64 number = 0;
        // The result needs no test, since FindRecoveryFor accepts a set only if each of its names
        // parses as a chunk name.
        ParseChunkName(name, base, number);
        protectedChunks.insert(number, WithTrailingSeparator(folder) + name);
    }
    return protectedChunks.values();
}

TJobOutcome RunRepair(const TRepairRequest &request, TCopier &copier, TJobObserver &observer)
{
    TRepairPlan plan;
    if (const QString refusal = RepairRefusal(request, plan); !refusal.isEmpty()) {
        observer.Refuse(refusal);
        return TJobOutcome::Refused;
    }
    return TRepairRun(std::move(plan), copier, observer).Run();
}
