#include "combinecheck.h"

#include "chunknames.h"
#include "chunkplan.h"
#include "combinejob.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "freespace.h"
#include "jobrefusals.h"
#include "joinedoutput.h"
#include "pathnames.h"
#include "setchecksums.h"
#include "translatedmessage.h"
#include "unrepresentablename.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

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
QString ReadFileRefusal(const TCombinePlan &plan)
{
    const QString &outPath = plan.Output;
    for (const QString &part : plan.Ordered) {
        if (IsSameFile(part, outPath))
            return SameFileMessage();
    }
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(plan.Ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(plan.Ordered.constFirst());
    // The lists in use, and the names under which a later combine would look for one.
    QStringList listPaths;
    for (const TFoundList &list : plan.Lists) {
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

// Why the output cannot be written at all; empty where it can.
QString OutputRefusal(const TCombinePlan &plan)
{
    QString refusal = ReadFileRefusal(plan);
    if (refusal.isEmpty())
        refusal = UnrepresentableNameMessage(plan.Output);
    if (refusal.isEmpty())
        refusal = DeviceNameRefusal(plan.Output, TWrittenName::Output);
    return refusal;
}

// Two sizes that read differently, in bytes where the usual units round them alike.
std::pair<QString, QString> DistinctSizeTexts(qint64 a, qint64 b)
{
    if (FormatSize(a) != FormatSize(b))
        return {FormatSize(a), FormatSize(b)};
    return {ByteCountText(a), ByteCountText(b)};
}

// Every part but the last has the size of the first, as every splitter writes them: the first
// part that breaks this may be cut short, and is joined only where the user agrees. A part that
// cannot be looked at is left for the join to name.
bool ConfirmEvenParts(const TCombinePlan &plan, TJobObserver &observer, TAgreedQuestions &agreed)
{
    const QList<qint64> &sizes = plan.Sizes;
    for (qsizetype i = 1; i + 1 < sizes.size(); ++i) {
        if (sizes.at(i) < 0 || sizes.constFirst() < 0 || sizes.at(i) == sizes.constFirst())
            continue;
        const auto [text, textBefore] = DistinctSizeTexts(sizes.at(i), sizes.constFirst());
        return agreed.Confirm(observer, TQuestion::UnevenPart,
                              QCoreApplication::translate(
                                  "Combine", "%1 is %2 where the parts before it are %3: it may be "
                                             "cut short.")
                                      .arg(FileNamePart(plan.Ordered.at(i)), text, textBefore) +
                                  QLatin1Char(' ') + UnevenPartQuestionEnd());
    }
    return true;
}

// The questions about the output: whether to replace it, and to write it where it may not fit.
bool ConfirmOutput(TCombinePlan &plan, TJobObserver &observer, TAgreedQuestions &agreed)
{
    if (plan.ToStandardOutput)
        return true;
    plan.OutputExisted = IsExistingFile(plan.Output);
    if (plan.OutputExisted &&
        !agreed.Confirm(
            observer, TQuestion::Overwrite,
            QCoreApplication::translate("Combine", "'%1' exists. Overwrite?").arg(plan.Output)))
        return false;
    const QString outFolder = JoinedOutputFolder(plan.Output);
    if (outFolder.isEmpty())
        return true;
    const std::optional<TSpaceShortage> shortage =
        SpaceShortage(plan.Total(), VolumeSpaceOfFolder(outFolder));
    return !shortage ||
           agreed.Confirm(observer, TQuestion::LowSpace,
                          QCoreApplication::translate("Combine", "'%1' needs %2, %3 is free on %4.")
                                  .arg(FileNamePart(plan.Output), shortage->Needed, shortage->Free,
                                       shortage->Root) +
                              QLatin1Char(' ') + LowSpaceQuestionEnd());
}

} // namespace

qint64 TCombinePlan::Total() const
{
    return std::accumulate(Sizes.cbegin(), Sizes.cend(), qint64(0));
}

QString SameFileMessage()
{
    return QCoreApplication::translate("Combine", "Output file must differ from the parts.");
}

QString UnevenPartQuestionEnd()
{
    return QCoreApplication::translate("Combine", "Join anyway?");
}

bool TAgreedQuestions::Confirm(TJobObserver &observer, TQuestion kind, const QString &question)
{
    const std::pair<TQuestion, QString> asked{kind, question};
    if (std::find(FAgreed.cbegin(), FAgreed.cend(), asked) != FAgreed.cend())
        return true;
    if (!observer.Confirm(kind, question))
        return false;
    FAgreed.push_back(asked);
    return true;
}

std::optional<TCombinePlan> CheckCombine(const TCombineRequest &request, TJobObserver &observer,
                                         TAgreedQuestions &agreed, QString &setRefusal)
{
    if (request.Parts.isEmpty()) {
        observer.Refuse(NoPartsRefusal());
        return std::nullopt;
    }
    if (request.Output.isEmpty()) {
        observer.Refuse(QCoreApplication::translate("Combine", "Choose an output file name."));
        return std::nullopt;
    }
    TCombinePlan plan;
    plan.Output = request.Output;
    plan.ToStandardOutput = request.ToStandardOutput;
    setRefusal = ChunkSetRefusal(request.Parts, plan.Ordered, plan.Lists);
    if (!setRefusal.isEmpty())
        return std::nullopt;
    plan.Sizes.reserve(plan.Ordered.size());
    for (const QString &part : std::as_const(plan.Ordered))
        plan.Sizes.append(FileSizeOf(part));
    if (!ConfirmEvenParts(plan, observer, agreed))
        return std::nullopt;
    if (const QString refusal = OutputRefusal(plan); !refusal.isEmpty()) {
        observer.Refuse(refusal);
        return std::nullopt;
    }
    if (!ConfirmOutput(plan, observer, agreed))
        return std::nullopt;
    return plan;
}
