#pragma once

#include <QFileSystemWatcher>
#include <QString>

#include "desktop/clock_events.h"

class QDBusConnection;
class QSocketNotifier;

namespace chimora {

// Linux: a timer file that the kernel cancels whenever the clock is set, a watch on the time
// zone files, and logind's announcement on the system bus that the machine has woken up.
class linux_clock_events : public clock_events {
    Q_OBJECT
  public:
    // zone_folder holds the zone files: /etc (localtime, timezone).
    explicit linux_clock_events(const QString& zone_folder, QObject* parent = nullptr);
    ~linux_clock_events() override;

    // Listens on `bus` for logind's PrepareForSleep(false); false where there is no such bus.
    bool listen_for_resume(const QDBusConnection& bus);

  private slots:
    void on_prepare_for_sleep(bool going_to_sleep);

  private:
    void arm_clock_set_timer();
    void on_clock_set_timer();

    int clock_set_fd_ = -1;
    QSocketNotifier* clock_set_notifier_ = nullptr;
    QFileSystemWatcher zone_watch_;
    QString zone_folder_;
    QString zone_files_;
};

}  // namespace chimora
