#include "combinejob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "combinecheck.h"
#include "copier.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "filestream.h"
#include "joinedoutput.h"
#include "listdigests.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "repairjob.h"
#include "resumequestion.h"
#include "runguard.h"
#include "translatedmessage.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString VerifiedText(const TFoundList &list, qsizetype partCount)
{
    if (list.FromRecovery)
        return QCoreApplication::translate("Combine",
                                           "Verified: all %n part(s) match the recovery files.",
                                           nullptr, int(partCount));
    const bool output = !list.Match.WholeDigest.isEmpty();
    if (!list.Match.NamesChunks)
        return QCoreApplication::translate("Combine", "Verified: the output matches %1.")
            .arg(list.Name);
    return output ? QCoreApplication::translate("Combine",
                                                "Verified: all %n part(s) and the output match %1.",
                                                nullptr, int(partCount))
                        .arg(list.Name)
                  : QCoreApplication::translate(
                        "Combine",
                        "Verified: all %n part(s) match %1; it has no line for the "
                        "output.",
                        nullptr, int(partCount))
                        .arg(list.Name);
}

// Every part of one size: a chunk after the last would not show.
bool LastPartAsLargeAsTheOthers(const QList<qint64> &sizes)
{
    // A shorter last part suggests the set is complete: 100, 100, 40 gives false. With 100, 100
    // nothing tells whether a third chunk existed, so the result is true; a single part has
    // nothing to compare with and gives false.
    return sizes.size() >= 2 && std::all_of(sizes.cbegin(), sizes.cend(), [&](qint64 size) {
               return size == sizes.constFirst();
           });
}

// unusedList: a list beside the parts that names neither them nor their original file; empty
// when there is none.
QString UnverifiedText(const QString &unusedList, const QList<qint64> &sizes)
{
    QString text =
        unusedList.isEmpty()
            ? QCoreApplication::translate("Combine",
                                          "Not verified: there is no checksum list beside the "
                                          "parts, so the joined file could not be checked.")
            : QCoreApplication::translate("Combine",
                                          "Not verified: %1 names neither these parts nor their "
                                          "original file, so the joined file could not be "
                                          "checked.")
                  .arg(unusedList);
    // A lost chunk at the end leaves no gap in the numbers, so equal sizes are a hint worth
    // passing on.
    if (LastPartAsLargeAsTheOthers(sizes))
        text += QLatin1Char(' ') +
                QCoreApplication::translate("Combine",
                                            "The last part is as large as the others: chunks "
                                            "after it, if there were any, would not be noticed.");
    return text;
}

// Why the part just read does not match the list; empty where it does or the list has no line
// for it. item takes the listed digest and, where it does match, the verdict OK.
QString PartMismatch(const TFoundList &list, qsizetype index, const QString &partName,
                     qint64 copied, const TListDigests &digests, TJobItem &item)
{
    const QString &listed = list.Match.PartDigests.at(index);
    if (listed.isEmpty())
        return QString();
    const TDigestKind kind = list.Match.Kind;
    const QString read = digests.Part(kind);
    item.Expected = listed;
    item.ExpectedKind = kind;
    item.ReadAsExpected = read;
    const qint64 listedSize = list.Match.PartSizes.at(index);
    if (list.FromRecovery && listedSize >= 0 && listedSize != copied)
        return QCoreApplication::translate("Combine",
                                           "%1 does not match the recovery files: they give it "
                                           "%2 bytes, %3 were read.")
            .arg(partName, QString::number(listedSize), QString::number(copied));
    if (listed != read)
        return list.FromRecovery
                   ? QCoreApplication::translate("Combine",
                                                 "%1 does not match the recovery files (listed "
                                                 "md5=%2, read md5=%3).")
                         .arg(partName, listed, read)
                   : QCoreApplication::translate("Combine", "%1 does not match the checksum list "
                                                            "%2 (listed %3=%4, read %3=%5).")
                         .arg(partName, list.Name, DigestKindName(kind), listed, read);
    item.Verdict = TItemVerdict::Ok;
    return QString();
}

