// The smallest Qt 6 tray program: one icon in the notification area and a 1 s timer that does
// nothing. Chimora's start-up, memory and idle figures are read against it. With --no-timer it
// has no timer at all: the idle figure of a program that only waits for events.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap pixmap(24, 24);
    pixmap.fill(QColor(0xd4, 0xa0, 0x17));
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.setToolTip(QStringLiteral("tray baseline"));
    icon.show();

    QTimer timer;
    if (!QCoreApplication::arguments().contains(QStringLiteral("--no-timer"))) {
        timer.start(1000);
    }
    return app.exec();
}
