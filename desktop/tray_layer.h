#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSystemTrayIcon>

#include "desktop/tray_event.h"

class QMenu;

namespace chimora {

struct notify_icon_data;

// The notification-area calls over QSystemTrayIcon, in the shell's own terms: one call with the
// message NIM_ADD or NIM_DELETE and the tray record. What the user does on the icon comes back
// as a tray_event; a double-click is recognised here on hosts that report only single clicks.
// The shell's names: docs/ARCHITECTURE.md, "Glossary".
class tray_layer : public QObject {
    Q_OBJECT
  public:
    static constexpr quint32 NIM_ADD = 0;
    static constexpr quint32 NIM_DELETE = 2;

    explicit tray_layer(QObject* parent = nullptr);

    // Adding an icon that is already there is refused (false), as is deleting none.
    bool shell_notify_icon(quint32 message, const notify_icon_data& data);
    bool has_icon() const { return icon_.isVisible(); }
    static bool is_available();

    // StatusNotifierItem hosts show this menu themselves on the right button; XEmbed trays
    // get it popped at the pointer.
    void set_menu(QMenu* menu);

  signals:
    void activated(tray_event event);

  private:
    void on_activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    QElapsedTimer last_trigger_;
};

}  // namespace chimora
