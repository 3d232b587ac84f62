#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One list entry read as a chunk name.
struct TPartRec
{
    qint64 Number = 0;
    QString BaseName; // the original file's name: the entry's name up to its last dot
    QString FileName; // the entry's file name without folder
    QString FullPath; // the entry exactly as listed
};

// True when name (no folder) is "<base>.<digits>" with a non-empty base and a number that
// fits 64 bits; base and number are set then, and empty and 0 otherwise.
bool ParseChunkName(const QString &name, QString &base, qint64 &number);

// A chunk name with at least three digits, as splitters write them: what a folder's listing
// takes for a chunk ("movie.mkv.001", not "archive.7z.1" nor "notes.txt").
bool LooksLikeChunkName(const QString &name);

// A message of several lines (as ValidateChunkSet gives them) on one line, for a log.
QString OneLine(const QString &message);

// "a, b, c", and ", ... and 4 more" after them where they are fewer than total.
QString ShortListText(const QStringList &shown, qint64 total);

// The base name of the lowest-numbered chunk among the paths (the first listed on a tie),
// or "combined.out" when none is a chunk name.
QString DefaultOutputName(const QStringList &parts);

// Stable sort by ascending Number.
void SortParts(QList<TPartRec> &records);

// True when parts is one complete, gap-free, duplicate-free chunk set of one original file;
// ordered then holds the paths in joining order. Otherwise ordered is empty and message says why.
bool ValidateChunkSet(const QStringList &parts, QStringList &ordered, QString &message);
