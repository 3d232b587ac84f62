#pragma once

#include "jobobserver.h"
#include "resumequestion.h"

#include <QString>

#include <optional>

class TCopier;

struct TSplitRequest
{
    QString Source; // with FromStandardInput, the name messages give it
    QString OutDir; // empty: the source's folder
    // What the chunks, the checksum list and the recovery files are named after; none: the
    // source's file name.
    std::optional<QString> ChunkName;
    // Exactly one of them positive; a chunk size of -1 is one too large to hold.
    qint64 ChunkSize = 0;
    qint64 ChunkCount = 0;
    // Why the chunk size or count given as text could not be read; refused once the source is
    // known to be valid.
    QString ChunkRefusal;
    // How many chunks, lost or damaged in any mix, the recovery files written beside the chunks
    // can rebuild; 0 writes none.
    int RecoveryChunks = 0;
    // The source is standard input, read once to its end: ChunkName and ChunkSize are needed.
    bool FromStandardInput = false;
    // What to do with the complete chunks an unfinished split of the same source and size left.
    TResumeChoice Resume = TResumeChoice::Ask;
};

// The folder the chunks go to: the one asked for, or else the source's.
QString SplitOutputFolder(const TSplitRequest &request);

// The last sentence of the question before chunks of count files are replaced, which the command
// line answers with its own advice.
QString ReplaceChunksQuestionEnd(qint64 count);

// The name of standard input in a split's messages.
QString StandardInputName();

// Cuts the source into <chunk name>.001, .002, ... in the output folder with the MD5 of every
// chunk, then writes the recovery files <chunk name>-recovery.par2 and .vol*.par2 where asked
// for, and the checksum list <chunk name>-parts.md5, whose last line names the source file.
TJobOutcome RunSplit(const TSplitRequest &request, TCopier &copier, TJobObserver &observer);
