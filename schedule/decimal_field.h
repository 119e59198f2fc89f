#pragma once

#include <QStringView>
#include <optional>

namespace chimora {

// One number of a date or time text: decimal digits only; leading zeros mean nothing.
std::optional<qint64> read_decimal_field(QStringView text);

}  // namespace chimora
