#include "appidentity.h"
#include "mainform.h"
#include "testfiles.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Serves as the interface name as well; it has to match the Q_CLASSINFO of the service class,
// under which the slots are exported.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

// What a desktop's notification service receives, on a session bus of the test's own.
class TNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct TNotification
    {
        QString App;
        QString Icon;
        QString Summary;
        QString Body;
        QVariantMap Hints;
    };
    // Grows over the whole run; a test that counts from zero clears it first.
    QList<TNotification> Received;
    int Pings = 0;

public slots:
    // Qt finds the slot for a D-Bus call by name and parameter types, so the unnamed parameters
    // have to stay although nothing reads them.
    uint Notify(const QString &app, uint, const QString &icon, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &hints, int)
    {
        Received.append({app, icon, summary, body, hints});
        // Ids start at 1, as the entry is appended first; 0 is not handed out.
        return uint(Received.size());
    }
    // Calls on one connection arrive in order: after a ping's answer, every notification sent
    // before it has arrived.
    void Ping() { ++Pings; }
};

class TNotificationTest : public QObject
{
    Q_OBJECT

private:
    QProcess FBus;
    TNotificationService FService;
    QTemporaryDir FDir;

    bool PingThroughSessionBus()
    {
        const int before = FService.Pings;
        // Sent on sessionBus() and not on the connection named "notifications", because order
        // holds only within one connection. The call must not block: the service answers from this
        // same thread, once qWaitFor runs the event loop.
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Ping")));
        return QTest::qWaitFor([&] { return FService.Pings > before; });
    }

    // A split of a small file by the window; active or with another window in front.
    void RunSplit(TTestWindow &window, bool active, QWidget &elsewhere)
    {
        TMainForm &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget &front = active ? static_cast<QWidget &>(form) : elsewhere;
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        const QString source = FDir.filePath(QStringLiteral("movie.bin"));
        QVERIFY(WriteFileBytes(source, PatternBytes(3000)));
        form.edSource->setText(source);
        // A folder of its own, so that no earlier chunks are asked about.
        form.edOutDir->setText(
            FDir.filePath(active ? QStringLiteral("out-active") : QStringLiteral("out-elsewhere")));
        form.btnRun->click();
        QVERIFY(RunToEnd(form));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A skip in initTestCase skips the test functions as well.
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed; a run's end sends no notification without a "
                  "session bus");
        // With --nofork the daemon stays the child process that FBus can kill; --print-address
        // writes the address that is read below to its standard output.
        FBus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
        QVERIFY(FBus.waitForStarted());
        QVERIFY(FBus.waitForReadyRead(10000));
        const QByteArray address = FBus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A connection of its own for the service, so that the window's calls on the session
        // connection really travel over the bus.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address),
                                                            QStringLiteral("notifications"));
        QVERIFY(bus.isConnected());
        // The object comes before the name: whoever sees the name on the bus can already call the
        // object.
        QVERIFY(bus.registerObject(path, &FService, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(service));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        // After a skip no daemon was started, and this is false.
        if (FBus.state() != QProcess::NotRunning) {
            FBus.kill();
            FBus.waitForFinished();
        }
    }

    void notifiesAUserWhoLookedAway()
    {
        TTestWindow window;
        QWidget elsewhere;
        RunSplit(window, false, elsewhere);
        const QString status = window.form->sbStatus->text();
        QVERIFY(status.startsWith(QStringLiteral("Done. 1 chunk(s)")));

        QTRY_COMPARE(FService.Received.size(), 1);
        const TNotificationService::TNotification &received = FService.Received.constFirst();
        QCOMPARE(received.App, QStringLiteral("Quillmere"));
        QCOMPARE(received.Icon, QStringLiteral(QUILLMERE_APP_ID));
        QCOMPARE(received.Summary, QStringLiteral("Split ended"));
        QCOMPARE(received.Body, status);
        QCOMPARE(received.Hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral(QUILLMERE_APP_ID));
    }

    // The user watching the window needs no notification.
    void leavesAnActiveWindowAlone()
    {
        FService.Received.clear();
        TTestWindow window;
        QWidget elsewhere;
        RunSplit(window, true, elsewhere);
        QVERIFY(window.form->sbStatus->text().startsWith(QStringLiteral("Done.")));
        // Right after the split a notification could still be on its way; once the ping is
        // answered, an empty list proves that none was sent.
        QVERIFY(PingThroughSessionBus());
        QCOMPARE(FService.Received.size(), 0);
    }
};

QTEST_MAIN(TNotificationTest)
#include "tst_notification.moc"
