#include "schedule/second_timer.h"

#include "schedule/clock.h"

namespace chimora {

namespace {
// Past the start of the second, so that the clock already reads the new second.
constexpr int tick_offset_ms = 2;
}  // namespace

second_timer::second_timer(const clock& source, QObject* parent) : QObject(parent), clock_(source) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        schedule_next();
        emit timeout();
    });
}

void second_timer::set_enabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (on) {
        schedule_next();
    } else {
        timer_.stop();
    }
}

void second_timer::schedule_next() {
    const int ms = clock_.now().time().msec();
    timer_.start(1000 - ms + tick_offset_ms);
}

}  // namespace chimora
