#pragma once

#include "checksumlist.h"

#include <QString>
#include <QtGlobal>

// What a job found of one chunk or part.
enum class TItemVerdict {
    Written,     // a split wrote it
    Ok,          // it matches its checksum list
    Failed,      // it differs from its checksum list, or the run failed at it
    Missing,     // the checksum list names it and it is not there
    NotListed,   // the checksum list does not name it
    Repaired,    // rebuilt from the recovery files
    NotVerified, // joined without a checksum list for it
};

// One chunk or part a job has finished.
struct TJobItem
{
    QString Path;
    qint64 Size = -1; // -1 where it was not read
    QString Digest;   // empty where it was not read
    TItemVerdict Verdict = TItemVerdict::Written;
    QString Expected = QString(); // the listed digest, where a list names it
    QString Error = QString();    // why the run failed at it
    TDigestKind ExpectedKind = TDigestKind::Md5;
    QString ReadAsExpected = QString(); // the digest of that kind read, where it is no MD5
};

// The verdict in the English words that scripts read: the command line and the CSV export.
QString VerdictText(TItemVerdict verdict);
// The same in the user's language, as the window shows it.
QString TranslatedVerdictText(TItemVerdict verdict);
QString VerdictText(TItemVerdict verdict, bool translated);
// A chunk that is not as it should be: the table marks it.
bool IsFault(TItemVerdict verdict);
// The verify log's line for the item: "<name>: OK", "<name>: FAILED (listed md5=…, read md5=…)".
QString VerdictLine(const TJobItem &item, bool translated = false);
