#include "mainform.h"

#include "appidentity.h"
#include "pathnames.h"
#include "resulttablemodel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {
const QString appId = QStringLiteral(QUILLMERE_APP_ID);
}

void TMainForm::BuildRunEnd()
{
    FTitle = windowTitle();
    btnOpenFolder = new QPushButton(tr("Open folder"));
    btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    btnOpenFolder->setFlat(true);
    btnOpenFolder->setFocusPolicy(Qt::NoFocus);
    btnOpenFolder->setCursor(Qt::PointingHandCursor);
    // A link in the status bar rather than a button that would make the bar taller.
    btnOpenFolder->setStyleSheet(
        QStringLiteral("QPushButton#btnOpenFolder { border: none; color: palette(link); "
                       "text-decoration: underline; padding: 0 4px; }"));
    btnOpenFolder->hide();
    statusBar()->addPermanentWidget(btnOpenFolder);
    Bind(btnOpenFolder, &TMainForm::OpenOutputFolderClick);
}

void TMainForm::RunStarted()
{
    btnOpenFolder->hide();
    setWindowTitle(FTitle);
}

void TMainForm::RunEnded()
{
    if (!FLastOutputFolder.isEmpty()) {
        btnOpenFolder->setToolTip(QDir::toNativeSeparators(FLastOutputFolder));
        btnOpenFolder->show();
    }
    if (isActiveWindow())
        return;
    // For a user who looked away: the taskbar entry asks for attention, the title and a
    // desktop notification say how the run ended.
    QApplication::alert(this);
    setWindowTitle(sbStatus->text() + QStringLiteral(" \u2013 ") + FTitle);
    NotifyDesktop(sbStatus->text());
}

void TMainForm::OpenOutputFolderClick()
{
    if (!FLastOutputFolder.isEmpty())
        OpenFolder(FLastOutputFolder);
}

void TMainForm::OpenFolder(const QString &folder)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    const QString text =
        tr("No file manager could be started to show %1.").arg(QDir::toNativeSeparators(folder));
    SetStatus(text);
    Log(text);
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && windowTitle() != FTitle)
        setWindowTitle(FTitle);
    // Restored from maximised, the window takes the size and place it had before it was shown,
    // when its frame was not yet known. The window manager moves it some time after the state
    // changes; where that puts the title bar off screen, it comes back.
    constexpr qint64 restoreSettlesMs = 1000;
    if (event->type() == QEvent::WindowStateChange &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        FRestoredClock.start();
    if ((event->type() == QEvent::WindowStateChange || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize) &&
        FRestoredClock.isValid() && !FRestoredClock.hasExpired(restoreSettlesMs))
        FKeepOnScreenTimer.start();
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Resize)
        FitRunBar();
    return result;
}

void TMainForm::NotifyDesktop(const QString &text)
{
#ifdef QT_DBUS_LIB
    // Without a session bus, connecting could try to start one; nothing is sent then. An
    // address set empty says there is none.
    const bool addressSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    if (addressSet
            ? qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            : !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify.setArguments({QStringLiteral("Quillmere"), uint(0), appId,
                         FSplitShown ? tr("Split ended") : tr("Combine ended"), text, QStringList(),
                         QVariantMap{{QStringLiteral("desktop-entry"), appId}}, int(-1)});
    // Sent without waiting: where no notification service runs, the bus's error reply is
    // dropped.
    bus.send(notify);
#else
    Q_UNUSED(text)
#endif
}
