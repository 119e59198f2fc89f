/*
 * Ties a notice to its reminder window by the notice's number, in both directions.
 */
#include "desktop/reminder_notices.h"

#include <QWidget>

namespace chimora {

void reminder_notices::post_beside(QWidget& reminder, const QString& text) {
    const int notice = post(text);
    QWidget* window = &reminder;
    // Each window hears every close request, so the number picks out its own.
    connect(this, &reminder_notices::close_requested, window, [window, notice](int asked) {
        if (asked == notice) {
            window->close();
        }
    });
    connect(window, &QObject::destroyed, this, [this, notice] { withdraw(notice); });
}

}  // namespace chimora
