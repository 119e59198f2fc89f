#pragma once

#include <QString>
#include <optional>

namespace chimora {

// An alert date text read as numbers: month-day-year, e.g. 03-26-2027; only a day the calendar
// has, in the years 1 to 9999, reads.
struct calendar_date {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    static std::optional<calendar_date> read(QStringView text);
    auto operator<=>(const calendar_date&) const = default;
};

}  // namespace chimora
