/*
 * Clears only the minimised flag, so a maximised window stays maximised; a hidden window drops its
 * native window before taking the state.
 */
#include "desktop/leave_minimised.h"

#include <QWidget>
#include <QWindow>

namespace chimora {

void leave_minimised(QWidget& window) {
    const Qt::WindowStates state = window.windowState() & ~Qt::WindowMinimized;
    if (!window.isVisible() && window.windowHandle()) {
        window.windowHandle()->destroy();
        window.windowHandle()->setWindowStates(state);
    }
    window.setWindowState(state);
}

}  // namespace chimora
