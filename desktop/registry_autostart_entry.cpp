#include "desktop/registry_autostart_entry.h"

#include <QCoreApplication>
#include <QDir>

#include "desktop/registry.h"

namespace chimora {

std::unique_ptr<autostart_entry> autostart_entry::for_this_desktop() {
    return std::make_unique<registry_autostart_entry>();
}

void registry_autostart_entry::write() {
    // The running executable, so that a moved or renamed program is still found at logon. In
    // quotes: unquoted, a path with a blank (C:\Program Files\...) is tried as C:\Program.exe
    // with the rest as arguments.
    set_registry_string(
        registry::hkey_local_machine,
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QStringLiteral("Melquist's Chimora"),
        u'"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + u'"');
}

}  // namespace chimora
