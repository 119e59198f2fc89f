/*
 * Checks two pure decisions about file times as tables of inputs and expected answers, with no
 * file or clock touched. The first takes a change time and two clock readings in nanoseconds; the
 * second takes a kernel release as text. Each data function feeds the test function of the same
 * name, one run per row.
 */
#include <QTest>

#include "store/file_stamp.h"

using chimora::file_stamp;

class test_file_stamp : public QObject {
    Q_OBJECT
  private slots:
    // Whether a change after a stat is sure to show, from the change time and the coarse clock
    // read just before and just after the stat.
    void settles_data() {
        QTest::addColumn<qint64>("changed");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<bool>("settles");
        constexpr qint64 tick = 1'798'774'460'862'584'976;
        constexpr qint64 ms = 1'000'000;
        constexpr qint64 whole = 1'798'774'460'000'000'000;
        // The change time is 700'123 ns past the tick, which a clock moving only in ticks would
        // not show, so it settles although it is later than both readings.
        QTest::newRow("dated by a finer clock") << tick + 700'123 << tick << tick << true;
        QTest::newRow("in the tick still running") << tick << tick << tick << false;
        // Only the second reading equals the change time: comparing with the first alone would
        // miss this tick.
        QTest::newRow("in a tick begun between the readings")
            << tick + 4 * ms << tick << tick + 4 * ms << false;
        QTest::newRow("in a tick over") << tick << tick + 4 * ms << tick + 4 * ms << true;
        // A time with no fraction of a second may come from a file system with steps of two
        // seconds, so 1900 ms is too soon and 2000 ms is enough.
        QTest::newRow("whole seconds, within two")
            << whole << whole + 1900 * ms << whole + 1900 * ms << false;
        QTest::newRow("whole seconds, two over")
            << whole << whole + 2000 * ms << whole + 2000 * ms << true;
        // 860 ms is a multiple of 10 ms, so a full step must pass: 865 fails, 870 settles.
        QTest::newRow("steps of 10 ms, within one")
            << whole + 860 * ms << whole + 865 * ms << whole + 865 * ms << false;
        QTest::newRow("steps of 10 ms, one over")
            << whole + 860 * ms << whole + 870 * ms << whole + 870 * ms << true;
    }
    void settles() {
        QFETCH(qint64, changed);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(bool, settles);
        QCOMPARE(file_stamp::settles(changed, before, after), settles);
    }

    void marks_every_change_data() {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<bool>("marks");
        QTest::newRow("Debian 12") << QByteArray("6.1.0-18-amd64") << false;
        QTest::newRow("the last before") << QByteArray("6.12.9") << false;
        QTest::newRow("the first") << QByteArray("6.13.0") << true;
        QTest::newRow("later, with a suffix") << QByteArray("7.3.0-fc-v793") << true;
        // Major decides before minor: 15 is above 13, yet 5 is below 6.
        QTest::newRow("an old one with a two-digit minor") << QByteArray("5.15.0") << false;
        QTest::newRow("unreadable") << QByteArray("linux") << false;
    }
    void marks_every_change() {
        QFETCH(QByteArray, release);
        QFETCH(bool, marks);
        QCOMPARE(file_stamp::marks_every_change(release.constData()), marks);
    }
};

QTEST_APPLESS_MAIN(test_file_stamp)
#include "test_file_stamp.moc"
