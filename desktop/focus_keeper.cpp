#include "desktop/focus_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace chimora {

focus_keeper* focus_keeper::current_ = nullptr;

focus_keeper::focus_keeper(bool new_windows_stay_inactive)
    : new_windows_stay_inactive_(new_windows_stay_inactive) {
    current_ = this;
    // A widget's show event comes before its window is mapped.
    qApp->installEventFilter(this);
}

focus_keeper::~focus_keeper() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

void focus_keeper::give_keyboard(QWidget& window) {
    window.activateWindow();
    if (current_) {
        current_->hand_keyboard(window);
    }
}

bool focus_keeper::windows_wait_for_the_user() {
    return current_ && current_->new_windows_stay_inactive_;
}

bool focus_keeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Menus and tool tips are no windows a compositor would give the keyboard.
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
            widget->testAttribute(Qt::WA_ShowWithoutActivating)) {
            keep_keyboard_from(*widget);
        }
    }
    return false;
}

}  // namespace chimora
