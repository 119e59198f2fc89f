#pragma once

#include <QString>

namespace chimora {

namespace registry {
constexpr quint32 hkey_local_machine = 0x80000002;
}

// Writes a REG_SZ value, creating the key when missing: opens the key, sets the value, closes
// the key. Failures (no right to write there) are silent.
void set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                         const QString& data);

}  // namespace chimora
