#pragma once

#include "pathnames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCollator>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Checksum lists. The split writes the text format of GNU md5sum: "<32 hex digits>  <file name>"
// per line, LF line ends, UTF-8. A name holding a backslash, LF or CR is escaped ("\\", "\n",
// "\r") and its line then starts with a backslash. Lists of other tools are read as those tools
// read them: sha1sum, sha256sum, sha512sum and b2sum in the same form or in their tag form
// ("SHA256 (<name>) = <hex>"), SFV ("<name> <CRC-32>", ";" comments) and the whole-file ".crc" of
// file managers ("filename=", "size=", "crc32=" lines).

// The digest a list gives.
enum class TDigestKind { Md5, Sha1, Sha256, Sha512, Blake2b, Crc32 };

// As the messages name it: "md5", "sha256", "crc32".
QString DigestKindName(TDigestKind kind);

struct TChecksumEntry
{
    QString Digest;   // lower-case hexadecimal digits
    QString FileName; // unescaped, without a leading "./"
    TDigestKind Kind = TDigestKind::Md5;
    qint64 Size = -1; // where the list gives it
};

// How a list's lines are read, as its name tells.
enum class TListFormat {
    Unknown, // any of the forms below, line by line
    Sums,    // md5sum, sha1sum, sha256sum, sha512sum, b2sum, plain or tagged
    Sfv,
    WholeFileCrc,
};

// The format a list of that name has; Unknown for a name that no tool gives its lists.
TListFormat ListFormatOf(const QString &fileName);

// The list a split writes beside its chunks: "<source name>-parts.md5", never matched by
// "<source name>.*". Where that name is too long for the platform, the source name is cut and
// the start of its MD5 keeps two cut names apart: "<cut name>~<8 hex digits>-parts.md5".
QString ChecksumListName(const QString &sourceName, const TPathRules &rules = TPathRules::Native());

// True for a name of a checksum list ("*.md5", "SHA256SUMS", "*.sfv", any case): never a part of
// a chunk set.
bool IsChecksumListName(const QString &fileName);

// True for a name of a recovery file ("*.par2", any case): never a part of a chunk set.
bool IsRecoveryFileName(const QString &fileName);

// The names under which a combine looks for the list of the original file baseName, in order:
// the split's own list (under the name ChecksumListName gives) and "<base name>.md5".
QStringList ChecksumListCandidates(const QString &baseName,
                                   const TPathRules &rules = TPathRules::Native());

// One line, LF included.
QByteArray ChecksumLine(const QString &digest, const QString &fileName);

// The longest line that can name a file of one folder: a backslash, "BLAKE2b (", "./", a name of
// 255 UTF-16 units (at most 765 bytes of UTF-8; 255 bytes, 510 escaped, on Linux), ") = ", 128
// digits and CR LF. Longer lines are no checksum lines and are never held in memory.
constexpr qsizetype MaxChecksumLineBytes = 912;

// Reads a list in pieces of any size, so that a caller can read a large list in steps and stay
// responsive between them. Lines that are no checksum lines are passed over; a byte-order mark
// at the start, CR LF line ends and the binary-mode marker ("<digest> *<name>") are accepted. The
// first checksum line sets the list's digest; lines with another are passed over, as the tool
// that reads the list would refuse them.
class TChecksumListParser
{
public:
    // listName: the list's file name, which tells its format and whether 128 digits are SHA-512
    // or BLAKE2b.
    explicit TChecksumListParser(const QString &listName = QString());
    void Feed(QByteArrayView bytes);
    // The end of the list: its last line needs no line end.
    void Finish();
    // The entries parsed since the last call.
    QList<TChecksumEntry> TakeEntries();

private:
    void ParseLine(QByteArrayView line);
    void Take(TChecksumEntry entry);

    TListFormat FFormat = TListFormat::Unknown;
    TDigestKind FLongKind = TDigestKind::Sha512;
    std::optional<TDigestKind> FKind; // the list's, once a line has set it
    QByteArray FLine;                 // the line read so far
    bool FLineTooLong = false;
    bool FFirstLine = true;
    TChecksumEntry FWholeFile; // the ".crc" record, complete at the end
    QList<TChecksumEntry> FEntries;
};

// The whole list at once: the one entry point for any list's text.
QList<TChecksumEntry> ParseChecksumList(QByteArrayView text, const QString &listName = QString());

// One file named twice with different digests.
struct TListConflict
{
    QString FileName; // as its first line names it
    QString FirstDigest;
    QString SecondDigest;
};

// What a checksum list says about one chunk set.
struct TListMatch
{
    bool NamesChunks = false;    // the list has lines for chunks of the set's original file
    TDigestKind Kind = TDigestKind::Md5; // of every digest below
    QStringList PartDigests;     // per part in joining order; empty where the list has none
    QList<qint64> PartSizes;     // per part in joining order; -1 where the list gives none
    QString WholeDigest;         // the line for the original file itself; empty when none
    qint64 WholeSize = -1;       // the original file's size, where the list gives it
    QString WholeName;           // the original file's name as that line gives it
    QStringList ListedNotChosen; // chunk names the list has and the set lacks, by number
    QStringList ChosenNotListed; // chunk names of the set the list lacks, in joining order
    std::optional<TListConflict> Conflict; // the first chunk or original file listed twice
};

// Matches the entries of a list, given in pieces as they are parsed, against the parts of one
// valid chunk set in joining order. Chunks are matched by number and original file (ignoring
// case), so "a.1" is listed as "a.001".
class TChecksumListMatcher
{
public:
    // ownList: the list bears the set's own list name, as a split writes it; its one line that
    // names no chunk is then the original file's, also under a name other than the chunks'.
    explicit TChecksumListMatcher(const QStringList &ordered, bool ownList = false);
    void Add(const QList<TChecksumEntry> &entries);
    TListMatch Result() const;

private:
    void ListedAgain(const TChecksumEntry &first, const QString &digest);

    QStringList FOrdered;
    QCollator FCollator;
    QString FSetBase;
    std::optional<TDigestKind> FKind;
    QMap<qint64, TChecksumEntry> FChunks; // by number; the first line of a number counts
    TChecksumEntry FWhole;
    bool FOwnList = false;
    TChecksumEntry FOther; // the first line that names neither a chunk nor the base name
    qsizetype FOtherCount = 0;
    std::optional<TListConflict> FConflict;
};

TListMatch MatchChecksumList(const QList<TChecksumEntry> &entries, const QStringList &ordered);

// The refusal when the list (or the recovery files) names chunks and the set does not hold
// exactly those.
QString ListMismatchMessage(const TListMatch &match, const QString &listName,
                            bool fromRecovery = false);

// The refusal when the list gives one file two digests, as "md5sum -c" fails it.
QString ListConflictMessage(const TListConflict &conflict, const QString &listName);

// The largest list that can belong to a set of partCount chunks. The program sets no ceiling
// on the chunk count below one chunk per byte of the source (the split asks only above 999,
// chunk numbers are 64-bit), so no fixed size tells a list from a runaway file; a set of n
// chunks needs n + 1 lines of at most MaxChecksumLineBytes, and 1 MiB more leaves room for
// comments and lines about other files.
qint64 ChecksumListByteLimit(qint64 partCount);

// Empty when a list of listBytes may belong to a set of partCount chunks; otherwise why it is
// not read.
QString ChecksumListSizeRefusal(qint64 listBytes, qint64 partCount, const QString &listName);
