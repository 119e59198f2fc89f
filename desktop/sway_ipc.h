#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace chimora {

// sway's control socket, named by SWAYSOCK: commands and the window tree. The socket is used
// only when it is one the user's own sway made: a socket file of this user, answered by a
// process of this user. Each request opens the socket anew, so that a restarted sway is found;
// a sway that does not answer within a second is given up on.
class sway_ipc {
  public:
    // path: the socket; empty reads SWAYSOCK.
    explicit sway_ipc(QString path = {});

    // Whether SWAYSOCK names a socket at all (it may still fail the checks).
    static bool in_session();

    // Runs sway commands; true when sway carried every one of them out.
    bool run(const QByteArray& commands, QString* why = nullptr);
    // sway's window tree, or null with the reason in why.
    QJsonDocument tree(QString* why = nullptr);

  private:
    // The reply's payload to one message, or null with the reason in why.
    QJsonDocument request(quint32 type, const QByteArray& payload, QString* why);

    QString path_;
};

}  // namespace chimora
