#include "desktop/instance_listener.h"

#include <QLocalSocket>

#include "desktop/instance_channel.h"

namespace chimora {

instance_listener::instance_listener(QObject* parent)
    : instance_listener(instance_channel::this_user(), parent) {}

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

}  // namespace chimora
