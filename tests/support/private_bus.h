#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QProcess>
#include <QTest>

namespace chimora::testing {

// A D-Bus daemon of the test's own: nothing reaches the desktop the test runs on. start() from
// initTestCase, then connections by name.
class private_bus {
  public:
    ~private_bus() {
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    void start() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        QVERIFY(daemon_.waitForStarted());
        QTRY_VERIFY(daemon_.canReadLine());
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }

    QDBusConnection connect(const QString& name) const {
        QDBusConnection bus = QDBusConnection::connectToBus(address_, name);
        [&] { QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message())); }();
        return bus;
    }

  private:
    QProcess daemon_;
    QString address_;
};

}  // namespace chimora::testing
