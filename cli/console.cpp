#include "console.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

void WriteOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    // One timer serves all calls and starts invalid, so the first write is flushed at once. A
    // write 40 ms later may wait in the buffer for a later write or FlushOutput.
    static QElapsedTimer sinceFlush;
    constexpr qint64 flushIntervalMs = 100;
    if (!sinceFlush.isValid() || sinceFlush.elapsed() >= flushIntervalMs) {
        std::fflush(stdout);
        sinceFlush.start();
    }
}

} // namespace

bool IsTerminal(int stream)
{
#ifdef Q_OS_WIN
    return _isatty(stream) != 0;
#else
    return isatty(stream) != 0;
#endif
}

void PrintLine(const QString &text)
{
    WriteOut((text + QLatin1Char('\n')).toLocal8Bit());
}

void PrintLine(const QByteArray &line)
{
    WriteOut(line);
}

void FlushOutput()
{
    std::fflush(stdout);
}

void PrintLineToStderr(const QString &text)
{
    PrintLineToStderr((text + QLatin1Char('\n')).toLocal8Bit());
}

void PrintLineToStderr(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

void SetStandardOutputBinary()
{
#ifdef Q_OS_WIN
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

void PrintError(const QString &message)
{
    FlushOutput();
    const QString text = QStringLiteral("quillmere: ") + message + QLatin1Char('\n');
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

QString NoSuchFileText(const QString &path)
{
    return QCoreApplication::translate("CommandLine", "%1: no such file or folder").arg(path);
}

void PrintToTerminal(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
