#pragma once

#include <QString>

#include "store/result.h"

namespace chimora {

namespace registry {
constexpr quint32 hkey_current_user = 0x80000001;
constexpr quint32 hkey_local_machine = 0x80000002;
}  // namespace registry

// Writes a REG_SZ value, creating the key when missing: opens the key, sets the value, closes
// the key. Fails with the system's reason.
result<> set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                             const QString& data);
// The data of a REG_SZ value; empty when there is none or it cannot be read.
QString registry_string(quint32 root_key, const QString& subkey, const QString& value_name);
// Removes a value. Succeeds when it is gone or was never there; fails when it is there and may
// not be removed (a standard user's HKEY_LOCAL_MACHINE).
result<> delete_registry_value(quint32 root_key, const QString& subkey, const QString& value_name);

}  // namespace chimora
