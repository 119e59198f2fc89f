#pragma once

#include <QString>

namespace chimora {

// One alert as the alert file holds it: the four texts of one slot of the table.
struct alert_record {
    QString name;
    QString date;
    QString time;
    QString music;

    bool operator==(const alert_record&) const = default;
};

}  // namespace chimora
