#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Bytes that look larger than the free space of the file system they go to, as the sizes for a
// question: "... needs 2.00 GB, 1.00 GB is free on /media/usb. Write anyway?".
struct TSpaceShortage
{
    QString Needed;
    QString Free;
    QString Root; // where the file system is reached
};

// Where bytes written into folder do not fit, what they need; none where they fit, or where the
// system does not tell.
std::optional<TSpaceShortage> SpaceShortage(qint64 bytes, const QString &folder);

// The last sentence of the question, which the command line answers with its own advice.
QString LowSpaceQuestionEnd();

// Why chunks of largestChunk bytes cannot be written into folder: its file system is FAT, which
// stores no file of 4 GiB or more. Empty where they can.
QString FatChunkRefusal(qint64 largestChunk, const QString &folder);
