#include "schedule/aimed_timer.h"

#include <algorithm>

#include "schedule/clock.h"

namespace chimora {

namespace {
// Past the start of the second, so that the clock already reads the new second.
constexpr int tick_offset_ms = 2;
}  // namespace

aimed_timer::aimed_timer(const clock& source, QObject* parent) : QObject(parent), clock_(source) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // What the handlers change is aimed at once, after them.
        going_off_ = true;
        emit timeout();
        going_off_ = false;
        aim();
    });
}

void aimed_timer::aim_at(moment_source next) {
    next_ = std::move(next);
    aim();
}

void aimed_timer::set_enabled(bool on) {
    if (on == enabled_) {
        if (on) {
            aim();
        }
        return;
    }
    enabled_ = on;
    if (on) {
        aim();
    } else {
        timer_.stop();
    }
}

void aimed_timer::aim() {
    if (!enabled_ || going_off_) {
        return;
    }
    const QDateTime now = clock_.now();
    const qint64 now_ms = now.toMSecsSinceEpoch();
    const qint64 second_ms = now_ms - now.time().msec();
    // At the latest the start of a second a minute on; at the earliest the next second's.
    qint64 at = second_ms + longest_wait_ms;
    const QDateTime next = next_ ? next_(now) : QDateTime();
    if (next.isValid()) {
        at = std::clamp(next.toMSecsSinceEpoch() - next.time().msec(), second_ms + 1000, at);
    }
    start(int(at - now_ms) + tick_offset_ms);
}

void aimed_timer::go_off_now() {
    if (enabled_) {
        start(0);
    }
}

void aimed_timer::start(int ms) {
    wait_ms_ = ms;
    timer_.start(ms);
}

}  // namespace chimora
