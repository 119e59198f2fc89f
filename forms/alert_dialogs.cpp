/*
 * Opens, reuses and closes the one dialog through slot_; the other methods ask the slot whether a
 * dialog is there.
 */
#include "forms/alert_dialogs.h"

#include "desktop/focus_keeper.h"
#include "forms/add_alert_frm.h"

namespace chimora {

alert_dialogs::alert_dialogs(alert_entry_host& host, QWidget& window)
    : host_(host), window_(window) {}

add_alert_frm* alert_dialogs::show() {
    return slot_.show([this] {
        auto* dialog = new add_alert_frm(host_);
        // With window_ as the connection's context, Qt drops the connection once that window is
        // destroyed.
        QObject::connect(dialog, &QDialog::finished, &window_, [this] {
            if (window_.isVisible()) {
                focus_keeper::give_keyboard(window_);
            }
        });
        return dialog;
    });
}

void alert_dialogs::show_add() {
    show();
}

void alert_dialogs::show_edit(int slot, const alert_entry& entry) {
    // Read before show(), which fills the slot: afterwards a new dialog and one already open look
    // the same, and edit() would overwrite what the user has typed.
    const bool opening = !slot_.get();
    add_alert_frm* dialog = show();
    if (opening) {
        dialog->edit(slot, entry);
    }
}

const alert_entry* alert_dialogs::edited() const {
    const add_alert_frm* dialog = slot_.get();
    // The pointer leads into the dialog itself, so it must not be kept beyond the dialog's life.
    return dialog && dialog->is_editing() ? &dialog->edited() : nullptr;
}

void alert_dialogs::close() {
    if (add_alert_frm* dialog = slot_.get()) {
        dialog->close();
    }
}

QWidget* alert_dialogs::get() const {
    return slot_.get();
}

}  // namespace chimora
