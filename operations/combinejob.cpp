#include "combinejob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "copier.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "filestream.h"
#include "freespace.h"
#include "joinedoutput.h"
#include "listdigests.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "repairjob.h"
#include "reservednames.h"
#include "setchecksums.h"
#include "translatedmessage.h"
#include "unrepresentablename.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString SameFileMessage()
{
    return QCoreApplication::translate("Combine", "Output file must differ from the parts.");
}

// By name (the platform's rule) or, through a hard or symbolic link, by file identity.
bool IsSameFile(const QString &a, const QString &b)
{
    return SamePathName(AbsolutePath(a), AbsolutePath(b)) || SameExistingFile(FsPath(a), FsPath(b));
}

// Why the parts cannot be combined; empty when they are one chunk set that every checksum list
// and the recovery files found beside them agree with. ordered is empty after a refusal.
QString ChunkSetRefusal(const QStringList &parts, QStringList &ordered,
                        std::vector<TFoundList> &lists)
{
    QString message;
    if (!ValidateChunkSet(parts, ordered, message))
        return message;
    try {
        lists = FindSetChecksums(ordered);
    } catch (const std::exception &error) {
        message = ErrorText(error);
    }
    for (const TFoundList &list : lists) {
        if (!message.isEmpty())
            break;
        if (!list.Refusal.isEmpty())
            message = list.Refusal;
        else if (list.Match.Conflict)
            message = ListConflictMessage(*list.Match.Conflict, list.Name);
        else if (!list.Match.ListedNotChosen.isEmpty() || !list.Match.ChosenNotListed.isEmpty())
            message = ListMismatchMessage(list.Match, list.Name, list.FromRecovery);
    }
    if (!message.isEmpty())
        ordered.clear();
    return message;
}

// Why the output cannot be written: it would replace a file the combine reads.
QString OutputRefusal(const QString &outPath, const QStringList &ordered,
                      const std::vector<TFoundList> &lists)
{
    for (const QString &part : ordered) {
        if (IsSameFile(part, outPath))
            return SameFileMessage();
    }
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(ordered.constFirst());
    // The lists in use, and the names under which a later combine would look for one.
    QStringList listPaths;
    for (const TFoundList &list : lists) {
        if (!list.FromRecovery)
            listPaths << list.Path;
    }
    for (const QString &name : ChecksumListCandidates(base))
        listPaths << (folder.isEmpty() ? name : WithTrailingSeparator(folder) + name);
    for (const QString &list : std::as_const(listPaths)) {
        if (IsSameFile(list, outPath))
            return QCoreApplication::translate(
                       "Combine", "The output must differ from the checksum list %1, which is "
                                  "read to check the parts. Choose another output file name.")
                .arg(FileNamePart(list));
    }
    return QString();
}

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

// Every part but the last has the size of the first, as every splitter writes them: the position
// of the first part that breaks this, if one does. A part that cannot be looked at is left for
// the join to name.
std::optional<qsizetype> UnevenPart(const QList<qint64> &sizes)
{
    for (qsizetype i = 1; i + 1 < sizes.size(); ++i) {
        if (sizes.at(i) >= 0 && sizes.constFirst() >= 0 && sizes.at(i) != sizes.constFirst())
            return i;
    }
    return std::nullopt;
}

// Two sizes that read differently, in bytes where the usual units round them alike.
std::pair<QString, QString> DistinctSizeTexts(qint64 a, qint64 b)
{
    if (FormatSize(a) != FormatSize(b))
        return {FormatSize(a), FormatSize(b)};
    return {ByteCountText(a), ByteCountText(b)};
}

QString UnevenPartQuestion(const QString &part, qint64 size, qint64 sizeBefore)
{
    const auto [text, textBefore] = DistinctSizeTexts(size, sizeBefore);
    return QCoreApplication::translate("Combine",
                                       "%1 is %2 where the parts before it are %3: it may be cut "
                                       "short.")
               .arg(part, text, textBefore) +
           QLatin1Char(' ') + UnevenPartQuestionEnd();
}

