#include "desktop/registry_autostart_entry.h"

#include <QCoreApplication>
#include <QDir>

#include "desktop/registry.h"

namespace chimora {

std::unique_ptr<autostart_entry> autostart_entry::for_this_desktop() {
    return std::make_unique<registry_autostart_entry>();
}

const QString registry_autostart_entry::value_name = QStringLiteral("Melquist's Chimora");

registry_autostart_entry::registry_autostart_entry(QString run_key)
    : run_key_(std::move(run_key)) {}

result<> registry_autostart_entry::write() {
    // The running executable, so that a moved or renamed program is still found at logon. In
    // quotes: unquoted, a path with a blank (C:\Program Files\...) is tried as C:\Program.exe
    // with the rest as arguments.
    const QString data =
        u'"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + u'"';
    if (const result<> deleted =
            delete_registry_value(registry::hkey_local_machine, run_key_, value_name);
        !deleted) {
        qWarning(
            "chimora: the autostart value an earlier version left in HKEY_LOCAL_MACHINE "
            "stays: %s",
            qUtf8Printable(deleted.error()));
    }
    if (registry_string(registry::hkey_current_user, run_key_, value_name) == data) {
        return {};
    }
    if (const result<> set =
            set_registry_string(registry::hkey_current_user, run_key_, value_name, data);
        !set) {
        return failure{
            QStringLiteral("HKEY_CURRENT_USER\\%1\\%2: %3").arg(run_key_, value_name, set.error())};
    }
    return {};
}

}  // namespace chimora
