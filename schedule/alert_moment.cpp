#include "schedule/alert_moment.h"

#include <QCoreApplication>

#include "schedule/calendar_date.h"
#include "schedule/date_time_tests.h"
#include "schedule/time_of_day.h"

namespace chimora {

namespace {

// A "0" goes in front of a text of exactly one character only.
QString pad(const QString& text) {
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

}  // namespace

alert_moment alert_moment::from_entries(QDate day, const QString& hour, const QString& minute,
                                        const QString& second, const QString& marker) {
    alert_moment moment;
    moment.date = date_time_tests::date_text(day);
    moment.test_time = hour.trimmed() + QLatin1Char(':') + pad(minute.trimmed()) +
                       QLatin1Char(':') + pad(second.trimmed());
    moment.time = moment.test_time + QLatin1Char(' ') + marker;
    return moment;
}

alert_moment alert_moment::at(const QDateTime& when) {
    const QTime time = when.time();
    const auto [hour, marker] = clock_face(time);
    return from_entries(when.date(), entry_text(hour), entry_text(time.minute()),
                        entry_text(time.second()), marker);
}

alert_moment alert_moment::marked(const QDateTime& when) {
    const QTime time = when.time();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return from_entries(when.date(), entry_text(hour), entry_text(time.minute()),
                        entry_text(time.second()),
                        time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::pair<int, QString> alert_moment::clock_face(QTime time) {
    const int hour = time.hour();
    if (hour == 0) {
        // 12 AM rather than an empty hour box, so the defaults always make a valid alert.
        return {12, QStringLiteral("AM")};
    }
    if (hour <= 12) {
        return {hour, QString()};
    }
    return {hour - 12, QStringLiteral("PM")};
}

QString alert_moment::entry_text(int number) {
    return QStringLiteral(" %1").arg(number);
}

QDateTime alert_moment::read(const QString& date, const QString& time) {
    const auto day = calendar_date::read(date);
    const auto clock = time_of_day::read(time);
    // Fields far out of range are left before they are narrowed to int.
    if (!day || !clock || day->year > 9999 || day->month > 12 || day->day > 31 ||
        clock->hour > 23 || clock->minute > 59 || clock->second > 59) {
        return {};
    }
    const QDate d(int(day->year), int(day->month), int(day->day));
    const QTime t(int(clock->hour), int(clock->minute), int(clock->second));
    if (!d.isValid() || !t.isValid()) {
        return {};
    }
    // As the alert fires: a time the clock skips is reached when it is set past it, one it shows
    // twice the first time. A local QDateTime of the texts is invalid for the first and the
    // second showing for the other. Looked for from a noon two days before, a reading no clock
    // skips.
    return date_time_tests::first_reading(d, t, QDateTime(d.addDays(-2), QTime(12, 0)));
}

QString alert_moment::spoken(const QDateTime& when) {
    // The date and time read as in the alert file, whatever the language around them.
    const alert_moment moment = marked(when);
    return QCoreApplication::translate("chimora::alert_moment", "%1 at %2", "date, time of day")
        .arg(moment.date, moment.time);
}

}  // namespace chimora
