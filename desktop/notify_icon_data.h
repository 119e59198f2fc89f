#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace chimora {

// The tray record `tray_icon`: filled once when the main window loads and handed unchanged to
// every tray call. The tray layer tells the icon by window and id. Field names are the shell's
// (docs/ARCHITECTURE.md, "Glossary").
struct notify_icon_data {
    QPointer<QWidget> hWnd;
    quint32 uID = 1;
    QIcon hIcon;
    QString szTip;
};

}  // namespace chimora
