#include <QLocalServer>

#include "desktop/instance_channel.h"
#include "desktop/instance_connection.h"
#include "desktop/instance_listener.h"

namespace chimora {

// A named pipe served by QLocalServer, open to the user alone. Each connected pipe is taken as
// its handle, before any local socket is made of it.
struct instance_listener::system_end : QLocalServer {
    explicit system_end(instance_listener& listener) : listener(listener) {}

    void incomingConnection(quintptr handle) override {
        // The pipe's access list already keeps others out; this holds where it cannot
        // (an administrator, a pipe made before by someone else).
        auto* connection = new instance_connection(qintptr(handle), &listener);
        if (instance_channel::peer_user(qintptr(handle)) != listener.user_) {
            connection->abort();
            delete connection;
        } else {
            listener.adopt(connection);
        }
        // The server closes itself on a failed accept.
        if (!isListening()) {
            listen(name);
        }
    }

    instance_listener& listener;
    QString name;
};

std::unique_ptr<instance_listener::system_end> instance_listener::make_end(
    instance_listener& listener) {
    return std::make_unique<system_end>(listener);
}

instance_listener::instance_listener(QString user, QObject* parent)
    : QObject(parent), user_(std::move(user)), end_(make_end(*this)) {}

instance_listener::~instance_listener() = default;

result<> instance_listener::listen(const QString& name) {
    end_->name = name;
    end_->setSocketOptions(QLocalServer::UserAccessOption);
    end_->setMaxPendingConnections(most_connections);
    if (!end_->listen(name)) {
        return failure{end_->errorString()};
    }
    return {};
}

}  // namespace chimora
