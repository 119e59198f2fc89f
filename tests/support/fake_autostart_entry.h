#pragma once

#include "desktop/autostart_entry.h"

namespace chimora::testing {

class fake_autostart_entry : public autostart_entry {
  public:
    int writes = 0;
    // Set: every write fails for this reason.
    QString failure;
    bool write(QString* why) override {
        ++writes;
        *why = failure;
        return failure.isEmpty();
    }
};

}  // namespace chimora::testing
