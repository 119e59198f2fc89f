// When Chimora next wakes: the moment an alert's texts name on the local clock, across the
// clock's changes of the year, the scan's next moment over the table, and the wait the timer
// is aimed with.
#include <QSignalSpy>
#include <QTest>

#include "schedule/aimed_timer.h"
#include "schedule/alarm_host.h"
#include "schedule/alarm_scan.h"
#include "schedule/alert_moment.h"
#include "schedule/date_time_tests.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/fake_clock.h"
#include "support/zone_from_tz.h"

using namespace chimora;
using chimora::test::use_zone;
using chimora::test::zone_taken;
using chimora::testing::fake_alert_list;
using chimora::testing::fake_clock;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

class quiet_host : public alarm_host {
  public:
    void set_current_alert(const QString&, const QString&) override {}
    void set_current_due(const QString&, const QString&) override {}
    void run_show_command() override {}
    void show_reminder() override {}
    void set_timer_enabled(bool) override {}
    void table_changed() override {}
    void prepare_reminder(const QString&) override {}
};

struct scan_rig {
    fake_clock clock;
    date_time_tests tests{clock};
    alert_table table;
    fake_alert_list list;
    quiet_host host;
    alarm_scan scan{table, list, tests, host};

    void add(const QString& date, const QString& time) {
        table.append_alert(list, QStringLiteral("alert"), date, time, QString());
    }
};

}  // namespace

