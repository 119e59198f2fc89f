/*
 * Each call branches on list_: while it is null, lines gather in held_; show_in sets it once the
 * held lines have a place to go.
 */
#include "forms/alert_lines.h"

namespace chimora {

void alert_lines::clear_lines() {
    if (list_) {
        list_->clear_lines();
    } else {
        held_.clear();
    }
}

void alert_lines::add_line(const QString& line, const QString& repeat) {
    if (list_) {
        list_->add_line(line, repeat);
    } else {
        held_.append({line, repeat});
    }
}

int alert_lines::selected_index() const {
    return list_ ? list_->selected_index() : -1;
}

void alert_lines::show_in(alert_list& list) {
    list_ = &list;
    // Cleared first, so the list shows exactly the held lines, in the order they were added.
    list_->clear_lines();
    for (const held_line& line : std::as_const(held_)) {
        list_->add_line(line.text, line.repeat);
    }
    held_ = {};
}

}  // namespace chimora
