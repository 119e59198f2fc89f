#pragma once

#include <QObject>

namespace chimora {

// Keeps the windows it watches off the taskbar and the pager. The main window lives in the tray;
// Qt's tool window has no taskbar button on Windows, but X11 taskbars (tint2, xfce's) list it
// unless its _NET_WM_STATE says otherwise.
class taskbar_exclusion : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace chimora
