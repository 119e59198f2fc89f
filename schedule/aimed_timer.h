#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

namespace chimora {

class clock;

// Timer1: asleep until the next moment the scan has work, going off just after that moment's
// second begins, so an alert is judged within milliseconds of its second. It goes off at least
// once a minute all the same, and aims again, so that a change of the clock nobody reported
// delays nothing by more than a minute. The wait is worked out from the clock each time, not
// set as a deadline of the system's, so it follows a clock that is set, jumps or is faked.
class aimed_timer : public QObject {
    Q_OBJECT
  public:
    // The next moment from `now` on; `now` or earlier for the next second, invalid for none.
    using moment_source = std::function<QDateTime(const QDateTime& now)>;

    explicit aimed_timer(const clock& source, QObject* parent = nullptr);

    void aim_at(moment_source next);
    void set_enabled(bool on);
    bool is_enabled() const { return enabled_; }
    // Aims again, the next moment having moved (an alert added, edited or removed, the file
    // read again, the clock set).
    void aim();
    // Goes off at once, from the event loop: whatever is due by now is seen.
    void go_off_now();

    // The wait it was last aimed with, in ms.
    int wait_ms() const { return wait_ms_; }

    static constexpr int longest_wait_ms = 60 * 1000;

  signals:
    void timeout();

  private:
    void start(int ms);

    const clock& clock_;
    moment_source next_;
    QTimer timer_;
    bool enabled_ = false;
    bool going_off_ = false;
    int wait_ms_ = 0;
};

}  // namespace chimora
