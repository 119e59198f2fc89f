/*
 * Checks the date next_occurrence gives for a rule, an anchor date, a time of day and a moment
 * taken as now, and the words that stand for the rules. Qt Test runs next() once for each row that
 * next_data() lays down, and an invalid QDate in a row means that no further date is expected. The
 * daylight saving cases stand apart, because they need the process to follow one given zone; they
 * are skipped where it does not.
 */
#include <QTest>

#include "schedule/repeat_rule.h"
#include "support/zone_from_tz.h"

using chimora::next_occurrence;
using chimora::repeat_rule;
using chimora::repeat_rule_from_word;
using chimora::repeat_rule_word;
using chimora::repeat_rules;

// Qt Test carries the columns as QVariant, so the enum has to be known to the meta-type system
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(repeat_rule)

namespace {
// A text that does not fit the format gives an invalid QDate, which the rows read as no next date;
// a misspelt expected date would therefore ask for none at all.
QDate day(const char* text) {
    return QDate::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd"));
}
QDateTime at(const char* date, QTime time) {
    return QDateTime(day(date), time);
}
}  // namespace

class test_repeat_rule : public QObject {
    Q_OBJECT
  private slots:
    void words() {
        QStringList all;
        for (const repeat_rule rule : repeat_rules) {
            all << repeat_rule_word(rule);
            QCOMPARE(repeat_rule_from_word(repeat_rule_word(rule)), rule);
        }
        QCOMPARE(all, QStringList({"never", "daily", "weekdays", "weekly", "monthly", "yearly"}));
        // The match is exact: another case, a blank on either side or the empty text gives no
        // rule, and the empty text is not taken for never.
        for (const char* other : {"", "Daily", " daily", "daily ", "every day", "hourly"}) {
            QVERIFY2(!repeat_rule_from_word(QString::fromLatin1(other)), other);
        }
    }

    void next_data() {
        QTest::addColumn<repeat_rule>("rule");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("next");
        const QTime nine(9, 0);
        // A null next becomes an invalid date, the sign for no further occurrence. The alert's
        // time is 9:00:00 in these rows, so now alone decides whether its own day still counts.
        const auto row = [&](const char* name, repeat_rule rule, const char* anchor,
                             const QDateTime& now, const char* next) {
            QTest::newRow(name) << rule << day(anchor) << nine << now
                                << (next ? day(next) : QDate());
        };
        // 2026-12-18 is a Friday.
        row("daily, later today", repeat_rule::daily, "2026-12-01", at("2026-12-18", {8, 59, 59}),
            "2026-12-18");
        // Now equal to the alert's second counts as past: the result lies strictly after now, so
        // an alert that has just fired does not get its own day again.
        row("daily, at its second: tomorrow", repeat_rule::daily, "2026-12-01",
            at("2026-12-18", nine), "2026-12-19");
        row("daily, the year's end", repeat_rule::daily, "2026-12-01", at("2026-12-31", {9, 0, 1}),
            "2027-01-01");
        row("daily, missed for three days", repeat_rule::daily, "2026-12-15",
            at("2026-12-18", {10, 0}), "2026-12-19");
        row("daily, missed, still ahead today", repeat_rule::daily, "2026-12-15",
            at("2026-12-18", {7, 0}), "2026-12-18");
        row("weekdays, Friday evening: Monday", repeat_rule::weekdays, "2026-12-01",
            at("2026-12-18", {20, 0}), "2026-12-21");
        // 7:00 is before the alert's time, yet Saturday the 19th is no weekday, so the date moves
        // over Sunday to Monday the 21st.
        row("weekdays, Saturday morning: Monday", repeat_rule::weekdays, "2026-12-01",
            at("2026-12-19", {7, 0}), "2026-12-21");
        row("weekdays, Sunday: Monday", repeat_rule::weekdays, "2026-12-01",
            at("2026-12-20", {23, 0}), "2026-12-21");
        row("weekdays, Thursday evening: Friday", repeat_rule::weekdays, "2026-12-01",
            at("2026-12-17", {20, 0}), "2026-12-18");
        row("weekdays, over the year's end", repeat_rule::weekdays, "2026-12-01",
            at("2026-12-31", {20, 0}), "2027-01-01");
        row("weekly, its own weekday: a week on", repeat_rule::weekly, "2026-12-04",
            at("2026-12-18", {9, 0, 1}), "2026-12-25");
        row("weekly, missed for days: its next weekday", repeat_rule::weekly, "2026-12-04",
            at("2026-12-22", {12, 0}), "2026-12-25");
        row("weekly, over the year's end", repeat_rule::weekly, "2026-12-04",
            at("2026-12-25", {10, 0}), "2027-01-01");
        row("monthly on the 31st: end of February", repeat_rule::monthly, "2027-01-31",
            at("2027-01-31", {10, 0}), "2027-02-28");
        // The day comes from the anchor and not from the last occurrence. Were 28 February carried
        // on, the alert would stay on the 28th; from the 31st it returns to 31 March.
        row("monthly on the 31st: its own day after February", repeat_rule::monthly, "2027-01-31",
            at("2027-02-28", {10, 0}), "2027-03-31");
        row("monthly on the 31st: 30 April", repeat_rule::monthly, "2027-01-31",
            at("2027-03-31", {10, 0}), "2027-04-30");
        row("monthly on the 30th, leap February", repeat_rule::monthly, "2028-01-30",
            at("2028-01-30", {10, 0}), "2028-02-29");
        row("monthly on the 29th, common February", repeat_rule::monthly, "2027-01-29",
            at("2027-01-29", {10, 0}), "2027-02-28");
        row("monthly, over the year's end", repeat_rule::monthly, "2026-10-31",
            at("2026-12-31", {10, 0}), "2027-01-31");
        row("monthly, missed for days", repeat_rule::monthly, "2026-10-15",
            at("2026-12-20", {10, 0}), "2027-01-15");
        row("monthly, later this month", repeat_rule::monthly, "2026-10-15",
            at("2026-12-10", {10, 0}), "2026-12-15");
        row("yearly on 29 February: 28 February", repeat_rule::yearly, "2028-02-29",
            at("2028-02-29", {10, 0}), "2029-02-28");
        // 9:00 on 28 February 2031 is behind, and 2032 is a leap year, so the anchor's 29th
        // applies again after three years on the 28th.
        row("yearly on 29 February: its own day in a leap year", repeat_rule::yearly, "2028-02-29",
            at("2031-02-28", {10, 0}), "2032-02-29");
        row("yearly, before its day this year", repeat_rule::yearly, "2020-12-25",
            at("2026-12-20", {10, 0}), "2026-12-25");
        row("yearly, missed for days", repeat_rule::yearly, "2020-12-25", at("2026-12-28", {10, 0}),
            "2027-12-25");
        row("never", repeat_rule::never, "2026-12-01", at("2026-12-18", {8, 0}), nullptr);
        // The following day would be 1 January 10000, past the four-digit years, so there is no
        // next date.
        row("past the last year an alert can name", repeat_rule::daily, "9999-12-01",
            at("9999-12-31", {10, 0}), nullptr);
        row("yearly, past the last year", repeat_rule::yearly, "2020-06-01",
            at("9999-07-01", {10, 0}), nullptr);
        // Milliseconds of the clock do not count: the second is the finest unit.
        QTest::newRow("within its second") << repeat_rule::daily << day("2026-12-01") << nine
                                           << at("2026-12-18", {9, 0, 0, 500}) << day("2026-12-19");
    }
    void next() {
        QFETCH(repeat_rule, rule);
        QFETCH(QDate, anchor);
        QFETCH(QTime, time);
        QFETCH(QDateTime, now);
        QFETCH(QDate, next);
        QCOMPARE(next_occurrence(rule, anchor, time, now), next);
    }