class test_next_moment : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { use_zone("UTC"); }
    void cleanup() { use_zone("UTC"); }

    // Times the clock skips are reached when it is set past them, times it shows twice fire
    // the first time, and no reading is taken for another of the same night.
    void first_reading_across_the_changes_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("first");
        const QByteArray ny = "America/New_York";
        const QByteArray sydney = "Australia/Sydney";
        // New York, 14 March 2027: at 2:00 EST the clock is set to 3:00 EDT.
        QTest::newRow("NY spring: before the gap")
            << ny << utc(2027, 3, 14, 6, 0) << QDate(2027, 3, 14) << QTime(1, 59, 59)
            << utc(2027, 3, 14, 6, 59, 59);
        QTest::newRow("NY spring: 2:30 skipped, reached at 3:00:00")
            << ny << utc(2027, 3, 14, 6, 0) << QDate(2027, 3, 14) << QTime(2, 30)
            << utc(2027, 3, 14, 7, 0);
        QTest::newRow("NY spring: 2:00:00 skipped")
            << ny << utc(2027, 3, 14, 6, 0) << QDate(2027, 3, 14) << QTime(2, 0)
            << utc(2027, 3, 14, 7, 0);
        QTest::newRow("NY spring: 3:30 is not the skipped 2:30")
            << ny << utc(2027, 3, 14, 6, 0) << QDate(2027, 3, 14) << QTime(3, 30)
            << utc(2027, 3, 14, 7, 30);
        QTest::newRow("NY spring: a day ahead, across the change")
            << ny << utc(2027, 3, 13, 17, 0) << QDate(2027, 3, 15) << QTime(9, 0)
            << utc(2027, 3, 15, 13, 0);
        // New York, 7 November 2027: at 2:00 EDT the clock is set back to 1:00 EST.
        QTest::newRow("NY autumn: 1:30 the first time")
            << ny << utc(2027, 11, 7, 4, 30) << QDate(2027, 11, 7) << QTime(1, 30)
            << utc(2027, 11, 7, 5, 30);
        QTest::newRow("NY autumn: 1:55 later than 1:50, first time")
            << ny << utc(2027, 11, 7, 5, 50) << QDate(2027, 11, 7) << QTime(1, 55)
            << utc(2027, 11, 7, 5, 55);
        QTest::newRow("NY autumn: set the second time round")
            << ny << utc(2027, 11, 7, 6, 10) << QDate(2027, 11, 7) << QTime(1, 30)
            << utc(2027, 11, 7, 6, 30);
        QTest::newRow("NY autumn: 2:30 after the repeated hour")
            << ny << utc(2027, 11, 7, 4, 30) << QDate(2027, 11, 7) << QTime(2, 30)
            << utc(2027, 11, 7, 7, 30);
        QTest::newRow("NY autumn: 1:45 already read at 1:50 EDT")
            << ny << utc(2027, 11, 7, 5, 50) << QDate(2027, 11, 7) << QTime(1, 45)
            << utc(2027, 11, 7, 5, 50);
        // Sydney, 3 October 2027: at 2:00 AEST the clock is set to 3:00 AEDT.
        QTest::newRow("Sydney spring: 2:15 skipped, reached at 3:00:00")
            << sydney << utc(2027, 10, 2, 15, 0) << QDate(2027, 10, 3) << QTime(2, 15)
            << utc(2027, 10, 2, 16, 0);
        QTest::newRow("Sydney spring: 3:00:00 itself")
            << sydney << utc(2027, 10, 2, 15, 0) << QDate(2027, 10, 3) << QTime(3, 0)
            << utc(2027, 10, 2, 16, 0);
        // Sydney, 4 April 2027: at 3:00 AEDT the clock is set back to 2:00 AEST.
        QTest::newRow("Sydney autumn: 2:30 the first time")
            << sydney << utc(2027, 4, 3, 14, 0) << QDate(2027, 4, 4) << QTime(2, 30)
            << utc(2027, 4, 3, 15, 30);
        QTest::newRow("Sydney autumn: 3:30 after the repeated hour")
            << sydney << utc(2027, 4, 3, 14, 0) << QDate(2027, 4, 4) << QTime(3, 30)
            << utc(2027, 4, 3, 17, 30);
    }
    void first_reading_across_the_changes() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(QDateTime, first);
        use_zone(zone);
        if (!zone_taken(zone)) {
            QSKIP("The system takes no time zone from TZ");
        }
        const QDateTime got = date_time_tests::first_reading(day, time, now.toLocalTime());
        QCOMPARE(got.toUTC(), first);
        // The scan agrees: due from that moment, and not a second before (unless due already).
        const QString date_text = date_time_tests::date_text(day);
        const QString time_text = time.toString(QStringLiteral("H:mm:ss"));
        QVERIFY(date_time_tests::is_due(date_text, time_text, got.toLocalTime()));
        if (got > now) {
            QVERIFY(!date_time_tests::is_due(date_text, time_text, got.addSecs(-1).toLocalTime()));
        }
    }

    // The moment of an alert's texts, as the reminder window and the command line take it, is
    // the one at which it fires.
    void alert_texts_read_as_they_fire_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("moment");
        const QByteArray ny = "America/New_York";
        QTest::newRow("NY spring: 2:30 skipped, reached at 3:00:00")
            << ny << "03-14-2027"
            << "2:30:00 AM" << utc(2027, 3, 14, 7, 0);
        QTest::newRow("NY autumn: 1:30 the first time") << ny << "11-07-2027"
                                                        << "1:30:00 AM" << utc(2027, 11, 7, 5, 30);
        QTest::newRow("NY: an ordinary day") << ny << "01-15-2027"
                                             << "9:00:00 PM" << utc(2027, 1, 16, 2, 0);
        QTest::newRow("Sydney spring: 2:15 skipped, reached at 3:00:00")
            << QByteArray("Australia/Sydney") << "10-03-2027"
            << "2:15:00 AM" << utc(2027, 10, 2, 16, 0);
    }
    void alert_texts_read_as_they_fire() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, moment);
        use_zone(zone);
        if (!zone_taken(zone)) {
            QSKIP("The system takes no time zone from TZ");
        }
        QCOMPARE(alert_moment::read(date, time).toUTC(), moment);
    }

    void scan_next_moment_data() {
        QTest::addColumn<QStringList>("alerts");
        QTest::addColumn<QDateTime>("next");
        const QDate d(2026, 12, 20);
        QTest::newRow("empty table: none") << QStringList() << QDateTime();
        QTest::newRow("tomorrow: ready two seconds ahead")
            << QStringList{"12-21-2026", "9:00:00 AM"} << QDateTime(d.addDays(1), QTime(8, 59, 58));
        QTest::newRow("within two seconds: its own second")
            << QStringList{"12-20-2026", "10:00:01 AM"} << QDateTime(d, QTime(10, 0, 1));
        QTest::newRow("due already: now")
            << QStringList{"12-20-2026", "9:59:59 AM"} << QDateTime(d, QTime(10, 0));
        QTest::newRow("the earliest, wherever its slot")
            << QStringList{"01-05-2027",  "9:00:00 AM", "12-20-2026",
                           "11:00:00 PM", "12-21-2026", "12:00:00 AM"}
            << QDateTime(d, QTime(22, 59, 58));
        QTest::newRow("an unreadable one: now")
            << QStringList{"01-05-2027", "9:00:00 AM", "12-21-2026", "25:00:00"}
            << QDateTime(d, QTime(10, 0));
    }
    void scan_next_moment() {
        QFETCH(QStringList, alerts);
        QFETCH(QDateTime, next);
        scan_rig r;
        for (qsizetype k = 0; k + 1 < alerts.size(); k += 2) {
            r.add(alerts[k], alerts[k + 1]);
        }
        QCOMPARE(r.scan.next_moment(r.clock.at), next);
    }

    // The wait runs to just after the start of the moment's second, a minute at most, and at
    // least to the next second.
    void timer_waits_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<int>("wait_ms");
        const QDate d(2026, 12, 20);
        QTest::newRow("five seconds on")
            << QTime(10, 0, 0, 250) << QDateTime(d, QTime(10, 0, 5)) << 4752;
        QTest::newRow("due already: the next second")
            << QTime(10, 0, 0, 250) << QDateTime(d, QTime(9, 0)) << 752;
        QTest::newRow("far ahead: a minute")
            << QTime(10, 0, 0, 250) << QDateTime(d.addDays(3), QTime(9, 0)) << 59752;
        QTest::newRow("nothing: a minute") << QTime(10, 0, 0, 250) << QDateTime() << 59752;
        QTest::newRow("59 s on") << QTime(10, 0, 0, 999) << QDateTime(d, QTime(10, 0, 59)) << 58003;
    }
    void timer_waits() {
        QFETCH(QTime, now);
        QFETCH(QDateTime, next);
        QFETCH(int, wait_ms);
        fake_clock clock;
        clock.at.setTime(now);
        aimed_timer timer(clock);
        timer.aim_at([&](const QDateTime&) { return next; });
        timer.set_enabled(true);
        QCOMPARE(timer.wait_ms(), wait_ms);
    }

    // A clock set between two aims, a resume, a table that changed: the wait is worked out
    // again from the clock as it now reads.
    void timer_follows_the_clock_when_aimed_again() {
        scan_rig r;
        r.add("12-20-2026", "10:30:00 AM");
        aimed_timer timer(r.clock);
        timer.aim_at([&](const QDateTime& now) { return r.scan.next_moment(now); });
        timer.set_enabled(true);
        QCOMPARE(timer.wait_ms(), 60002);
        r.clock.at = r.clock.at.addSecs(30 * 60 - 10);  // set forward to 10:29:50
        timer.aim();
        QCOMPARE(timer.wait_ms(), 8002);
        r.clock.at = r.clock.at.addSecs(3600);  // on, past it, as after a long sleep
        timer.aim();
        QCOMPARE(timer.wait_ms(), 1002);
        r.clock.at = QDateTime(QDate(2026, 12, 20), QTime(10, 29, 30));  // set back
        timer.aim();
        QCOMPARE(timer.wait_ms(), 28002);
        r.table.remove_alert(0);
        r.add("12-20-2026", "10:29:40 AM");
        timer.aim();
        QCOMPARE(timer.wait_ms(), 8002);
        timer.set_enabled(false);
        timer.aim();
        QCOMPARE(timer.wait_ms(), 8002);  // off: not aimed
    }

    // Told of a change of the clock, it goes off through the event loop at once, and is aimed
    // again after its handlers ran, with what they changed.
    void goes_off_now_and_aims_after_its_handlers() {
        scan_rig r;
        r.add("12-20-2026", "11:00:00 AM");
        aimed_timer timer(r.clock);
        timer.aim_at([&](const QDateTime& now) { return r.scan.next_moment(now); });
        timer.set_enabled(true);
        int seen = 0;
        connect(&timer, &aimed_timer::timeout, this, [&] {
            ++seen;
            // A handler that adds an alert and enables the timer, as a fire does.
            r.add("12-20-2026", "10:00:09 AM");
            timer.set_enabled(true);
        });
        QSignalSpy went_off(&timer, &aimed_timer::timeout);
        timer.go_off_now();
        QCOMPARE(timer.wait_ms(), 0);
        QVERIFY(went_off.wait(5000));
        QCOMPARE(seen, 1);
        QCOMPARE(timer.wait_ms(), 7002);
    }
};

QTEST_GUILESS_MAIN(test_next_moment)
#include "test_next_moment.moc"
