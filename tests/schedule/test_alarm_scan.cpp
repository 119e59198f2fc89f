/*
 * Drives alarm_scan::tick by hand over a small alert table and checks which alerts fire, in what
 * order the host is called and what the table holds afterwards. A test builds a rig, adds alerts,
 * sets clock.at where it needs another moment, and ticks, so no real time passes. The host records
 * its calls in lists for the tests to compare. A one-shot alert leaves the table when it fires,
 * while a repeating one stays with its next date as long as there is one.
 */
#include <QTest>

#include "schedule/alarm_host.h"
#include "schedule/alarm_scan.h"
#include "schedule/date_time_tests.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/fake_clock.h"
#include "support/zone_from_tz.h"

using namespace chimora;
using chimora::testing::fake_alert_list;
using chimora::testing::fake_clock;

namespace {

// Records calls instead of acting on them. set_current_due and prepare_reminder keep lists of
// their own and stay out of log, so the exact comparisons of log cover the other calls only.
class fake_host : public alarm_host {
  public:
    QStringList log;
    QStringList shown;
    // date and time texts given with each current alert
    QStringList dues;
    QStringList prepared;
    // Starts true, so a test that finds it false knows the scan switched it off.
    bool timer_on = true;
    QString name, music;

    void set_current_alert(const QString& n, const QString& m) override {
        name = n;
        music = m;
        log << "current " + n;
    }
    void set_current_due(const QString& date, const QString& time) override {
        dues << date + " " + time;
    }
    void run_show_command() override { log << "show"; }
    // Takes name and music from the last set_current_alert, so an entry such as "A|A.wav" also
    // proves that the alert was made current before its reminder was shown.
    void show_reminder() override {
        log << "reminder";
        shown << name + "|" + music;
    }
    void set_timer_enabled(bool on) override {
        timer_on = on;
        log << (on ? "timer on" : "timer off");
    }
    void table_changed() override { log << "save"; }
    void prepare_reminder(const QString& m) override { prepared << m; }
};

// Members are built in the order declared, and scan and tests are given the ones above them, so
// keep that order. The expected values rest on the clock starting at 10:00:00 on 12-20-2026.
struct rig {
    fake_clock clock;
    date_time_tests tests{clock};
    alert_table table;
    fake_alert_list list;
    fake_host host;
    alarm_scan scan{table, list, tests, host};

    // The music name is made from the alert's name, so a reminder shown with another alert's music
    // would stand out.
    void add(const QString& name, const QString& date, const QString& time) {
        table.append_alert(list, name, date, time, name + ".wav");
    }
    QStringList names() const {
        QStringList out;
        for (int k = 0; k < table.alert_count; ++k) {
            out << table.alert_names[k];
        }
        return out;
    }
    // The displayed list must match the table slot by slot, with a rule such as "daily" adding "
    // [daily]" to the line. A failed QCOMPARE leaves only this helper, so checking the size first
    // keeps list.lines[k] in range.
    void verify_list() const {
        QCOMPARE(list.lines.size(), qsizetype(table.alert_count));
        for (int k = 0; k < table.alert_count; ++k) {
            const QString& rule = table.alert_repeats[k].rule;
            QCOMPARE(list.lines[k],
                     table.make_alert_line(k) + (rule.isEmpty() ? "" : " [" + rule + "]"));
        }
    }
    // The date goes in twice: as the next due date, which moves on at each firing, and inside the
    // repeat, where it stays.
    void add_repeating(const QString& name, const QString& date, const QString& time,
                       const QString& rule) {
        table.append_alert(list, name, date, time, name + ".wav", {rule, date});
    }
    QStringList dates() const {
        QStringList out;
        for (int k = 0; k < table.alert_count; ++k) {
            out << table.alert_dates[k];
        }
        return out;
    }
};

const QString today = QStringLiteral("12-20-2026");
const QString tomorrow = QStringLiteral("12-21-2026");

}  // namespace

class test_alarm_scan : public QObject {
    Q_OBJECT
  private slots:
    void empty_table_does_nothing() {
        rig r;
        r.scan.tick();
        QVERIFY(r.host.log.isEmpty());
    }

    void firing_steps_in_order() {
        rig r;
        r.add("A", today, "9:00:00 AM");
        r.add("B", tomorrow, "9:00:00 AM");
        r.scan.tick();
        // The timer is off while the table changes and is saved, and comes back on because B still
        // waits.
        QCOMPARE(r.host.log,
                 (QStringList{"current A", "show", "reminder", "timer off", "save", "timer on"}));
        QCOMPARE(r.host.shown, QStringList{"A|A.wav"});
        QCOMPARE(r.host.dues, QStringList{"12-20-2026 9:00:00 AM"});
        QCOMPARE(r.names(), QStringList{"B"});
        r.verify_list();
    }

