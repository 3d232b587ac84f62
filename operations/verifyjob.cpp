#include "verifyjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "chunkselection.h"
#include "copier.h"
#include "fileservices.h"
#include "filestream.h"
#include "listdigests.h"
#include "md5digest.h"
#include "md5stitched.h"
#include "pathnames.h"
#include "recoverylookup.h"
#include "recoveryverify.h"
#include "setchecksums.h"
#include "translatedmessage.h"

#include <QCoreApplication>
#include <QMap>

#include <limits>
#include <optional>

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
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(chunks.first()), base, number);
    const QString folder = FolderOfPath(AbsolutePath(chunks.first()));
    QStringList names;
    for (const QString &path : chunks)
        names << FileNamePart(path);
    const std::optional<TRecoverySet> set = FindRecoveryFor(folder, base, names);
    if (!set)
        return std::nullopt;
    TListToCheck list{QString(), folder, {}};
    for (const TProtectedFile &file : set->Files)
        list.Entries.append(
            {QString::fromStdString(par2::HexOf(file.Md5)), QString::fromStdString(file.Name)});
    return list;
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

} // namespace

TJobOutcome RunVerify(const TVerifyRequest &request, TCopier &copier, TJobObserver &observer)
{
    if (request.Parts.isEmpty() && request.List.isEmpty()) {
        observer.Refuse(
            QCoreApplication::translate("Jobs", "Add the part files or a folder first."));
        return TJobOutcome::Refused;
    }
    QString message;
    QMap<qint64, QString> chunks = ChunksByNumber(request.Parts, message);
    if (!message.isEmpty()) {
        observer.Refuse(message);
        return TJobOutcome::Refused;
    }
    std::optional<TListToCheck> list;
    try {
        list = ListFor(request, chunks);
    } catch (const std::exception &error) {
        observer.Refuse(ErrorText(error));
        return TJobOutcome::Refused;
    }
    if (!list) {
        observer.Refuse(QCoreApplication::translate(
            "Verify", "There is no checksum list beside the parts to verify them "
                      "against."));
        return TJobOutcome::Refused;
    }

    // The listed chunks, and those of them that are present: selected, or beside the list.
    QString base;
    qint64 number = 0;
    if (!chunks.isEmpty())
        ParseChunkName(FileNamePart(chunks.first()), base, number);
    QMap<qint64, TChecksumEntry> listed;
    for (const TChecksumEntry &entry : std::as_const(list->Entries)) {
        QString entryBase;
        if (!ParseChunkName(entry.FileName, entryBase, number))
            continue;
        if (base.isEmpty())
            base = entryBase;
        if (entryBase.compare(base, Qt::CaseInsensitive) == 0 && !listed.contains(number))
            listed.insert(number, entry);
    }
    if (listed.isEmpty()) {
        observer.Refuse(
            list->FromRecovery()
                ? QCoreApplication::translate("Verify", "The recovery files name no chunks of %1.")
                      .arg(base)
                : QCoreApplication::translate("Verify",
                                              "The checksum list %1 names no chunks of %2.")
                      .arg(list->Name, base));
        return TJobOutcome::Refused;
    }
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString beside = WithTrailingSeparator(list->Folder) + it->FileName;
        if (!chunks.contains(it.key()) && IsExistingFile(beside))
            chunks.insert(it.key(), beside);
    }
    QList<qint64> sizes;
    qint64 total = 0;
    for (const QString &path : std::as_const(chunks)) {
        sizes.append(std::max<qint64>(FileSizeOf(path), 0));
        total += sizes.constLast();
    }

    observer.RunStarted();
    observer.Log(
        list->FromRecovery()
            ? QCoreApplication::translate("Verify",
                                          "Verifying the chunks of %1 against the recovery files.")
                  .arg(base)
            : QCoreApplication::translate("Verify", "Verifying the chunks of %1 against %2.")
                  .arg(base, list->Name));
    observer.Status(QCoreApplication::translate("Verify", "Verifying..."));

    qint64 ok = 0;
    qint64 failed = 0;
    qint64 missing = 0;
    qint64 unlisted = 0;
    qint64 done = 0;
    TJobOutcome outcome = TJobOutcome::Done;
    const auto finish = [&observer](const TJobItem &item) {
        observer.ItemFinished(item);
        observer.Log(VerdictLine(item, observer.TranslatesVerdicts()));
    };
    QString reading; // the chunk being read, for a failure to name
    // A list of another digest: that one beside the table's MD5, in the same read.
    const TDigestKind kind = listed.first().Kind;
    TListDigests digests;
    digests.NeedForParts(kind);
    try {
        TMd5Digest digest;
        TMd5Stream md5;
        qsizetype index = 0;
        auto present = chunks.cbegin();
        for (auto entry = listed.cbegin(); entry != listed.cend() || present != chunks.cend();) {
            if (observer.StopRequested()) {
                observer.Log(QCoreApplication::translate("Verify", "Verify aborted by user."));
                outcome = TJobOutcome::Stopped;
                break;
            }
            // Both maps in number order: a listed chunk that is absent, or a present one.
            if (present == chunks.cend() ||
                (entry != listed.cend() && entry.key() < present.key())) {
                finish({WithTrailingSeparator(list->Folder) + entry->FileName, -1, QString(),
                        TItemVerdict::Missing, entry->Digest, QString(), kind});
                ++missing;
                ++entry;
                continue;
            }
            reading = present.value();
            const bool isListed = entry != listed.cend() && entry.key() == present.key();
            TFileStream input = TFileStream::OpenRead(FsPath(reading));
            input.CheckSizeAtOpen(sizes.at(index));
            const qint64 read =
                kind == TDigestKind::Md5
                    ? copier.Copy(input, nullptr, std::numeric_limits<qint64>::max(), digest, done,
                                  total, observer)
                    : copier.Copy(input, nullptr, std::numeric_limits<qint64>::max(), {&md5}, done,
                                  total, observer, nullptr, digests.Feeds());
            input.CheckUnchanged(read);
            TJobItem item{reading, read,
                          QString::fromStdString(kind == TDigestKind::Md5 ? digest.FinishHex()
                                                                          : md5.FinishHex())};
            digests.FinishPart(item.Digest);
            if (!isListed) {
                item.Verdict = TItemVerdict::NotListed;
                ++unlisted;
            } else {
                item.Expected = entry->Digest;
                item.Verdict =
                    item.Expected == digests.Part(kind) ? TItemVerdict::Ok : TItemVerdict::Failed;
                item.ExpectedKind = kind;
                if (kind != TDigestKind::Md5)
                    item.ReadAsExpected = digests.Part(kind);
                ++(item.Verdict == TItemVerdict::Ok ? ok : failed);
                ++entry;
            }
            finish(item);
            reading.clear();
            ++present;
            ++index;
        }
        if (outcome == TJobOutcome::Done && observer.StopRequested())
            outcome = TJobOutcome::Stopped;
    } catch (const std::exception &error) {
        const QString text = ErrorText(error);
        if (!reading.isEmpty())
            observer.ItemFinished({reading, -1, QString(), TItemVerdict::Failed, {}, text});
        ReportFailure(observer, text);
        observer.RunEnded();
        return TJobOutcome::Failed;
    }

    observer.Progress(total, total);
    const bool translated = observer.TranslatesVerdicts();
    const auto counted = [translated](qint64 count, TItemVerdict verdict) {
        return QString::number(count) + QLatin1Char(' ') + VerdictText(verdict, translated);
    };
    QString summary = counted(ok, TItemVerdict::Ok) + QStringLiteral(", ") +
                      counted(failed, TItemVerdict::Failed) + QStringLiteral(", ") +
                      counted(missing, TItemVerdict::Missing);
    if (unlisted > 0)
        summary += QStringLiteral(", ") + counted(unlisted, TItemVerdict::NotListed);
    if (outcome == TJobOutcome::Stopped) {
        observer.Status(QCoreApplication::translate("Verify", "Stopped. %1.").arg(summary));
    } else {
        if (failed + missing + unlisted > 0)
            outcome = TJobOutcome::Failed;
        observer.Log(
            list->FromRecovery()
                ? QCoreApplication::translate(
                      "Verify", "Verify complete: %1 of %n listed chunk(s) in the recovery files.",
                      nullptr, int(listed.size()))
                      .arg(summary)
                : QCoreApplication::translate("Verify",
                                              "Verify complete: %1 of %n listed chunk(s) in %2.",
                                              nullptr, int(listed.size()))
                      .arg(summary, list->Name));
        if (failed + missing > 0)
            ReportRecovery(list->Folder, base, listed, observer);
        if (outcome != TJobOutcome::Done)
            observer.Status(
                QCoreApplication::translate("Verify", "Verify found problems: %1.").arg(summary));
        else if (list->FromRecovery())
            observer.Status(QCoreApplication::translate(
                "Verify", "Done. All %n chunk(s) match the recovery files.", nullptr, int(ok)));
        else
            observer.Status(QCoreApplication::translate("Verify", "Done. All %n chunk(s) match %1.",
                                                        nullptr, int(ok))
                                .arg(list->Name));
    }
    observer.RunEnded();
    return outcome;
}
