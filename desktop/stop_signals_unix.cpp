#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "desktop/stop_signals.h"

namespace chimora {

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

stop_signals::stop_signals(QObject* parent) : QObject(parent) {
    Q_ASSERT(signal_pipe[0] == -1);
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &stop_signals::drain);
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    // A second signal of the same kind ends the program the default way, should the unload
    // ever hang.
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

stop_signals::~stop_signals() {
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
}

void stop_signals::drain() {
    char bytes[16];
    bool any = false;
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
        any = true;
    }
    if (any) {
        emit caught();
    }
}

}  // namespace chimora
