/*
 * Keeps the lines of an alert_list in memory for tests, which set the selection themselves;
 * clearing also resets it to -1.
 */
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
    void add_line(const QString& line) override { lines.append(line); }
    int selected_index() const override { return selected; }
};

}  // namespace chimora::testing
