#include "desktop/shutdown_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace chimora {

shutdown_requests::shutdown_requests(QObject* parent) : QObject(parent) {
    connect(&stops_, &stop_signals::caught, this, &shutdown_requests::requested);
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The alert file is saved after every change, so there is nothing to commit. The
        // autostart entry starts Chimora at the next logon; a restart by the session manager
        // as well would only be refused as a second instance.
        connect(gui, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
        });
    }
}

bool shutdown_requests::eventFilter(QObject* watched, QEvent* event) {
    // Sent by the session manager's "die" and by the platform when the session ends. Taken
    // here, before the application would ask each window to close: the main window refuses a
    // close and goes to the tray instead.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        emit requested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace chimora
