#include "schedule/date_time_tests.h"

#include "schedule/calendar_date.h"
#include "schedule/clock.h"
#include "schedule/time_of_day.h"

namespace chimora {

namespace {

calendar_date today_of(const QDateTime& at) {
    const QDate d = at.date();
    return {d.year(), d.month(), d.day()};
}

time_of_day now_of(const QDateTime& at) {
    const QTime t = at.time();
    return {t.hour(), t.minute(), t.second()};
}

}  // namespace

date_time_tests::date_time_tests(const clock& source) : clock_(source) {}

QDateTime date_time_tests::now() const {
    return clock_.now();
}

bool date_time_tests::is_day_passed(const QString& date1, const QDateTime& at) {
    const auto date = calendar_date::read(date1);
    return !date || *date < today_of(at);
}

bool date_time_tests::is_time_passed(const QString& time1, const QDateTime& at) {
    const auto time = time_of_day::read(time1);
    return !time || *time < now_of(at);
}

bool date_time_tests::has_passed(const QString& date1, const QString& test_time,
                                 const QDateTime& at) {
    return is_day_passed(date1, at) && is_time_passed(test_time, at);
}

bool date_time_tests::is_time_now(const QString& time1, const QDateTime& at) {
    const auto time = time_of_day::read(time1);
    return time && *time == now_of(at);
}

bool date_time_tests::is_dated_today(const QString& date1, const QDateTime& at) {
    // Compared as numbers, so a hand-written 1-5-2027 is today on 5 January like 01-05-2027.
    const auto date = calendar_date::read(date1);
    return date && *date == today_of(at);
}

bool date_time_tests::is_due(const QString& date1, const QString& time1, const QDateTime& at) {
    if (is_day_passed(date1, at)) {
        return true;
    }
    if (!time_of_day::read(time1)) {
        return true;
    }
    return is_dated_today(date1, at) && (is_time_passed(time1, at) || is_time_now(time1, at));
}

QString date_time_tests::date_text(QDate day) {
    return day.toString(QStringLiteral("MM-dd-yyyy"));
}

}  // namespace chimora
