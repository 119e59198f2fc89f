#include "desktop/keyboard_shield.h"

#include "desktop/focus_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace chimora {

keyboard_shield::keyboard_shield(QWidget& window) : QObject(&window), window_(&window) {
    // Shortcuts are looked up before a key reaches any widget's own filters: only the
    // application's filter sees the key first.
    qApp->installEventFilter(this);
}

bool keyboard_shield::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Where new windows never get the keyboard by themselves, the user has come to this one
    // when it becomes active, as after a click that the X server gave the window beneath it.
    if (type == QEvent::WindowActivate && watched == window_ &&
        focus_keeper::windows_wait_for_the_user()) {
        qApp->removeEventFilter(this);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress) {
        return false;
    }
    if (!window_ || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_) {
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        qApp->removeEventFilter(this);
        return false;
    }
    // An override taken by the focused widget keeps the shortcut map from acting on the key,
    // which then comes here as a key press and goes no further.
    event->accept();
    return true;
}

}  // namespace chimora
