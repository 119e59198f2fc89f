/*
 * Checks how date and time texts are judged against a given moment: whether the day or the time
 * has passed, whether the time is now, and whether the two together are due. Texts that name no
 * real day or time count as passed, so a damaged alert comes up at once instead of never.
 * Functions ending in _data fill the rows for the test of the same name, which runs once per row.
 * The moment is always passed in, so no clock has to be set.
 */
#include <QTest>

#include "schedule/calendar_date.h"
#include "schedule/date_time_tests.h"
#include "schedule/time_of_day.h"

using chimora::calendar_date;
using chimora::date_time_tests;
using chimora::time_of_day;

namespace {
// The reference moment shared by the day rows and many of the due rows.
const QDateTime today_at_ten(QDate(2026, 12, 20), QTime(10, 0, 0));
}

class test_date_time_tests : public QObject {
    Q_OBJECT
  private slots:
    void day_passed_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("passed");
        QTest::newRow("yesterday") << "12-19-2026" << true;
        // The current day is not passed at any hour; on that day the time decides.
        QTest::newRow("today") << "12-20-2026" << false;
        QTest::newRow("tomorrow") << "12-21-2026" << false;
        // Month and day would put 12-31 after 12-20, so the year has to be compared first.
        QTest::newRow("earlier year, later month and day") << "12-31-2025" << true;
        QTest::newRow("later year, earlier month") << "01-05-2027" << false;
        QTest::newRow("later year") << "11-30-2027" << false;
        // Fields are read as numbers whatever their length: this is 12, 19, 2026, the day before.
        QTest::newRow("leading zeros mean nothing") << "0012-0019-02026" << true;
        QTest::newRow("no leading zeros") << "1-5-2027" << false;
        // No such day: read as numbers they would come late or never; they are due at once.
        QTest::newRow("no real day: month 13, day 40") << "13-40-2026" << true;
        // Compared as plain numbers, 2027 would make this a future day, so the check for a real
        // day must come before any comparison.
        QTest::newRow("no real day: month 0") << "00-10-2027" << true;
        QTest::newRow("no real day: 31 April") << "04-31-2027" << true;
        QTest::newRow("no real day: 29 February, common year") << "02-29-2027" << true;
        QTest::newRow("29 February, leap year") << "02-29-2028" << false;
        QTest::newRow("no real day: day 0") << "01-00-2027" << true;
        // The highest date accepted; the next row, one day later, is refused.
        QTest::newRow("last day of the calendar") << "12-31-9999" << false;
        QTest::newRow("no real day: year above 9999") << "01-01-10000" << true;
        QTest::newRow("no real day: year 0") << "01-01-0000" << true;
        // Eleven digits overflow a 32-bit integer but fit in 64 bits; the twenty digits further
        // down overflow 64 bits as well. Neither may wrap round to a believable year.
        QTest::newRow("no real day: year 99999999999") << "12-21-99999999999" << true;
        QTest::newRow("unreadable: letters") << "ab-cd-efgh" << true;
        QTest::newRow("unreadable: empty") << "" << true;
        QTest::newRow("unreadable: missing field") << "12-20" << true;
        QTest::newRow("unreadable: further characters") << "12-20-2026 x" << true;
        QTest::newRow("unreadable: huge number") << "12-20-99999999999999999999" << true;
    }
    void day_passed() {
        QFETCH(QString, date);
        QFETCH(bool, passed);
        QCOMPARE(date_time_tests::is_day_passed(date, today_at_ten), passed);
    }

    // A row with passed and equal both false is a time still to come. A text that names no real
    // time is passed but not equal to now.
    void time_passed_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<bool>("equal");
        // 12:30 AM is 0:30, which lies before 5:00; adding nothing to the 12 would put it after.
        QTest::newRow("12 AM is hour 0") << QTime(5, 0) << "12:30:00 AM" << true << false;
        QTest::newRow("12 PM is noon") << QTime(5, 0) << "12:30:00 PM" << false << false;
        // 12 PM stays hour 12. Adding 12 as for the other PM hours would give 24:30, which has not
        // passed at 13:00.
        QTest::newRow("12:30 PM before 13:00") << QTime(13, 0) << "12:30:00 PM" << true << false;
        QTest::newRow("1 PM equal to now") << QTime(13, 0) << "1:00:00 PM" << false << true;
        QTest::newRow("9 PM equal") << QTime(21, 5, 7) << "9:05:07 PM" << false << true;
        QTest::newRow("one second before") << QTime(21, 5, 7) << "9:05:06 PM" << true << false;
        QTest::newRow("one second after") << QTime(21, 5, 8) << "9:05:07 PM" << true << false;
        QTest::newRow("no marker, later") << QTime(9, 0) << "9:05:07" << false << false;
        // Without a marker the hour is taken as 24-hour time, so 9:05:07 is not guessed to be
        // evening even at 21:00.
        QTest::newRow("no marker read as written") << QTime(21, 0) << "9:05:07" << true << false;
        QTest::newRow("no marker, trailing blank") << QTime(21, 0) << "9:05:07 " << true << false;
        QTest::newRow("24-hour text") << QTime(21, 5, 7) << "21:05:07" << false << true;
        QTest::newRow("midnight equal") << QTime(0, 0) << "12:00:00 AM" << false << true;
        QTest::newRow("a second past midnight") << QTime(0, 0, 1) << "12:00:00 AM" << true << false;
        QTest::newRow("11 PM") << QTime(23, 30) << "11:00:00 PM" << true << false;
        QTest::newRow("marker in lower case") << QTime(21, 5, 7) << "9:05:07 pm" << false << true;
        QTest::newRow("mixed case") << QTime(9, 5, 7) << "9:05:07 aM" << false << true;
        QTest::newRow("leading zeros") << QTime(21, 5, 7) << "09:5:7 PM" << false << true;
        // No such time: due at once rather than late or never.
        QTest::newRow("no real time: hour 24 without a marker")
            << QTime(23, 59, 59) << "24:00:00" << true << false;
        // At midnight no real time has passed yet, so true can only come from the text being
        // refused. The other rows set at 0:00 below work the same way.
        QTest::newRow("no real time: 25:61:61 PM") << QTime(0, 0) << "25:61:61 PM" << true << false;
        QTest::newRow("no real time: hour 13 with a marker")
            << QTime(0, 0) << "13:00:00 AM" << true << false;
        // A clock with a marker shows 12, never 0, as the dialog's hour list does.
        QTest::newRow("no real time: hour 0 with a marker")
            << QTime(0, 0) << "0:30:00 AM" << true << false;
        // Hour 0 is valid only without a marker, and the trailing blank does not count as one.
        QTest::newRow("hour 0 without a marker") << QTime(0, 30) << "0:30:00 " << false << true;
        QTest::newRow("no real time: minute 60") << QTime(0, 0) << "9:60:00 AM" << true << false;
        QTest::newRow("no real time: second 60") << QTime(0, 0) << "9:00:60 AM" << true << false;
        QTest::newRow("23:59:59 without a marker")
            << QTime(23, 59, 59) << "23:59:59" << false << true;
        QTest::newRow("12:59:59 PM") << QTime(12, 59, 59) << "12:59:59 PM" << false << true;
        // An empty field is refused, not read as 0.
        QTest::newRow("unreadable: empty hour") << QTime(10, 0) << ":05:07 PM" << true << false;
        QTest::newRow("unreadable: letters") << QTime(10, 0) << "a:b:c" << true << false;
        QTest::newRow("unreadable: unknown marker")
            << QTime(10, 0) << "9:05:07 XM" << true << false;
        QTest::newRow("unreadable: empty") << QTime(10, 0) << "" << true << false;
    }
    void time_passed() {
        QFETCH(QTime, now);
        QFETCH(QString, time);
        QFETCH(bool, passed);
        QFETCH(bool, equal);
        // Both functions look only at the time of day, so the date chosen here has no effect.
        const QDateTime at(QDate(2026, 12, 20), now);
        QCOMPARE(date_time_tests::is_time_passed(time, at), passed);
        QCOMPARE(date_time_tests::is_time_now(time, at), equal);
    }

    void readers_keep_the_caller_text() {
        const QString text = QStringLiteral("9:05:07 PM");
        // 9 PM becomes hour 21.
        QCOMPARE(time_of_day::read(text), (time_of_day{21, 5, 7}));
        QCOMPARE(text, QStringLiteral("9:05:07 PM"));
        // The text has the month first, but the fields of calendar_date run year, month, day.
        QCOMPARE(calendar_date::read(u"03-26-2027"), (calendar_date{2027, 3, 26}));
    }

    // An alert is due once its day has passed, or on its day from its own second onwards. If
    // either text cannot be read it is due at once, even when the other lies ahead.
    void due_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");
        const QDate today(2026, 12, 20);
        QTest::newRow("yesterday, any time") << "12-19-2026"
                                             << "11:59:59 PM" << today_at_ten << true;
        QTest::newRow("earlier today") << "12-20-2026"
                                       << "9:00:00 AM" << today_at_ten << true;
        // Equality counts as due here, although is_time_passed is false for the same second.
        QTest::newRow("this second") << "12-20-2026"
                                     << "10:00:00 AM" << today_at_ten << true;
        QTest::newRow("next second") << "12-20-2026"
                                     << "10:00:01 AM" << today_at_ten << false;
        // 9:00 is earlier than the 10:00 of now, but the time must not count before its day has
        // come.
        QTest::newRow("tomorrow, earlier time") << "12-21-2026"
                                                << "9:00:00 AM" << today_at_ten << false;
        QTest::newRow("tomorrow at its time")
            << "12-21-2026"
            << "9:00:00 AM" << QDateTime(QDate(2026, 12, 21), QTime(9, 0)) << true;
        QTest::newRow("next year")
            << "01-05-2027"
            << "12:00:00 AM" << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << false;
        QTest::newRow("12:30 AM seen at five")
            << "12-20-2026"
            << "12:30:00 AM" << QDateTime(today, QTime(5, 0)) << true;
        QTest::newRow("today written without zeros, earlier in the day")
            << "1-5-2027"
            << "9:00:00 AM" << QDateTime(QDate(2027, 1, 5), QTime(10, 0)) << true;
        QTest::newRow("hand-written 1-5-2027 on its day")
            << "1-5-2027"
            << "9:00:00 AM" << QDateTime(QDate(2027, 1, 5), QTime(9, 0)) << true;
        QTest::newRow("unreadable date") << "soon"
                                         << "9:00:00 AM" << today_at_ten << true;
        // The date is five days ahead, so only the unreadable "noon" can make this due.
        QTest::newRow("unreadable time, later day") << "12-25-2026"
                                                    << "noon" << today_at_ten << true;
        QTest::newRow("no real day, later year") << "13-40-2027"
                                                 << "9:00:00 AM" << today_at_ten << true;
        QTest::newRow("no real time, later day") << "12-25-2026"
                                                 << "25:61:61 PM" << today_at_ten << true;
        QTest::newRow("no real year") << "12-21-99999"
                                      << "9:00:00 AM" << today_at_ten << true;
    }
    void due() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        QCOMPARE(date_time_tests::is_due(date, time, now), due);
    }

    void date_text() {
        // Single-digit month and day are used to show the zero padding, 3 and 5 giving "03-05".
        QCOMPARE(date_time_tests::date_text(QDate(2027, 3, 5)), QStringLiteral("03-05-2027"));
    }
};

// Runs without an application object, which is enough while the tests only compare values; a test
// needing an event loop would need another main.
QTEST_APPLESS_MAIN(test_date_time_tests)
#include "test_date_time_tests.moc"
