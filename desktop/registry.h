#pragma once

#include <QString>

namespace chimora {

namespace registry {
constexpr quint32 hkey_local_machine = 0x80000002;
}

// Writes a string value, creating the key when missing. Failures are silent.
void set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                         const QString& data);

}  // namespace chimora