// Why the joined file does not match the list; empty where it does or the list has no line for
// it.
QString WholeMismatch(const TFoundList &list, const QString &outName, qint64 written,
                      const TListDigests &digests)
{
    const TListMatch &match = list.Match;
    if (match.WholeDigest.isEmpty())
        return QString();
    if (match.WholeSize >= 0 && match.WholeSize != written)
        return QCoreApplication::translate("Combine",
                                           "The joined file %1 does not match the checksum list "
                                           "%2: it gives %3 bytes, %4 were written.")
            .arg(outName, list.Name, QString::number(match.WholeSize), QString::number(written));
    const QString read = digests.Whole(match.Kind);
    if (match.WholeDigest != read)
        return QCoreApplication::translate("Combine", "The joined file %1 does not match the "
                                                      "checksum list %2 (listed %3=%4, read "
                                                      "%3=%5).")
            .arg(outName, list.Name, DigestKindName(match.Kind), match.WholeDigest, read);
    return QString();
}

[[noreturn]] void FailVerification(const QString &message)
{
    // The text is stored as UTF-8. The throw leaves CombineOnce's try block before Commit, so a
    // failed check does not give the output its name.
    throw std::runtime_error(message.toStdString());
}

// How one combine ended, and what a repair could mend of it.
struct TCombineAttempt
{
    TJobOutcome Outcome = TJobOutcome::Refused;
    // Why the chunk set was refused, not yet reported, or why a part proved damaged in the join;
    // empty for neither.
    QString Damage;
    bool Damaged = false; // found in the join
};

// What a stopped combine kept, to go on from.
struct TResumePoint
{
    QString Partial;
};

// The run of a checked combine: joins the parts into the output, checks them and the joined file
// against every list in use and reports.
class TCombineRun
{
public:
    TCombineRun(TCombinePlan plan, const TCombineRequest &request,
                std::optional<TResumePoint> resume, TCopier &copier, TJobObserver &observer)
        : FPlan(std::move(plan)),
          FOutName(request.ToStandardOutput ? FPlan.Output : FileNamePart(FPlan.Output)),
          FTotal(FPlan.Total()), FToStandardOutput(request.ToStandardOutput),
          FVerifyFirst(request.VerifyFirst), FResume(std::move(resume)), FCopier(copier),
          FObserver(observer)
    {
    }

    TCombineAttempt Run();

private:
    void ReportStart();
    void TakeUsedLists();
    std::unique_ptr<TJoinedOutput> OpenOutput();
    bool VerifyParts();
    QString CheckWhole();
    qsizetype KeepVerifiedPrefix();
    bool PieceMatches(qsizetype index, TFileStream &partial, qint64 size);
    void RedigestPrefix(qint64 size);
    bool JoinParts(TFileStream &output, qsizetype first);
    TJobItem ReadPart(qsizetype index, TFileStream *output, const TFileIdentity *outputIdentity);
    TJobOutcome Complete(TJoinedOutput &joined);
    TJobOutcome Stop(TJoinedOutput &joined);
    void ReportFailed(const QString &text);

    TCombinePlan FPlan;
    QString FOutName;
    qint64 FTotal = 0;
    bool FToStandardOutput = false;
    bool FVerifyFirst = true;
    std::optional<TResumePoint> FResume;
    TCopier &FCopier;
    TJobObserver &FObserver;
    std::vector<TFoundList> FUsed; // the lists that name the parts or the original file
    QString FUnusedList;
    TListDigests FDigests;
    TMd5Stream FOutputDigest;
    TMd5Stream FPartDigest;
    qint64 FDone = 0;    // bytes read, for the progress
    qint64 FWritten = 0; // bytes of the output, kept ones included
    qint64 FProgressTotal = 0;
    QString FJoining; // the part being joined, for a failure to name
    bool FDamaged = false;
    bool FStreamed = false; // the output takes the bytes as they come
    bool FOutputOpen = false;
};

TCombineAttempt TCombineRun::Run()
{
    const TRunGuard run(FObserver);
    ReportStart();
    try {
        FStreamed = FToStandardOutput || IsStreamedOutput(FPlan.Output);
        const bool verifyFirst = FStreamed && FVerifyFirst && !FUsed.empty();
        FProgressTotal = verifyFirst ? 2 * FTotal : FTotal;
        if (verifyFirst && !VerifyParts())
            return {TJobOutcome::Stopped, {}, false};
        const qsizetype first = FResume ? KeepVerifiedPrefix() : 0;
        const std::unique_ptr<TJoinedOutput> joined = OpenOutput();
        FOutputOpen = true;
        return {JoinParts(joined->Stream(), first) ? Complete(*joined) : Stop(*joined), {}, false};
    } catch (const std::exception &error) {
        const QString text = ErrorText(error);
        // A part whose bytes cannot be read is damaged, as one that reads wrong: a repair may
        // mend it.
        FDamaged = FDamaged || (!FJoining.isEmpty() && IsReadFault(error));
        ReportFailed(text);
        return {FailureOutcome(error), FDamaged ? text : QString(), FDamaged};
    }
}

