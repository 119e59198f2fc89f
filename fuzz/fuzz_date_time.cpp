// Any text as an alert date and an alert time, at any moment: the readers answer as the written
// rules say, and the tests and the due rule always give an answer that agrees with them.
// Input: 8 bytes for the moment (bits 28 and up the day, 1 to 27 the millisecond), then the date
// text and the time text, separated by a 0 byte; an odd first byte reads both texts as UTF-16, an
// even one as UTF-8.
#include <QDateTime>
#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/check.h"
#include "schedule/calendar_date.h"
#include "schedule/date_time_tests.h"
#include "schedule/decimal_field.h"
#include "schedule/time_of_day.h"

using chimora::calendar_date;
using chimora::date_time_tests;
using chimora::read_decimal_field;
using chimora::time_of_day;
using chimora::fuzzing::check;

namespace {

// Numbers past this are refused by the readers; below it they must be read.
constexpr qint64 certainly_read = 100'000'000'000LL;

// Decimal digits 0-9 only (not other scripts' digits), as a number; nullopt when too large to
// matter.
std::optional<qint64> plain_number(const QString& digits) {
    qint64 value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value >= certainly_read) {
            return std::nullopt;
        }
    }
    return value;
}

// Compares a reader's answer with the plain reading of three numbers. Numbers too large to
// matter may be refused, but never misread.
template <class reading>
void check_reading(const std::optional<reading>& got, bool matches,
                   std::array<std::optional<qint64>, 3> numbers, reading expected,
                   const char* what) {
    if (!matches) {
        check(!got, what);
        return;
    }
    const bool all_small = numbers[0] && numbers[1] && numbers[2];
    if (all_small) {
        check(got && *got == expected, what);
    }
}

void check_decimal(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    const std::optional<qint64> got = read_decimal_field(text);
    if (!digits.match(text).hasMatch()) {
        check(!got, "a field with anything but 0-9 is refused");
        return;
    }
    const std::optional<qint64> plain = plain_number(text);
    if (plain) {
        check(got && *got == *plain, "a field of digits is read");
    }
    check(!got || *got >= 0, "no field is negative");
}

std::optional<calendar_date> check_date(const QString& text) {
    static const QRegularExpression form(QStringLiteral("\\A([0-9]+)-([0-9]+)-([0-9]+)\\z"));
    const QRegularExpressionMatch m = form.match(text);
    const std::optional<calendar_date> got = calendar_date::read(text);
    calendar_date expected;
    std::array<std::optional<qint64>, 3> numbers;
    if (m.hasMatch()) {
        numbers = {plain_number(m.captured(1)), plain_number(m.captured(2)),
                   plain_number(m.captured(3))};
        if (numbers[0] && numbers[1] && numbers[2]) {
            expected = {*numbers[2], *numbers[0], *numbers[1]};
        }
    }
    // Only a day of the calendar, years 1 to 9999, reads.
    const bool real =
        expected.year >= 1 && expected.year <= 9999 && expected.month >= 1 &&
        expected.month <= 12 && expected.day >= 1 &&
        expected.day <= QDate(int(expected.year), int(expected.month), 1).daysInMonth();
    // Numbers too large to matter are no real day either.
    check_reading(got, m.hasMatch() && numbers[0] && numbers[1] && numbers[2] && real, numbers,
                  expected, "date text read as month-day-year, real days only");
    return got;
}

std::optional<time_of_day> check_time(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("\\A([0-9]+):([0-9]+):([0-9]+)(?: ([AaPp][Mm])?)?\\z"));
    const QRegularExpressionMatch m = form.match(text);
    const std::optional<time_of_day> got = time_of_day::read(text);
    time_of_day expected;
    // Numbers too large to matter are no real time either.
    bool real = false;
    std::array<std::optional<qint64>, 3> numbers;
    if (m.hasMatch()) {
        numbers = {plain_number(m.captured(1)), plain_number(m.captured(2)),
                   plain_number(m.captured(3))};
        if (numbers[0] && numbers[1] && numbers[2]) {
            qint64 hour = *numbers[0];
            const QString marker = m.captured(4).toUpper();
            if (marker == u"AM" && hour == 12) {
                hour = 0;
            } else if (marker == u"PM" && hour != 12) {
                hour += 12;
            }
            expected = {hour, *numbers[1], *numbers[2]};
            // Only a time a clock shows reads.
            real = (marker.isEmpty() ? *numbers[0] <= 23 : *numbers[0] >= 1 && *numbers[0] <= 12) &&
                   *numbers[1] <= 59 && *numbers[2] <= 59;
        }
    }
    check_reading(got, m.hasMatch() && real, numbers, expected,
                  "time text read onto the 24-hour clock, real times only");
    return got;
}

QString text_of(const uint8_t* data, size_t size, bool utf16) {
    if (utf16) {
        QString text(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data, size / 2 * 2);
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) {
        return 0;
    }
    // The moment: a day up to 100,000 years either side of 2000-01-01, a millisecond of it.
    uint64_t raw;
    std::memcpy(&raw, data, 8);
    const bool utf16 = data[0] & 1;
    constexpr qint64 span = 2 * 36'525'000;
    const QDate day = QDate(2000, 1, 1).addDays(qint64((raw >> 28) % span) - span / 2);
    const QTime time =
        QTime::fromMSecsSinceStartOfDay(int(((raw >> 1) & ((1 << 27) - 1)) % (24 * 3600 * 1000)));
    const QDateTime at(day, time, Qt::UTC);
    check(at.isValid(), "a valid moment");

    const uint8_t* rest = data + 8;
    const size_t rest_size = size - 8;
    const auto* zero = static_cast<const uint8_t*>(std::memchr(rest, 0, rest_size));
    const size_t date_size = zero ? size_t(zero - rest) : rest_size;
    const QString date1 = text_of(rest, date_size, utf16);
    const QString time1 = zero ? text_of(zero + 1, rest_size - date_size - 1, utf16) : QString();

    check_decimal(date1);
    check_decimal(time1);
    const std::optional<calendar_date> date = check_date(date1);
    const std::optional<time_of_day> tod = check_time(time1);

    const calendar_date today{day.year(), day.month(), day.day()};
    const time_of_day now{time.hour(), time.minute(), time.second()};
    check(date_time_tests::is_day_passed(date1, at) == (!date || *date < today),
          "a date is passed when earlier than today, or unreadable");
    check(date_time_tests::is_dated_today(date1, at) == (date && *date == today),
          "dated today when it reads as today");
    const bool passed = date_time_tests::is_time_passed(time1, at);
    const bool is_now = date_time_tests::is_time_now(time1, at);
    check(passed == (!tod || *tod < now), "a time is passed when earlier than now, or unreadable");
    check(is_now == (tod && *tod == now), "a time is now when it reads as now");
    check(!(passed && is_now), "passed and now never both");
    const bool due = date_time_tests::is_due(date1, time1, at);
    check(due == (!date || *date < today || !tod || (*date == today && *tod <= now)),
          "due once its date and time are no later than now, or when unreadable");

    // Today's own text reads back as today, in every year of four digits.
    if (day.year() >= 1000 && day.year() <= 9999) {
        const QString text = date_time_tests::date_text(day);
        check(calendar_date::read(text) == std::optional<calendar_date>(today),
              "today's date text reads as today");
        check(
            !date_time_tests::is_day_passed(text, at) && date_time_tests::is_dated_today(text, at),
            "today is not passed and is today");
    }
    return 0;
}
