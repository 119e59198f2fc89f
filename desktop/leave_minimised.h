#pragma once

class QWidget;

namespace chimora {

// Takes a window out of the minimised state so that it can be shown in the normal one. Leaving
// the state maps the window while it still reads as iconic to the window manager, which then
// keeps it iconified, and it drops straight back to the tray. A window hidden in the tray is
// given a fresh native window instead, which starts in the normal state; one never shown has
// none yet and is only marked normal.
void leave_minimised(QWidget& window);

}  // namespace chimora
