#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The split's size and count inputs as the user types them, the common size limits offered
// beside them, and the line that tells what a split with them would make.

// Index of the size unit in the window's unit list: KB, MB, GB (binary multiples).
enum TSizeUnit { KiloBytes = 0, MegaBytes = 1, GigaBytes = 2 };

// The chunk size in bytes from the size text and the unit index; -1 when it is too large to be
// a size at all. Throws EInvalidChunkInput for text that is no positive number.
qint64 ChunkSizeFromText(const QString &text, int unitIndex);

// Throws EInvalidChunkInput for text that is no whole number of at least 1.
qint64 ChunkCountFromText(const QString &text);

struct TChunkSizePreset
{
    QString Caption;  // the medium or limit
    QString SizeText; // what the size field gets
    int UnitIndex;
    qint64 Limit; // the largest file, in bytes, the medium or limit takes
};

// FAT32, e-mail, CD, DVD and Blu-ray; each fills a size whose chunks the medium takes whole.
QList<TChunkSizePreset> ChunkSizePresets();

// The texts as the split reads them, blanks trimmed.
struct TSplitPreviewInput
{
    bool SourceChosen = false;
    qint64 SourceSize = -1; // -1: no file at the path
    bool BySize = true;
    QString SizeText;
    int UnitIndex = MegaBytes;
    QString CountText;
};

// The chunk size a split with these inputs would use, for a source that exists. Throws
// EInvalidChunkInput where the split would refuse the size or count.
qint64 PreviewChunkSize(const TSplitPreviewInput &input);

// "Source 1.50 GB: 154 chunk(s) of 10.00 MB, the last 5.00 MB.", or why the split would refuse.
QString SplitPreviewText(const TSplitPreviewInput &input);
