#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include "desktop/instance_listener.h"

class QLocalSocket;

namespace chimora {

// One running Chimora per alert file: two would fire every alert twice and overwrite each
// other's saves. The lock sits next to the alert file; the running one listens on the user's own
// instance_channel for that file, and a later start asks it to come on screen.
class single_instance : public QObject {
    Q_OBJECT
  public:
    // no_answer: another Chimora holds the lock but cannot be asked to show itself.
    enum class outcome { first, another_running, no_answer };

    // How long a connection may take to send its request.
    static constexpr int request_ms = 1000;

    explicit single_instance(const QString& alert_file_path, QObject* parent = nullptr);

    // Either takes the lock and starts listening (first), or has told the running one to show
    // itself (another_running). A lock left by a crashed run is taken over. A socket that
    // cannot be made is reported on standard error; the lock alone then keeps one running.
    outcome claim();

    const QString& lock_path() const { return lock_path_; }
    // Empty where no private folder could be found for it.
    const QString& server_name() const { return server_name_; }
    // Why there is no socket, or why it could not be made.
    const QString& socket_problem() const { return socket_problem_; }
    const instance_listener& listener() const { return listener_; }

  signals:
    // A later start wants the main window on screen.
    void show_requested();

  private:
    void listen();
    bool ask_running_one_to_show() const;
    void serve(QLocalSocket* socket);

    QString lock_path_;
    QString server_name_;
    QString socket_problem_;
    QLockFile lock_;
    instance_listener listener_;
};

}  // namespace chimora
