#pragma once

#include <QObject>
#include <QString>

#include "desktop/notify_icon_data.h"
#include "desktop/tray_event.h"
#include "desktop/tray_layer.h"

class QMenu;
class QWidget;

namespace chimora {

// A window that lives in the notification area: docked there when minimised (its icon added, the
// window hidden) and its icon deleted when it is back on screen. Where there is no tray the
// window stays on screen, its icon added all the same, to dock should a tray appear later. The
// icon's right button opens `menu`; a double-click asks for the window back.
class tray_dock : public QObject {
    Q_OBJECT
  public:
    tray_dock(QWidget& window, QMenu& menu);

    // Fills the tray record `tray_icon` once, with the window's icon and the tip.
    void fill_record(const QString& tip);
    void dock();
    void undock();
    tray_layer& tray() { return tray_; }

    // What the user did on the icon; the first version's MouseMove handler of the main window.
    void tray_mouse(tray_event event);

  signals:
    void show_requested();

  private:
    QWidget& window_;
    QMenu& menu_;
    tray_layer tray_;
    notify_icon_data tray_icon;
};

}  // namespace chimora
