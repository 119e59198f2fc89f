#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "desktop/instance_connection.h"

namespace chimora {

namespace {

int remaining_ms(const QDeadlineTimer& deadline) {
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

// What a look at the next byte, without taking it, tells of the connection.
enum class incoming { bytes, nothing_yet, ended };

incoming peek(int fd) {
    for (;;) {
        char byte;
        const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got > 0) {
            return incoming::bytes;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // An end of file, or a reset by a peer that closed with our bytes unread.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? incoming::nothing_yet
                                                                    : incoming::ended;
    }
}

}  // namespace

// A non-blocking stream socket. Its notifiers exist only in a thread with an event loop; a
// later start's thread has none and drives the socket through wait_for_ready_read().
struct instance_connection::system_end {
    explicit system_end(instance_connection& owner) : owner(owner) {}
    system_end(const system_end&) = delete;
    system_end& operator=(const system_end&) = delete;
    ~system_end() {
        delete reading;
        delete writing;
        if (fd >= 0) {
            ::close(fd);
        }
    }

    void open(int descriptor);
    // False once the connection has ended (a peer gone, or a close that is now complete).
    bool send_pending();
    void readable();
    void shut();

    instance_connection& owner;
    int fd = -1;
    QSocketNotifier* reading = nullptr;
    QSocketNotifier* writing = nullptr;
    // What is written and not yet taken by the system: the bytes from `sent` on.
    QByteArray out;
    qsizetype sent = 0;
    bool closing = false;
};

void instance_connection::system_end::open(int descriptor) {
    fd = descriptor;
    if (QAbstractEventDispatcher::instance(owner.thread()) == nullptr) {
        return;
    }
    // The connection's children, so that one left for a later deletion still goes with it.
    reading = new QSocketNotifier(fd, QSocketNotifier::Read, &owner);
    QObject::connect(reading, &QSocketNotifier::activated, &owner, [this] { readable(); });
    writing = new QSocketNotifier(fd, QSocketNotifier::Write, &owner);
    writing->setEnabled(false);
    QObject::connect(writing, &QSocketNotifier::activated, &owner, [this] { send_pending(); });
}

bool instance_connection::system_end::send_pending() {
    while (sent < out.size()) {
        // A peer gone is told by EPIPE, never by a signal that would end the program.
        const ssize_t taken = ::send(fd, out.constData() + sent, size_t(out.size() - sent),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken >= 0) {
            sent += taken;
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // The rest when the peer has taken some: write() enabled the notifier.
            return true;
        }
        shut();
        return false;
    }
    out.clear();
    sent = 0;
    if (writing) {
        writing->setEnabled(false);
    }
    if (closing) {
        shut();
        return false;
    }
    return true;
}

void instance_connection::system_end::readable() {
    switch (peek(fd)) {
        case incoming::bytes:
            // Level-triggered: quiet until the bytes are read.
            reading->setEnabled(false);
            emit owner.ready_read();
            break;
        case incoming::nothing_yet:
            break;
        case incoming::ended:
            shut();
            break;
    }
}

void instance_connection::system_end::shut() {
    if (fd < 0) {
        return;
    }
    // Later: this may run inside a notifier's own signal.
    for (QSocketNotifier* notifier : {reading, writing}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    reading = writing = nullptr;
    ::close(fd);
    fd = -1;
    out.clear();
    sent = 0;
    emit owner.disconnected();
}

instance_connection::instance_connection(QObject* parent)
    : QObject(parent), end_(std::make_unique<system_end>(*this)) {}

instance_connection::instance_connection(qintptr descriptor, QObject* parent)
    : instance_connection(parent) {
    end_->open(int(descriptor));
}

instance_connection::~instance_connection() = default;

bool instance_connection::connect_to(const QString& name, int ms) {
    if (end_->fd >= 0) {
        return false;
    }
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // A blocking connect waits for room in a full listening queue as long as the send timeout
    // lets it (a non-blocking one fails with EAGAIN); one to a path nobody listens on fails at
    // once. A timeout of zero would mean for ever, hence non-blocking when no time is given.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (ms > 0 ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0) {
        return false;
    }
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (ms > 0) {
            const int wait = std::max(remaining_ms(deadline), 1);
            const timeval timeout{wait / 1000, (wait % 1000) * 1000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            break;
        }
        if (errno != EINTR || deadline.hasExpired()) {
            ::close(fd);
            return false;
        }
    }
    if (ms > 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    end_->open(fd);
    return true;
}

bool instance_connection::is_open() const {
    return end_->fd >= 0;
}

qintptr instance_connection::descriptor() const {
    return end_->fd;
}

qint64 instance_connection::bytes_available() const {
    int queued = 0;
    return end_->fd >= 0 && ::ioctl(end_->fd, FIONREAD, &queued) == 0 ? queued : 0;
}

QByteArray instance_connection::read(qint64 most) {
    QByteArray got;
    if (end_->fd < 0 || most <= 0) {
        return got;
    }
    // Sized to what is there: a caller may allow for far more than ever comes.
    got.resize(qsizetype(std::clamp<qint64>(bytes_available(), 1, most)));
    ssize_t taken;
    do {
        taken = ::recv(end_->fd, got.data(), size_t(got.size()), MSG_DONTWAIT);
    } while (taken < 0 && errno == EINTR);
    got.resize(taken > 0 ? qsizetype(taken) : 0);
    // An end or a failure is told by the notifier, from outside the caller's handling.
    if (end_->reading) {
        end_->reading->setEnabled(true);
    }
    return got;
}

bool instance_connection::wait_for_ready_read(int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (end_->fd < 0 || !end_->send_pending()) {
            return false;
        }
        pollfd watched{end_->fd, short(POLLIN | (end_->out.isEmpty() ? 0 : POLLOUT)), 0};
        const int ready = ::poll(&watched, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        if ((watched.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            // Room to send more.
            continue;
        }
        switch (peek(end_->fd)) {
            case incoming::bytes:
                return true;
            case incoming::nothing_yet:
                break;
            case incoming::ended:
                end_->shut();
                return false;
        }
    }
}

void instance_connection::write(const QByteArray& data) {
    if (end_->fd < 0 || end_->closing) {
        return;
    }
    end_->out += data;
    if (end_->writing) {
        end_->writing->setEnabled(true);
    }
}

void instance_connection::flush() {
    if (end_->fd >= 0) {
        end_->send_pending();
    }
}

void instance_connection::close() {
    if (end_->fd < 0) {
        return;
    }
    end_->closing = true;
    end_->send_pending();
}

void instance_connection::abort() {
    end_->shut();
}

}  // namespace chimora
