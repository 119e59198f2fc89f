/*
 * Gives tests a clock that stands still until they assign another time.
 */
#pragma once

#include <QDateTime>

#include "schedule/clock.h"

namespace chimora::testing {

class fake_clock : public clock {
  public:
    QDateTime at = QDateTime(QDate(2026, 12, 20), QTime(10, 0, 0));
    QDateTime now() const override { return at; }
};

}  // namespace chimora::testing
