#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Checksum lists in the text format of GNU md5sum: "<32 hex digits>  <file name>" per line,
// LF line ends, UTF-8. A name holding a backslash, LF or CR is escaped ("\\", "\n", "\r") and
// its line then starts with a backslash.

struct TChecksumEntry
{
    QString Digest;   // 32 lower-case hexadecimal digits
    QString FileName; // unescaped
};

// The list a split writes beside its chunks: never matched by "<source name>.*".
QString ChecksumListName(const QString &sourceName);

// True for a name of a checksum list ("*.md5", any case): never a part of a chunk set.
bool IsChecksumListName(const QString &fileName);

// The names under which a combine looks for the list of the original file baseName, in order.
QStringList ChecksumListCandidates(const QString &baseName);

// One line, LF included.
QByteArray ChecksumLine(const QString &digest, const QString &fileName);

// The entries of a list; lines that are no checksum lines are passed over. Accepts CR LF line
// ends and the binary-mode marker ("<digest> *<name>").
QList<TChecksumEntry> ParseChecksumList(const QByteArray &text);

// What a checksum list says about one chunk set.
struct TListMatch
{
    bool NamesChunks = false;    // the list has lines for chunks of the set's original file
    QStringList PartDigests;     // per part in joining order; empty where the list has none
    QString WholeDigest;         // the line for the original file itself; empty when none
    QStringList ListedNotChosen; // chunk names the list has and the set lacks, by number
    QStringList ChosenNotListed; // chunk names of the set the list lacks, in joining order
};

// Matches a list against the parts of one valid chunk set, given in joining order. Chunks are
// matched by number and original file (ignoring case), so "a.1" is listed as "a.001".
TListMatch MatchChecksumList(const QList<TChecksumEntry> &entries, const QStringList &ordered);

// The refusal when the list names chunks and the set does not hold exactly those.
QString ListMismatchMessage(const TListMatch &match, const QString &listName);
