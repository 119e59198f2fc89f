/*
 * Holds one shared icon, built on first use; a later set leaves windows already given theirs
 * unchanged.
 */
#include "forms/window_icon.h"

#include <QWidget>

namespace chimora {

namespace {

QIcon& program_icon() {
    static QIcon icon;
    return icon;
}

}  // namespace

void window_icon::set(const QIcon& icon) {
    program_icon() = icon;
}

void window_icon::put_on(QWidget& window) {
    window.setWindowIcon(program_icon());
}

}  // namespace chimora