// Every part of one size: a chunk after the last would not show.
bool LastPartAsLargeAsTheOthers(const QList<qint64> &sizes)
{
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
    throw std::runtime_error(message.toStdString());
}

TJobOutcome CombineOnce(const TCombineRequest &request, TCopier &copier, TJobObserver &observer,
                        bool mayRepair);

// Where recovery files beside the parts can rebuild what is missing or damaged and the user
// agrees: repairs, then combines the whole set once more. Nothing when not.
std::optional<TJobOutcome> RepairAndCombine(const TCombineRequest &request, const QString &why,
                                            bool damaged, TCopier &copier, TJobObserver &observer)
{
    const QStringList chunks = RecoverableChunks(request.Parts);
    if (chunks.isEmpty())
        return std::nullopt;
    QStringList absent;
    for (const QString &chunk : chunks) {
        if (!IsExistingFile(chunk))
            absent << FileNamePart(chunk);
    }
    // Chunks that are there but were not chosen need no repair.
    if (!damaged && absent.isEmpty())
        return std::nullopt;
    const bool othersNotChosen = chunks.size() - absent.size() > request.Parts.size();
    const QString reason =
        othersNotChosen && !damaged
            ? QCoreApplication::translate("Combine", "These chunks are missing: %1.")
                  .arg(absent.join(QStringLiteral(", ")))
            : why;
    if (!observer.Confirm(TQuestion::Repair,
                          reason + QStringLiteral("\r\n\r\n") +
                              QCoreApplication::translate(
                                  "Combine", "Recovery files beside the parts may rebuild the "
                                             "missing or damaged chunks. Repair the chunks, then "
                                             "combine them?")))
        return std::nullopt;
    const TJobOutcome repaired = RunRepair({chunks}, copier, observer);
    if (repaired != TJobOutcome::Done)
        return repaired == TJobOutcome::Refused ? TJobOutcome::Failed : repaired;
    return CombineOnce({chunks, request.Output}, copier, observer, false);
}

