#pragma once

#include "desktop/clock_events.h"

namespace chimora {

// Windows: a hidden top-level window of its own, since the system broadcasts WM_TIMECHANGE (the
// clock or its time zone set) and WM_POWERBROADCAST (resumed) to top-level windows only, and
// Qt's windows exist only once shown.
class windows_clock_events : public clock_events {
    Q_OBJECT
  public:
    explicit windows_clock_events(QObject* parent = nullptr);
    ~windows_clock_events() override;

    // From the window's procedure.
    void tell_changed() { emit changed(); }

  private:
    void* window_ = nullptr;
};

}  // namespace chimora