std::unique_ptr<TJoinedOutput> TCombineRun::OpenOutput()
{
    if (FToStandardOutput)
        return std::make_unique<TJoinedOutput>(TJoinedOutput::TStandardOutput{FOutName});
    if (FResume)
        return std::make_unique<TJoinedOutput>(FPlan.Output, FWritten);
    return std::make_unique<TJoinedOutput>(FPlan.Output);
}

// The joined bytes against every list that gives the whole file's digest; gives its MD5.
QString TCombineRun::CheckWhole()
{
    const QString digest = QString::fromStdString(FOutputDigest.FinishHex());
    FDigests.FinishWhole(digest);
    for (const TFoundList &list : FUsed) {
        const QString mismatch = WholeMismatch(list, FOutName, FWritten, FDigests);
        if (!mismatch.isEmpty())
            FailVerification(mismatch);
    }
    return digest;
}

// Reads every part and checks it, and the joined bytes, before any goes out; false where a stop
// was asked for.
bool TCombineRun::VerifyParts()
{
    FObserver.Log(QCoreApplication::translate(
        "Combine", "Verifying every part before the first byte goes out."));
    for (qsizetype i = 0; i < FPlan.Ordered.size(); ++i) {
        if (FObserver.StopRequested()) {
            FObserver.Log(QCoreApplication::translate("Combine", "Combine aborted by user."));
            FObserver.Status(
                QCoreApplication::translate("Combine", "Stopped. Nothing was written to %1.")
                    .arg(FOutName));
            return false;
        }
        ReadPart(i, nullptr, nullptr);
    }
    CheckWhole();
    FWritten = 0;
    return true;
}

// Checks the kept bytes part by part, cuts what does not match and gives the first part to
// join; FWritten takes the bytes kept, the digests of the output their bytes.
qsizetype TCombineRun::KeepVerifiedPrefix()
{
    TFileStream partial = TFileStream::OpenRead(FsPath(FResume->Partial));
    const qint64 size = partial.SizeAtOpen();
    const QString partialName = FileNamePart(FResume->Partial);
    FObserver.Log(QCoreApplication::translate("Combine", "Checking the %1 that %2 holds.")
                      .arg(FormatSize(size), partialName));
    qsizetype index = 0;
    bool cut = false;
    for (; index < FPlan.Ordered.size(); ++index) {
        const qint64 partSize = FPlan.Sizes.at(index);
        if (FWritten + partSize > size)
            break;
        if (!PieceMatches(index, partial, partSize)) {
            cut = true;
            break;
        }
        FWritten += partSize;
    }
    if (cut) {
        RedigestPrefix(FWritten);
        FDone = FWritten;
    }
    if (FWritten < size)
        FObserver.Log((cut ? QCoreApplication::translate(
                                 "Combine", "%1 does not match from %2 on: its last %3 are "
                                            "cut and joined again.")
                           : QCoreApplication::translate(
                                 "Combine", "%1 ends inside a part from %2 on: its last %3 "
                                            "are cut and joined again."))
                          .arg(partialName, FormatSize(FWritten), FormatSize(size - FWritten)));
    FObserver.Log(QCoreApplication::translate(
                      "Combine", "Resuming after %n part(s) (%1) that match.", nullptr, int(index))
                      .arg(FormatSize(FWritten)));
    return index;
}

