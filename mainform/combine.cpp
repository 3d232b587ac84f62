#include "mainform.h"

#include "chunknames.h"
#include "chunkplan.h"
#include "dialogs.h"
#include "fileservices.h"
#include "filestream.h"
#include "md5digest.h"
#include "pathnames.h"

#include <QLineEdit>
#include <QProgressBar>

#include <limits>

namespace {

// By name (the platform's rule) or, through a hard or symbolic link, by file identity.
bool IsSameFile(const QString &a, const QString &b)
{
    return SamePathName(AbsolutePath(a), AbsolutePath(b)) || SameExistingFile(FsPath(a), FsPath(b));
}

} // namespace

void TMainForm::DoCombine()
{
    if (FParts.isEmpty()) {
        FDialogs->Error(QStringLiteral("Add the part files or a folder first."));
        return;
    }
    const QString outPath = TrimmedInput(edOutFile->text());
    if (outPath.isEmpty()) {
        FDialogs->Error(QStringLiteral("Choose an output file name."));
        return;
    }
    QStringList ordered;
    QString message;
    if (!ValidateChunkSet(FParts, ordered, message)) {
        if (!message.isEmpty())
            Log(QStringLiteral("ERROR: ") + message.section(QStringLiteral("\r\n"), 0, 0));
        SetStatus(QStringLiteral("Invalid chunk set."));
        FDialogs->Error(message);
        return;
    }
    for (const QString &part : std::as_const(ordered)) {
        if (IsSameFile(part, outPath)) {
            FDialogs->Error(QStringLiteral("Output file must differ from the parts."));
            return;
        }
    }
    if (IsExistingFile(outPath) &&
        !FDialogs->Confirm(QStringLiteral("'%1' exists. Overwrite?").arg(outPath)))
        return;

    ClearTable();
    FStopRequested = false;
    SetBusy(true);
    pbProgress->setValue(0);
    const QString outName = FileNamePart(outPath);
    Log(QStringLiteral("Combining %1 part(s) into '%2' (order by numeric extension).")
            .arg(QString::number(ordered.size()), outName));
    SetStatus(QStringLiteral("Combining..."));

    qint64 total = 0;
    for (const QString &part : std::as_const(ordered))
        total += FileSizeOf(part);
    qint64 written = 0;
    TMd5Digest outputDigest;
    TMd5Digest partDigest;
    try {
        TFileStream output = TFileStream::Create(FsPath(outPath));
        for (const QString &part : std::as_const(ordered)) {
            if (FStopRequested) {
                Log(QStringLiteral("Combine aborted by user."));
                break;
            }
            qint64 copied = 0;
            {
                TFileStream input = TFileStream::OpenRead(FsPath(part));
                copied = CopyThroughBuffer(input, output, std::numeric_limits<qint64>::max(),
                                           {&partDigest, &outputDigest}, written, total);
            }
            const QString partName = FileNamePart(part);
            AddResultRow(partName, copied, QString::fromStdString(partDigest.FinishHex()));
            Log(QStringLiteral("Appended %1  (%2)").arg(partName, FormatSize(copied)));
            PumpEvents();
        }
        output.Close();

        pbProgress->setValue(100);
        if (FStopRequested) {
            SetStatus(QStringLiteral("Stopped. Partial output at ") + outPath + QLatin1Char('.'));
        } else {
            const QString digest = QString::fromStdString(outputDigest.FinishHex());
            SetStatus(QStringLiteral("Done. %1 written to %2.").arg(FormatSize(written), outName));
            Log(QStringLiteral("Combine complete. Output md5=%1  (%2)")
                    .arg(digest, FormatSize(written)));
        }
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        Log(QStringLiteral("ERROR: ") + text);
        SetStatus(QStringLiteral("Error."));
        FDialogs->Error(text);
    }
    SetBusy(false);
}
