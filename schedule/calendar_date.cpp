#include "schedule/calendar_date.h"

#include <QDate>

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
    // A date the calendar does not have would be compared as if it were one, and come a day or
    // a year late, or never: it counts as unreadable, and unreadable dates are due at once.
    if (*year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
        !QDate::isValid(int(*year), int(*month), int(*day))) {
        return std::nullopt;
    }
    // Members in year, month, day order so that the default ordering is the calendar's.
    return calendar_date{*year, *month, *day};
}

}  // namespace chimora
