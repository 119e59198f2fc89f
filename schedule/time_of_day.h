#pragma once

#include <QString>
#include <optional>

namespace chimora {

// An alert time text read onto the 24-hour clock: "9:05:07 PM", "9:05:07 " or "21:05:07". Only
// a time a clock shows reads: minutes and seconds below 60, the hour from 1 to 12 with a marker
// and from 0 to 23 without. The add-alert dialog refuses by this same rule.
struct time_of_day {
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;

    static std::optional<time_of_day> read(QStringView text);
    auto operator<=>(const time_of_day&) const = default;
};

}  // namespace chimora
