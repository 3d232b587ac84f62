#include "freespace.h"

#include "chunkplan.h"
#include "fileservices.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <limits>

std::optional<TVolumeSpace> VolumeSpaceOfFolder(const QString &folder)
{
    return VolumeSpaceOf(FsPath(folder));
}

std::optional<TSpaceShortage> SpaceShortage(qint64 bytes, const std::optional<TVolumeSpace> &space)
{
    if (bytes <= 0 || !space || std::uint64_t(bytes) <= space->FreeBytes)
        return std::nullopt;
    const qint64 free = qint64(std::min<std::uint64_t>(
        space->FreeBytes, std::uint64_t(std::numeric_limits<qint64>::max())));
    return TSpaceShortage{FormatSize(bytes), FormatSize(free), QtPath(space->Root)};
}

QString LowSpaceQuestionEnd()
{
    return QCoreApplication::translate("Jobs", "Write anyway?");
}

QString FatChunkRefusal(qint64 largestChunk, const std::optional<TVolumeSpace> &space)
{
    if (largestChunk <= 0 || std::uint64_t(largestChunk) <= fatLargestFile || !space ||
        !space->FatFileSizes)
        return QString();
    return QCoreApplication::translate("Jobs",
                                       "Chunks of %1 do not fit on %2: a FAT32 drive stores no "
                                       "file of 4 GiB or more. Choose 4095 MB (fat32) or less.")
        .arg(FormatSize(largestChunk), QtPath(space->Root));
}
