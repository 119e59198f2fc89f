#include "desktop/registry.h"

#include <QSettings>

namespace chimora {

void set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                         const QString& data) {
    if (root_key != registry::hkey_local_machine) {
        return;
    }
    // QSettings' native format on Windows is the registry; it opens (creating) the key, sets
    // a REG_SZ value and closes the key again on sync.
    QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + subkey, QSettings::NativeFormat);
    key.setValue(value_name, data);
    key.sync();
}

}  // namespace chimora
