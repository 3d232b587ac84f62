#include "mainform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    // The window ends the program itself when it closes, after any running operation stopped.
    QApplication::setQuitOnLastWindowClosed(false);

    TMainForm window;
    window.show();
    return QApplication::exec();
}
