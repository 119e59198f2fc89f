#include <windows.h>

#include <QSignalSpy>
#include <QTest>

#include "desktop/windows_clock_events.h"

using chimora::windows_clock_events;

Q_DECLARE_METATYPE(WPARAM)

class test_windows_clock_events : public QObject {
    Q_OBJECT
  private slots:
    // The clock or its zone set reaches every top-level window as a broadcast: the hidden
    // window gets it, where a message-only one would not.
    void a_broadcast_time_change_counts() {
        windows_clock_events events;
        QSignalSpy changed(&events, &windows_clock_events::changed);
        QVERIFY(PostMessageW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0));
        QTRY_COMPARE(changed.count(), 1);
    }

    void power_events_data() {
        QTest::addColumn<WPARAM>("event");
        QTest::addColumn<int>("counted");
        QTest::newRow("resumed by itself") << WPARAM(PBT_APMRESUMEAUTOMATIC) << 1;
        QTest::newRow("resumed by the user") << WPARAM(PBT_APMRESUMESUSPEND) << 1;
        QTest::newRow("about to sleep") << WPARAM(PBT_APMSUSPEND) << 0;
        QTest::newRow("power source changed") << WPARAM(PBT_APMPOWERSTATUSCHANGE) << 0;
    }
    // Only a wake counts. Sent, not posted: the window's procedure has run when it returns.
    void power_events() {
        QFETCH(WPARAM, event);
        QFETCH(int, counted);
        windows_clock_events events;
        QSignalSpy changed(&events, &windows_clock_events::changed);
        HWND window = FindWindowW(L"ChimoraClockEvents", nullptr);
        QVERIFY(window);
        SendMessageW(window, WM_POWERBROADCAST, event, 0);
        QCOMPARE(changed.count(), counted);
    }
};

QTEST_GUILESS_MAIN(test_windows_clock_events)
#include "test_windows_clock_events.moc"
