/*
 * Keeps due alerts in arrival order and shows them through the opener, one window at a time. Both
 * push and the destruction of the shown window lead to open_first, which does nothing while a
 * window is open.
 */
#include "schedule/reminder_queue.h"

#include <QTimer>

namespace chimora {

reminder_queue::reminder_queue(opener open, QObject* parent)
    : QObject(parent), opener_(std::move(open)) {}

void reminder_queue::push(alert_record alert) {
    const int before = waiting_count();
    waiting_.append(std::move(alert));
    open_first();
    // An alert that opens at once takes the count from 0 to 1 and back, so nothing is emitted.
    if (waiting_count() != before) {
        emit waiting_changed(waiting_count());
    }
}

void reminder_queue::open_first() {
    if (is_open() || waiting_.isEmpty()) {
        return;
    }
    const alert_record alert = waiting_.takeFirst();
    QObject* window = opener_(alert);
    shown_ = window;
    if (window) {
        // Once the closed one is gone, so that the next one is a window of its own.
        connect(window, &QObject::destroyed, this,
                [this] { QTimer::singleShot(0, this, &reminder_queue::open_next); });
    }
}

void reminder_queue::open_next() {
    // A push since the close may already have opened a window; the count then stays the same.
    const int before = waiting_count();
    open_first();
    if (waiting_count() != before) {
        emit waiting_changed(waiting_count());
    }
}

}  // namespace chimora