// The next piece of the kept bytes against the part: by the digest a list gives, or else by the
// part's own.
bool TCombineRun::PieceMatches(qsizetype index, TFileStream &partial, qint64 size)
{
    const QString &part = FPlan.Ordered.at(index);
    FJoining = part;
    const qint64 read = FCopier.Copy(partial, nullptr, size, {&FPartDigest, &FOutputDigest}, FDone,
                                     FProgressTotal, FObserver, nullptr, FDigests.Feeds());
    TJobItem item{part, read, QString::fromStdString(FPartDigest.FinishHex()),
                  TItemVerdict::NotVerified};
    FDigests.FinishPart(item.Digest);
    bool listed = false;
    bool matches = read == size;
    for (const TFoundList &list : FUsed) {
        if (list.Match.PartDigests.at(index).isEmpty())
            continue;
        listed = true;
        matches = matches &&
                  PartMismatch(list, index, FileNamePart(part), read, FDigests, item).isEmpty();
    }
    if (!listed && matches)
        matches = FCopier.FileMd5(part, FObserver) == item.Digest;
    FJoining.clear();
    if (!matches)
        return false;
    FObserver.ItemFinished(item);
    FObserver.Log(QCoreApplication::translate("Combine", "Kept %1  (%2)")
                      .arg(FileNamePart(part), FormatSize(read)));
    return true;
}

// The output's digests over the first size kept bytes alone, after a piece beyond them was read
// into them.
void TCombineRun::RedigestPrefix(qint64 size)
{
    FOutputDigest.FinishHex();
    FDigests.FinishWhole(QString());
    TFileStream partial = TFileStream::OpenRead(FsPath(FResume->Partial));
    qint64 ignored = 0;
    FCopier.Copy(partial, nullptr, size, {&FOutputDigest}, ignored, 0, FObserver, nullptr,
                 FDigests.Feeds());
    FDigests.FinishPart(QString());
}

void TCombineRun::ReportStart()
{
    FObserver.Log(QCoreApplication::translate(
                      "Combine", "Combining %n part(s) into '%1' (order by numeric extension).",
                      nullptr, int(FPlan.Ordered.size()))
                      .arg(FOutName));
    FObserver.Status(QCoreApplication::translate("Combine", "Combining..."));
    TakeUsedLists();
    for (const TFoundList &list : FUsed)
        FObserver.Log(
            list.FromRecovery
                ? QCoreApplication::translate("Combine", "Checking against the recovery files.")
                : QCoreApplication::translate("Combine", "Checking against %1.").arg(list.Name));
    // Joining under another name is fine; the user may not have meant to. A stream has none.
    if (FToStandardOutput)
        return;
    for (const TFoundList &list : FUsed) {
        if (!list.Match.WholeName.isEmpty() && !SamePathName(list.Match.WholeName, FOutName)) {
            FObserver.Log(QCoreApplication::translate(
                              "Combine", "Note: %1 names the original file '%2'; the output is "
                                         "named '%3'.")
                              .arg(list.Name, list.Match.WholeName, FOutName));
            break;
        }
    }
}

// The lists that say what the parts or the original file should be, and the digests they ask
// for; a list that says neither is noted and left.
void TCombineRun::TakeUsedLists()
{
    for (TFoundList &list : FPlan.Lists) {
        if (list.Match.NamesChunks || !list.Match.WholeDigest.isEmpty()) {
            FUsed.push_back(std::move(list));
            continue;
        }
        FObserver.Log(QCoreApplication::translate(
                          "Combine", "Note: %1 names neither these parts nor their original "
                                     "file; it is not used.")
                          .arg(list.Name));
        FUnusedList = list.Name;
    }
    for (const TFoundList &list : FUsed) {
        if (list.Match.NamesChunks)
            FDigests.NeedForParts(list.Match.Kind);
        if (!list.Match.WholeDigest.isEmpty())
            FDigests.NeedForWhole(list.Match.Kind);
    }
}

// Joins every part in order from first; false where a stop was asked for.
bool TCombineRun::JoinParts(TFileStream &output, qsizetype first)
{
    const TFileIdentity outputIdentity = output.Identity();
    for (qsizetype i = first; i < FPlan.Ordered.size(); ++i) {
        if (FObserver.StopRequested()) {
            FObserver.Log(QCoreApplication::translate("Combine", "Combine aborted by user."));
            return false;
        }
        const TJobItem item = ReadPart(i, &output, &outputIdentity);
        FObserver.Log(QCoreApplication::translate("Combine", "Appended %1  (%2)")
                          .arg(FileNamePart(item.Path), FormatSize(item.Size)));
    }
    return !StopRequestedDuringTheLast(FObserver);
}

