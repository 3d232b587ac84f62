#include "verifyjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "chunkselection.h"
#include "copier.h"
#include "fileservices.h"
#include "filestream.h"
#include "jobrefusals.h"
#include "listdigests.h"
#include "md5digest.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "recoverylookup.h"
#include "recoveryverify.h"
#include "runguard.h"
#include "setchecksums.h"
#include "translatedmessage.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

struct TListToCheck
{
    QString Name; // empty for the recovery files, which the messages name in sentences of their own
    QString Folder;
    QList<TChecksumEntry> Entries;

    bool FromRecovery() const { return Name.isEmpty(); }
};

// Recovery files hold the MD5 of every chunk they protect: where no checksum list lies beside
// the chunks, theirs is the list.
std::optional<TListToCheck> RecoveryAsList(const QMap<qint64, QString> &chunks)
{
    const QStringList paths = chunks.values();
    std::optional<QList<TChecksumEntry>> entries = RecoveryEntriesFor(paths);
    if (!entries)
        return std::nullopt;
    return TListToCheck{QString(), FolderOfPath(AbsolutePath(paths.constFirst())),
                        std::move(*entries)};
}

// The list named in the request, or else the first of the set's checksums: a list beside the
// first part, or the recovery files' description of the chunks.
std::optional<TListToCheck> ListFor(const TVerifyRequest &request,
                                    const QMap<qint64, QString> &chunks)
{
    if (!request.List.isEmpty())
        return TListToCheck{FileNamePart(request.List), FolderOfPath(request.List),
                            ReadChecksumListFile(request.List)};
    if (chunks.isEmpty())
        return std::nullopt;
    const std::vector<TFoundList> found = FindSetChecksums(chunks.values());
    if (found.empty())
        return std::nullopt;
    const TFoundList &first = found.front();
    if (!first.Refusal.isEmpty())
        throw std::runtime_error(first.Refusal.toStdString());
    if (first.FromRecovery)
        return RecoveryAsList(chunks);
    return TListToCheck{first.Name, FolderOfPath(first.Path), ReadChecksumListFile(first.Path)};
}

// Says whether recovery files beside the chunks can rebuild what is missing or damaged.
void ReportRecovery(const QString &folder, const QString &base,
                    const QMap<qint64, TChecksumEntry> &listed, TJobObserver &observer)
{
    QStringList names;
    for (const TChecksumEntry &entry : listed)
        names << entry.FileName;
    try {
        const std::optional<TRecoverySet> set = FindRecoveryFor(folder, base, names);
        if (!set) {
            observer.Log(QCoreApplication::translate(
                "Verify", "There are no recovery files to rebuild the missing or "
                          "damaged chunks."));
            return;
        }
        const TVerifyReport report = VerifyRecoverySet(
            *set, FsPath(folder), {}, [&observer] { return observer.StopRequested(); });
        observer.Log(RecoveryVerdictText(report));
    } catch (const std::exception &error) {
        observer.Log(QCoreApplication::translate("Verify", "The recovery data could not be "
                                                           "checked: %1")
                         .arg(ErrorText(error)));
    }
}

// What the check of a verify found: the list, the chunks it names and those of them present.
struct TVerifyPlan
{
    TListToCheck List;
    QString Base; // the original file's name
    QMap<qint64, TChecksumEntry> Listed;
    QMap<qint64, QString> Chunks; // selected, or beside the list
    QList<qint64> Sizes;
    qint64 Total = 0;
};

