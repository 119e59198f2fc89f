/*
 * Steers Qt's choice of platform through the environment, and later tells which kind of session
 * the program runs in.
 */
#include "desktop/session_platform.h"

#include <QGuiApplication>
#include <QProcessEnvironment>

namespace chimora {

QByteArray preferred_platform(const QProcessEnvironment& environment) {
    const auto given = [&](const char* name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    // An empty variable counts as unset.
    if (given("QT_QPA_PLATFORM") || !given("WAYLAND_DISPLAY") || !given("DISPLAY")) {
        return {};
    }
    // Qt tries the list from left to right.
    return QByteArrayLiteral("xcb;wayland");
}

void prefer_platform_for_session() {
    const QByteArray platform = preferred_platform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
}

bool on_native_wayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool in_wayland_session() {
    // Under XWayland the platform name is xcb, so only the variable reveals the compositor.
    return on_native_wayland() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace chimora