// Reads the part into the output (none: only digested) and checks it against the lists.
TJobItem TCombineRun::ReadPart(qsizetype index, TFileStream *output,
                               const TFileIdentity *outputIdentity)
{
    const QString &part = FPlan.Ordered.at(index);
    FJoining = part;
    qint64 copied = 0;
    {
        TFileStream input = TFileStream::OpenRead(FsPath(part));
        if (outputIdentity && input.Identity() == *outputIdentity)
            throw std::runtime_error(SameFileMessage().toStdString());
        input.CheckSizeAtOpen(FPlan.Sizes.at(index));
        copied = FCopier.Copy(input, output, std::numeric_limits<qint64>::max(),
                              {&FPartDigest, &FOutputDigest}, FDone, FProgressTotal, FObserver,
                              nullptr, FDigests.Feeds());
        FWritten += copied;
        input.CheckUnchanged(copied);
    }
    const QString partName = FileNamePart(part);
    TJobItem item{part, copied, QString::fromStdString(FPartDigest.FinishHex()),
                  TItemVerdict::NotVerified};
    FDigests.FinishPart(item.Digest);
    for (const TFoundList &list : FUsed) {
        const QString mismatch = PartMismatch(list, index, partName, copied, FDigests, item);
        if (mismatch.isEmpty())
            continue;
        FDamaged = true;
        item.Verdict = TItemVerdict::Failed;
        FObserver.ItemFinished(item);
        FJoining.clear();
        FailVerification(mismatch);
    }
    // Parts checked before the join get their rows as they are joined.
    if (output || FProgressTotal == FTotal)
        FObserver.ItemFinished(item);
    FJoining.clear();
    return item;
}

// Every part joined: the joined file is checked, takes its name and is reported.
TJobOutcome TCombineRun::Complete(TJoinedOutput &joined)
{
    const QString digest = CheckWhole();
    joined.Commit();

    FObserver.Progress(FProgressTotal, FProgressTotal);
    FObserver.Status(
        (FUsed.empty()
             ? QCoreApplication::translate("Combine", "Done, not verified: no checksums beside "
                                                      "the parts. %1 written to %2.")
             : QCoreApplication::translate("Combine", "Done. %1 written to %2."))
            .arg(FormatSize(FWritten), FOutName));
    FObserver.Log(QCoreApplication::translate("Combine", "Combine complete. Output md5=%1  (%2)")
                      .arg(digest, FormatSize(FWritten)));
    for (const TFoundList &list : FUsed)
        FObserver.Log(VerifiedText(list, FPlan.Ordered.size()));
    if (FUsed.empty())
        FObserver.Log(UnverifiedText(FUnusedList, FPlan.Sizes));
    return TJobOutcome::Done;
}

TJobOutcome TCombineRun::Stop(TJoinedOutput &joined)
{
    const QString partial = joined.KeepPartial();
    if (joined.IsStreamed()) {
        FObserver.Status(QCoreApplication::translate("Combine", "Stopped. %1 sent to %2.")
                             .arg(FormatSize(FWritten), FOutName));
        return TJobOutcome::Stopped;
    }
    FObserver.Status(
        QCoreApplication::translate("Combine", "Stopped. Partial output at %1.").arg(partial));
    return TJobOutcome::Stopped;
}

void TCombineRun::ReportFailed(const QString &text)
{
    if (!FJoining.isEmpty())
        FObserver.ItemFinished({FJoining, -1, QString(), TItemVerdict::Failed, {}, text});
    if (FStreamed && FOutputOpen && FWritten > 0) {
        ReportFailure(FObserver, text,
                      QCoreApplication::translate("Combine", "%1 bytes of the joined file were "
                                                             "already sent to %2: what it got "
                                                             "is incomplete.")
                          .arg(QString::number(FWritten), FOutName));
        return;
    }
    if (FStreamed) {
        // Checked before the join: nothing went out.
        if (!FOutputOpen && FProgressTotal > FTotal)
            ReportFailure(
                FObserver, text,
                QCoreApplication::translate("Combine", "Nothing was sent to %1.").arg(FOutName));
        else
            ReportFailure(FObserver, text);
        return;
    }
    FObserver.Log(
        (FPlan.OutputExisted
             ? QCoreApplication::translate("Combine", "Nothing was written under the name '%1': "
                                                      "the existing file is as it was.")
             : QCoreApplication::translate("Combine", "Nothing was written under the name '%1'."))
            .arg(FOutName));
    ReportFailure(FObserver, text);
}

