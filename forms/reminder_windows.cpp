/*
 * Passes pushed alerts to the queue, whose callback builds the reminder window in the slot and
 * posts its notice. The slot's pointer is the one record of what is open. Waiting counts and raise
 * requests look it up afresh and do nothing when it is null.
 */
#include "forms/reminder_windows.h"

#include <QTimer>
#include <utility>

#include "desktop/focus_keeper.h"
#include "desktop/reminder_notices.h"
#include "forms/remainder_frm.h"
#include "schedule/alert_moment.h"
#include "store/shown_text.h"

namespace chimora {

reminder_windows::reminder_windows(alert_entry_host& host, QObject* parent)
    : QObject(parent),
      host_(host),
      queue_([this](const alert_record& alert) { return open_window(alert); }) {
    connect(&queue_, &reminder_queue::waiting_changed, this, [this](int count) {
        if (remainder_frm* shown = open()) {
            shown->set_waiting(count);
        }
    });
}

void reminder_windows::push(alert_record alert) {
    queue_.push(std::move(alert));
}

void reminder_windows::push_asked(alert_record alert) {
    push(std::move(alert));
    // Keyboard-only use reaches Close and Snooze.
    QTimer::singleShot(0, this, [this] { raise_open(true); });
}

void reminder_windows::prepare(const QString& music) {
    remainder_frm::load_font();
    players_.prepare(music);
}

void reminder_windows::raise_open(bool take_keyboard) {
    if (remainder_frm* shown = open()) {
        shown->raise();
        if (take_keyboard) {
            focus_keeper::give_keyboard(*shown);
        }
    }
}

void reminder_windows::set_notices(reminder_notices* notices) {
    notices_ = notices;
}

QObject* reminder_windows::open_window(const alert_record& alert) {
    // If the slot still held a window, show would raise that one and never run the factory,
    // leaving this alert's text unshown.
    QWidget* window = slot_.show([&] {
        return new remainder_frm(host_, alert.name, alert.music,
                                 alert_moment::read(alert.date, alert.time), &players_);
    });
    if (notices_) {
        notices_->post_beside(*window, shown_text(alert.name));
    }
    return window;
}

}  // namespace chimora
