#pragma once

#include <QObject>
#include <QTimer>

namespace chimora {

class clock;

// Timer1: a tick once a second, each falling just after a second of the clock begins, so an
// alert is judged within milliseconds of its second and no second is skipped. Re-aligned on
// every tick, so it follows the clock when it is set or jumps.
class second_timer : public QObject {
    Q_OBJECT
  public:
    explicit second_timer(const clock& source, QObject* parent = nullptr);

    void set_enabled(bool on);
    bool is_enabled() const { return enabled_; }

  signals:
    void timeout();

  private:
    void schedule_next();

    const clock& clock_;
    QTimer timer_;
    bool enabled_ = false;
};

}  // namespace chimora
