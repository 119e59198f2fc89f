#pragma once

#include "desktop/autostart_entry.h"

namespace chimora::testing {

class fake_autostart_entry : public autostart_entry {
  public:
    int writes = 0;
    // Set: every write fails for this reason.
    QString fails_with;
    result<> write() override {
        ++writes;
        if (!fails_with.isEmpty()) {
            return failure{fails_with};
        }
        return {};
    }
};

}  // namespace chimora::testing
