#pragma once

#include <Qt>

namespace chimora {

// The kind of top-level window for Chimora's windows, which must stay in sight while the user
// works in another program. KWin hides the utility (tool) windows of a program that is not the
// active one, so on X11 they are ordinary windows kept off the taskbar by hide_taskbar_button.
// On Windows a tool window is what keeps a window without a taskbar button. One source file per
// system, chosen by CMake.
Qt::WindowFlags in_sight_window();

}  // namespace chimora
