#include "desktop/taskbar_exclusion.h"

#include <QEvent>
#include <QWidget>

#include "desktop/hide_taskbar_button.h"

namespace chimora {

bool taskbar_exclusion::eventFilter(QObject* watched, QEvent* event) {
    // A window's show event comes just before it is mapped.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            hide_taskbar_button(*widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace chimora
