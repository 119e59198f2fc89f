#pragma once

#include <QDateTime>

namespace chimora {

// Today and now for everything that schedules; tests set them.
class clock {
  public:
    virtual ~clock() = default;
    virtual QDateTime now() const = 0;
};

}  // namespace chimora
