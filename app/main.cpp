#include <QApplication>
#include <QIcon>

#include "desktop/autostart_entry.h"
#include "schedule/system_clock.h"
#include "store/alert_file.h"
#include "windows/main.h"

namespace {

QIcon program_icon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/chimora/icons/chimora-%1.png").arg(size));
    }
    icon.addFile(QStringLiteral(":/chimora/icons/window.png"));
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chimora"));
    QApplication::setDesktopFileName(QStringLiteral("chimora"));
    QApplication::setWindowIcon(program_icon());
    // Reminders and dialogs come and go; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    chimora::system_clock clock;
    chimora::alert_file file(chimora::alert_file::default_path());
    std::unique_ptr<chimora::autostart_entry> autostart =
        chimora::autostart_entry::for_this_desktop();

    chimora::main window(clock, file, *autostart);
    // The end of the desktop session unloads like Quit.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &chimora::main::unload);
    window.load();
    return app.exec();
}
