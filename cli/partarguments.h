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

class TVerbParser;

// The files a verb's positional arguments name: existing files, or one folder with files in it.
// False when they name nothing (nothingGiven is the message) or cannot be read: the usage error
// is printed and exitStatus is its status.
bool ReadVerbParts(const TVerbParser &parser, const QString &nothingGiven, TPartArguments &result,
                   int &exitStatus);
// The same for a verb that takes at most one checksum list among them.
bool ReadVerbPartsAndList(const TVerbParser &parser, const QString &nothingGiven,
                          TPartArguments &result, int &exitStatus);

// The parts and the list as absolute paths: the jobs look for chunks in the folder of the list
// or of the first part, which a path without one must still name.
QStringList AbsoluteParts(const TPartArguments &inputs);
QString AbsoluteList(const TPartArguments &inputs);
