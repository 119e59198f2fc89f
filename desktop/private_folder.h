#pragma once

#include <QString>

namespace chimora {

// A folder that only this user can enter, for the instance socket: a socket in a folder others
// can write to can be taken over by them before Chimora starts.
class private_folder {
  public:
    // True when path is an absolute folder (not a symbolic link) owned by this user with mode
    // 0700; otherwise false, with the reason in why.
    static bool is_private(const QString& path, QString* why);
    // XDG_RUNTIME_DIR when it is private, otherwise chimora-UID in the temp folder, made when
    // missing and checked like the runtime folder. Empty, with the reason in why, when neither
    // is private.
    static QString find(QString* why);
};

}  // namespace chimora
