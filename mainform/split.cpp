#include "mainform.h"

#include "atomicfile.h"
#include "checksumlist.h"
#include "chunknames.h"
#include "chunkplan.h"
#include "dialogs.h"
#include "fileidentity.h"
#include "fileservices.h"
#include "filestream.h"
#include "folderlisting.h"
#include "md5digest.h"
#include "pathnames.h"
#include "reservednames.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>

#include <cmath>

namespace {

// The chunk size in bytes from the size text and the unit index (0 KB, 1 MB, otherwise GB).
qint64 ChunkBytesFromText(const QString &text, int unitIndex)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    if (!ok || !(number > 0))
        throw EInvalidChunkInput(QStringLiteral("Enter a valid chunk size."));
    double bytes = number * 1024;
    if (unitIndex != 0)
        bytes *= 1024;
    if (unitIndex != 0 && unitIndex != 1)
        bytes *= 1024;
    const double rounded = std::nearbyint(bytes); // ties to even
    // 2^63: anything from there on does not fit and counts as no size at all.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0)
        return -1;
    return qint64(rounded);
}

qint64 ChunkCountFromText(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const qint64 count = locale.toLongLong(text, &ok);
    if (!ok || count < 1)
        throw EInvalidChunkInput(QStringLiteral("Enter a valid number of chunks."));
    return count;
}

} // namespace

void TMainForm::ReportOlderChunks(const QString &outDir, const QString &baseName, qint64 lastNumber)
{
    qint64 older = 0;
    QString base;
    qint64 number = 0;
    try {
        for (const std::filesystem::path &file : RegularFilesIn(FsPath(outDir))) {
            if (ParseChunkName(FileNamePart(QtPath(file)), base, number) && number > lastNumber &&
                SamePathName(base, baseName))
                ++older;
        }
    } catch (const std::exception &error) {
        Log(QStringLiteral("Note: could not look for older chunks: ") +
            QString::fromUtf8(error.what()));
        return;
    }
    if (older > 0)
        Log(QStringLiteral("Note: %1 older chunk file(s) of %2 numbered above %3 remain in %4; "
                           "they are not in the new list.")
                .arg(QString::number(older), baseName, ChunkExtension(lastNumber), outDir));
}

