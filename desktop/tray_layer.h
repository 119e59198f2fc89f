#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

namespace chimora {

struct notify_icon_data;

// The notification-area calls over QSystemTrayIcon. Mouse actions on the icon come back as the
// window messages the main window's tray handling knows: 515 for a left double-click, 516 for
// the right button.
class tray_layer : public QObject {
    Q_OBJECT
  public:
    static constexpr quint32 NIM_ADD = 0;
    static constexpr quint32 NIM_DELETE = 2;
    static constexpr int WM_LBUTTONDOWN = 513;
    static constexpr int WM_LBUTTONDBLCLK = 515;
    static constexpr int WM_RBUTTONDOWN = 516;
    static constexpr int WM_MBUTTONDOWN = 519;

    explicit tray_layer(QObject* parent = nullptr);

    // Adding an icon that is already there is refused (false), as is deleting none.
    bool shell_notify_icon(quint32 message, const notify_icon_data& data);
    bool has_icon() const { return icon_.isVisible(); }
    static bool is_available();

    // StatusNotifierItem hosts show this menu themselves on the right button; XEmbed trays
    // get it popped at the pointer.
    void set_menu(QMenu* menu);

  signals:
    void mouse_code(int code);

  private:
    void on_activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    QElapsedTimer last_trigger_;
};

}  // namespace chimora
