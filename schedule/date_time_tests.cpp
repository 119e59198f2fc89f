#include "schedule/date_time_tests.h"

#include <algorithm>

#include "schedule/calendar_date.h"
#include "schedule/clock.h"
#include "schedule/clock_reading.h"
#include "schedule/time_of_day.h"

namespace chimora {

namespace {

// The local clock's offset from UTC at a moment, in ms.
qint64 offset_at(qint64 ms) {
    return qint64(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc()) * 1000;
}

// What the local clock reads at a moment, as ms of a clock that has no changes.
qint64 reading_at(qint64 ms) {
    return ms + offset_at(ms);
}

}  // namespace

date_time_tests::date_time_tests(const clock& source) : clock_(source) {}

QDateTime date_time_tests::now() const {
    return clock_.now();
}

bool date_time_tests::is_day_passed(const QString& date1, const QDateTime& at) {
    const auto date = calendar_date::read(date1);
    return !date || *date < clock_reading::of(at).day;
}

bool date_time_tests::is_time_passed(const QString& time1, const QDateTime& at) {
    const auto time = time_of_day::read(time1);
    return !time || *time < clock_reading::of(at).time;
}

bool date_time_tests::has_passed(const QString& date1, const QString& test_time,
                                 const QDateTime& at) {
    return is_day_passed(date1, at) && is_time_passed(test_time, at);
}

bool date_time_tests::is_time_now(const QString& time1, const QDateTime& at) {
    const auto time = time_of_day::read(time1);
    return time && *time == clock_reading::of(at).time;
}

bool date_time_tests::is_dated_today(const QString& date1, const QDateTime& at) {
    // Compared as numbers, so a hand-written 1-5-2027 is today on 5 January like 01-05-2027.
    const auto date = calendar_date::read(date1);
    return date && *date == clock_reading::of(at).day;
}

bool date_time_tests::is_due(const QString& date1, const QString& time1, const QDateTime& at) {
    // Passed day, or today and a time of day no later than now; unreadable texts are due.
    const auto reading = clock_reading::read(date1, time1);
    return !reading || *reading <= clock_reading::of(at);
}

QDateTime date_time_tests::first_reading(QDate day, QTime time, const QDateTime& now) {
    // Worked in ms since the epoch rather than through a local QDateTime of the reading: Qt
    // moves a reading the clock skips forward by the gap (2:30 becomes 3:30), an hour late.
    const qint64 wanted = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 from = now.toMSecsSinceEpoch();
    if (reading_at(from) >= wanted) {
        return now;
    }
    // The offsets the clock has around the reading, a day either side: a moment that reads it
    // exactly has one of them.
    const qint64 guess = wanted - offset_at(from);
    constexpr qint64 day_ms = 24 * 3600 * 1000;
    qint64 lowest = offset_at(guess), highest = lowest, first = 0;
    bool found = false;
    for (const qint64 at : {guess - day_ms, guess, guess + day_ms}) {
        const qint64 offset = offset_at(at);
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
        const qint64 moment = wanted - offset;
        // Read at an earlier moment, before now (the first of two in autumn), it is not the one.
        if (moment > from && offset_at(moment) == offset && (!found || moment < first)) {
            first = moment;
            found = true;
        }
    }
    if (!found) {
        // Skipped: the clock was set forward over it, at a whole second between these two.
        qint64 low = std::max(from, wanted - highest) / 1000, high = (wanted - lowest) / 1000;
        while (low < high) {
            const qint64 mid = low + (high - low) / 2;
            if (reading_at(mid * 1000) >= wanted) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        first = high * 1000;
    }
    return QDateTime::fromMSecsSinceEpoch(first, Qt::LocalTime);
}

QString date_time_tests::date_text(QDate day) {
    return day.toString(QStringLiteral("MM-dd-yyyy"));
}

}  // namespace chimora
