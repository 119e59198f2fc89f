#pragma once

#include <QByteArray>

class QProcessEnvironment;

namespace chimora {

// The platform Chimora asks Qt for, or empty to leave Qt's own choice. A Wayland session that
// also offers X runs Chimora through XWayland: natively, compositors ignore the windows' places
// and stay-on-top and give every new window the keyboard. Wayland stays the fallback for an X
// server that cannot be reached. The user's own QT_QPA_PLATFORM always wins.
QByteArray preferred_platform(const QProcessEnvironment& environment);

// Applies preferred_platform to this process; called before the application object is made.
void prefer_platform_for_session();

// Whether the application runs on a Wayland compositor directly, not through XWayland.
bool on_native_wayland();

// Whether the desktop is a Wayland compositor, reached directly or through XWayland.
bool in_wayland_session();

}  // namespace chimora
