#pragma once

#include <QString>

namespace chimora {

// How an alert repeats, as the rule file keeps it: the rule's word (schedule/repeat_rule) and the
// series' own date as an alert date text, from which it keeps its weekday or day of the month.
// Empty for an alert that fires once.
struct alert_repeat {
    QString rule;
    QString anchor;

    bool repeats() const { return !rule.isEmpty(); }
    bool operator==(const alert_repeat&) const = default;
};

}  // namespace chimora
