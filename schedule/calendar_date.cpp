#include "schedule/calendar_date.h"

#include "schedule/decimal_field.h"

namespace chimora {

std::optional<calendar_date> calendar_date::read(QStringView text) {
    const qsizetype first = text.indexOf(u'-');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'-', first + 1);
    if (second < 0) {
        return std::nullopt;
    }
    const auto month = read_decimal_field(text.first(first));
    const auto day = read_decimal_field(text.sliced(first + 1, second - first - 1));
    const auto year = read_decimal_field(text.sliced(second + 1));
    if (!month || !day || !year) {
        return std::nullopt;
    }
    // Members in year, month, day order so that the default ordering is the calendar's.
    return calendar_date{*year, *month, *day};
}

}  // namespace chimora