void TMainForm::DoSplit()
{
    const QString source = TrimmedInput(edSource->text());
    QString outDir = TrimmedInput(edOutDir->text());
    if (outDir.isEmpty())
        outDir = FolderOfPath(source);
    if (outDir.isEmpty()) // a bare file name: the folder it is found in
        outDir = FolderOfPath(AbsolutePath(source));

    if (!IsExistingFile(source)) {
        FDialogs->Error(QStringLiteral("Please choose a valid source file."));
        return;
    }

    qint64 sourceSize = 0;
    qint64 chunkSize = 0;
    try {
        sourceSize = FileSizeOf(source);
        if (rbBySize->isChecked()) {
            const qint64 bytes =
                ChunkBytesFromText(TrimmedInput(edChunkSize->text()), cbSizeUnit->currentIndex());
            chunkSize = ComputeChunkSize(sourceSize, bytes, 0);
        } else {
            const qint64 count = ChunkCountFromText(TrimmedInput(edChunkCount->text()));
            chunkSize = ComputeChunkSize(sourceSize, 0, count);
        }
    } catch (const std::exception &error) {
        FDialogs->Error(QString::fromUtf8(error.what()));
        return;
    }

    const qint64 plannedCount = sourceSize / chunkSize + (sourceSize % chunkSize != 0 ? 1 : 0);
    const QString baseName = FileNamePart(source);
    const QString firstChunk = ChunkFileName(baseName, 1);
    if (IsReservedFileName(FsPath(WithTrailingSeparator(outDir) + firstChunk))) {
        FDialogs->Error(QStringLiteral("'%1' is a device name on Windows: chunks of that name "
                                       "would store nothing. Rename the source file and try again.")
                            .arg(firstChunk));
        return;
    }
    if (plannedCount > 999 &&
        !FDialogs->Confirm(QStringLiteral("This will create %1 chunks, exceeding the 3-digit "
                                          "extension range (.999). Extensions above 999 will use "
                                          "4+ digits. Continue?")
                               .arg(plannedCount)))
        return;
    if (!QFileInfo(outDir).isDir())
        QDir().mkpath(outDir); // a failure shows as the failure to create the first chunk

    ClearTable();
    FStopRequested = false;
    SetBusy(true);
    pbProgress->setValue(0);
    Log(QStringLiteral("Splitting '%1' (%2) into ~%3 chunk(s) of %4 each.")
            .arg(baseName, FormatSize(sourceSize), QString::number(plannedCount),
                 FormatSize(chunkSize)));
    SetStatus(QStringLiteral("Splitting..."));

    qint64 chunkNumber = 0;
    qint64 totalCopied = 0;
    try {
        TFileStream input = TFileStream::OpenRead(FsPath(source));
        input.CheckSizeAtOpen(sourceSize);
        const TFileIdentity sourceIdentity = input.Identity();
        TMd5Digest chunkDigest;
        TMd5Digest sourceDigest;
        QByteArray checksums;
        do {
            if (FStopRequested) {
                Log(QStringLiteral("Split aborted by user."));
                break;
            }
            ++chunkNumber;
            const QString chunkName = ChunkFileName(baseName, chunkNumber);
            const QString chunkPath = WithTrailingSeparator(outDir) + chunkName;
            // A link or a second name of the source must not be emptied by creating the chunk.
            if (IdentityOf(FsPath(chunkPath)) == sourceIdentity)
                throw EFileError(QStringLiteral("Unable to create file \"%1\": the chunk would "
                                                "overwrite the source file (it is a link to it).")
                                     .arg(chunkPath)
                                     .toStdString());
            qint64 written = 0;
            {
                TFileStream chunk = TFileStream::Create(FsPath(chunkPath));
                written = CopyThroughBuffer(input, chunk, chunkSize, {&chunkDigest, &sourceDigest},
                                            totalCopied, sourceSize);
                chunk.Close();
            }
            if (written == 0) { // the source ended earlier than its size said
                QFile::remove(chunkPath);
                --chunkNumber;
                break;
            }
            const QString digest = QString::fromStdString(chunkDigest.FinishHex());
            checksums += ChecksumLine(digest, chunkName);
            AddResultRow(chunkName, written, digest);
            Log(QStringLiteral("Created %1  (%2)  md5=%3")
                    .arg(chunkName, FormatSize(written), digest));
            PumpEvents();
        } while (totalCopied < sourceSize);

        QString listName;
        QString sourceMd5;
        if (!FStopRequested) {
            input.CheckUnchanged(totalCopied);
            sourceMd5 = QString::fromStdString(sourceDigest.FinishHex());
            checksums += ChecksumLine(sourceMd5, baseName);
            listName = ChecksumListName(baseName);
            WriteFileAtomically(FsPath(WithTrailingSeparator(outDir) + listName),
                                checksums.toStdString());
        }
        input.Close();

        pbProgress->setValue(100);
        const QString count = QString::number(chunkNumber);
        if (FStopRequested) {
            SetStatus(QStringLiteral("Stopped. %1 chunk(s) written to %2.").arg(count, outDir));
        } else {
            SetStatus(QStringLiteral("Done. %1 chunk(s) written to %2.").arg(count, outDir));
            Log(QStringLiteral("Split complete: %1 chunk(s) in %2").arg(count, outDir));
            Log(QStringLiteral("Checksums written to %1 (source md5=%2)").arg(listName, sourceMd5));
            ReportOlderChunks(outDir, baseName, chunkNumber);
        }
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        Log(QStringLiteral("ERROR: ") + message);
        SetStatus(QStringLiteral("Error."));
        FDialogs->Error(message);
    }
    FLastOutputFolder = AbsolutePath(outDir);
    SetBusy(false);
}
