#include "desktop/taskbar_exclusion.h"

#include <QtGui/qtguiglobal.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#endif

namespace chimora {

#if QT_CONFIG(xcb)
namespace {

xcb_atom_t intern(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Sets the initial state of a window that is about to be mapped, as the window-manager rules
// allow; Qt keeps the states it finds there when it adds its own just before the map.
void skip_taskbar_and_pager(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const std::array<xcb_atom_t, 2> states = {
        intern(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        intern(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        intern(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
}

}  // namespace
#endif

bool taskbar_exclusion::eventFilter(QObject* watched, QEvent* event) {
#if QT_CONFIG(xcb)
    // A window's show event comes just before it is mapped.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            skip_taskbar_and_pager(widget);
        }
    }
#endif
    return QObject::eventFilter(watched, event);
}

}  // namespace chimora
