#pragma once

#include <QObject>
#include <QString>

#ifdef Q_OS_UNIX
#include <QTimer>
class QSocketNotifier;
#else
#include <QLocalServer>
#endif

class QLocalSocket;

namespace chimora {

// The running Chimora's end of the instance channel. It hands on connections from this user
// only, and no more than a few at a time, so that nobody can hold it or flood it; a failed
// accept (out of descriptors) pauses it instead of ending it.
class instance_listener : public QObject {
    Q_OBJECT
  public:
    // Connections open at the same time; further ones are closed at once.
    static constexpr int most_connections = 8;

    explicit instance_listener(QObject* parent = nullptr);
    // Hands on connections from user (as instance_channel names users) alone.
    explicit instance_listener(QString user, QObject* parent = nullptr);
    ~instance_listener() override;

    // name: a socket path (Unix) or a pipe name (Windows). False, with the reason, when it
    // cannot listen there.
    bool listen(const QString& name, QString* why);
    int open_connections() const { return open_; }

  signals:
    // A connection from this user, owned by the listener; it goes when it disconnects or
    // is aborted.
    void connected(QLocalSocket* socket);

  private:
    void adopt(QLocalSocket* socket);
    QString user_;
    int open_ = 0;
#ifdef Q_OS_UNIX
    void accept_pending();
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer resume_;
#else
    QString name_;
    QLocalServer server_;
#endif
};

}  // namespace chimora
