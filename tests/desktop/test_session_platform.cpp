/*
 * Checks which Qt platform is preferred for a given environment, and how a Wayland session is
 * recognised. The preference is computed from environments built row by row from a table, so the
 * machine's own variables play no part in it. The session check reads the real process environment
 * instead, which the last case changes and then writes back.
 */
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTest>

#include "desktop/session_platform.h"

using namespace chimora;

class test_session_platform : public QObject {
    Q_OBJECT
  private slots:
    void preferred_platform_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QByteArray>("chosen");
        // Qt tries the platforms of such a list in order: X first, and Wayland if that cannot be
        // loaded.
        const QByteArray through_x = "xcb;wayland";
        QTest::newRow("wayland session with X") << ""
                                                << "wayland-0"
                                                << ":0" << through_x;
        // A DISPLAY set to nothing counts as no X server, so no preference is given.
        QTest::newRow("wayland session, X named empty") << ""
                                                        << "wayland-0"
                                                        << "" << QByteArray();
        QTest::newRow("wayland alone") << ""
                                       << "wayland-0" << QString() << QByteArray();
        QTest::newRow("X session") << QString() << QString() << ":0" << QByteArray();
        QTest::newRow("nothing") << QString() << QString() << QString() << QByteArray();
        QTest::newRow("user asked for wayland") << "wayland"
                                                << "wayland-0"
                                                << ":0" << QByteArray();
        QTest::newRow("user asked for xcb") << "xcb"
                                            << "wayland-0"
                                            << ":0" << QByteArray();
        QTest::newRow("user's empty setting is none") << ""
                                                      << "wayland-1"
                                                      << ":1" << through_x;
    }

    void preferred_platform() {
        QFETCH(QString, asked);
        QFETCH(QString, wayland);
        QFETCH(QString, x);
        QFETCH(QByteArray, chosen);
        QProcessEnvironment environment;
        // A null string leaves the variable out; an empty one sets it to nothing.
        const QList<std::pair<QString, QString>> variables = {
            {QStringLiteral("QT_QPA_PLATFORM"), asked},
            {QStringLiteral("WAYLAND_DISPLAY"), wayland},
            {QStringLiteral("DISPLAY"), x}};
        for (const auto& [name, value] : variables) {
            if (!value.isNull()) {
                environment.insert(name, value);
            }
        }
        // QCOMPARE takes a null and an empty byte array as equal, so "no preference" may come back
        // as either.
        QCOMPARE(chimora::preferred_platform(environment), chosen);
    }

    void a_wayland_session_reached_through_x_is_one_still() {
        // Needs the test itself to run on a platform plugin other than Wayland's.
        QVERIFY(!on_native_wayland());
        const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
        // A failing QVERIFY returns from the function at once; the guard writes the saved value
        // back on that path too.
        const auto restore = qScopeGuard([&] { qputenv("WAYLAND_DISPLAY", saved); });
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(!in_wayland_session());
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        // The answer has to change with the variable: a result remembered from the call above
        // would fail here.
        QVERIFY(in_wayland_session());
    }
};

QTEST_MAIN(test_session_platform)
#include "test_session_platform.moc"
