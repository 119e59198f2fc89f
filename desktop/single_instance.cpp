#include "desktop/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

#include "desktop/instance_channel.h"
#include "store/private_folders.h"

namespace chimora {

namespace {

const QByteArray show_request = QByteArrayLiteral("show\n");
const QByteArray show_answer = QByteArrayLiteral("shown\n");

// Long enough for a running Chimora that is busy; a lock holder that never answers is still
// alive, so no second scan starts.
constexpr int give_up_ms = 10000;
constexpr int answer_ms = 3000;
constexpr int retry_ms = 100;

QString absolute_file_path(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

// Reads until `size` bytes have come or the deadline passes; never more than `size`.
QByteArray read_at_most(QLocalSocket& socket, qsizetype size, const QDeadlineTimer& deadline) {
    QByteArray got;
    while (got.size() < size) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            break;
        }
        got += socket.read(size - got.size());
    }
    return got;
}

}  // namespace

single_instance::single_instance(const QString& alert_file_path, QObject* parent)
    : QObject(parent), lock_path_(alert_file_path + QStringLiteral(".lock")), lock_(lock_path_) {
    // The folder first, so that the key is the same however the path was spelled. It is the
    // alert file's, private like the file.
    make_private_folders(QFileInfo(lock_path_).absolutePath());
    server_name_ = instance_channel::name(absolute_file_path(alert_file_path), &socket_problem_);
    // A lock is taken over only when no process holds it: at once when its process has gone,
    // and once it is a few seconds old when it cannot be read (cut short by a crash while it was
    // written). A running holder keeps its lock however old it is.
    lock_.setStaleLockTime(std::chrono::seconds(5));
    connect(&listener_, &instance_listener::connected, this, &single_instance::serve);
}

single_instance::outcome single_instance::claim() {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return outcome::first;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            // No lock can be made there (an unwritable folder): the socket alone has to do.
            if (ask_running_one_to_show()) {
                return outcome::another_running;
            }
            listen();
            return outcome::first;
        }
        if (ask_running_one_to_show()) {
            return outcome::another_running;
        }
        // The holder may still be starting, or be ending and about to free the lock; without
        // a socket there is nobody to ask.
        if (server_name_.isEmpty() || waited.elapsed() > give_up_ms) {
            return outcome::no_answer;
        }
        QThread::msleep(retry_ms);
    }
}

void single_instance::listen() {
    if (!server_name_.isEmpty() && listener_.listen(server_name_, &socket_problem_)) {
        return;
    }
    qWarning(
        "chimora: no instance socket (%s); a later start cannot bring this one to the "
        "screen",
        qUtf8Printable(socket_problem_));
}

bool single_instance::ask_running_one_to_show() const {
    if (server_name_.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(server_name_);
    // Whoever else might hold the name is not told anything, nor believed.
    if (!socket.waitForConnected(answer_ms) ||
        instance_channel::peer_user(socket.socketDescriptor()) != instance_channel::this_user()) {
        return false;
    }
    socket.write(show_request);
    return read_at_most(socket, show_answer.size(), QDeadlineTimer(answer_ms)) == show_answer;
}

void single_instance::serve(QLocalSocket* socket) {
    // A connection that says nothing is not kept waiting for.
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    idle->start(request_ms);
    auto got = std::make_shared<QByteArray>();
    auto read = [this, socket, got] {
        // Nothing beyond the request is ever taken in.
        *got += socket->read(show_request.size() - got->size());
        if (got->size() < show_request.size()) {
            return;
        }
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        if (*got == show_request) {
            emit show_requested();
            socket->write(show_answer);
            socket->disconnectFromServer();
        } else {
            socket->abort();
            socket->deleteLater();
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read();
}

}  // namespace chimora
