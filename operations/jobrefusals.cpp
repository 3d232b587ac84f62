#include "jobrefusals.h"

#include "fileservices.h"
#include "pathnames.h"
#include "reservednames.h"

#include <QCoreApplication>

QString NoPartsRefusal()
{
    return QCoreApplication::translate("Jobs", "Add the part files or a folder first.");
}

QString DeviceNameRefusal(const QString &path, TWrittenName what)
{
    if (!IsReservedFileName(FsPath(path)))
        return QString();
    const QString name = FileNamePart(path);
    return what == TWrittenName::Output
               ? QCoreApplication::translate(
                     "Combine", "'%1' is a device name on Windows: an output of that name "
                                "would store nothing. Choose another output file name.")
                     .arg(name)
               : QCoreApplication::translate(
                     "Split", "'%1' is a device name on Windows: chunks of that name "
                              "would store nothing. Choose another chunk name.")
                     .arg(name);
}