    void last_alert_leaves_timer_stopped() {
        rig r;
        // 11 PM is later in the day than the clock's 10:00, but the day before has passed, so the
        // alert is due.
        r.add("A", "12-19-2026", "11:00:00 PM");
        r.scan.tick();
        QVERIFY(!r.host.timer_on);
        QCOMPARE(r.table.alert_count, qint16(0));
        QVERIFY(r.list.lines.isEmpty());
        QCOMPARE(r.host.log.last(), QStringLiteral("save"));
    }

    void slot_moved_down_is_seen_next_tick() {
        rig r;
        r.add("A", today, "9:00:00 AM");
        r.add("B", today, "9:30:00 AM");
        r.add("C", tomorrow, "9:00:00 AM");
        r.add("D", today, "9:59:59 AM");
        r.scan.tick();
        // A fired; B moved into slot 0 and waits; the same tick went on to slot 1 (C, not due)
        // and slot 2 (D, due).
        QCOMPARE(r.host.shown, (QStringList{"A|A.wav", "D|D.wav"}));
        QCOMPARE(r.names(), (QStringList{"B", "C"}));
        r.verify_list();
        // The clock has not moved; a new tick simply starts again at slot 0, where B now is.
        r.scan.tick();
        QCOMPARE(r.host.shown.last(), QStringLiteral("B|B.wav"));
        QCOMPARE(r.names(), QStringList{"C"});
    }

    // Each row gives the last second at which the alert must stay silent and the first at which it
    // must fire.
    void fires_at_its_second_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("not_yet");
        QTest::addColumn<QDateTime>("fires");
        const QDate d(2026, 12, 20);
        QTest::newRow("this second") << today << "10:00:01 AM" << QDateTime(d, QTime(10, 0, 0))
                                     << QDateTime(d, QTime(10, 0, 1));
        QTest::newRow("tomorrow morning")
            << tomorrow << "9:00:00 AM" << QDateTime(d, QTime(23, 59, 59))
            << QDateTime(d.addDays(1), QTime(9, 0));
        // Month 01 is lower than 12, so this fails if the year is not compared first.
        QTest::newRow("next year")
            << "01-05-2027"
            << "12:00:00 AM" << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
            << QDateTime(QDate(2027, 1, 5), QTime(0, 0));
        QTest::newRow("noon") << today << "12:00:00 PM" << QDateTime(d, QTime(11, 59, 59))
                              << QDateTime(d, QTime(12, 0));
    }
    void fires_at_its_second() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, not_yet);
        QFETCH(QDateTime, fires);
        rig r;
        r.add("A", date, time);
        r.clock.at = not_yet;
        r.scan.tick();
        QVERIFY(r.host.shown.isEmpty());
        r.clock.at = fires;
        r.scan.tick();
        QCOMPARE(r.host.shown, QStringList{"A|A.wav"});
    }

    void reminder_made_ready_two_seconds_ahead() {
        rig r;
        r.add("soon", today, "10:00:02 AM");
        r.add("later", today, "10:00:03 AM");
        r.scan.tick();
        // Made ready, not shown: the next second's tick prepares "later" too.
        QCOMPARE(r.host.prepared, QStringList{"soon.wav"});
        QVERIFY(r.host.shown.isEmpty());
        r.clock.at = r.clock.at.addSecs(1);
        r.scan.tick();
        // "soon" is prepared again at 10:00:01, so the host must accept repeated calls for the
        // same alert.
        QCOMPARE(r.host.prepared, (QStringList{"soon.wav", "soon.wav", "later.wav"}));
    }

    void clock_jump_forward_fires_everything_once() {
        rig r;
        for (int h = 11; h <= 15; ++h) {
            // Hours become 12-hour texts: 11 gives "11:00:00 AM", 12 gives "12:00:00 PM" and 13
            // gives "1:00:00 PM".
            r.add(
                QString::number(h), today,
                QStringLiteral("%1:00:00 %2").arg(h > 12 ? h - 12 : h).arg(h >= 12 ? "PM" : "AM"));
        }
        r.add("late", today, "11:00:00 PM");
        r.clock.at = QDateTime(QDate(2026, 12, 20), QTime(18, 0));
        // Three ticks are needed, as each removal moves the next alert into the slot just handled:
        // the first fires 11, 13 and 15, the second 12, the third 14.
        r.scan.tick();
        r.scan.tick();
        r.scan.tick();
        QCOMPARE(r.host.shown.size(), 5);
        // removeDuplicates returns how many entries it dropped, so 0 means none was shown twice.
        QCOMPARE(r.host.shown.removeDuplicates(), 0);
        QCOMPARE(r.names(), QStringList{"late"});
    }

    void damaged_alert_is_shown_not_lost() {
        rig r;
        // "whenever" cannot be read as a date and so counts as due at once.
        r.add("damaged", "whenever", "9:00:00 AM");
        r.add("fine", tomorrow, "9:00:00 AM");
        r.scan.tick();
        QCOMPARE(r.host.shown, QStringList{"damaged|damaged.wav"});
        QCOMPARE(r.names(), QStringList{"fine"});
    }
};

