#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

#include "desktop/instance_listener.h"

namespace chimora {

class instance_connection;

// One running Chimora per alert file: two would fire every alert twice and overwrite each
// other's saves. The lock sits next to the alert file; the running one listens on the user's own
// instance_channel for that file, and a later start asks it to come on screen, or hands it a
// command. Each connection carries one request line and one answer line (cli/instance_request,
// cli/instance_answer).
class single_instance : public QObject {
    Q_OBJECT
  public:
    // no_answer: another Chimora holds the lock but cannot be asked to show itself.
    enum class outcome { first, another_running, no_answer };
    // How one request went.
    enum class delivery {
        answered,
        // Nobody (of this user) listens on the channel.
        nobody_listening,
        // The running one closed the connection before it read anything it answers, as it does
        // when it has many open already: the request can be sent again.
        turned_away,
        // No whole answer came in time; the request may have been carried out.
        no_answer,
    };
    struct response {
        delivery how = delivery::nobody_listening;
        // The answer line, LF included.
        QByteArray answer;
    };
    // Gives the answer line to one request line; an empty answer drops the connection.
    using request_handler = std::function<QByteArray(const QByteArray& request)>;

    // How long a connection may take to send its request.
    static constexpr int request_ms = 1000;

    explicit single_instance(const QString& alert_file_path, QObject* parent = nullptr);

    // Either takes the lock and starts listening (first), or has had the running one answer
    // `request` (another_running): unless told otherwise, asked to show itself. A lock left by a
    // crashed run is taken over. A socket that cannot be made is reported on standard error; the
    // lock alone then keeps one running.
    outcome claim(const QByteArray& request = show_request());
    // The request every start without a command sends.
    static QByteArray show_request();

    // Sends one request line to the running Chimora and reads its answer line.
    response ask(const QByteArray& request, int answer_ms) const;
    // Someone of this user listens on the channel; nothing is sent.
    bool listened_to(int connect_ms) const;
    // How the running one answers; until this is set it only shows itself when asked.
    void set_handler(request_handler handler) { handler_ = std::move(handler); }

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
    bool connect_to_running(instance_connection& connection, int connect_ms) const;
    void serve(instance_connection* connection);

    QString lock_path_;
    QString server_name_;
    QString socket_problem_;
    QLockFile lock_;
    instance_listener listener_;
    request_handler handler_;
};

}  // namespace chimora
