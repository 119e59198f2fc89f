#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "schedule/calendar_date.h"
#include "schedule/time_of_day.h"

namespace chimora {

// A date and a time of day as the local clock shows them, to the second: what an alert's texts
// name, and what the clock reads at a moment. Ordered as the calendar is.
struct clock_reading {
    calendar_date day;
    time_of_day time;

    static clock_reading of(const QDateTime& at);
    // nullopt when either text cannot be read.
    static std::optional<clock_reading> read(QStringView date1, QStringView time1);

    QDate date() const;
    QTime time_of() const;

    auto operator<=>(const clock_reading&) const = default;
};

}  // namespace chimora
