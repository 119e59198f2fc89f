#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "forms/remainder_frm.h"
#include "forms/window_slot.h"
#include "schedule/reminder_queue.h"
#include "sound/player_pool.h"
#include "store/alert_record.h"

namespace chimora {

class alert_entry_host;
class reminder_notices;

// The reminders on their way to the user: one reminder window open at a time (the others wait
// in the queue and the open one says how many), each with its notice where there are notices,
// and the players their music comes from.
class reminder_windows : public QObject {
    Q_OBJECT
  public:
    explicit reminder_windows(alert_entry_host& host, QObject* parent = nullptr);

    // Opens the alert's reminder now, or once those before it have closed.
    void push(alert_record alert);
    // As push, for an alert the user asked to see at the dialog: its reminder takes the keyboard
    // once the dialog has gone (an alarm's reminder never does).
    void push_asked(alert_record alert);
    // What the alert's reminder will need, made ready ahead: the text's font, a player.
    void prepare(const QString& music);
    // The open reminder to the front; `take_keyboard` when the user asked for it.
    void raise_open(bool take_keyboard = false);

    remainder_frm* open() const { return slot_.get(); }
    reminder_queue& queue() { return queue_; }
    const reminder_queue& queue() const { return queue_; }
    player_pool& players() { return players_; }
    // Notices that go with each reminder window from now on; null for none.
    void set_notices(reminder_notices* notices);

  private:
    QObject* open_window(const alert_record& alert);

    alert_entry_host& host_;
    player_pool players_;
    window_slot<remainder_frm> slot_;
    QPointer<reminder_notices> notices_;
    reminder_queue queue_;
};

}  // namespace chimora
