/*
 * Picks the focus keeper that fits the running session: sway is tested first, then KWin reached
 * over native Wayland. Null is an ordinary result, given on every other desktop.
 */
#include <QDBusConnection>

#include "desktop/focus_keeper.h"
#include "desktop/kwin_focus_keeper.h"
#include "desktop/private_folder.h"
#include "desktop/session_platform.h"
#include "desktop/sway_focus_keeper.h"

namespace chimora {

std::unique_ptr<focus_keeper> focus_keeper::for_session() {
    if (sway_ipc::in_session()) {
        return std::make_unique<sway_focus_keeper>();
    }
    // Through XWayland KWin already leaves the keyboard where it is.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (on_native_wayland() && kwin_focus_keeper::in_session(bus)) {
        const result<QString> folder = private_folder::find();
        // Without a folder only the focus keeping is lost: the reason is logged and null returned.
        if (!folder) {
            qWarning("chimora: no private folder for KWin's scripts: %s",
                     qUtf8Printable(folder.error()));
            return nullptr;
        }
        return std::make_unique<kwin_focus_keeper>(bus, folder.value());
    }
    return nullptr;
}

}  // namespace chimora
