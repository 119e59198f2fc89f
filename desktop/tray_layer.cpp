#include "desktop/tray_layer.h"

#include <QApplication>
#include <QMenu>
#include <QStandardPaths>

#include "desktop/notify_icon_data.h"
#include "desktop/square_icon_engine.h"

namespace chimora {

namespace {

// The images for a tray slot. Once Chimora is installed, the icon theme has its icon under this
// name, and a tray host told the name draws it from the theme at the host's own size; sent only
// images, xfce's StatusNotifierItem host scales down the largest one and the icon comes out
// blurred. Otherwise the square images only: a slot is square, and the window's tall image would
// be picked for a slot a little smaller than it and squeezed in.
//
// Asking the icon theme (hasThemeIcon) reads hundreds of its folders, milliseconds at every
// start; whether the icon is installed is a look for its files, at the program icon's square
// sizes (the ones installed), in the theme every theme falls back to. The themed icon then loads
// itself only when something draws it.
bool installed_in_theme(const QString& name, const QIcon& icon) {
    QStringList files = {QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(name)};
    for (const QSize& size : icon.availableSizes()) {
        if (size.width() == size.height()) {
            files.append(
                QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size.width()).arg(name));
        }
    }
    for (const QString& file : files) {
        if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, file).isEmpty()) {
            return true;
        }
    }
    return false;
}

QIcon tray_image(const QIcon& icon) {
    const QString name = QStringLiteral("chimora");
    if (installed_in_theme(name, icon)) {
        return QIcon::fromTheme(name);
    }
    const QIcon square(new square_icon_engine(icon));
    return square.availableSizes().isEmpty() ? icon : square;
}

}  // namespace

tray_layer::tray_layer(QObject* parent) : QObject(parent), icon_(this) {
    connect(&icon_, &QSystemTrayIcon::activated, this, &tray_layer::on_activated);
}

bool tray_layer::is_available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void tray_layer::set_menu(QMenu* menu) {
    icon_.setContextMenu(menu);
}

bool tray_layer::shell_notify_icon(quint32 message, const notify_icon_data& data) {
    if (data.hWnd.isNull() || data.uID != 1) {
        return false;
    }
    switch (message) {
        case NIM_ADD:
            if (icon_.isVisible()) {
                return false;
            }
            icon_.setIcon(tray_image(data.hIcon));
            icon_.setToolTip(data.szTip);
            last_trigger_.invalidate();
            icon_.show();
            return true;
        case NIM_DELETE:
            if (!icon_.isVisible()) {
                return false;
            }
            icon_.hide();
            return true;
        default:
            return false;
    }
}

void tray_layer::on_activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            last_trigger_.invalidate();
            emit activated(tray_event::double_click);
            break;
        case QSystemTrayIcon::Trigger:
            // StatusNotifierItem hosts report each click as one activation and never a
            // double-click: two within the interval are one.
            if (last_trigger_.isValid() &&
                last_trigger_.elapsed() <= QApplication::doubleClickInterval()) {
                last_trigger_.invalidate();
                emit activated(tray_event::double_click);
            } else {
                last_trigger_.start();
                emit activated(tray_event::click);
            }
            break;
        case QSystemTrayIcon::Context:
            emit activated(tray_event::menu);
            break;
        case QSystemTrayIcon::MiddleClick:
            emit activated(tray_event::middle_click);
            break;
        case QSystemTrayIcon::Unknown:
            break;
    }
}

}  // namespace chimora
