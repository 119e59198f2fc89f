#pragma once

#include <QByteArray>

namespace chimora {

class main;

// What the running Chimora answers to a later start or a command over its instance channel. The
// request is read strictly again here, whatever sent it, and carried out on the main window as
// its own controls would: an alert goes through the same append and save as the add-alert
// dialog's, and Quit is the tray menu's.
class instance_commands {
  public:
    explicit instance_commands(main& window);

    // The answer line; empty for a line that is no request, which drops the connection.
    QByteArray answer(const QByteArray& request);

  private:
    main& window_;
};

}  // namespace chimora
