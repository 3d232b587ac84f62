#include "protectjob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "fileservices.h"
#include "filestream.h"
#include "freespace.h"
#include "jobrefusals.h"
#include "pathnames.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryset.h"
#include "runguard.h"
#include "splitnames.h"
#include "splitrecovery.h"
#include "translatedmessage.h"
#include "verifyjob.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace {

// What the check of a protect found: the chunks in number order and what lies beside them.
struct TProtectPlan
{
    QStringList Chunks;
    QString Folder;
    QString ChunkName; // the original file's name, which the chunks are named after
    std::vector<std::uint64_t> Sizes;
    int RecoveryChunks = 0;
    QString List; // the checksum list the chunks must match
    // The MD5s it gives each chunk, checked in the read for the recovery data; empty for a list
    // of another digest, or one that misses a chunk, which the verify checks first.
    QMap<QString, QString> ListedMd5s;
    std::vector<std::filesystem::path> Earlier; // recovery files that protect the chunks already
};

// The chunks a list names, beside it.
QStringList ChunksOfList(const QString &listPath)
{
    QStringList chunks;
    for (const TChecksumEntry &entry : ReadChecksumListFile(listPath)) {
        QString base;
        qint64 number = 0;
        if (ParseChunkName(entry.FileName, base, number))
            chunks << WithTrailingSeparator(FolderOfPath(listPath)) + entry.FileName;
    }
    return chunks;
}

// The first checksum list beside the chunks that can be read; none without one.
QString ListBeside(const QStringList &chunks)
{
    for (const TFoundList &list : FindChecksumLists(chunks))
        if (list.Refusal.isEmpty())
            return list.Path;
    return QString();
}

// The MD5 of every chunk as an MD5 list gives it; empty for a list of another digest or one
// that does not name every chunk.
QMap<QString, QString> ListedMd5s(const QString &listPath, const QStringList &chunks)
{
    QMap<QString, QString> listed;
    for (const TChecksumEntry &entry : ReadChecksumListFile(listPath)) {
        if (entry.Kind != TDigestKind::Md5)
            return {};
        listed.insert(entry.FileName, entry.Digest);
    }
    QMap<QString, QString> md5s;
    for (const QString &chunk : chunks) {
        const QString name = FileNamePart(chunk);
        if (!listed.contains(name))
            return {};
        md5s.insert(name, listed.value(name));
    }
    return md5s;
}

QString MismatchText(const TProtectPlan &plan)
{
    return QCoreApplication::translate("Protect",
                                       "The chunks do not match %1; no recovery data was written.")
        .arg(FileNamePart(plan.List));
}

bool IsRecoveryFileOf(const std::filesystem::path &path, const std::string &stem)
{
    const std::string name = path.filename().string();
    return name == stem + ".par2" || (name.starts_with(stem + ".vol") && name.ends_with(".par2"));
}

// The recovery files in the folder that would stand beside the new ones: those under the names
// the new ones take, and every file of a set that protects these chunks already.
std::vector<std::filesystem::path> EarlierRecovery(const TProtectPlan &plan)
{
    const std::string stem = RecoveryStem(plan.ChunkName).toStdString();
    std::vector<std::string> names;
    for (const QString &chunk : plan.Chunks)
        names.push_back(FileNamePart(chunk).toStdString());
    std::vector<std::filesystem::path> earlier;
    for (const std::filesystem::path &path : FindRecoveryFiles(FsPath(plan.Folder))) {
        bool protects = false;
        try {
            const std::vector<TRecoverySet> sets = ReadRecoverySets(std::span(&path, 1));
            protects = RecoverySetFor(sets, names) != nullptr;
        } catch (const ERecoveryError &) {
            // A file that holds no usable set protects nothing.
        }
        if (protects || IsRecoveryFileOf(path, stem))
            earlier.push_back(path);
    }
    return earlier;
}

QString TooLongRefusal(const QStringList &names)
{
    const TPathRules rules = TPathRules::Native();
    const std::optional<TChunkNameTooLong> tooLong = FindNameTooLong(names, rules);
    if (!tooLong)
        return QString();
    const QString text =
        rules.IsWindows()
            ? QCoreApplication::translate("Protect",
                                          "The recovery file '%1' would be %2 characters, and "
                                          "file names may be at most %3 characters.")
            : QCoreApplication::translate("Protect",
                                          "The recovery file '%1' would be %2 bytes, and file "
                                          "names may be at most %3 bytes.");
    return text.arg(tooLong->LongestName, QString::number(tooLong->Length),
                    QString::number(TPathRules::MaxNameLength));
}

