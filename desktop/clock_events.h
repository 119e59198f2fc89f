#pragma once

#include <QObject>
#include <memory>

namespace chimora {

// What the system tells of its clock: it was set, its time zone changed, or the machine woke
// from sleep. Each can bring an alert's moment nearer or move it on, so the scan looks again.
// Where a system tells nothing, the scan's minute catches up all the same.
class clock_events : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // This system's, or one that never tells anything where it has no way to.
    static std::unique_ptr<clock_events> for_this_system();

  signals:
    void changed();
};

}  // namespace chimora
