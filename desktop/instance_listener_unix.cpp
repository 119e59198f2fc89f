#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "desktop/instance_channel.h"
#include "desktop/instance_connection.h"
#include "desktop/instance_listener.h"

namespace chimora {

namespace {

// Out of descriptors: try again once a few may have been freed.
constexpr int resume_ms = 250;

QString error_text() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

// A listening socket of the user's own, accepted from by hand: the peer's user is known from
// the descriptor before anything is read from it.
struct instance_listener::system_end {
    explicit system_end(instance_listener& listener) : listener(listener) {
        resume.setSingleShot(true);
        resume.setInterval(resume_ms);
        connect(&resume, &QTimer::timeout, &listener, [this] {
            notifier->setEnabled(true);
            accept_pending();
        });
    }
    system_end(const system_end&) = delete;
    system_end& operator=(const system_end&) = delete;
    ~system_end() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    void accept_pending();

    instance_listener& listener;
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QTimer resume;
};

std::unique_ptr<instance_listener::system_end> instance_listener::make_end(
    instance_listener& listener) {
    return std::make_unique<system_end>(listener);
}

instance_listener::instance_listener(QString user, QObject* parent)
    : QObject(parent), user_(std::move(user)), end_(make_end(*this)) {}

instance_listener::~instance_listener() = default;

result<> instance_listener::listen(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        return failure{name + QStringLiteral(" is too long a path for a socket")};
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return failure{error_text()};
    }
    // Whatever is left there belongs to a run that has ended: the caller holds the lock.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, most_connections) != 0) {
        const QString why = name + QStringLiteral(": ") + error_text();
        ::close(fd);
        return failure{why};
    }
    end_->fd = fd;
    end_->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(end_->notifier, &QSocketNotifier::activated, this, [this] { end_->accept_pending(); });
    return {};
}

void instance_listener::system_end::accept_pending() {
    for (;;) {
        const int accepted = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (accepted < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or buffers: the connection stays queued, and the
                // notifier would fire again at once.
                notifier->setEnabled(false);
                resume.start();
            }
            return;
        }
        if (instance_channel::peer_user(accepted) != listener.user_ ||
            listener.open_ >= most_connections) {
            ::close(accepted);
            continue;
        }
        listener.adopt(new instance_connection(accepted, &listener));
    }
}

}  // namespace chimora
