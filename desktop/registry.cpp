#include "desktop/registry.h"

#include <windows.h>

namespace chimora {

void set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                         const QString& data) {
    // A predefined root key is a sign-extended 32-bit number in a handle.
    const HKEY root = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root_key)));
    HKEY key = nullptr;
    // The wide forms, so that a path outside the ANSI code page is kept whole.
    if (RegCreateKeyExW(root, reinterpret_cast<LPCWSTR>(subkey.utf16()), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    const DWORD bytes = DWORD((data.size() + 1) * sizeof(wchar_t));
    RegSetValueExW(key, reinterpret_cast<LPCWSTR>(value_name.utf16()), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(data.utf16()), bytes);
    RegCloseKey(key);
}

}  // namespace chimora
