#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QImage>

#include "desktop/reminder_notices.h"

class QDBusPendingCallWatcher;

namespace chimora {

// Reminder notices through the desktop's notification service (org.freedesktop.Notifications):
// critical urgency, the program's icon, a Close action. Without a service, or without a bus,
// nothing is shown and nothing is reported: the reminder window is there as before.
class dbus_reminder_notices : public reminder_notices {
    Q_OBJECT
  public:
    // icon: the picture the notice shows, sent along since the program's icon may not be
    // installed in the icon theme.
    dbus_reminder_notices(const QDBusConnection& bus, const QImage& icon,
                          QObject* parent = nullptr);

    int post(const QString& text) override;
    void withdraw(int notice) override;

  private slots:
    void on_action_invoked(uint id, const QString& action);
    void on_closed(uint id);

  private:
    void on_posted(int notice, QDBusPendingCallWatcher* call);
    void close_on_server(uint id);

    QDBusConnection bus_;
    QImage icon_;
    int last_notice_ = 0;
    // The server's id of each notice shown; 0 while its Notify call is under way.
    QHash<int, uint> shown_;
};

}  // namespace chimora
