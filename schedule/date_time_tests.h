#pragma once

#include <QDateTime>
#include <QString>

namespace chimora {

class clock;

// Judges alert date and time texts against the clock. A text that cannot be read counts as
// passed, so a damaged alert reaches the user at once instead of never. The tests the alarm
// scan applies, not a unit test: docs/ARCHITECTURE.md, "Glossary".
class date_time_tests {
  public:
    explicit date_time_tests(const clock& source);

    QDateTime now() const;

    bool has_passed(const QString& date1, const QString& test_time) const {
        return has_passed(date1, test_time, now());
    }

    static bool is_day_passed(const QString& date1, const QDateTime& at);
    static bool is_time_passed(const QString& time1, const QDateTime& at);
    // The add-alert dialog's test: both the day and the time of day (without a marker) have
    // passed, each judged alone.
    static bool has_passed(const QString& date1, const QString& test_time, const QDateTime& at);
    static bool is_time_now(const QString& time1, const QDateTime& at);
    static bool is_dated_today(const QString& date1, const QDateTime& at);
    // Its date and time of day are no later than `at`, to the second.
    static bool is_due(const QString& date1, const QString& time1, const QDateTime& at);

    // The first moment after `now` at which the local clock reads `day` and `time` or later:
    // where the clock is set forward over them (spring), the moment it is set; where it reads
    // them twice (autumn), the first time. `now` when the clock already reads them.
    static QDateTime first_reading(QDate day, QTime time, const QDateTime& now);

    // Today as an alert date text, e.g. 12-20-2026.
    static QString date_text(QDate day);

  private:
    const clock& clock_;
};

}  // namespace chimora
