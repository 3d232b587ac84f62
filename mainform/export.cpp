#include "mainform.h"

#include "dialogs.h"
#include "fileservices.h"
#include "filestream.h"
#include "pathnames.h"
#include "resulttablemodel.h"

#include <QPlainTextEdit>

namespace {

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
        FDialogs->Information(QStringLiteral("The table is empty."));
        return;
    }
    const QString path =
        FDialogs->SaveFile(QStringLiteral("Export table to CSV"),
                           {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")},
                           QStringLiteral("csv"));
    if (path.isEmpty())
        return;

    const QByteArray csv = TableAsCsv(*FTable);
    TFileStream file = TFileStream::Create(FsPath(path));
    file.WriteAll(csv.constData(), std::size_t(csv.size()));
    file.Close();

    Log(QStringLiteral("Table exported to ") + path);
    SetStatus(QStringLiteral("Table exported to ") + FileNamePart(path) + QLatin1Char('.'));
}

void TMainForm::ClearLogClick()
{
    memLog->clear();
}
