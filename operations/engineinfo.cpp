#include "engineinfo.h"

#include "filepool.h"
#include "md5stitched.h"
#include "regionkernels.h"

#include <QCoreApplication>

QString EngineKernelsText()
{
#ifdef _WIN32
    const char *system = "CNG";
#else
    const char *system = "OpenSSL";
#endif
    return QCoreApplication::translate("CommandLine",
                                       "MD5: %1 code, up to %2 streams side by side; %3 for one")
               .arg(QString::fromLatin1(md5::KernelName(md5::ActiveKernel())),
                    QString::number(md5::MaxStitched), QString::fromLatin1(system)) +
           QLatin1Char('\n') +
           QCoreApplication::translate("CommandLine", "GF(2^16): %1")
               .arg(QString::fromLatin1(gf16::KernelName(gf16::ActiveKernel()))) +
           QLatin1Char('\n') +
           QCoreApplication::translate("CommandLine", "Threads: %1")
               .arg(QString::number(MachineThreads()));
}
