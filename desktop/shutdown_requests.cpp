#include "desktop/shutdown_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#endif

namespace chimora {

#ifdef Q_OS_UNIX
namespace {

// The self-pipe: the handler only writes one byte, the event loop does the rest.
int signal_pipe[2] = {-1, -1};
constexpr int caught_signals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previous_actions[std::size(caught_signals)];
bool installed[std::size(caught_signals)];

void on_signal(int number) {
    const int saved_errno = errno;
    const char byte = char(number);
    // The write end does not block: a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

}  // namespace
#endif

shutdown_requests::shutdown_requests(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    Q_ASSERT(signal_pipe[0] == -1);
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this,
                &shutdown_requests::drain_signal_pipe);
        struct sigaction action = {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        // A second signal of the same kind ends the program the default way, should the
        // unload ever hang.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        for (std::size_t i = 0; i < std::size(caught_signals); ++i) {
            installed[i] = false;
            if (::sigaction(caught_signals[i], nullptr, &previous_actions[i]) != 0 ||
                previous_actions[i].sa_handler == SIG_IGN) {
                // Started to ignore it (nohup, a background job): keep ignoring it.
                continue;
            }
            installed[i] = ::sigaction(caught_signals[i], &action, nullptr) == 0;
        }
    }
#endif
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

shutdown_requests::~shutdown_requests() {
#ifdef Q_OS_UNIX
    if (signal_pipe[0] == -1) {
        return;
    }
    for (std::size_t i = 0; i < std::size(caught_signals); ++i) {
        if (installed[i]) {
            ::sigaction(caught_signals[i], &previous_actions[i], nullptr);
        }
    }
    delete notifier_;
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
#endif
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

void shutdown_requests::drain_signal_pipe() {
#ifdef Q_OS_UNIX
    char bytes[16];
    bool any = false;
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
        any = true;
    }
    if (any) {
        emit requested();
    }
#endif
}

}  // namespace chimora
