#pragma once

#include <QString>

namespace chimora {

// The user's base folders as the XDG base directory rules give them: a variable that is not an
// absolute path is ignored for the default under the home folder, and without HOME the home is
// the one of the user's passwd entry.
class home_folders {
  public:
    static QString home();
    // $XDG_DATA_HOME, or ~/.local/share.
    static QString data_home();
    // $XDG_CONFIG_HOME, or ~/.config.
    static QString config_home();
};

}  // namespace chimora
