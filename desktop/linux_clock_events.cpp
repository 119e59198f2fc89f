#include "desktop/linux_clock_events.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <climits>

namespace chimora {

namespace {

const QString logind_service = QStringLiteral("org.freedesktop.login1");

// What the zone files are now: a change of the time zone replaces or rewrites one of them.
QString zone_files_in(const QString& folder) {
    QString state;
    for (const QLatin1String name : {QLatin1String("localtime"), QLatin1String("timezone")}) {
        const QFileInfo info(folder + QLatin1Char('/') + name);
        state += info.symLinkTarget() + QLatin1Char('|') +
                 QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                 QString::number(info.size()) + QLatin1Char(';');
    }
    return state;
}

}  // namespace

linux_clock_events::linux_clock_events(const QString& zone_folder, QObject* parent)
    : clock_events(parent), zone_folder_(zone_folder) {
    clock_set_fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clock_set_fd_ >= 0) {
        clock_set_notifier_ = new QSocketNotifier(clock_set_fd_, QSocketNotifier::Read, this);
        connect(clock_set_notifier_, &QSocketNotifier::activated, this,
                &linux_clock_events::on_clock_set_timer);
        arm_clock_set_timer();
    }
    // The folder, not the files: tools replace /etc/localtime (a link) rather than write it.
    zone_watch_.addPath(zone_folder_);
    zone_files_ = zone_files_in(zone_folder_);
    connect(&zone_watch_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The folder changes for many reasons; only a zone file that differs counts.
        QString now = zone_files_in(zone_folder_);
        if (now != zone_files_) {
            zone_files_ = std::move(now);
            emit changed();
        }
    });
}

linux_clock_events::~linux_clock_events() {
    if (clock_set_fd_ >= 0) {
        ::close(clock_set_fd_);
    }
}

void linux_clock_events::arm_clock_set_timer() {
    // A deadline that never comes: the timer exists to be cancelled when the clock is set.
    itimerspec never{};
    never.it_value.tv_sec = INT_MAX;
    ::timerfd_settime(clock_set_fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

void linux_clock_events::on_clock_set_timer() {
    quint64 expirations = 0;
    if (::read(clock_set_fd_, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
        arm_clock_set_timer();
        emit changed();
    }
}

bool linux_clock_events::listen_for_resume(const QDBusConnection& bus) {
    return bus.isConnected() &&
           QDBusConnection(bus).connect(logind_service, QStringLiteral("/org/freedesktop/login1"),
                                        QStringLiteral("org.freedesktop.login1.Manager"),
                                        QStringLiteral("PrepareForSleep"), this,
                                        SLOT(on_prepare_for_sleep(bool)));
}

void linux_clock_events::on_prepare_for_sleep(bool going_to_sleep) {
    if (!going_to_sleep) {
        emit changed();
    }
}

std::unique_ptr<clock_events> clock_events::for_this_system() {
    auto events = std::make_unique<linux_clock_events>(QStringLiteral("/etc"));
    // After the start: the system bus is not needed before the first minute is out.
    QTimer::singleShot(1000, events.get(), [watch = events.get()] {
        watch->listen_for_resume(QDBusConnection::systemBus());
    });
    return events;
}

}  // namespace chimora
