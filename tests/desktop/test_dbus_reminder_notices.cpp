#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include "desktop/dbus_reminder_notices.h"
#include "support/private_bus.h"

using namespace chimora;

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

struct notify_call {
    QString app_name;
    uint replaces_id;
    QString app_icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expire_timeout;
};

QDBusMessage service_signal(const QString& name) {
    return QDBusMessage::createSignal(path, service, name);
}

}  // namespace

// A notification service that records what it is asked; its Notify answers 100, 101, ... Outside
// the file's namespace: what Q_OBJECT declares would read as unused members there.
class fake_notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    QList<notify_call> posted;
    QList<uint> closed;

  public slots:
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expire_timeout) {
        posted.append(
            {app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout});
        return 99 + uint(posted.size());
    }
    void CloseNotification(uint id) { closed.append(id); }
};

class test_dbus_reminder_notices : public QObject {
    Q_OBJECT
  private:
    testing::private_bus bus_;
    int connections_ = 0;

    QDBusConnection connect_bus() {
        return bus_.connect(QStringLiteral("connection-%1").arg(++connections_));
    }

    QImage icon() const {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(QColor(200, 40, 20, 255));
        return image;
    }

    // A service on a connection of its own, as the desktop runs it.
    struct running_service {
        QDBusConnection bus;
        fake_notifications fake;
    };
    std::unique_ptr<running_service> start_service() {
        auto running = std::unique_ptr<running_service>(new running_service{connect_bus(), {}});
        [&] {
            QVERIFY(
                running->bus.registerObject(path, &running->fake, QDBusConnection::ExportAllSlots));
            QVERIFY(running->bus.registerService(service));
        }();
        return running;
    }

  private slots:
    void initTestCase() { bus_.start(); }

    // Each case starts with the bus to itself.
    void cleanup() {
        for (int k = 1; k <= connections_; ++k) {
            QDBusConnection::disconnectFromBus(QStringLiteral("connection-%1").arg(k));
        }
    }

    void posts_a_critical_notice_with_the_text_the_icon_and_a_close_action() {
        auto running = start_service();
        dbus_reminder_notices notices(connect_bus(), icon());
        notices.post(QStringLiteral("Call <b>the</b> bank & more"));
        QTRY_COMPARE(running->fake.posted.size(), 1);
        const notify_call& call = running->fake.posted.first();
        QCOMPARE(call.app_name, QStringLiteral("Chimora"));
        QCOMPARE(call.replaces_id, 0u);
        QCOMPARE(call.app_icon, QStringLiteral("chimora"));
        // The summary is plain text to every server: the text goes there as typed.
        QCOMPARE(call.summary, QStringLiteral("Call <b>the</b> bank & more"));
        QCOMPARE(call.body, QString());
        QCOMPARE(call.actions, QStringList({QStringLiteral("close"), QStringLiteral("Close")}));
        QCOMPARE(call.expire_timeout, 0);
        const QVariant urgency = call.hints.value(QStringLiteral("urgency"));
        QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(urgency.value<uchar>(), uchar(2));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("chimora"));

