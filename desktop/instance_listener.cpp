#include "desktop/instance_listener.h"

#include <QFile>
#include <QLocalSocket>

#include "desktop/instance_channel.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace chimora {

namespace {
#ifdef Q_OS_UNIX
// Out of descriptors: try again once a few may have been freed.
constexpr int resume_ms = 250;

QString error_text() {
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif
}  // namespace

instance_listener::instance_listener(QObject* parent)
    : instance_listener(instance_channel::this_user(), parent) {}

instance_listener::instance_listener(QString user, QObject* parent)
    : QObject(parent), user_(std::move(user)) {
#ifdef Q_OS_UNIX
    resume_.setSingleShot(true);
    resume_.setInterval(resume_ms);
    connect(&resume_, &QTimer::timeout, this, [this] {
        notifier_->setEnabled(true);
        accept_pending();
    });
#else
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            // The pipe's access list already keeps others out; this holds where it cannot
            // (an administrator, a pipe made before by someone else).
            if (instance_channel::peer_user(socket->socketDescriptor()) != user_) {
                socket->abort();
                delete socket;
                continue;
            }
            adopt(socket);
        }
        // The server closes itself on a failed accept.
        if (!server_.isListening()) {
            server_.listen(name_);
        }
    });
#endif
}

instance_listener::~instance_listener() {
#ifdef Q_OS_UNIX
    if (fd_ >= 0) {
        ::close(fd_);
    }
#endif
}

void instance_listener::adopt(QLocalSocket* socket) {
    if (open_ >= most_connections) {
        delete socket;
        return;
    }
    ++open_;
    socket->setParent(this);
    connect(socket, &QObject::destroyed, this, [this] { --open_; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    emit connected(socket);
}

#ifdef Q_OS_UNIX

bool instance_listener::listen(const QString& name, QString* why) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        *why = name + QStringLiteral(" is too long a path for a socket");
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *why = error_text();
        return false;
    }
    // Whatever is left there belongs to a run that has ended: the caller holds the lock.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, most_connections) != 0) {
        *why = name + QStringLiteral(": ") + error_text();
        ::close(fd);
        return false;
    }
    fd_ = fd;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &instance_listener::accept_pending);
    return true;
}

void instance_listener::accept_pending() {
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or buffers: the connection stays queued, and the
                // notifier would fire again at once.
                notifier_->setEnabled(false);
                resume_.start();
            }
            return;
        }
        if (instance_channel::peer_user(fd) != user_ || open_ >= most_connections) {
            ::close(fd);
            continue;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            ::close(fd);
            delete socket;
            continue;
        }
        adopt(socket);
    }
}

#else

bool instance_listener::listen(const QString& name, QString* why) {
    name_ = name;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(most_connections);
    if (!server_.listen(name)) {
        *why = server_.errorString();
        return false;
    }
    return true;
}

#endif

}  // namespace chimora
