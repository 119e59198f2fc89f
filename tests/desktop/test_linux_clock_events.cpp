/*
 * Checks when linux_clock_events emits changed, using a private bus in place of the system bus and
 * a temporary folder in place of the one holding the time zone files. The sleep case sends the
 * same signal from two connections and uses a separate count of deliveries to know when each has
 * arrived. The zone case changes files in the folder and waits for the emission.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "desktop/linux_clock_events.h"
#include "support/private_bus.h"

using namespace chimora;

namespace {

// going is true just before the sleep and false once the machine is awake again.
QDBusMessage prepare_for_sleep(bool going) {
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    signal << going;
    return signal;
}

}  // namespace

class test_linux_clock_events : public QObject {
    Q_OBJECT
  private:
    // Stands for the system bus.
    testing::private_bus bus_;
    QTemporaryDir zone_folder_;
    int seen_ = 0;

    QDBusConnection connect_bus(const QString& name) { return bus_.connect(name); }

  private slots:
    // Every PrepareForSleep on the bus, whoever sends it: what has been delivered so far.
    void seen(bool) { ++seen_; }

    void initTestCase() { bus_.start(); }

    // Only logind's word that the machine is up again counts: not its going to sleep, and not
    // the same signal from another program on the bus.
    void a_wake_from_sleep_is_told() {
        QDBusConnection chimora = connect_bus(QStringLiteral("chimora"));
        linux_clock_events events(zone_folder_.path());
        QVERIFY(events.listen_for_resume(chimora));
        // An empty service name matches every sender, so seen_ also counts the stranger's signal,
        // which changed must leave out.
        QVERIFY(chimora.connect(QString(), QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1.Manager"),
                                QStringLiteral("PrepareForSleep"), this, SLOT(seen(bool))));
        QSignalSpy changed(&events, &clock_events::changed);

        QDBusConnection logind = connect_bus(QStringLiteral("logind"));
        // The name has to be owned before the signals go out, since it is what tells this
        // connection from the stranger's.
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        QDBusConnection stranger = connect_bus(QStringLiteral("stranger"));
        QVERIFY(stranger.send(prepare_for_sleep(false)));
        QVERIFY(logind.send(prepare_for_sleep(true)));
        // The stranger's false and logind's true are both in before the real wake is sent. Had
        // either been taken for a wake, changed would end above 1.
        QTRY_COMPARE(seen_, 2);
        QVERIFY(logind.send(prepare_for_sleep(false)));
        QTRY_COMPARE(seen_, 3);
        QTRY_COMPARE(changed.size(), 1);
        // Gives a surplus emission still waiting in the event queue the chance to show before the
        // count is compared again.
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 1);
    }

    // A time zone set by replacing the link /etc/localtime, or by writing /etc/timezone.
    void a_change_of_time_zone_is_told() {
        const QString link = zone_folder_.filePath(QStringLiteral("localtime"));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/America/New_York"), link));
        linux_clock_events events(zone_folder_.path());
        QSignalSpy changed(&events, &clock_events::changed);

        const QString replacement = zone_folder_.filePath(QStringLiteral("localtime.new"));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Australia/Sydney"), replacement));
        // The plain rename puts the new link over the old one in a single step, whereas
        // QFile::rename refuses a target that exists.
        QVERIFY(::rename(QFile::encodeName(replacement).constData(),
                         QFile::encodeName(link).constData()) == 0);
        QVERIFY(changed.wait(5000));
        // One replacement may emit more than once, so the next step asks for growth beyond this
        // count, not for an exact number.
        const qsizetype after_link = changed.size();

        QFile name(zone_folder_.filePath(QStringLiteral("timezone")));
        QVERIFY(name.open(QIODevice::WriteOnly));
        name.write("Australia/Sydney\n");
        name.close();
        QTRY_VERIFY(changed.size() > after_link);
    }
};

QTEST_GUILESS_MAIN(test_linux_clock_events)
#include "test_linux_clock_events.moc"