// Why the chunks cannot be protected; plan takes what was found.
QString ProtectRefusal(const TProtectRequest &request, TProtectPlan &plan)
{
    QStringList parts = request.Parts;
    try {
        if (parts.isEmpty() && !request.List.isEmpty())
            parts = ChunksOfList(request.List);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    if (parts.isEmpty())
        return NoPartsRefusal();
    QString message;
    if (!ValidateChunkSet(parts, plan.Chunks, message))
        return message;
    for (const QString &chunk : std::as_const(plan.Chunks)) {
        const qint64 size = FileSizeOf(chunk);
        if (size < 0)
            return QCoreApplication::translate("Protect", "%1 is not there.").arg(chunk);
        plan.Sizes.push_back(std::uint64_t(size));
    }
    qint64 number = 0;
    ParseChunkName(FileNamePart(plan.Chunks.constFirst()), plan.ChunkName, number);
    plan.Folder = FolderOfPath(AbsolutePath(plan.Chunks.constFirst()));
    plan.RecoveryChunks = request.RecoveryChunks;
    try {
        if (const QString tooLong =
                TooLongRefusal(RecoveryFileNames(plan.ChunkName, plan.Sizes, plan.RecoveryChunks));
            !tooLong.isEmpty())
            return tooLong;
        plan.List = request.List.isEmpty() ? ListBeside(plan.Chunks) : request.List;
        if (!plan.List.isEmpty())
            plan.ListedMd5s = ListedMd5s(plan.List, plan.Chunks);
        plan.Earlier = EarlierRecovery(plan);
    } catch (const std::exception &error) {
        return ErrorText(error);
    }
    return QString();
}

QString ReplaceQuestion(const TProtectPlan &plan)
{
    QStringList names;
    for (const std::filesystem::path &path : plan.Earlier)
        names << QtPath(path.filename());
    return QCoreApplication::translate("Protect", "Recovery files for the chunks of %1 exist in "
                                                  "%2: %3.")
               .arg(plan.ChunkName, plan.Folder,
                    ShortListText(names.mid(0, 5), qint64(names.size()))) +
           QLatin1Char(' ') + ReplaceRecoveryQuestionEnd();
}

bool SpaceAgreed(const TProtectPlan &plan, TJobObserver &observer)
{
    const std::optional<TSpaceShortage> shortage = SpaceShortage(
        RecoveryDataSize(plan.Sizes, plan.RecoveryChunks), VolumeSpaceOfFolder(plan.Folder));
    return !shortage ||
           observer.Confirm(
               TQuestion::LowSpace,
               QCoreApplication::translate("Protect",
                                           "The recovery data for %1 needs %2, %3 is free on %4.")
                       .arg(plan.ChunkName, shortage->Needed, shortage->Free, shortage->Root) +
                   QLatin1Char(' ') + LowSpaceQuestionEnd());
}

// The run of a checked protect: reads every chunk once for the recovery data, writes the files
// and removes the earlier ones it replaces.
class TProtectRun
{
public:
    TProtectRun(TProtectPlan plan, TJobObserver &observer)
        : FPlan(std::move(plan)), FObserver(observer)
    {
    }

    TJobOutcome Run();

private:
    void Write();
    bool ReportChunks(const TSplitRecovery &recovery);
    void RemoveReplaced(const std::vector<std::filesystem::path> &written);

    TProtectPlan FPlan;
    TJobObserver &FObserver;
};

TJobOutcome TProtectRun::Run()
{
    const TRunGuard run(FObserver);
    FObserver.Log(QCoreApplication::translate("Protect",
                                              "Writing recovery data for the %n chunk(s) of %1.",
                                              nullptr, int(FPlan.Chunks.size()))
                      .arg(FPlan.ChunkName));
    FObserver.Status(QCoreApplication::translate("Recovery", "Writing recovery data..."));
    try {
        Write();
        return TJobOutcome::Done;
    } catch (const ERecoveryStopped &) {
        FObserver.Log(QCoreApplication::translate(
            "Protect", "Adding recovery data aborted by user; nothing was written."));
        FObserver.Status(QCoreApplication::translate("Protect", "Stopped. Nothing was written."));
        return TJobOutcome::Stopped;
    } catch (const std::exception &error) {
        ReportFailure(FObserver, ErrorText(error));
        return FailureOutcome(error);
    }
}

void TProtectRun::Write()
{
    TSplitRecovery recovery(FPlan.ChunkName, FPlan.Sizes, FPlan.RecoveryChunks);
    qint64 total = 0;
    for (std::uint64_t size : FPlan.Sizes)
        total += qint64(size);
    recovery.ReadChunks(FPlan.Chunks, FObserver);
    if (!ReportChunks(recovery))
        throw std::runtime_error(MismatchText(FPlan).toStdString());
    const QString written = recovery.Write(FPlan.Folder, FObserver);
    FObserver.Log(written);
    RemoveReplaced(recovery.WrittenPaths());
    FObserver.Progress(total, total);
    FObserver.Status(QCoreApplication::translate("Protect", "Done. Recovery data written."));
}

// Every chunk's row with the MD5 read, against the MD5 list where there is one (a list of
// another digest was verified before); false where one differs from it.
bool TProtectRun::ReportChunks(const TSplitRecovery &recovery)
{
    if (!FPlan.List.isEmpty() && FPlan.ListedMd5s.isEmpty())
        return true; // verified before the run, with rows of its own
    bool match = true;
    for (qsizetype i = 0; i < FPlan.Chunks.size(); ++i) {
        TJobItem item{FPlan.Chunks.at(i), qint64(FPlan.Sizes.at(std::size_t(i))),
                      recovery.ChunkMd5(i), TItemVerdict::NotVerified};
        if (!FPlan.ListedMd5s.isEmpty()) {
            item.Expected = FPlan.ListedMd5s.value(FileNamePart(item.Path));
            item.Verdict = item.Digest == item.Expected ? TItemVerdict::Ok : TItemVerdict::Failed;
            match = match && item.Verdict == TItemVerdict::Ok;
            FObserver.Log(VerdictLine(item, FObserver.TranslatesVerdicts()));
        }
        FObserver.ItemFinished(item);
    }
    return match;
}

// The earlier files that the new ones did not overwrite.
void TProtectRun::RemoveReplaced(const std::vector<std::filesystem::path> &written)
{
    qint64 removed = 0;
    for (const std::filesystem::path &path : FPlan.Earlier) {
        if (std::find(written.begin(), written.end(), path) != written.end())
            continue;
        std::error_code error;
        if (!std::filesystem::remove(path, error) && error)
            throw FileActionError(TFileAction::Delete, path,
                                  TMessageText::Verbatim(error.message()), true);
        ++removed;
    }
    if (removed > 0)
        FObserver.Log(QCoreApplication::translate(
            "Protect", "Removed %n earlier recovery file(s) of these chunks.", nullptr,
            int(removed)));
}

} // namespace

QString ReplaceRecoveryQuestionEnd()
{
    return QCoreApplication::translate("Protect", "Replace them?");
}

TJobOutcome RunProtect(const TProtectRequest &request, TCopier &copier, TJobObserver &observer)
{
    TProtectPlan plan;
    if (const QString refusal = ProtectRefusal(request, plan); !refusal.isEmpty()) {
        observer.Refuse(refusal);
        return TJobOutcome::Refused;
    }
    if (!plan.Earlier.empty() &&
        !observer.Confirm(TQuestion::ReplaceRecovery, ReplaceQuestion(plan)))
        return TJobOutcome::Refused;
    if (!SpaceAgreed(plan, observer))
        return TJobOutcome::Refused;
    if (!plan.List.isEmpty() && plan.ListedMd5s.isEmpty()) {
        const TJobOutcome verified = RunVerify({plan.Chunks, plan.List}, copier, observer);
        if (verified == TJobOutcome::Failed)
            observer.Refuse(MismatchText(plan));
        if (verified != TJobOutcome::Done)
            return verified;
    }
    return TProtectRun(std::move(plan), observer).Run();
}
