#pragma once

class QWidget;

namespace chimora {

// Keeps a top-level window out of the taskbar and the pager. A tool window has no button on
// Windows already; on X11 taskbars go by the window's _NET_WM_STATE, which the window manager
// clears whenever the window is unmapped, so this is called from showEvent, before each map.
void hide_taskbar_button(QWidget& window);

}  // namespace chimora
