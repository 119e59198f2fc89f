/*
 * Works out the date text a repeating alert moves to after it fires. next_occurrence_date reads
 * the stored rule, anchor and time texts and passes them on as numbers; next_occurrence finds the
 * first day on which that time is still ahead, then moves it forward to a day the rule allows.
 * Failure travels as an invalid QDate and leaves as an empty string.
 */
#include "schedule/repeat_rule.h"

#include <QCoreApplication>
#include <algorithm>

#include "schedule/calendar_date.h"
#include "schedule/date_time_tests.h"
#include "schedule/time_of_day.h"

namespace chimora {

namespace {

// Indexed by the enum's value, so the order must match both repeat_rule and repeat_rules.
constexpr std::array<const char*, repeat_rules.size()> words{"never",  "daily",   "weekdays",
                                                             "weekly", "monthly", "yearly"};

// The last year an alert date text can name (calendar_date): a later one would read as
// unreadable, and be due at once, at every tick.
constexpr int last_year = 9999;

// Clamps to the month's length: day 31 in April gives the 30th, 29 February in 2027 gives the
// 28th.
QDate day_in_month(int year, int month, int day) {
    return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}

}  // namespace

QString repeat_rule_word(repeat_rule rule) {
    return QLatin1String(words[std::size_t(rule)]);
}

std::optional<repeat_rule> repeat_rule_from_word(QStringView word) {
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (word == QLatin1String(words[k])) {
            return repeat_rules[k];
        }
    }
    return std::nullopt;
}

QStringList repeat_words() {
    QStringList out;
    for (const repeat_rule rule : repeat_rules) {
        if (rule != repeat_rule::never) {
            out << repeat_rule_word(rule);
        }
    }
    return out;
}

const char* repeat_rule_mark(repeat_rule rule) {
    switch (rule) {
        case repeat_rule::never:
            return "";
        case repeat_rule::daily:
            return QT_TRANSLATE_NOOP("repeat_texts", " (every day)");
        case repeat_rule::weekdays:
            return QT_TRANSLATE_NOOP("repeat_texts", " (every weekday)");
        case repeat_rule::weekly:
            return QT_TRANSLATE_NOOP("repeat_texts", " (every week)");
        case repeat_rule::monthly:
            return QT_TRANSLATE_NOOP("repeat_texts", " (every month)");
        case repeat_rule::yearly:
            return QT_TRANSLATE_NOOP("repeat_texts", " (every year)");
    }
    return "";
}

QDate next_occurrence(repeat_rule rule, QDate anchor, QTime time, const QDateTime& now) {
    if (rule == repeat_rule::never || !anchor.isValid() || !time.isValid()) {
        return {};
    }
    // Compared as the clock reads, to the second: a time of day that comes twice in the night
    // the clocks go back is then once behind, and one in the hour skipped is due at the first
    // moment after it.
    const QTime clock = QTime(now.time().hour(), now.time().minute(), now.time().second());
    const QTime at = QTime(time.hour(), time.minute(), time.second());
    // Strictly ahead: an alert for 09:00:00 judged at 09:00:00 moves on to tomorrow, so it cannot
    // come due again at once.
    const QDate first = at > clock ? now.date() : now.date().addDays(1);
    QDate next;
    switch (rule) {
        case repeat_rule::never:
            return {};
        case repeat_rule::daily:
            next = first;
            break;
        case repeat_rule::weekdays:
            // Saturday is 6, Sunday 7.
            next = first.addDays(first.dayOfWeek() > 5 ? 8 - first.dayOfWeek() : 0);
            break;
        case repeat_rule::weekly:
            // Adding 7 keeps the remainder from going negative: anchor Monday (1) and first
            // Thursday (4) give (1 - 4 + 7) % 7 = 4 days; the same weekday gives 0.
            next = first.addDays((anchor.dayOfWeek() - first.dayOfWeek() + 7) % 7);
            break;
        case repeat_rule::monthly:
            next = day_in_month(first.year(), first.month(), anchor.day());
            if (next < first) {
                // Stepped from the 1st, which every month has, and carried over the year's end.
                // The anchor's own day is then clamped afresh, so a short month does not shorten
                // the ones after it.
                const QDate month = QDate(first.year(), first.month(), 1).addMonths(1);
                next = day_in_month(month.year(), month.month(), anchor.day());
            }
            break;
        case repeat_rule::yearly:
            next = day_in_month(first.year(), anchor.month(), anchor.day());
            // With anchor 29 February and first on 1 March 2027, 28 February 2027 is behind, so 29
            // February 2028 is taken.
            if (next < first) {
                next = day_in_month(first.year() + 1, anchor.month(), anchor.day());
            }
            break;
    }
    if (!next.isValid() || next.year() > last_year) {
        return {};
    }
    return next;
}

QString next_occurrence_date(const alert_repeat& repeat, const QString& time1,
                             const QDateTime& now) {
    const std::optional<repeat_rule> rule = repeat_rule_from_word(repeat.rule);
    const std::optional<calendar_date> anchor = calendar_date::read(repeat.anchor);
    const std::optional<time_of_day> time = time_of_day::read(time1);
    // The word never gets past this check; next_occurrence answers it with an invalid date, which
    // also ends as empty text.
    if (!rule || !anchor || !time) {
        return {};
    }
    const QDate next =
        next_occurrence(*rule, QDate(int(anchor->year), int(anchor->month), int(anchor->day)),
                        QTime(int(time->hour), int(time->minute), int(time->second)), now);
    return next.isValid() ? date_time_tests::date_text(next) : QString();
}

}  // namespace chimora
