#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <optional>

namespace chimora {

// The WHEN of `chimora --at WHEN`: a time of day (9:00, 18:30:15, 9:00 PM, 9pm), today when it
// is still ahead and tomorrow otherwise, or a date and a time (2026-12-24 18:30, the alert
// file's own 12-24-2026 6:30:00 PM, or 2026-12-24T18:30).
class when_text {
    Q_DECLARE_TR_FUNCTIONS(when_text)
  public:
    // The moment, to the second, always after `now`; nothing, with why, for a text that names
    // no moment or an explicit one that has passed.
    static std::optional<QDateTime> read(const QString& text, const QDateTime& now, QString* why);
    // Whether `text` is a date alone, waiting for the time of day as the next word.
    static bool is_date_alone(const QString& text);
    // Whether `word` is a half-of-day marker, which may follow a time of day as a word of its own.
    static bool is_marker(const QString& word);
};

}  // namespace chimora