TJobOutcome CombineOnce(const TCombineRequest &request, TCopier &copier, TJobObserver &observer,
                        bool mayRepair)
{
    if (request.Parts.isEmpty()) {
        observer.Refuse(
            QCoreApplication::translate("Jobs", "Add the part files or a folder first."));
        return TJobOutcome::Refused;
    }
    const QString &outPath = request.Output;
    if (outPath.isEmpty()) {
        observer.Refuse(QCoreApplication::translate("Combine", "Choose an output file name."));
        return TJobOutcome::Refused;
    }
    QStringList ordered;
    std::vector<TFoundList> lists;
    const QString refusal = ChunkSetRefusal(request.Parts, ordered, lists);
    if (!refusal.isEmpty() && mayRepair) {
        if (const std::optional<TJobOutcome> outcome =
                RepairAndCombine(request, refusal, false, copier, observer))
            return *outcome;
    }
    if (!refusal.isEmpty()) {
        observer.Log(QCoreApplication::translate("Jobs", "ERROR: %1").arg(OneLine(refusal)));
        observer.Status(QCoreApplication::translate("Combine", "Invalid chunk set."));
        observer.Refuse(refusal);
        return TJobOutcome::Refused;
    }
    // Taken with the set's check: a part that differs when it is copied changed since.
    QList<qint64> sizes;
    sizes.reserve(ordered.size());
    for (const QString &part : std::as_const(ordered))
        sizes.append(FileSizeOf(part));
    if (const std::optional<qsizetype> uneven = UnevenPart(sizes);
        uneven && !observer.Confirm(TQuestion::UnevenPart,
                                    UnevenPartQuestion(FileNamePart(ordered.at(*uneven)),
                                                       sizes.at(*uneven), sizes.constFirst())))
        return TJobOutcome::Refused;
    const QString outputRefusal = OutputRefusal(outPath, ordered, lists);
    if (!outputRefusal.isEmpty()) {
        observer.Refuse(outputRefusal);
        return TJobOutcome::Refused;
    }
    const QString unrepresentable = UnrepresentableNameMessage(outPath);
    if (!unrepresentable.isEmpty()) {
        observer.Refuse(unrepresentable);
        return TJobOutcome::Refused;
    }
    if (IsReservedFileName(FsPath(outPath))) {
        observer.Refuse(QCoreApplication::translate(
                            "Combine", "'%1' is a device name on Windows: an output of that name "
                                       "would store nothing. Choose another output file name.")
                            .arg(FileNamePart(outPath)));
        return TJobOutcome::Refused;
    }
    const bool outputExisted = IsExistingFile(outPath);
    if (outputExisted &&
        !observer.Confirm(
            TQuestion::Overwrite,
            QCoreApplication::translate("Combine", "'%1' exists. Overwrite?").arg(outPath)))
        return TJobOutcome::Refused;
    const QString outName = FileNamePart(outPath);
    const QString outFolder = JoinedOutputFolder(outPath);
    if (const std::optional<TSpaceShortage> shortage =
            outFolder.isEmpty()
                ? std::nullopt
                : SpaceShortage(std::accumulate(sizes.cbegin(), sizes.cend(), qint64(0)),
                                VolumeSpaceOfFolder(outFolder));
        shortage &&
        !observer.Confirm(TQuestion::LowSpace,
                          QCoreApplication::translate("Combine", "'%1' needs %2, %3 is free on %4.")
                                  .arg(outName, shortage->Needed, shortage->Free, shortage->Root) +
                              QLatin1Char(' ') + LowSpaceQuestionEnd()))
        return TJobOutcome::Refused;

    observer.RunStarted();
    observer.Log(QCoreApplication::translate(
                     "Combine", "Combining %n part(s) into '%1' (order by numeric extension).",
                     nullptr, int(ordered.size()))
                     .arg(outName));
    observer.Status(QCoreApplication::translate("Combine", "Combining..."));

    const qint64 total = std::accumulate(sizes.cbegin(), sizes.cend(), qint64(0));
    QString unusedList;
    std::vector<TFoundList> used;
    for (TFoundList &list : lists) {
        if (list.Match.NamesChunks || !list.Match.WholeDigest.isEmpty()) {
            used.push_back(std::move(list));
            continue;
        }
        observer.Log(QCoreApplication::translate(
                         "Combine", "Note: %1 names neither these parts nor their original file; "
                                    "it is not used.")
                         .arg(list.Name));
        unusedList = list.Name;
    }
    for (const TFoundList &list : used)
        observer.Log(
            list.FromRecovery
                ? QCoreApplication::translate("Combine", "Checking against the recovery files.")
                : QCoreApplication::translate("Combine", "Checking against %1.").arg(list.Name));
    // Joining under another name is fine; the user may not have meant to.
    for (const TFoundList &list : used) {
        if (!list.Match.WholeName.isEmpty() && !SamePathName(list.Match.WholeName, outName)) {
            observer.Log(QCoreApplication::translate(
                             "Combine", "Note: %1 names the original file '%2'; the output is "
                                        "named '%3'.")
                             .arg(list.Name, list.Match.WholeName, outName));
            break;
        }
    }

    TJobOutcome outcome = TJobOutcome::Done;
    bool damagedPart = false;
    QString failedPart; // the part being joined, for a failure to name
    QString failure;
    qint64 written = 0;
    TMd5Stream outputDigest;
    TMd5Stream partDigest;
    TListDigests digests;
    for (const TFoundList &list : used) {
        if (list.Match.NamesChunks)
            digests.NeedForParts(list.Match.Kind);
        if (!list.Match.WholeDigest.isEmpty())
            digests.NeedForWhole(list.Match.Kind);
    }
    try {
        TJoinedOutput joined(outPath);
        TFileStream &output = joined.Stream();
        const TFileIdentity outputIdentity = output.Identity();
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            if (observer.StopRequested()) {
                observer.Log(QCoreApplication::translate("Combine", "Combine aborted by user."));
                outcome = TJobOutcome::Stopped;
                break;
            }
            const QString &part = ordered.at(i);
            failedPart = part;
            qint64 copied = 0;
            {
                TFileStream input = TFileStream::OpenRead(FsPath(part));
                if (input.Identity() == outputIdentity)
                    throw std::runtime_error(SameFileMessage().toStdString());
                input.CheckSizeAtOpen(sizes.at(i));
                copied = copier.Copy(input, &output, std::numeric_limits<qint64>::max(),
                                     {&partDigest, &outputDigest}, written, total, observer,
                                     nullptr, digests.Feeds());
                input.CheckUnchanged(copied);
            }
            const QString partName = FileNamePart(part);
            TJobItem item{part, copied, QString::fromStdString(partDigest.FinishHex()),
                          TItemVerdict::NotVerified};
            digests.FinishPart(item.Digest);
            for (const TFoundList &list : used) {
                const QString mismatch = PartMismatch(list, i, partName, copied, digests, item);
                if (mismatch.isEmpty())
                    continue;
                damagedPart = true;
                item.Verdict = TItemVerdict::Failed;
                observer.ItemFinished(item);
                failedPart.clear();
                FailVerification(mismatch);
            }
            observer.ItemFinished(item);
            failedPart.clear();
            observer.Log(QCoreApplication::translate("Combine", "Appended %1  (%2)")
                             .arg(partName, FormatSize(copied)));
        }
        // A stop asked for during the last chunk or part: the run ends as stopped all the same.
        if (observer.StopRequested())
            outcome = TJobOutcome::Stopped;
        QString digest;
        QString partial;
        if (outcome == TJobOutcome::Done) {
            digest = QString::fromStdString(outputDigest.FinishHex());
            digests.FinishWhole(digest);
            for (const TFoundList &list : used) {
                const QString mismatch = WholeMismatch(list, outName, written, digests);
                if (!mismatch.isEmpty())
                    FailVerification(mismatch);
            }
            joined.Commit();
        } else {
            partial = joined.KeepPartial();
        }

        observer.Progress(total, total);
        if (outcome == TJobOutcome::Stopped) {
            observer.Status(QCoreApplication::translate("Combine", "Stopped. Partial output at %1.")
                                .arg(partial));
        } else {
            observer.Status(
                (used.empty()
                     ? QCoreApplication::translate("Combine", "Done, not verified: no checksums "
                                                              "beside the parts. %1 written to %2.")
                     : QCoreApplication::translate("Combine", "Done. %1 written to %2."))
                    .arg(FormatSize(written), outName));
            observer.Log(
                QCoreApplication::translate("Combine", "Combine complete. Output md5=%1  (%2)")
                    .arg(digest, FormatSize(written)));
            for (const TFoundList &list : used)
                observer.Log(VerifiedText(list, ordered.size()));
            if (used.empty())
                observer.Log(UnverifiedText(unusedList, sizes));
        }
    } catch (const std::exception &error) {
        failure = ErrorText(error);
        const QString &text = failure;
        if (!failedPart.isEmpty())
            observer.ItemFinished({failedPart, -1, QString(), TItemVerdict::Failed, {}, text});
        observer.Log((outputExisted ? QCoreApplication::translate(
                                          "Combine", "Nothing was written under the name '%1': "
                                                     "the existing file is as it was.")
                                    : QCoreApplication::translate(
                                          "Combine", "Nothing was written under the name '%1'."))
                         .arg(outName));
        ReportFailure(observer, text);
        outcome = FailureOutcome(error);
    }
    observer.RunEnded();
    if (damagedPart && mayRepair) {
        if (const std::optional<TJobOutcome> repaired =
                RepairAndCombine(request, failure, true, copier, observer))
            return *repaired;
    }
    return outcome;
}

} // namespace

QString UnevenPartQuestionEnd()
{
    return QCoreApplication::translate("Combine", "Join anyway?");
}

TJobOutcome RunCombine(const TCombineRequest &request, TCopier &copier, TJobObserver &observer)
{
    return CombineOnce(request, copier, observer, true);
}
