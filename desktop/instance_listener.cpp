/*
 * Takes over connections that the system's accept code has let through, counts them and announces
 * each, or deletes one that comes above the limit.
 */
#include "desktop/instance_listener.h"

#include "desktop/instance_channel.h"
#include "desktop/instance_connection.h"

namespace chimora {

instance_listener::instance_listener(QObject* parent)
    : instance_listener(instance_channel::this_user(), parent) {}

void instance_listener::adopt(instance_connection* connection) {
    if (open_ >= most_connections) {
        delete connection;
        return;
    }
    ++open_;
    connection->setParent(this);
    // A place is free again when the object is gone, not already at the disconnection.
    connect(connection, &QObject::destroyed, this, [this] { --open_; });
    connect(connection, &instance_connection::disconnected, connection, &QObject::deleteLater);
    emit connected(connection);
}

}  // namespace chimora
