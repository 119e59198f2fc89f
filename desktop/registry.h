#pragma once

#include <QString>

namespace chimora {

namespace registry {
constexpr quint32 hkey_current_user = 0x80000001;
constexpr quint32 hkey_local_machine = 0x80000002;
}  // namespace registry

// Writes a REG_SZ value, creating the key when missing: opens the key, sets the value, closes
// the key. False, with the system's reason in why, when it could not.
bool set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                         const QString& data, QString* why);
// The data of a REG_SZ value; empty when there is none or it cannot be read.
QString registry_string(quint32 root_key, const QString& subkey, const QString& value_name);
// Removes a value. True when it is gone or was never there; false, with the reason, when it is
// there and may not be removed (a standard user's HKEY_LOCAL_MACHINE).
bool delete_registry_value(quint32 root_key, const QString& subkey, const QString& value_name,
                           QString* why);

}  // namespace chimora