// Where the output's "<output>.partial" is there and the user goes on from it, the point to go on
// from; where the user starts again, it is removed. False where that fails.
bool ChooseResume(const TCombineRequest &request, TJobObserver &observer, TAgreedQuestions &agreed,
                  std::optional<TResumePoint> &resume)
{
    if (request.Resume == TResumeChoice::Never || request.ToStandardOutput ||
        IsStreamedOutput(request.Output))
        return true;
    const QString partial = PartialPathOf(request.Output);
    const qint64 size = IsExistingFile(partial) ? FileSizeOf(partial) : 0;
    if (size <= 0)
        return true;
    if (request.Resume == TResumeChoice::Yes ||
        agreed.Confirm(observer, TQuestion::Resume, ResumeQuestion(TResumeOf::Combine, size))) {
        resume = TResumePoint{partial};
        return true;
    }
    std::error_code error;
    if (!std::filesystem::remove(FsPath(partial), error) && error) {
        observer.Refuse(ErrorText(FileActionError(TFileAction::Delete, FsPath(partial),
                                                  TMessageText::Verbatim(error.message()), true)));
        return false;
    }
    return true;
}

// The check of a combine and, where it passes, its run.
TCombineAttempt CombineOnce(const TCombineRequest &request, TCopier &copier, TJobObserver &observer,
                            TAgreedQuestions &agreed)
{
    TCombineAttempt refused;
    std::optional<TCombinePlan> plan = CheckCombine(request, observer, agreed, refused.Damage);
    if (!plan)
        return refused;
    std::optional<TResumePoint> resume;
    if (!ChooseResume(request, observer, agreed, resume))
        return refused;
    return TCombineRun(std::move(*plan), request, std::move(resume), copier, observer).Run();
}

// The chunks to rebuild where the attempt met chunks missing or damaged, recovery files beside the
// parts can rebuild them and the user agrees; empty otherwise.
QStringList AcceptedRepair(const QStringList &parts, const TCombineAttempt &attempt,
                           TJobObserver &observer)
{
    if (attempt.Damage.isEmpty())
        return {};
    const QStringList chunks = RecoverableChunks(parts);
    QStringList absent;
    for (const QString &chunk : chunks) {
        if (!IsExistingFile(chunk))
            absent << FileNamePart(chunk);
    }
    // Chunks that are there but were not chosen need no repair.
    if (chunks.isEmpty() || (!attempt.Damaged && absent.isEmpty()))
        return {};
    const bool othersNotChosen = chunks.size() - absent.size() > parts.size();
    const QString reason =
        othersNotChosen && !attempt.Damaged
            ? QCoreApplication::translate("Combine", "These chunks are missing: %1.")
                  .arg(absent.join(QStringLiteral(", ")))
            : attempt.Damage;
    const bool accepted = observer.Confirm(
        TQuestion::Repair,
        reason + QStringLiteral("\n\n") +
            QCoreApplication::translate("Combine",
                                        "Recovery files beside the parts may rebuild the missing "
                                        "or damaged chunks. Repair the chunks, then combine "
                                        "them?"));
    return accepted ? chunks : QStringList();
}

// A combine that no repair mends ends as its attempt did; a refused chunk set is reported now.
TJobOutcome Unrepaired(const TCombineAttempt &attempt, TJobObserver &observer)
{
    if (attempt.Damage.isEmpty() || attempt.Damaged)
        return attempt.Outcome;
    observer.Log(QCoreApplication::translate("Jobs", "ERROR: %1").arg(OneLine(attempt.Damage)));
    observer.Status(QCoreApplication::translate("Combine", "Invalid chunk set."));
    observer.Refuse(attempt.Damage);
    return TJobOutcome::Refused;
}

} // namespace

TJobOutcome RunCombine(const TCombineRequest &request, TCopier &copier, TJobObserver &observer)
{
    TAgreedQuestions agreed;
    const TCombineAttempt first = CombineOnce(request, copier, observer, agreed);
    const QStringList chunks = AcceptedRepair(request.Parts, first, observer);
    if (chunks.isEmpty())
        return Unrepaired(first, observer);
    const TJobOutcome repaired = RunRepair({chunks}, copier, observer);
    if (repaired != TJobOutcome::Done)
        return repaired == TJobOutcome::Refused ? TJobOutcome::Failed : repaired;
    TCombineRequest repairedRequest = request;
    repairedRequest.Parts = chunks;
    return Unrepaired(CombineOnce(repairedRequest, copier, observer, agreed), observer);
}

QString StandardOutputName()
{
    return QCoreApplication::translate("Combine", "standard output");
}
