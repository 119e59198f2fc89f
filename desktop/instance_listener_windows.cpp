#include <QLocalServer>
#include <QLocalSocket>

#include "desktop/instance_channel.h"
#include "desktop/instance_listener.h"

namespace chimora {

// A named pipe served by QLocalServer, open to the user alone.
struct instance_listener::system_end {
    QString name;
    QLocalServer server;
};

std::unique_ptr<instance_listener::system_end> instance_listener::make_end(
    instance_listener& listener) {
    auto end = std::make_unique<system_end>();
    system_end* at = end.get();
    connect(&at->server, &QLocalServer::newConnection, &listener, [&listener, at] {
        while (QLocalSocket* socket = at->server.nextPendingConnection()) {
            // The pipe's access list already keeps others out; this holds where it cannot
            // (an administrator, a pipe made before by someone else).
            if (instance_channel::peer_user(socket->socketDescriptor()) != listener.user_) {
                socket->abort();
                delete socket;
                continue;
            }
            listener.adopt(socket);
        }
        // The server closes itself on a failed accept.
        if (!at->server.isListening()) {
            at->server.listen(at->name);
        }
    });
    return end;
}

instance_listener::instance_listener(QString user, QObject* parent)
    : QObject(parent), user_(std::move(user)), end_(make_end(*this)) {}

instance_listener::~instance_listener() = default;

result<> instance_listener::listen(const QString& name) {
    end_->name = name;
    end_->server.setSocketOptions(QLocalServer::UserAccessOption);
    end_->server.setMaxPendingConnections(most_connections);
    if (!end_->server.listen(name)) {
        return failure{end_->server.errorString()};
    }
    return {};
}

}  // namespace chimora
