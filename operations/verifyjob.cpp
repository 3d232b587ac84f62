#include "verifyjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "chunkselection.h"
#include "copier.h"
#include "filepool.h"
#include "fileservices.h"
#include "filestream.h"
#include "jobrefusals.h"
#include "listdigests.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "recoverylookup.h"
#include "recoveryverify.h"
#include "runguard.h"
#include "translatedmessage.h"

#include <QCoreApplication>
#include <QMap>

#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The expected digests and the folder in which their chunks are looked for, whichever source they
// came from.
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
    // The set's checksums come lists first, the recovery files last: those are read only where
    // no list lies beside the chunks, and once.
    const std::vector<TFoundList> found = FindChecksumLists(chunks.values());
    if (found.empty())
        return RecoveryAsList(chunks);
    const TFoundList &first = found.front();
    if (!first.Refusal.isEmpty())
        throw std::runtime_error(first.Refusal.toStdString());
    return TListToCheck{first.Name, FolderOfPath(first.Path), ReadChecksumListFile(first.Path)};
}

// Says whether recovery files beside the chunks can rebuild what is missing or damaged.
void ReportRecovery(const QString &folder, const QString &base,
                    const QMap<qint64, TChecksumEntry> &listed, TJobObserver &observer)
{
    // The names come from the list and not from the folder, so missing chunks are among them.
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
        // A failure here becomes a log line too, as the verdict on the chunks is already settled
        // and RunVerify still has to report it and call RunEnded.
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

// One chunk read on a thread of the pool: its MD5 and, for a list of another kind, that digest.
class TChunkRead : public TPooledFile
{
public:
    TChunkRead(const QString &path, qint64 size, TDigestKind kind)
        : FPath(path), FFsPath(FsPath(path)), FSize(size),
          FOther(kind == TDigestKind::Md5 ? nullptr : MakeDigest(kind))
    {
    }

    bool Open() override
    {
        FStream.emplace(TFileStream::OpenRead(FFsPath));
        FStream->CheckSizeAtOpen(FSize);
        return true;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        return FStream->Read(buffer, size);
    }
    void AddFeeds(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds) override
    {
        feeds.push_back({&FMd5, data, size});
        FBytes += qint64(size);
    }
    void Fed(const std::uint8_t *data, std::size_t size) override
    {
        if (FOther)
            FOther->Update(data, size);
    }
    void Finish() override
    {
        FStream->CheckUnchanged(FBytes);
        FStream.reset();
        FMd5Hex = QString::fromStdString(FMd5.FinishHex());
        if (FOther)
            FOtherHex = QString::fromStdString(FOther->FinishHex());
    }

    const QString &Path() const { return FPath; }
    qint64 Size() const { return FSize; }
    qint64 Bytes() const { return FBytes; }
    const QString &Md5() const { return FMd5Hex; }
    const QString &Other() const { return FOtherHex; }

private:
    QString FPath;
    std::filesystem::path FFsPath;
    qint64 FSize;
    std::optional<TFileStream> FStream;
    TMd5Stream FMd5;
    std::unique_ptr<TByteDigest> FOther;
    qint64 FBytes = 0;
    QString FMd5Hex;
    QString FOtherHex;
};

// The run of a checked verify: reads every present chunk, gives each listed or present chunk its
// verdict and sums them up.
class TVerifyRun
{
public:
    TVerifyRun(TVerifyPlan plan, TJobObserver &observer)
        : FPlan(std::move(plan)), FKind(FPlan.Listed.first().Kind), FObserver(observer)
    {
    }

    TJobOutcome Run();

private:
    bool CheckChunks();
    void ReportMissingBefore(qint64 number);
    void CheckChunk(const TChunkRead &read, const std::exception_ptr &error,
                    const TChecksumEntry *entry);
    void Finish(const TJobItem &item);
    QString Summary() const;
    TJobOutcome ReportSummary();

    TVerifyPlan FPlan;
    // A list of another digest: that one beside the table's MD5, in the same read.
    TDigestKind FKind;
    TJobObserver &FObserver;
    QMap<qint64, TChecksumEntry>::const_iterator FEntry; // the next listed chunk to report
    qint64 FOk = 0;
    qint64 FFailed = 0;
    qint64 FMissing = 0;
    qint64 FUnlisted = 0;
    qint64 FUnread = 0; // bytes of unreadable chunks, counted as done
    QString FReading;   // the chunk that failed, for the failure to name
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

// Both maps in number order: each listed chunk that is absent, and each present one, read
// several at once; false where a stop was asked for.
bool TVerifyRun::CheckChunks()
{
    std::vector<std::unique_ptr<TChunkRead>> reads;
    std::vector<TPooledFile *> files;
    std::vector<qint64> numbers;
    qsizetype index = 0;
    for (auto it = FPlan.Chunks.cbegin(); it != FPlan.Chunks.cend(); ++it, ++index) {
        reads.push_back(std::make_unique<TChunkRead>(it.value(), FPlan.Sizes.at(index), FKind));
        files.push_back(reads.back().get());
        numbers.push_back(it.key());
    }
    FEntry = FPlan.Listed.cbegin();
    TPoolCallbacks callbacks;
    callbacks.Finished = [&](std::size_t i, std::exception_ptr error) {
        ReportMissingBefore(numbers[i]);
        const bool isListed = FEntry != FPlan.Listed.cend() && FEntry.key() == numbers[i];
        CheckChunk(*reads[i], error, isListed ? &*FEntry : nullptr);
        if (isListed)
            ++FEntry;
        reads[i].reset();
    };
    // Full only once every verdict is in: the threads may read ahead of a stop.
    callbacks.Progress = [this](std::uint64_t done) {
        FObserver.Progress(
            std::clamp(qint64(done) + FUnread, qint64(0), std::max<qint64>(FPlan.Total - 1, 0)),
            FPlan.Total);
    };
    callbacks.Stop = [this] { return FObserver.StopRequested(); };
    const std::filesystem::path where =
        FPlan.Chunks.isEmpty() ? std::filesystem::path() : FsPath(FPlan.Chunks.first());
    if (FObserver.StopRequested() ||
        !RunPooled(files, PoolThreads(files.size(), where), callbacks)) {
        FObserver.Log(QCoreApplication::translate("Verify", "Verify aborted by user."));
        return false;
    }
    ReportMissingBefore(std::numeric_limits<qint64>::max());
    return !StopRequestedDuringTheLast(FObserver);
}

void TVerifyRun::ReportMissingBefore(qint64 number)
{
    for (; FEntry != FPlan.Listed.cend() && FEntry.key() < number; ++FEntry) {
        Finish({WithTrailingSeparator(FPlan.List.Folder) + FEntry->FileName, -1, QString(),
                TItemVerdict::Missing, FEntry->Digest, QString(), FKind});
        ++FMissing;
    }
}

// The verdict of a chunk read against entry, where the list has one. A chunk whose bytes
// cannot be read is damaged: FAILED with the system's reason. Any other error ends the run.
void TVerifyRun::CheckChunk(const TChunkRead &read, const std::exception_ptr &error,
                            const TChecksumEntry *entry)
{
    TJobItem item{read.Path(), -1, QString(), TItemVerdict::Failed};
    QString digest;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &failure) {
            if (!IsReadFault(failure)) {
                FReading = read.Path();
                throw;
            }
            item.Error = ReadFaultReason(failure);
        }
        FUnread += read.Size() - read.Bytes();
    } else {
        item.Size = read.Bytes();
        item.Digest = read.Md5();
        digest = FKind == TDigestKind::Md5 ? item.Digest : read.Other();
    }
    if (!entry) {
        item.Verdict = item.Error.isEmpty() ? TItemVerdict::NotListed : TItemVerdict::Failed;
        ++(item.Error.isEmpty() ? FUnlisted : FFailed);
    } else {
        item.Expected = entry->Digest;
        item.Verdict = item.Error.isEmpty() && item.Expected == digest ? TItemVerdict::Ok
                                                                       : TItemVerdict::Failed;
        item.ExpectedKind = FKind;
        if (FKind != TDigestKind::Md5)
            item.ReadAsExpected = digest;
        ++(item.Verdict == TItemVerdict::Ok ? FOk : FFailed);
    }
    Finish(item);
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
    (void)copier; // the chunks are read by a pool of threads of their own
    return TVerifyRun(std::move(*plan), observer).Run();
}
