#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace chimora {

// The tray record: filled once when the main window loads and handed unchanged to every
// tray call. The tray layer tells the icon by window and id.
struct notify_icon_data {
    static constexpr quint32 nif_message = 1;
    static constexpr quint32 nif_icon = 2;
    static constexpr quint32 nif_tip = 4;

    quint32 cbSize = 88;
    QPointer<QWidget> hWnd;
    quint32 uID = 1;
    quint32 uFlags = nif_message | nif_icon | nif_tip;
    quint32 uCallbackMessage = 512;
    QIcon hIcon;
    QString szTip;
};

}  // namespace chimora
