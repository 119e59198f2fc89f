/*
 * Shows a text through the hook if one is set, otherwise in a box that either blocks its caller or
 * stays open on its own.
 */
#include "forms/message_box.h"

#include <QMessageBox>

#include "forms/window_icon.h"

namespace chimora {

message_box::hook& message_box::current_hook() {
    // Made on first use and empty until set_hook fills it.
    static hook h;
    return h;
}

void message_box::set_hook(hook h) {
    current_hook() = std::move(h);
}

void message_box::show(QWidget* parent, const QString& text) {
    if (current_hook()) {
        current_hook()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("chimora"), text, QMessageBox::Ok, parent);
    if (!parent) {
        window_icon::put_on(box);
    }
    // Runs an event loop of its own, so timers can still fire before this returns.
    box.exec();
}

void message_box::notify(QWidget* parent, const QString& text) {
    if (current_hook()) {
        current_hook()(parent, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("chimora"), text,
                                QMessageBox::Ok, parent);
    // The box outlives this call, so it frees itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!parent) {
        window_icon::put_on(*box);
    }
    // A notice, not a question: the rest of Chimora stays usable while it is up.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace chimora
