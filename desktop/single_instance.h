#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace chimora {

// One running Chimora per alert file: two would fire every alert twice and overwrite each
// other's saves. The lock sits next to the alert file; the running one listens on a local socket
// named after the file's path, and a later start asks it to come on screen.
class single_instance : public QObject {
    Q_OBJECT
  public:
    enum class outcome { first, another_running };

    explicit single_instance(const QString& alert_file_path, QObject* parent = nullptr);

    // Either takes the lock and starts listening (first), or has told the running one to show
    // itself (another_running). A lock left by a crashed run is taken over.
    outcome claim();

    const QString& lock_path() const { return lock_path_; }
    const QString& server_name() const { return server_name_; }

  signals:
    // A later start wants the main window on screen.
    void show_requested();

  private:
    void listen();
    bool ask_running_one_to_show() const;
    void accept_connections();
    void read_request(QLocalSocket* socket);

    QString lock_path_;
    QString server_name_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace chimora
