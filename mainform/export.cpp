#include "mainform.h"

#include "chunknames.h"
#include "dialogs.h"
#include "fileservices.h"
#include "filestream.h"
#include "pathnames.h"
#include "resulttablemodel.h"

#include <QDateTime>
#include <QDir>
#include <QPlainTextEdit>

namespace {

// Quotes inside the text are doubled before the outer pair goes on: a"b becomes "a""b". The outer
// pair keeps a comma in a file name from starting a new column.
QByteArray CsvField(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray TableAsCsv(const TResultTableModel &table)
{
    QByteArray csv = "File name,Size,MD5 checksum,Status\r\n";
    for (int i = 0; i < table.rowCount(); ++i) {
        const TResultTableModel::TRow &row = table.Row(i);
        csv += CsvField(row.FileName) + ',' + CsvField(row.SizeText) + ',' + CsvField(row.Digest) +
               ',' + CsvField(row.VerdictText()) + "\r\n";
    }
    return csv;
}

// "<name>-table.csv" beside the chunks the table shows, named after their set.
QString ProposedTablePath(const TResultTableModel &table)
{
    const TResultTableModel::TRow &first = table.Row(0);
    QString base;
    qint64 number = 0;
    const QString name = (ParseChunkName(first.FileName, base, number) ? base : first.FileName) +
                         QStringLiteral("-table.csv");
    return first.Folder.isEmpty() ? name : WithTrailingSeparator(first.Folder) + name;
}

} // namespace

void TMainForm::ExportTableClick()
{
    if (FTable->rowCount() == 0) {
        FDialogs->Information(tr("The table is empty."));
        return;
    }
    const QString path = FDialogs->SaveFile(QStringLiteral(QT_TR_NOOP("Export table to CSV")),
                                            {tr("CSV files (*.csv)"), tr("All files (*)")},
                                            QStringLiteral("csv"), ProposedTablePath(*FTable));
    if (path.isEmpty())
        return;

    const QByteArray csv = TableAsCsv(*FTable);
    TFileStream file = TFileStream::Create(FsPath(path));
    file.WriteAll(csv.constData(), std::size_t(csv.size()));
    file.Close();

    Log(tr("Table exported to %1").arg(path));
    SetStatus(tr("Table exported to %1.").arg(FileNamePart(path)));
}

void TMainForm::ClearLogClick()
{
    memLog->clear();
}

void TMainForm::SaveLogClick()
{
    if (memLog->document()->isEmpty()) {
        FDialogs->Information(tr("The log is empty."));
        return;
    }
    const QString folder = FLastOutputFolder.isEmpty() ? QDir::homePath() : FLastOutputFolder;
    const QString proposed =
        WithTrailingSeparator(QDir::toNativeSeparators(folder)) +
        QDateTime::currentDateTime().toString(QStringLiteral("'quillmere-'yyyyMMdd-HHmmss'.log'"));
    const QString path = FDialogs->SaveFile(QStringLiteral(QT_TR_NOOP("Save log")),
                                            {tr("Log files (*.log)"), tr("All files (*)")},
                                            QStringLiteral("log"), proposed);
    if (path.isEmpty())
        return;

    // The lines as the log shows them, one per line.
    const QByteArray text = memLog->toPlainText().toUtf8() + '\n';
    TFileStream file = TFileStream::Create(FsPath(path));
    file.WriteAll(text.constData(), std::size_t(text.size()));
    file.Close();
    SetStatus(tr("Log saved to %1.").arg(FileNamePart(path)));
}
