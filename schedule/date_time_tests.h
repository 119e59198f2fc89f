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

    bool is_day_passed(QString date1) const { return is_day_passed(date1, now()); }
    bool is_time_passed(QString time1) const { return is_time_passed(time1, now()); }

    static bool is_day_passed(const QString& date1, const QDateTime& at);
    static bool is_time_passed(const QString& time1, const QDateTime& at);
    static bool is_time_now(const QString& time1, const QDateTime& at);
    static bool is_dated_today(const QString& date1, const QDateTime& at);
    // Its date and time of day are no later than `at`, to the second.
    static bool is_due(const QString& date1, const QString& time1, const QDateTime& at);

    // Today as an alert date text, e.g. 12-20-2026.
    static QString date_text(QDate day);

  private:
    const clock& clock_;
};

}  // namespace chimora
