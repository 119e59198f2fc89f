/*
 * Drives a tray_layer with made-up activations: the tests fetch the QSystemTrayIcon among its
 * children, emit that icon's activated signal by hand and compare the tray_event values that
 * tray_layer::activated sends on. Other tests add and delete the icon through shell_notify_icon
 * and check its answers. Both sides meet in the last test, where deleting and adding again must
 * clear a click still waiting for its pair.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include "desktop/notify_icon_data.h"
#include "desktop/tray_layer.h"

using namespace chimora;

namespace {

// A step of a row: an activation the tray host reports, or a wait past the double-click interval.
constexpr int wait_past_interval = -1;
// Kept as int so that one list of steps can hold both reasons and waits; Qt's activation reasons
// start at 0, so -1 clashes with none of them.
constexpr int trigger = QSystemTrayIcon::Trigger;
constexpr int double_click = QSystemTrayIcon::DoubleClick;

// Each recorded emission is a list of arguments, of which the event is the first.
QList<tray_event> received(const QSignalSpy& spy) {
    QList<tray_event> events;
    for (const QList<QVariant>& call : spy) {
        events << call.at(0).value<tray_event>();
    }
    return events;
}

}  // namespace

class test_tray_layer : public QObject {
    Q_OBJECT
  private:
    QWidget window_;

    // uID keeps its default here, which shell_notify_icon takes; the refusal tests change one
    // field of this record at a time.
    notify_icon_data record() {
        notify_icon_data data;
        data.hWnd = &window_;
        data.szTip = QStringLiteral("Melquist's Chimora...");
        return data;
    }

  private slots:
    // What the tray hosts report, as the events the main window acts on. XEmbed trays report a
    // double-click; StatusNotifierItem hosts only one activation per click.
    void activations_become_events_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<tray_event>>("events");
        const tray_event click = tray_event::click;
        const tray_event twice = tray_event::double_click;
        QTest::newRow("single left click") << QList<int>{trigger} << QList{click};
        QTest::newRow("xembed double-click")
            << QList<int>{trigger, double_click} << QList{click, twice};
        // The second Trigger falls within the interval, so it becomes the double-click that the
        // host did not report.
        QTest::newRow("status notifier double-click")
            << QList<int>{trigger, trigger} << QList{click, twice};
        QTest::newRow("three quick clicks: a double-click, then a click")
            << QList<int>{trigger, trigger, trigger} << QList{click, twice, click};
        // The reported double-click has to clear the remembered first click, or the last Trigger
        // would pair with it and give a second double_click.
        QTest::newRow("a click right after an xembed double-click starts afresh")
            << QList<int>{trigger, double_click, trigger} << QList{click, twice, click};
        QTest::newRow("two clicks too far apart")
            << QList<int>{trigger, wait_past_interval, trigger} << QList{click, click};
        QTest::newRow("right button")
            << QList<int>{QSystemTrayIcon::Context} << QList{tray_event::menu};
        QTest::newRow("middle button")
            << QList<int>{QSystemTrayIcon::MiddleClick} << QList{tray_event::middle_click};
        QTest::newRow("unknown") << QList<int>{QSystemTrayIcon::Unknown} << QList<tray_event>{};
    }
    void activations_become_events() {
        QFETCH(QList<int>, steps);
        QFETCH(QList<tray_event>, events);
        tray_layer tray;
        // The icon exists as a child from the start, and its activations are passed on without a
        // NIM_ADD.
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        QSignalSpy spy(&tray, &tray_layer::activated);
        for (int step : steps) {
            if (step == wait_past_interval) {
                // The extra 100 ms puts the next click clearly past the limit: an interval of 400
                // gives a wait of 500.
                QTest::qWait(QApplication::doubleClickInterval() + 100);
            } else {
                emit icon->activated(QSystemTrayIcon::ActivationReason(step));
            }
        }
        QCOMPARE(received(spy), events);
    }

    // The shell's rules: one icon per window and id, refused twice, deleted only when there.
    void add_and_delete_follow_the_shell() {
        tray_layer tray;
        const notify_icon_data data = record();
        QVERIFY(!tray.shell_notify_icon(tray_layer::NIM_DELETE, data));
        QVERIFY(tray.shell_notify_icon(tray_layer::NIM_ADD, data));
        QVERIFY(tray.has_icon());
        QCOMPARE(tray.findChild<QSystemTrayIcon*>()->toolTip(),
                 QStringLiteral("Melquist's Chimora..."));
        // A refused second add must leave the first icon in place, hence the check of has_icon()
        // after it.
        QVERIFY(!tray.shell_notify_icon(tray_layer::NIM_ADD, data));
        QVERIFY(tray.has_icon());
        QVERIFY(tray.shell_notify_icon(tray_layer::NIM_DELETE, data));
        QVERIFY(!tray.has_icon());
        QVERIFY(!tray.shell_notify_icon(tray_layer::NIM_DELETE, data));
    }

    void a_record_for_no_window_or_another_id_is_refused() {
        tray_layer tray;
        notify_icon_data other_id = record();
        other_id.uID = 2;
        QVERIFY(!tray.shell_notify_icon(tray_layer::NIM_ADD, other_id));
        notify_icon_data no_window = record();
        no_window.hWnd = nullptr;
        QVERIFY(!tray.shell_notify_icon(tray_layer::NIM_ADD, no_window));
        QVERIFY(!tray.has_icon());
    }

    // A click before the icon went away must not pair with one on the icon added again.
    void a_new_icon_forgets_the_click_before() {
        tray_layer tray;
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        const notify_icon_data data = record();
        QSignalSpy spy(&tray, &tray_layer::activated);
        tray.shell_notify_icon(tray_layer::NIM_ADD, data);
        emit icon->activated(QSystemTrayIcon::Trigger);
        tray.shell_notify_icon(tray_layer::NIM_DELETE, data);
        tray.shell_notify_icon(tray_layer::NIM_ADD, data);
        emit icon->activated(QSystemTrayIcon::Trigger);
        // Both Triggers come within the interval and would otherwise read as click, double_click,
        // like the status notifier row above.
        QCOMPARE(received(spy), (QList{tray_event::click, tray_event::click}));
    }
};

QTEST_MAIN(test_tray_layer)
#include "test_tray_layer.moc"
