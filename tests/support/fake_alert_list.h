#pragma once

#include <QStringList>

#include "store/alert_list.h"

namespace chimora::testing {

class fake_alert_list : public alert_list {
  public:
    QStringList lines;
    int selected = -1;

    void clear_lines() override {
        lines.clear();
        selected = -1;
    }
    // A repeating alert's line ends in its rule's word, in brackets.
    void add_line(const QString& line, const QString& repeat) override {
        lines.append(repeat.isEmpty() ? line : line + " [" + repeat + "]");
    }
    int selected_index() const override { return selected; }
};

}  // namespace chimora::testing
