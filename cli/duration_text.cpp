#include "cli/duration_text.h"

#include <QRegularExpression>

namespace chimora {

std::optional<qint64> duration_text::seconds(const QString& text, QString* why) {
    // Nine digits a unit at most: the sum stays far inside 64 bits, and far beyond year 9999.
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:(\d{1,9})d)?(?:(\d{1,9})h)?(?:(\d{1,9})m)?(?:(\d{1,9})s)?$)"));
    const QRegularExpressionMatch match = re.match(text.trimmed());
    if (text.trimmed().isEmpty() || !match.hasMatch()) {
        *why = tr("not a duration (90s, 10m, 1h30m, 2d)");
        return std::nullopt;
    }
    constexpr qint64 unit[] = {86400, 3600, 60, 1};
    qint64 total = 0;
    for (int k = 0; k < 4; ++k) {
        total += match.captured(k + 1).toLongLong() * unit[k];
    }
    if (total == 0) {
        *why = tr("a duration of nothing");
        return std::nullopt;
    }
    return total;
}

}  // namespace chimora
