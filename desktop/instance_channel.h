#pragma once

#include <QString>

#include "store/result.h"

namespace chimora {

// The channel through which a later start reaches the running Chimora: one per user and alert
// file, reachable by that user alone. On Unix a socket in a folder only the user may enter, on
// Windows a named pipe whose name holds the user's SID, since pipes of every user of the machine
// share one namespace. One source file per system beside this one.
class instance_channel {
  public:
    // The channel's name for this user and alert file (its absolute path); fails when this user
    // has none.
    static result<QString> name(const QString& alert_file_path);
    // The user, as the system names users: the uid on Unix, the SID on Windows.
    static QString this_user();
    // The user of the process at the other end of a connected socket or pipe (its native
    // descriptor or handle); empty when the system will not say.
    static QString peer_user(qintptr descriptor);

    // A Windows pipe name: the user's SID and a key of the alert file's path.
    static QString pipe_name(const QString& sid, const QString& alert_file_path);
    // 24 hex digits that tell alert files apart.
    static QString file_key(const QString& alert_file_path);
};

}  // namespace chimora
