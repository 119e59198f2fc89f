#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "store/alert_record.h"

namespace chimora {

// The reminders that have come due, shown one at a time: one that comes due while another is
// open waits its turn, in the order they came. A waiting reminder has not reached the user yet,
// so it stays in the alert file (see waiting()); it leaves when its own reminder opens.
class reminder_queue : public QObject {
    Q_OBJECT
  public:
    // Opens the reminder window for an alert; the queue takes the window's destruction as its
    // close.
    using opener = std::function<QObject*(const alert_record& alert)>;

    explicit reminder_queue(opener open, QObject* parent = nullptr);

    // Opens its reminder at once when none is open; otherwise it waits.
    void push(alert_record alert);

    const QList<alert_record>& waiting() const { return waiting_; }
    int waiting_count() const { return int(waiting_.size()); }
    bool is_open() const { return !shown_.isNull(); }

  signals:
    // After an alert joined the waiting ones or left them for its reminder.
    void waiting_changed(int count);

  private:
    void open_first();
    void open_next();

    opener opener_;
    QList<alert_record> waiting_;
    QPointer<QObject> shown_;
};

}  // namespace chimora
