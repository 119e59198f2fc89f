#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace chimora {

// The DURATION of `chimora --in DURATION`: numbers with the units d, h, m and s, in that order,
// each at most once: 90s, 10m, 1h30m, 2d.
class duration_text {
    Q_DECLARE_TR_FUNCTIONS(duration_text)
  public:
    // The length in seconds, more than none; nothing, with why, for a text that is no duration.
    static std::optional<qint64> seconds(const QString& text, QString* why);
};

}  // namespace chimora