        const QDBusArgument image =
            call.hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
        QCOMPARE(image.currentSignature(), QStringLiteral("(iiibiiay)"));
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray pixels;
        image.beginStructure();
        image >> width >> height >> stride >> alpha >> bits >> channels >> pixels;
        image.endStructure();
        QCOMPARE(QList<int>({width, height, stride, bits, channels}),
                 QList<int>({48, 48, 48 * 4, 8, 4}));
        QVERIFY(alpha);
        QCOMPARE(pixels.size(), 48 * 48 * 4);
        QCOMPARE(pixels.left(4), QByteArray("\xc8\x28\x14\xff", 4));
    }

    void the_close_action_of_a_notice_asks_to_close_its_reminder_only() {
        auto running = start_service();
        dbus_reminder_notices notices(connect_bus(), icon());
        QSignalSpy asked(&notices, &reminder_notices::close_requested);
        const int first = notices.post(QStringLiteral("First"));
        const int second = notices.post(QStringLiteral("Second"));
        QVERIFY(first != second);
        QTRY_COMPARE(running->fake.posted.size(), 2);
        const auto invoke = [](QDBusConnection& from, uint id, const QString& action) {
            from.send(service_signal(QStringLiteral("ActionInvoked")) << id << action);
        };
        // The server's ids are 100 and 101, in the order posted. Sent again until heard: the
        // notices learn the ids from the replies, which may still be on their way.
        QVERIFY(QTest::qWaitFor([&] {
            invoke(running->bus, 101, QStringLiteral("default"));
            invoke(running->bus, 101, QStringLiteral("close"));
            return !asked.isEmpty();
        }));
        for (const QList<QVariant>& args : std::as_const(asked)) {
            QCOMPARE(args.first().toInt(), second);
        }

        // Another program on the bus cannot close a reminder by sending the same signal.
        QDBusConnection stranger = connect_bus();
        invoke(stranger, 100, QStringLiteral("close"));
        // The bus has passed the stranger's signal on once it answers the stranger's next call.
        QVERIFY(stranger.interface()->isServiceRegistered(service));
        asked.clear();
        QVERIFY(QTest::qWaitFor([&] {
            invoke(running->bus, 101, QStringLiteral("close"));
            return !asked.isEmpty();
        }));
        for (const QList<QVariant>& args : std::as_const(asked)) {
            QCOMPARE(args.first().toInt(), second);
        }
    }

    void withdraw_closes_the_notice_on_the_server_once() {
        auto running = start_service();
        dbus_reminder_notices notices(connect_bus(), icon());
        // Whether or not the service has answered yet, it is asked to close the notice once.
        const int shown = notices.post(QStringLiteral("Shown"));
        QTRY_COMPARE(running->fake.posted.size(), 1);
        notices.withdraw(shown);
        QTRY_COMPARE(running->fake.closed, QList<uint>({100}));
        notices.withdraw(shown);
        const int early = notices.post(QStringLiteral("Early"));
        notices.withdraw(early);
        QTRY_COMPARE(running->fake.closed, QList<uint>({100, 101}));

        // Closed by the user on the server: nothing left to withdraw.
        const int dismissed = notices.post(QStringLiteral("Dismissed"));
        QTRY_COMPARE(running->fake.posted.size(), 3);
        running->bus.send(service_signal(QStringLiteral("NotificationClosed"))
                          << uint(102) << uint(2));
        // The service's answers to later notices come after its signal.
        notices.withdraw(notices.post(QStringLiteral("After")));
        QTRY_COMPARE(running->fake.closed, QList<uint>({100, 101, 103}));
        notices.withdraw(dismissed);
        notices.withdraw(notices.post(QStringLiteral("Last")));
        QTRY_COMPARE(running->fake.closed, QList<uint>({100, 101, 103, 104}));
    }

    void without_a_service_nothing_is_shown_and_nothing_reported() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QDBusConnection bus = connect_bus();
        QVERIFY(!bus.interface()->isServiceRegistered(service));
        dbus_reminder_notices notices(bus, icon());
        QSignalSpy asked(&notices, &reminder_notices::close_requested);
        const int notice = notices.post(QStringLiteral("Nobody listens"));
        // The bus has answered the failed call once it answers a later one.
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        QCoreApplication::processEvents();
        notices.withdraw(notice);
        QCOMPARE(asked.size(), 0);

        // Nor without a bus at all.
        dbus_reminder_notices unconnected(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                          QStringLiteral("no-bus")),
            icon());
        unconnected.withdraw(unconnected.post(QStringLiteral("No bus")));
    }
};

QTEST_MAIN(test_dbus_reminder_notices)
#include "test_dbus_reminder_notices.moc"
