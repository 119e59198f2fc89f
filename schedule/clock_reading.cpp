#include "schedule/clock_reading.h"

namespace chimora {

clock_reading clock_reading::of(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    return {{d.year(), d.month(), d.day()}, {t.hour(), t.minute(), t.second()}};
}

std::optional<clock_reading> clock_reading::read(QStringView date1, QStringView time1) {
    const auto day = calendar_date::read(date1);
    if (!day) {
        return std::nullopt;
    }
    const auto time = time_of_day::read(time1);
    if (!time) {
        return std::nullopt;
    }
    return clock_reading{*day, *time};
}

// Both read only from texts a calendar and a clock show, so the fields fit.
QDate clock_reading::date() const {
    return QDate(int(day.year), int(day.month), int(day.day));
}

QTime clock_reading::time_of() const {
    return QTime(int(time.hour), int(time.minute), int(time.second));
}

}  // namespace chimora
