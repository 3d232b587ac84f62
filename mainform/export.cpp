/*
 * Writes the result table to a CSV file the user names, and clears the log. The text is built
 * whole in memory and written in one call. Log and status line report the export only after the
 * file is closed, so an exception on the way leaves no message of success.
 */
#include "mainform.h"

#include "dialogs.h"
#include "fileservices.h"
#include "filestream.h"
#include "pathnames.h"
#include "resulttablemodel.h"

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

} // namespace

void TMainForm::ExportTableClick()
{
    if (FTable->rowCount() == 0) {
        FDialogs->Information(tr("The table is empty."));
        return;
    }
    const QString path =
        FDialogs->SaveFile(QStringLiteral(QT_TR_NOOP("Export table to CSV")),
                           {tr("CSV files (*.csv)"), tr("All files (*)")}, QStringLiteral("csv"));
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
