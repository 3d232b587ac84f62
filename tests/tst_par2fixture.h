#pragma once

// Chunks on disk and recovery data made for them, shared by the PAR2 tests.

#include "recoveryencoder.h"
#include "testfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TChunkFiles
{
    QString Folder;
    std::vector<std::string> Names;
    std::vector<QByteArray> Bytes;

    QString PathOf(std::size_t index) const
    {
        return Folder + QLatin1Char('/') + QString::fromStdString(Names[index]);
    }
    std::vector<std::uint64_t> Sizes() const
    {
        std::vector<std::uint64_t> sizes;
        for (const QByteArray &bytes : Bytes)
            sizes.push_back(std::uint64_t(bytes.size()));
        return sizes;
    }
    // True when every chunk on disk has its original bytes.
    bool Intact() const
    {
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (ReadFileBytes(PathOf(i)) != Bytes[i])
                return false;
        return true;
    }
};

inline std::filesystem::path FsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// Chunks "<base>.001", … of these sizes with bytes that differ from chunk to chunk.
inline TChunkFiles WriteChunks(const QString &folder, const std::vector<qint64> &sizes,
                               const QString &base = QStringLiteral("movie.mkv"))
{
    TChunkFiles chunks;
    chunks.Folder = folder;
    QDir().mkpath(folder);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        chunks.Names.push_back(
            (base + QStringLiteral(".%1").arg(i + 1, 3, 10, QLatin1Char('0'))).toStdString());
        chunks.Bytes.push_back(PatternBytes(sizes[i], quint32(i + 1)));
        WriteFileBytes(chunks.PathOf(i), chunks.Bytes.back());
    }
    return chunks;
}

// Feeds the chunks in steps of step bytes, as a split would, and writes the recovery files.
inline TRecoveryFilesWritten
EncodeChunks(const TChunkFiles &chunks, const TRecoveryPlan &plan,
             const std::string &stem = "movie.mkv-recovery",
             std::uint64_t memoryBudget = TRecoveryEncoder::DefaultMemoryBudget,
             qint64 step = 65536)
{
    std::vector<TRecoveryInput> inputs;
    for (std::size_t i = 0; i < chunks.Names.size(); ++i) {
        const QByteArray &bytes = chunks.Bytes[i];
        const qint64 head = std::min<qint64>(bytes.size(), 16 * 1024);
        inputs.push_back({chunks.Names[i], std::uint64_t(bytes.size()),
                          par2::Md5Of(bytes.constData(), std::size_t(head))});
    }
    TRecoveryEncoder encoder(inputs, plan, memoryBudget);
    for (const QByteArray &bytes : chunks.Bytes)
        for (qint64 offset = 0; offset < bytes.size(); offset += step)
            encoder.Feed(bytes.constData() + offset,
                         std::size_t(std::min<qint64>(step, bytes.size() - offset)));
    return encoder.Write(FsPath(chunks.Folder), stem);
}
