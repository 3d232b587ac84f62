#pragma once

#include <QString>
#include <QStringList>

// The files that the arguments of combine and verify name: part files as given, or the files of
// one folder as the window's "Add folder" lists them.
struct TPartArguments
{
    QStringList Parts;
    QStringList Lists; // checksum lists ("*.md5") given among the files
    QStringList Notes; // files passed over, for the log
};

// Empty when the arguments name existing files or one folder with files in it; otherwise the
// usage error.
QString ReadPartArguments(const QStringList &arguments, TPartArguments &result);
