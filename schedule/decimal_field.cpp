#include "schedule/decimal_field.h"

namespace chimora {

std::optional<qint64> read_decimal_field(QStringView text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Anything this large is no date or time; refuse it rather than overflow.
        if (value > 100'000'000'000LL) {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace chimora