// Why the parts cannot be verified against a list; plan takes the chunks and the list.
QString ListRefusal(const TVerifyRequest &request, TVerifyPlan &plan)
{
    if (request.Parts.isEmpty() && request.List.isEmpty())
        return NoPartsRefusal();
    QString message;
    plan.Chunks = ChunksByNumber(request.Parts, message);
    if (!message.isEmpty())
        return message;
    std::optional<TListToCheck> list;
    try {
        list = ListFor(request, plan.Chunks);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    if (!list)
        return QCoreApplication::translate(
            "Verify", "There is no checksum list beside the parts to verify them "
                      "against.");
    plan.List = std::move(*list);
    return QString();
}

// Why the list names nothing to verify; plan takes the chunks it names, of the first original
// file it names where no part was chosen.
QString ListedRefusal(TVerifyPlan &plan)
{
    qint64 number = 0;
    if (!plan.Chunks.isEmpty())
        ParseChunkName(FileNamePart(plan.Chunks.first()), plan.Base, number);
    for (const TChecksumEntry &entry : std::as_const(plan.List.Entries)) {
        QString entryBase;
        if (!ParseChunkName(entry.FileName, entryBase, number))
            continue;
        if (plan.Base.isEmpty())
            plan.Base = entryBase;
        if (entryBase.compare(plan.Base, Qt::CaseInsensitive) == 0 && !plan.Listed.contains(number))
            plan.Listed.insert(number, entry);
    }
    if (!plan.Listed.isEmpty())
        return QString();
    return plan.List.FromRecovery()
               ? QCoreApplication::translate("Verify", "The recovery files name no chunks of %1.")
                     .arg(plan.Base)
               : QCoreApplication::translate("Verify",
                                             "The checksum list %1 names no chunks of %2.")
                     .arg(plan.List.Name, plan.Base);
}

// The refusals of a verify before its run; none where it is refused. The listed chunks that lie
// beside the list are read too.
std::optional<TVerifyPlan> CheckVerify(const TVerifyRequest &request, TJobObserver &observer)
{
    TVerifyPlan plan;
    QString refusal = ListRefusal(request, plan);
    if (refusal.isEmpty())
        refusal = ListedRefusal(plan);
    if (!refusal.isEmpty()) {
        observer.Refuse(refusal);
        return std::nullopt;
    }
    for (auto it = plan.Listed.cbegin(); it != plan.Listed.cend(); ++it) {
        const QString beside = WithTrailingSeparator(plan.List.Folder) + it->FileName;
        if (!plan.Chunks.contains(it.key()) && IsExistingFile(beside))
            plan.Chunks.insert(it.key(), beside);
    }
    for (const QString &path : std::as_const(plan.Chunks)) {
        plan.Sizes.append(std::max<qint64>(FileSizeOf(path), 0));
        plan.Total += plan.Sizes.constLast();
    }
    return plan;
}

// The run of a checked verify: reads every present chunk, gives each listed or present chunk its
// verdict and sums them up.
class TVerifyRun
{
public:
    TVerifyRun(TVerifyPlan plan, TCopier &copier, TJobObserver &observer)
        : FPlan(std::move(plan)), FKind(FPlan.Listed.first().Kind), FCopier(copier),
          FObserver(observer)
    {
        FDigests.NeedForParts(FKind);
    }

    TJobOutcome Run();

private:
    bool CheckChunks();
    void CheckChunk(const QString &path, qsizetype index, const TChecksumEntry *entry);
    void Finish(const TJobItem &item);
    QString Summary() const;
    TJobOutcome ReportSummary();

    TVerifyPlan FPlan;
    // A list of another digest: that one beside the table's MD5, in the same read.
    TDigestKind FKind;
    TListDigests FDigests;
    TMd5Digest FDigest;
    TMd5Stream FMd5;
    TCopier &FCopier;
    TJobObserver &FObserver;
    qint64 FOk = 0;
    qint64 FFailed = 0;
    qint64 FMissing = 0;
    qint64 FUnlisted = 0;
    qint64 FDone = 0;
    QString FReading; // the chunk being read, for a failure to name
};

TJobOutcome TVerifyRun::Run()
{
    const TRunGuard run(FObserver);
    FObserver.Log(
        FPlan.List.FromRecovery()
            ? QCoreApplication::translate("Verify",
                                          "Verifying the chunks of %1 against the recovery files.")
                  .arg(FPlan.Base)
            : QCoreApplication::translate("Verify", "Verifying the chunks of %1 against %2.")
                  .arg(FPlan.Base, FPlan.List.Name));
    FObserver.Status(QCoreApplication::translate("Verify", "Verifying..."));
    bool stopped = false;
    try {
        stopped = !CheckChunks();
    } catch (const std::exception &error) {
        const QString text = ErrorText(error);
        if (!FReading.isEmpty())
            FObserver.ItemFinished({FReading, -1, QString(), TItemVerdict::Failed, {}, text});
        ReportFailure(FObserver, text);
        return TJobOutcome::Failed;
    }
    if (!stopped)
        return ReportSummary();
    FObserver.Status(QCoreApplication::translate("Verify", "Stopped. %1.").arg(Summary()));
    return TJobOutcome::Stopped;
}

// Both maps in number order: each listed chunk that is absent, and each present one; false where
// a stop was asked for.
bool TVerifyRun::CheckChunks()
{
    qsizetype index = 0;
    auto entry = FPlan.Listed.cbegin();
    auto present = FPlan.Chunks.cbegin();
    while (entry != FPlan.Listed.cend() || present != FPlan.Chunks.cend()) {
        if (FObserver.StopRequested()) {
            FObserver.Log(QCoreApplication::translate("Verify", "Verify aborted by user."));
            return false;
        }
        if (present == FPlan.Chunks.cend() ||
            (entry != FPlan.Listed.cend() && entry.key() < present.key())) {
            Finish({WithTrailingSeparator(FPlan.List.Folder) + entry->FileName, -1, QString(),
                    TItemVerdict::Missing, entry->Digest, QString(), FKind});
            ++FMissing;
            ++entry;
            continue;
        }
        const bool isListed = entry != FPlan.Listed.cend() && entry.key() == present.key();
        CheckChunk(present.value(), index, isListed ? &*entry : nullptr);
        if (isListed)
            ++entry;
        ++present;
        ++index;
    }
    return !StopRequestedDuringTheLast(FObserver);
}

// Reads the chunk at path and gives it its verdict against entry, where the list has one. A
// chunk whose bytes cannot be read is damaged: FAILED with the system's reason.
void TVerifyRun::CheckChunk(const QString &path, qsizetype index, const TChecksumEntry *entry)
{
    FReading = path;
    const qint64 doneBefore = FDone;
    TJobItem item{path, -1, QString(), TItemVerdict::Failed};
    try {
        TFileStream input = TFileStream::OpenRead(FsPath(path));
        input.CheckSizeAtOpen(FPlan.Sizes.at(index));
        const qint64 read =
            FKind == TDigestKind::Md5
                ? FCopier.Copy(input, nullptr, std::numeric_limits<qint64>::max(), FDigest, FDone,
                               FPlan.Total, FObserver)
                : FCopier.Copy(input, nullptr, std::numeric_limits<qint64>::max(), {&FMd5}, FDone,
                               FPlan.Total, FObserver, nullptr, FDigests.Feeds());
        input.CheckUnchanged(read);
        item.Size = read;
        item.Digest = QString::fromStdString(FKind == TDigestKind::Md5 ? FDigest.FinishHex()
                                                                       : FMd5.FinishHex());
        FDigests.FinishPart(item.Digest);
    } catch (const std::exception &error) {
        if (!IsReadFault(error))
            throw;
        // What was read of it is dropped; the next chunk starts its digests afresh.
        FDigest.FinishHex();
        FMd5.Restart();
        FDigests.FinishPart(QString());
        FDone = doneBefore + FPlan.Sizes.at(index);
        item.Error = ReadFaultReason(error);
    }
    if (!entry) {
        item.Verdict = item.Error.isEmpty() ? TItemVerdict::NotListed : TItemVerdict::Failed;
        ++(item.Error.isEmpty() ? FUnlisted : FFailed);
    } else {
        item.Expected = entry->Digest;
        item.Verdict = item.Error.isEmpty() && item.Expected == FDigests.Part(FKind)
                           ? TItemVerdict::Ok
                           : TItemVerdict::Failed;
        item.ExpectedKind = FKind;
        if (FKind != TDigestKind::Md5 && item.Error.isEmpty())
            item.ReadAsExpected = FDigests.Part(FKind);
        ++(item.Verdict == TItemVerdict::Ok ? FOk : FFailed);
    }
    Finish(item);
    FReading.clear();
}

void TVerifyRun::Finish(const TJobItem &item)
{
    FObserver.ItemFinished(item);
    FObserver.Log(VerdictLine(item, FObserver.TranslatesVerdicts()));
}

QString TVerifyRun::Summary() const
{
    const bool translated = FObserver.TranslatesVerdicts();
    const auto counted = [translated](qint64 count, TItemVerdict verdict) {
        return QString::number(count) + QLatin1Char(' ') + VerdictText(verdict, translated);
    };
    QString summary = counted(FOk, TItemVerdict::Ok) + QStringLiteral(", ") +
                      counted(FFailed, TItemVerdict::Failed) + QStringLiteral(", ") +
                      counted(FMissing, TItemVerdict::Missing);
    if (FUnlisted > 0)
        summary += QStringLiteral(", ") + counted(FUnlisted, TItemVerdict::NotListed);
    return summary;
}

// Every chunk checked: the sum and, where chunks are missing or damaged, whether recovery files
// can rebuild them.
TJobOutcome TVerifyRun::ReportSummary()
{
    const bool problems = FFailed + FMissing + FUnlisted > 0;
    if (!problems)
        FObserver.Progress(FPlan.Total, FPlan.Total);
    const QString summary = Summary();
    const TListToCheck &list = FPlan.List;
    const int listedCount = int(FPlan.Listed.size());
    FObserver.Log(
        list.FromRecovery()
            ? QCoreApplication::translate(
                  "Verify", "Verify complete: %1 of %n listed chunk(s) in the recovery files.",
                  nullptr, listedCount)
                  .arg(summary)
            : QCoreApplication::translate("Verify",
                                          "Verify complete: %1 of %n listed chunk(s) in %2.",
                                          nullptr, listedCount)
                  .arg(summary, list.Name));
    if (FFailed + FMissing > 0)
        ReportRecovery(list.Folder, FPlan.Base, FPlan.Listed, FObserver);
    if (problems) {
        FObserver.Status(
            QCoreApplication::translate("Verify", "Verify found problems: %1.").arg(summary));
        return TJobOutcome::Failed;
    }
    FObserver.Status(
        list.FromRecovery()
            ? QCoreApplication::translate(
                  "Verify", "Done. All %n chunk(s) match the recovery files.", nullptr, int(FOk))
            : QCoreApplication::translate("Verify", "Done. All %n chunk(s) match %1.", nullptr,
                                          int(FOk))
                  .arg(list.Name));
    return TJobOutcome::Done;
}

} // namespace

TJobOutcome RunVerify(const TVerifyRequest &request, TCopier &copier, TJobObserver &observer)
{
    std::optional<TVerifyPlan> plan = CheckVerify(request, observer);
    if (!plan)
        return TJobOutcome::Refused;
    return TVerifyRun(std::move(*plan), copier, observer).Run();
}