    // The test runs with TZ=CET-1CEST,M3.5.0,M10.5.0/3: the clocks go forward on 28 March 2027
    // at 02:00 and back on 31 October 2027 at 03:00.
    void across_daylight_saving_changes() {
        if (!chimora::test::zone_from_tz_in_effect())
            QSKIP("The C library here does not follow the rules given in TZ");
        const QDateTime before_gap = at("2027-03-28", {1, 59, 59});
        const QDateTime after_gap = before_gap.addSecs(1);
        // Fired on the day the clocks go forward: 9:00 the next day, 23 hours on.
        const QDateTime fired = at("2027-03-27", {9, 0});
        const QDate next = next_occurrence(repeat_rule::daily, fired.date(), {9, 0}, fired);
        QCOMPARE(next, day("2027-03-28"));
        // 9:00 on the 27th is 8:00 UTC and 9:00 on the 28th is 7:00 UTC, hence 23 hours: the alert
        // keeps its time of day, not a distance of 24 hours.
        QCOMPARE(fired.secsTo(QDateTime(next, {9, 0})), 23 * 3600);
        // 2:30 does not exist that night: at 3:00, the first moment after it, it is behind.
        QCOMPARE(next_occurrence(repeat_rule::daily, next, {2, 30}, after_gap), day("2027-03-29"));
        QCOMPARE(next_occurrence(repeat_rule::daily, next, {2, 30}, before_gap), day("2027-03-28"));
        // 2:30 comes twice on 31 October: after the first, the next is the following day.
        const QDateTime first = QDateTime(day("2027-10-31"), {0, 30}, Qt::UTC).toLocalTime();
        // Built from UTC because 2:30 local names two moments: 0:30 UTC is 2:30 in summer time,
        // two hours ahead, and 1:30 UTC is 2:30 again in winter time, one hour ahead.
        const QDateTime second = first.addSecs(3600);
        QCOMPARE(first.time(), QTime(2, 30));
        QCOMPARE(second.time(), QTime(2, 30));
        QCOMPARE(next_occurrence(repeat_rule::daily, first.date(), {2, 30}, first),
                 day("2027-11-01"));
        QCOMPARE(next_occurrence(repeat_rule::daily, first.date(), {2, 30}, second),
                 day("2027-11-01"));
    }
};

QTEST_GUILESS_MAIN(test_repeat_rule)
#include "test_repeat_rule.moc"
