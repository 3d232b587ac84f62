#include "combinejob.h"

#include "checksumlistfile.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "copier.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "filestream.h"
#include "md5digest.h"
#include "pathnames.h"
#include "reservednames.h"

#include <limits>
#include <numeric>
#include <optional>

namespace {

const QString sameFileMessage = QStringLiteral("Output file must differ from the parts.");

// By name (the platform's rule) or, through a hard or symbolic link, by file identity.
bool IsSameFile(const QString &a, const QString &b)
{
    return SamePathName(AbsolutePath(a), AbsolutePath(b)) || SameExistingFile(FsPath(a), FsPath(b));
}

// Why the parts cannot be combined; empty when they are one chunk set that its checksum list,
// if there is one, agrees with. ordered is empty after a refusal.
QString ChunkSetRefusal(const QStringList &parts, QStringList &ordered,
                        std::optional<TFoundList> &list)
{
    QString message;
    if (!ValidateChunkSet(parts, ordered, message))
        return message;
    try {
        list = FindChecksumList(ordered);
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    if (list && (!list->Match.ListedNotChosen.isEmpty() || !list->Match.ChosenNotListed.isEmpty()))
        message = ListMismatchMessage(list->Match, list->Name);
    if (!message.isEmpty())
        ordered.clear();
    return message;
}

QString VerifiedText(const TFoundList &list, qsizetype partCount)
{
    const bool output = !list.Match.WholeDigest.isEmpty();
    if (!list.Match.NamesChunks)
        return QStringLiteral("Verified: the output matches %1.").arg(list.Name);
    return output ? QStringLiteral("Verified: all %1 part(s) and the output match %2.")
                        .arg(QString::number(partCount), list.Name)
                  : QStringLiteral("Verified: all %1 part(s) match %2; it has no line for the "
                                   "output.")
                        .arg(QString::number(partCount), list.Name);
}

// Every part but the last of one size (one byte less allowed, as a split by count makes), the
// last no larger: what one split can have made.
bool SizesFitOneSplit(const QList<qint64> &sizes)
{
    if (sizes.size() < 2)
        return true;
    const qint64 largest = sizes.constFirst();
    for (qsizetype i = 0; i + 1 < sizes.size(); ++i) {
        if (sizes.at(i) != largest && sizes.at(i) != largest - 1)
            return false;
    }
    return sizes.constLast() <= largest;
}

[[noreturn]] void FailVerification(const QString &what, const QString &listName,
                                   const QString &expected, const QString &actual)
{
    throw std::runtime_error(QStringLiteral("%1 does not match the checksum list %2 (listed "
                                            "md5=%3, read md5=%4).")
                                 .arg(what, listName, expected, actual)
                                 .toStdString());
}

} // namespace

TJobOutcome RunCombine(const TCombineRequest &request, TCopier &copier, TJobObserver &observer)
{
    if (request.Parts.isEmpty()) {
        observer.Refuse(QStringLiteral("Add the part files or a folder first."));
        return TJobOutcome::Refused;
    }
    const QString &outPath = request.Output;
    if (outPath.isEmpty()) {
        observer.Refuse(QStringLiteral("Choose an output file name."));
        return TJobOutcome::Refused;
    }
    QStringList ordered;
    std::optional<TFoundList> list;
    const QString refusal = ChunkSetRefusal(request.Parts, ordered, list);
    if (!refusal.isEmpty()) {
        observer.Log(QStringLiteral("ERROR: ") + refusal.section(QStringLiteral("\r\n"), 0, 0));
        observer.Status(QStringLiteral("Invalid chunk set."));
        observer.Refuse(refusal);
        return TJobOutcome::Refused;
    }
    // Taken with the set's check: a part that differs when it is copied changed since.
    QList<qint64> sizes;
    sizes.reserve(ordered.size());
    for (const QString &part : std::as_const(ordered))
        sizes.append(FileSizeOf(part));
    for (const QString &part : std::as_const(ordered)) {
        if (IsSameFile(part, outPath)) {
            observer.Refuse(sameFileMessage);
            return TJobOutcome::Refused;
        }
    }
    if (IsReservedFileName(FsPath(outPath))) {
        observer.Refuse(QStringLiteral("'%1' is a device name on Windows: an output of that name "
                                       "would store nothing. Choose another output file name.")
                            .arg(FileNamePart(outPath)));
        return TJobOutcome::Refused;
    }
    if (IsExistingFile(outPath) &&
        !observer.Confirm(TQuestion::Overwrite,
                          QStringLiteral("'%1' exists. Overwrite?").arg(outPath)))
        return TJobOutcome::Refused;

    observer.RunStarted();
    const QString outName = FileNamePart(outPath);
    observer.Log(QStringLiteral("Combining %1 part(s) into '%2' (order by numeric extension).")
                     .arg(QString::number(ordered.size()), outName));
    observer.Status(QStringLiteral("Combining..."));

    const qint64 total = std::accumulate(sizes.cbegin(), sizes.cend(), qint64(0));
    if (list && !list->Match.NamesChunks && list->Match.WholeDigest.isEmpty()) {
        observer.Log(QStringLiteral("Note: %1 names neither these parts nor their original file; "
                                    "it is not used.")
                         .arg(list->Name));
        list.reset();
    }
    if (list)
        observer.Log(QStringLiteral("Checking against %1.").arg(list->Name));
    else if (!SizesFitOneSplit(sizes))
        observer.Log(QStringLiteral("Warning: the part sizes cannot come from one split, and there "
                                    "is no checksum list to verify the parts against."));

    TJobOutcome outcome = TJobOutcome::Done;
    qint64 written = 0;
    TMd5Digest outputDigest;
    TMd5Digest partDigest;
    try {
        TFileStream output = TFileStream::Create(FsPath(outPath));
        const TFileIdentity outputIdentity = output.Identity();
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            if (observer.StopRequested()) {
                observer.Log(QStringLiteral("Combine aborted by user."));
                outcome = TJobOutcome::Stopped;
                break;
            }
            const QString &part = ordered.at(i);
            // A part that became the output only when the output was created (a link to it).
            if (IdentityOf(FsPath(part)) == outputIdentity)
                throw std::runtime_error(sameFileMessage.toStdString());
            qint64 copied = 0;
            {
                TFileStream input = TFileStream::OpenRead(FsPath(part));
                if (input.Identity() == outputIdentity)
                    throw std::runtime_error(sameFileMessage.toStdString());
                input.CheckSizeAtOpen(sizes.at(i));
                copied = copier.Copy(input, &output, std::numeric_limits<qint64>::max(),
                                     {&partDigest, &outputDigest}, written, total, observer);
                input.CheckUnchanged(copied);
            }
            const QString partName = FileNamePart(part);
            const QString digest = QString::fromStdString(partDigest.FinishHex());
            if (list && !list->Match.PartDigests.at(i).isEmpty() &&
                list->Match.PartDigests.at(i) != digest)
                FailVerification(partName, list->Name, list->Match.PartDigests.at(i), digest);
            observer.ItemFinished({part, copied, digest});
            observer.Log(QStringLiteral("Appended %1  (%2)").arg(partName, FormatSize(copied)));
        }
        // A stop asked for during the last chunk or part: the run ends as stopped all the same.
        if (observer.StopRequested())
            outcome = TJobOutcome::Stopped;
        QString digest;
        if (outcome == TJobOutcome::Done) {
            digest = QString::fromStdString(outputDigest.FinishHex());
            if (list && !list->Match.WholeDigest.isEmpty() && list->Match.WholeDigest != digest)
                FailVerification(QStringLiteral("The joined file %1").arg(outName), list->Name,
                                 list->Match.WholeDigest, digest);
        }
        output.Close();

        observer.Progress(total, total);
        if (outcome == TJobOutcome::Stopped) {
            observer.Status(QStringLiteral("Stopped. Partial output at ") + outPath +
                            QLatin1Char('.'));
        } else {
            observer.Status(
                QStringLiteral("Done. %1 written to %2.").arg(FormatSize(written), outName));
            observer.Log(QStringLiteral("Combine complete. Output md5=%1  (%2)")
                             .arg(digest, FormatSize(written)));
            if (list)
                observer.Log(VerifiedText(*list, ordered.size()));
        }
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        observer.Log(QStringLiteral("ERROR: ") + text);
        observer.Status(QStringLiteral("Error."));
        observer.RunFailed(text);
        outcome = TJobOutcome::Failed;
    }
    observer.RunEnded();
    return outcome;
}
