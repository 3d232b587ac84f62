#include "checksumlistfile.h"

#include "chunknames.h"
#include "fileservices.h"
#include "filestream.h"
#include "pathnames.h"

QList<TChecksumEntry> ReadChecksumListFile(const QString &path)
{
    TFileStream file = TFileStream::OpenRead(FsPath(path));
    QByteArray text(file.SizeAtOpen(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < text.size()) {
        const std::size_t step = file.Read(text.data() + got, std::size_t(text.size() - got));
        if (step == 0)
            break;
        got += qsizetype(step);
    }
    file.CheckUnchanged(got);
    return ParseChecksumList(text);
}

std::optional<TFoundList> FindChecksumList(const QStringList &ordered)
{
    QString base;
    qint64 number = 0;
    ParseChunkName(FileNamePart(ordered.constFirst()), base, number);
    const QString folder = FolderOfPath(ordered.constFirst());
    for (const QString &name : ChecksumListCandidates(base)) {
        const QString path = folder.isEmpty() ? name : WithTrailingSeparator(folder) + name;
        if (!IsExistingFile(path))
            continue;
        return TFoundList{name, MatchChecksumList(ReadChecksumListFile(path), ordered)};
    }
    return std::nullopt;
}
