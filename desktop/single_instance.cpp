#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace chimora {

namespace {

const QByteArray show_request = QByteArrayLiteral("show\n");
const QByteArray show_answer = QByteArrayLiteral("shown\n");

// Long enough for a running Chimora that is busy; a lock holder that never answers is still
// alive, so no second scan starts.
constexpr int give_up_ms = 10000;
constexpr int answer_ms = 3000;
constexpr int retry_ms = 100;
// sockaddr_un::sun_path holds 108 bytes with its terminating zero.
constexpr qsizetype socket_path_max = 100;

QString absolute_file_path(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

QString make_server_name(const QString& alert_file_path) {
    const QByteArray key =
        QCryptographicHash::hash(alert_file_path.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("chimora-") + QString::fromLatin1(key.left(24));
#ifdef Q_OS_WIN
    return name;
#else
    // The runtime folder is the user's own; a bare name would land in the shared temp folder.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = runtime + u'/' + name;
    if (runtime.isEmpty() || QFile::encodeName(path).size() > socket_path_max) {
        return name;
    }
    return path;
#endif
}

}  // namespace

single_instance::single_instance(const QString& alert_file_path, QObject* parent)
    : QObject(parent), lock_path_(alert_file_path + QStringLiteral(".lock")), lock_(lock_path_) {
    // The folder first, so that the key is the same however the path was spelled.
    QDir().mkpath(QFileInfo(lock_path_).absolutePath());
    server_name_ = make_server_name(absolute_file_path(alert_file_path));
    // A lock is taken over only when no process holds it: at once when its process has gone,
    // and once it is a few seconds old when it cannot be read (cut short by a crash while it was
    // written). A running holder keeps its lock however old it is.
    lock_.setStaleLockTime(std::chrono::seconds(5));
    connect(&server_, &QLocalServer::newConnection, this, &single_instance::accept_connections);
}

single_instance::outcome single_instance::claim() {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock_.tryLock(0)) {
            // Whatever socket is left belongs to a run that has ended.
            QLocalServer::removeServer(server_name_);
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
        // The holder may still be starting, or be ending and about to free the lock.
        if (waited.elapsed() > give_up_ms) {
            return outcome::another_running;
        }
        QThread::msleep(retry_ms);
    }
}

void single_instance::listen() {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(server_name_);
}

bool single_instance::ask_running_one_to_show() const {
    QLocalSocket socket;
    socket.connectToServer(server_name_);
    if (!socket.waitForConnected(answer_ms)) {
        return false;
    }
    socket.write(show_request);
    const QDeadlineTimer deadline(answer_ms);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        }
    }
    return socket.readLine() == show_answer;
}

void single_instance::accept_connections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_request(socket); });
        read_request(socket);
    }
}

void single_instance::read_request(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > show_request.size()) {
            socket->abort();
        }
        return;
    }
    if (socket->readLine() == show_request) {
        emit show_requested();
        socket->write(show_answer);
    }
    socket->disconnectFromServer();
}

}  // namespace chimora
