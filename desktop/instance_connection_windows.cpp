/*
 * Implements the connection on one QLocalSocket, which does the buffering and works with or
 * without an event loop. Its readyRead and disconnected signals are passed on directly as this
 * object's own.
 */
#include <QLocalSocket>

#include "desktop/instance_connection.h"

namespace chimora {

// A named pipe, driven by Qt's local socket.
struct instance_connection::system_end {
    // Owned by the connection as its QObject child, not by this struct.
    QLocalSocket* pipe = nullptr;
};

instance_connection::instance_connection(QObject* parent)
    : QObject(parent), end_(std::make_unique<system_end>()) {
    end_->pipe = new QLocalSocket(this);
    connect(end_->pipe, &QLocalSocket::readyRead, this, &instance_connection::ready_read);
    connect(end_->pipe, &QLocalSocket::disconnected, this, &instance_connection::disconnected);
}

instance_connection::instance_connection(qintptr descriptor, QObject* parent)
    : instance_connection(parent) {
    // The delegated constructor has already made the pipe and connected its signals.
    end_->pipe->setSocketDescriptor(descriptor);
}

instance_connection::~instance_connection() = default;

bool instance_connection::connect_to(const QString& name, int ms) {
    if (is_open()) {
        return false;
    }
    end_->pipe->connectToServer(name);
    if (end_->pipe->waitForConnected(ms)) {
        return true;
    }
    // Drops the unfinished attempt, so that is_open() is false again and connect_to() can be
    // retried.
    end_->pipe->abort();
    return false;
}

bool instance_connection::is_open() const {
    // A pipe still connecting, or closing with data left to send, counts as open too.
    return end_->pipe->state() != QLocalSocket::UnconnectedState;
}

qintptr instance_connection::descriptor() const {
    return end_->pipe->socketDescriptor();
}

qint64 instance_connection::bytes_available() const {
    return end_->pipe->bytesAvailable();
}

QByteArray instance_connection::read(qint64 most) {
    return end_->pipe->read(most);
}

bool instance_connection::wait_for_ready_read(int ms) {
    // Qt's wait is for bytes it has not read from the pipe yet; those it has count too.
    return end_->pipe->bytesAvailable() > 0 || end_->pipe->waitForReadyRead(ms);
}

void instance_connection::write(const QByteArray& data) {
    end_->pipe->write(data);
}

void instance_connection::flush() {
    end_->pipe->flush();
}

void instance_connection::close() {
    // Qt keeps the pipe in its closing state until pending data is written, then disconnects.
    end_->pipe->disconnectFromServer();
}

void instance_connection::abort() {
    end_->pipe->abort();
}

}  // namespace chimora
