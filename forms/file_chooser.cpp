/*
 * Asks the hook for a path when one is set, otherwise Qt's own dialog; setting an empty hook
 * brings the dialog back.
 */
#include "forms/file_chooser.h"

#include <QFileDialog>

namespace chimora {

file_chooser::hook& file_chooser::current_hook() {
    static hook h;
    return h;
}

void file_chooser::set_hook(hook h) {
    current_hook() = std::move(h);
}

QString file_chooser::choose(QWidget* parent, const QString& title) {
    if (current_hook()) {
        return current_hook()(parent, title);
    }
    return QFileDialog::getOpenFileName(parent, title);
}

}  // namespace chimora
