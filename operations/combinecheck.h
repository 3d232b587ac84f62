#pragma once

#include "checksumlistfile.h"
#include "jobobserver.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

struct TCombineRequest;

// What the check of a combine found: the parts in joining order, their sizes and the checksums
// that lie beside them.
struct TCombinePlan
{
    QString Output;
    QStringList Ordered;
    // Taken with the set's check: a part that differs when it is copied changed since.
    QList<qint64> Sizes;
    std::vector<TFoundList> Lists;
    bool OutputExisted = false;
    bool ToStandardOutput = false; // Output only names it

    qint64 Total() const;
};

// The questions of a combine that the user has said Yes to: the combine after a repair does not
// ask them again.
class TAgreedQuestions
{
public:
    bool Confirm(TJobObserver &observer, TQuestion kind, const QString &question);

private:
    std::vector<std::pair<TQuestion, QString>> FAgreed;
};

// The refusals and questions of a combine before its run; none where it is refused or not
// confirmed. Where the parts are not one chunk set that its checksums agree with, setRefusal says
// why and is not reported, for a repair may mend the set; every other refusal is.
std::optional<TCombinePlan> CheckCombine(const TCombineRequest &request, TJobObserver &observer,
                                         TAgreedQuestions &agreed, QString &setRefusal);

// The output is one of the parts, by name or through a link.
QString SameFileMessage();
