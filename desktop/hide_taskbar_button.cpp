#include "desktop/hide_taskbar_button.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#endif

namespace chimora {

#if QT_CONFIG(xcb)
namespace {

xcb_atom_t intern_atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace
#endif

void hide_taskbar_button(QWidget& window) {
#if QT_CONFIG(xcb)
    // Other platforms (offscreen among them) may offer the interface without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    const xcb_atom_t skip[] = {intern_atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               intern_atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // On an unmapped window the state is ours to set; Qt adds its own states to it at the map.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        intern_atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

}  // namespace chimora
