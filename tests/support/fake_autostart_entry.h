/*
 * Counts the calls to write() instead of writing an autostart entry.
 */
#pragma once

#include "desktop/autostart_entry.h"

namespace chimora::testing {

class fake_autostart_entry : public autostart_entry {
  public:
    int writes = 0;
    void write() override { ++writes; }
};

}  // namespace chimora::testing
