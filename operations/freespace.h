#pragma once

#include "volumespace.h"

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

// The file system that a folder is on, or is about to be made on; none where the system does not
// tell.
std::optional<TVolumeSpace> VolumeSpaceOfFolder(const QString &folder);

// Where bytes do not fit into space, what they need; none where they fit or space is unknown.
std::optional<TSpaceShortage> SpaceShortage(qint64 bytes, const std::optional<TVolumeSpace> &space);

// The last sentence of the question, which the command line answers with its own advice.
QString LowSpaceQuestionEnd();

// Why chunks of largestChunk bytes cannot be written into space: a FAT file system, which stores
// no file of 4 GiB or more. Empty where they can, or where space is unknown.
QString FatChunkRefusal(qint64 largestChunk, const std::optional<TVolumeSpace> &space);
