/*
 * Cuts a time text at its first blank into clock digits and marker, then at two colons into hour,
 * minute and second. The hour's range is checked as written, before the marker moves it onto the
 * 24-hour clock.
 */
#include "schedule/time_of_day.h"

#include "schedule/decimal_field.h"

namespace chimora {

std::optional<time_of_day> time_of_day::read(QStringView text) {
    enum class marker { none, am, pm };
    marker half = marker::none;
    const qsizetype blank = text.indexOf(u' ');
    QStringView clock_part = text;
    if (blank >= 0) {
        const QStringView rest = text.sliced(blank + 1);
        if (rest.compare(u"AM", Qt::CaseInsensitive) == 0) {
            half = marker::am;
        } else if (rest.compare(u"PM", Qt::CaseInsensitive) == 0) {
            half = marker::pm;
        } else if (!rest.isEmpty()) {
            // A single trailing blank counts as no marker, but a second blank before PM is refused
            // here.
            return std::nullopt;
        }
        clock_part = text.first(blank);
    }
    const qsizetype first = clock_part.indexOf(u':');
    const qsizetype second = first < 0 ? -1 : clock_part.indexOf(u':', first + 1);
    if (second < 0) {
        return std::nullopt;
    }
    auto hour = read_decimal_field(clock_part.first(first));
    const auto minute = read_decimal_field(clock_part.sliced(first + 1, second - first - 1));
    // A third colon would stay in this part and fail as a non-digit.
    const auto secs = read_decimal_field(clock_part.sliced(second + 1));
    if (!hour || !minute || !secs) {
        return std::nullopt;
    }
    // As for dates: a time no clock shows counts as unreadable. With a marker the hour runs
    // from 1 to 12 (12 AM is hour 0), without one from 0 to 23.
    const bool hour_shown = half == marker::none ? *hour <= 23 : *hour >= 1 && *hour <= 12;
    if (!hour_shown || *minute > 59 || *secs > 59) {
        return std::nullopt;
    }
    // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
    if (half == marker::am && *hour == 12) {
        *hour = 0;
    } else if (half == marker::pm && *hour != 12) {
        *hour += 12;
    }
    return time_of_day{*hour, *minute, *secs};
}

}  // namespace chimora
