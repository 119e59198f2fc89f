/*
 * Lets code that holds a clock read the system's time.
 */
#pragma once

#include "schedule/clock.h"

namespace chimora {

class system_clock : public clock {
  public:
    QDateTime now() const override;
};

}  // namespace chimora