// Repeating alerts.
class test_alarm_scan_repeating : public QObject {
    Q_OBJECT
  private slots:
    void fires_and_is_back_at_once_for_the_next_day() {
        rig r;
        r.add("A", tomorrow, "9:00:00 AM");
        r.add_repeating("Pills", today, "9:00:00 AM", "daily");
        r.add("C", tomorrow, "9:00:00 AM");
        r.scan.tick();
        QCOMPARE(r.host.shown, QStringList{"Pills|Pills.wav"});
        QCOMPARE(r.host.dues, QStringList{"12-20-2026 9:00:00 AM"});
        // In its own slot, the time of day and the rule kept; saved; the timer goes on.
        QCOMPARE(r.names(), (QStringList{"A", "Pills", "C"}));
        QCOMPARE(r.dates(), (QStringList{tomorrow, tomorrow, tomorrow}));
        QCOMPARE(r.table.alert_times[1], QString("9:00:00 AM"));
        // The repeat still holds the first date, though the due date has moved to tomorrow.
        QCOMPARE(r.table.alert_repeats[1], (alert_repeat{"daily", today}));
        QCOMPARE(r.host.log, (QStringList{"current Pills", "show", "reminder", "timer off", "save",
                                          "timer on"}));
        r.verify_list();
        r.scan.tick();
        QCOMPARE(r.host.shown.size(), 1);
    }

    void missed_for_days_fires_once() {
        rig r;
        // Due on the 17th, 18th, 19th and 20th, all before now, yet only one reminder comes.
        r.add_repeating("Pills", "12-17-2026", "9:00:00 AM", "daily");
        r.add_repeating("Standup", "12-14-2026", "9:30:00 AM", "weekdays");
        r.scan.tick();
        r.scan.tick();
        // One reminder each, saying when it was due; back for the first occurrence after now
        // (Sunday 20 December, 10:00).
        QCOMPARE(r.host.shown, (QStringList{"Pills|Pills.wav", "Standup|Standup.wav"}));
        QCOMPARE(r.host.dues, (QStringList{"12-17-2026 9:00:00 AM", "12-14-2026 9:30:00 AM"}));
        QCOMPARE(r.dates(), (QStringList{tomorrow, tomorrow}));
    }

    void ends_where_no_further_date_can_be_written() {
        rig r;
        // The following day would fall in year 10000, which the date reader refuses and would
        // treat as due at every tick.
        r.add_repeating("Last", "12-31-9999", "9:00:00 AM", "daily");
        r.add_repeating("No time", today, "soon", "daily");
        r.clock.at = QDateTime(QDate(9999, 12, 31), QTime(10, 0));
        r.scan.tick();
        // The second tick is for "No time", which moved into slot 0 when "Last" was removed.
        r.scan.tick();
        // Each fired once and is gone, instead of firing again at every tick.
        QCOMPARE(r.host.shown.size(), 2);
        QCOMPARE(r.table.alert_count, qint16(0));
    }

    // The test runs with TZ=CET-1CEST,M3.5.0,M10.5.0/3.
    void across_daylight_saving_changes() {
        // The clock readings below hold only under that TZ rule.
        if (!chimora::test::zone_from_tz_in_effect())
            QSKIP("The C library here does not follow the rules given in TZ");
        rig r;
        r.add_repeating("Gap", "03-28-2027", "2:30:00 AM", "daily");
        r.clock.at = QDateTime(QDate(2027, 3, 28), QTime(1, 59, 59));
        r.scan.tick();
        QVERIFY(r.host.shown.isEmpty());
        // The next second reads 3:00: the first moment at or after 2:30 that day.
        r.clock.at = r.clock.at.addSecs(1);
        QCOMPARE(r.clock.at.time(), QTime(3, 0));
        r.scan.tick();
        QCOMPARE(r.host.shown, QStringList{"Gap|Gap.wav"});
        QCOMPARE(r.dates(), QStringList{"03-29-2027"});

        rig back;
        back.add_repeating("Twice", "10-31-2027", "2:30:00 AM", "daily");
        // Local 2:30 occurs twice this night, so the moment is given in UTC: 0:30 UTC is the first
        // 2:30 (UTC+2), and 1:30 UTC the second (UTC+1).
        back.clock.at = QDateTime(QDate(2027, 10, 31), QTime(0, 30), Qt::UTC).toLocalTime();
        QCOMPARE(back.clock.at.time(), QTime(2, 30));
        back.scan.tick();
        // 2:30 comes again an hour later: it has fired for the day.
        back.clock.at = back.clock.at.addSecs(3600);
        QCOMPARE(back.clock.at.time(), QTime(2, 30));
        back.scan.tick();
        QCOMPARE(back.host.shown, QStringList{"Twice|Twice.wav"});
        QCOMPARE(back.dates(), QStringList{"11-01-2027"});
    }
};

int main(int argc, char** argv) {
    test_alarm_scan one_shot;
    test_alarm_scan_repeating repeating;
    // With | both classes run even if one fails, and the exit code is non-zero if either result
    // is; || would skip the second after a failure in the first.
    return QTest::qExec(&one_shot, argc, argv) | QTest::qExec(&repeating, argc, argv);
}
#include "test_alarm_scan.moc"
