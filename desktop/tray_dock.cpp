#include "desktop/tray_dock.h"

#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "desktop/leave_minimised.h"

namespace chimora {

tray_dock::tray_dock(QWidget& window, QMenu& menu)
    : QObject(&window), window_(window), menu_(menu) {
    tray_.set_menu(&menu);
    connect(&tray_, &tray_layer::activated, this, &tray_dock::tray_mouse);
}

void tray_dock::fill_record(const QString& tip) {
    tray_icon.hWnd = &window_;
    tray_icon.hIcon = window_.windowIcon();
    tray_icon.szTip = tip;
}

void tray_dock::dock() {
    tray_.shell_notify_icon(tray_layer::NIM_ADD, tray_icon);
    if (tray_layer::is_available()) {
        window_.hide();
    } else {
        // Without a tray the window is the only way in: keep it on screen.
        leave_minimised(window_);
        window_.show();
        // Not under the window the user is working in.
        window_.raise();
    }
}

void tray_dock::undock() {
    tray_.shell_notify_icon(tray_layer::NIM_DELETE, tray_icon);
}

void tray_dock::tray_mouse(tray_event event) {
    switch (event) {
        case tray_event::double_click:
            emit show_requested();
            break;
        case tray_event::menu:
            // A tray that shows the menu itself has already opened it.
            if (!menu_.isVisible()) {
                menu_.popup(QCursor::pos());
            }
            break;
        case tray_event::click:
        case tray_event::middle_click:
            break;
    }
}

}  // namespace chimora
