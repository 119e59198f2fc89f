/*
 * Reads the moment typed for an alert, either a time of day alone or a date followed by a time, as
 * a moment later than now. Anchored patterns split the text, time_of turns the captures into a
 * clock time, and date_time_tests::first_reading places it on a day. The two forms treat the past
 * differently: a time alone moves to the next day, a full date is refused.
 */
#include "cli/when_text.h"

#include <QRegularExpression>

#include "schedule/date_time_tests.h"

namespace chimora {

namespace {

QRegularExpression whole(const QString& pattern) {
    // The group makes the anchors hold for the whole pattern, whatever alternatives it has;
    // ignoring case lets 9PM and a small t between date and time through.
    return QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"),
                              QRegularExpression::CaseInsensitiveOption);
}

const QRegularExpression& time_alone() {
    static const QRegularExpression re = whole(QStringLiteral(
        R"((?<hour>\d{1,2})(?::(?<minute>\d{2})(?::(?<second>\d{2}))?)?\s*(?<marker>[ap]\.?m\.?)?)"));
    return re;
}

const QRegularExpression& iso_date() {
    static const QRegularExpression re =
        whole(QStringLiteral(R"((?<year>\d{4})-(?<month>\d{1,2})-(?<day>\d{1,2}))"));
    return re;
}

// The alert file's own order, month first.
const QRegularExpression& file_date() {
    static const QRegularExpression re =
        whole(QStringLiteral(R"((?<month>\d{1,2})-(?<day>\d{1,2})-(?<year>\d{4}))"));
    return re;
}

// A date, then blanks or a T, then the time of day.
const QRegularExpression& date_then_time() {
    // Up to four digits at either end let both date orders through; date_match and time_alone then
    // judge the two parts.
    static const QRegularExpression re =
        whole(QStringLiteral(R"((?<date>\d{1,4}-\d{1,2}-\d{1,4})(?:\s+|T)(?<time>.+))"));
    return re;
}

QRegularExpressionMatch date_match(const QString& text) {
    // The order of the two tries does not matter: one needs four digits first, the other at most
    // two, so no text matches both.
    QRegularExpressionMatch match = iso_date().match(text);
    return match.hasMatch() ? match : file_date().match(text);
}

int number(const QRegularExpressionMatch& match, const QString& name) {
    const QString text = match.captured(name);
    // A part left out counts as zero, so 9pm is 21:00:00.
    return text.isEmpty() ? 0 : text.toInt();
}

// The time of day a match names; invalid when no clock shows it (25:00, 13 PM, 0 AM).
QTime time_of(const QRegularExpressionMatch& match, QString* why) {
    const bool has_marker = match.hasCaptured(QStringLiteral("marker"));
    if (!has_marker && !match.hasCaptured(QStringLiteral("minute"))) {
        *why = when_text::tr("an hour alone needs am or pm (9pm) or minutes (9:00)");
        return {};
    }
    int hour = number(match, QStringLiteral("hour"));
    const int minute = number(match, QStringLiteral("minute"));
    const int second = number(match, QStringLiteral("second"));
    if (has_marker) {
        // Needed before the sum below, which would turn 0 AM into 0:00 and 13 PM into 13:00; no
        // clock has an hour 99, so the QTime comes out invalid.
        if (hour < 1 || hour > 12) {
            hour = 99;
        } else {
            const bool pm =
                match.captured(QStringLiteral("marker")).startsWith(u'p', Qt::CaseInsensitive);
            // The remainder makes twelve count as zero: 12 AM gives 0, 12 PM gives 12, 9 PM gives
            // 21.
            hour = hour % 12 + (pm ? 12 : 0);
        }
    }
    const QTime time(hour, minute, second);
    if (!time.isValid()) {
        *why = when_text::tr("there is no such time of day");
    }
    return time;
}

}  // namespace

std::optional<QDateTime> when_text::read(const QString& text, const QDateTime& now, QString* why) {
    const QString given = text.simplified();
    // To the second, as alerts are kept.
    const QDateTime present = now.addMSecs(-now.time().msec());
    if (const QRegularExpressionMatch match = time_alone().match(given); match.hasMatch()) {
        const QTime time = time_of(match, why);
        if (!time.isValid()) {
            return std::nullopt;
        }
        // Read on the clock as an alert fires: a time skipped tonight is still tonight's.
        const QDateTime moment = date_time_tests::first_reading(present.date(), time, present);
        // A time equal to the present second counts as gone: at 22:15:00, both 9pm and 22:15 give
        // tomorrow.
        return moment > present
                   ? moment
                   : date_time_tests::first_reading(present.date().addDays(1), time, present);
    }
    // Without a match the captures are empty, neither date nor clock matches them, and the text
    // ends at the messages after the block below.
    const QRegularExpressionMatch parts = date_then_time().match(given);
    const QRegularExpressionMatch date = date_match(parts.captured(QStringLiteral("date")));
    const QRegularExpressionMatch clock =
        time_alone().match(parts.captured(QStringLiteral("time")));
    if (date.hasMatch() && clock.hasMatch()) {
        const QDate day(number(date, QStringLiteral("year")), number(date, QStringLiteral("month")),
                        number(date, QStringLiteral("day")));
        if (!day.isValid()) {
            *why = tr("there is no such date");
            return std::nullopt;
        }
        const QTime time = time_of(clock, why);
        if (!time.isValid()) {
            return std::nullopt;
        }
        const QDateTime moment = date_time_tests::first_reading(day, time, present);
        if (moment <= present) {
            *why = tr("that moment has passed");
            return std::nullopt;
        }
        return moment;
    }
    *why = is_date_alone(given) ? tr("a date needs a time of day (2026-12-24 18:30)")
                                : tr("not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date "
                                     "and a time (2026-12-24 18:30)");
    return std::nullopt;
}

// Judged on the form alone: 2026-99-99 counts as a date here, since no calendar is asked.
bool when_text::is_date_alone(const QString& text) {
    return date_match(text.trimmed()).hasMatch();
}

bool when_text::is_marker(const QString& word) {
    static const QRegularExpression re = whole(QStringLiteral(R"([ap]\.?m\.?)"));
    return re.match(word).hasMatch();
}

}  // namespace chimora
