#include "desktop/leave_minimised.h"

#include <QWidget>
#include <QWindow>

namespace chimora {

void leave_minimised(QWidget& window) {
    const Qt::WindowStates state = window.windowState() & ~Qt::WindowMinimized;
    if (!window.isVisible()) {
        QWindow* handle = window.windowHandle();
        if (!handle) {
            // Never shown: the native window made at the first show starts in the state recorded.
            window.overrideWindowState(state);
            return;
        }
        handle->destroy();
        handle->setWindowStates(state);
    }
    window.setWindowState(state);
}

}  // namespace chimora
