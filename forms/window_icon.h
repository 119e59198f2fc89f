#pragma once

#include <QIcon>

class QWidget;

namespace chimora {

// The program's icon, on each of Chimora's own windows. It is not made the application's icon:
// Qt gives that to every window, the tray icon's own among them, which then decodes the icon in
// all its sizes and sends it to the display before it docks, at every start.
class window_icon {
  public:
    // Once at start, before any window is made.
    static void set(const QIcon& icon);
    // Gives window the program's icon (none before set). Windows with a parent take it from
    // there.
    static void put_on(QWidget& window);
};

}  // namespace chimora
