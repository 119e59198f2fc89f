#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "store/result.h"

namespace chimora {

class instance_connection;

// The running Chimora's end of the instance channel. It hands on connections from this user
// only, and no more than a few at a time, so that nobody can hold it or flood it; a failed
// accept (out of descriptors) pauses it instead of ending it. The listening itself is the
// system's: a socket (instance_listener_unix.cpp) or a named pipe (instance_listener_windows.cpp).
class instance_listener : public QObject {
    Q_OBJECT
  public:
    // Connections open at the same time; further ones are closed at once.
    static constexpr int most_connections = 8;

    explicit instance_listener(QObject* parent = nullptr);
    // Hands on connections from user (as instance_channel names users) alone.
    explicit instance_listener(QString user, QObject* parent = nullptr);
    ~instance_listener() override;

    // name: a socket path (Unix) or a pipe name (Windows). Fails when it cannot listen there.
    result<> listen(const QString& name);
    int open_connections() const { return open_; }

  signals:
    // A connection from this user, owned by the listener; it goes when it disconnects or
    // is aborted.
    void connected(instance_connection* connection);

  private:
    // The system's end, in the system's source file with the constructor and destructor.
    struct system_end;
    static std::unique_ptr<system_end> make_end(instance_listener& listener);

    void adopt(instance_connection* connection);
    QString user_;
    int open_ = 0;
    std::unique_ptr<system_end> end_;
};

}  // namespace chimora
