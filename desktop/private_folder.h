#pragma once

#include <QString>

#include "store/result.h"

namespace chimora {

// A folder that only this user can enter, for the instance socket: a socket in a folder others
// can write to can be taken over by them before Chimora starts.
class private_folder {
  public:
    // Succeeds when path is an absolute folder (not a symbolic link) owned by this user with
    // mode 0700.
    static result<> is_private(const QString& path);
    // XDG_RUNTIME_DIR when it is private, otherwise chimora-UID in the temp folder, made when
    // missing and checked like the runtime folder. Fails when neither is private.
    static result<QString> find();
};

}  // namespace chimora
