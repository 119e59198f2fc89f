/*
 * Writes, reads and deletes string values below a predefined root key. Each function opens its own
 * key handle, asks only for the access it needs and closes it again, so no state is kept between
 * calls. Writing and deleting report a failure with the system's text, while reading gives an
 * empty string for any failure, the same as for an empty value.
 */
#include "desktop/registry.h"

#include <windows.h>

namespace chimora {

namespace {

// In a 64-bit build 0x80000001 becomes 0xFFFFFFFF80000001.
HKEY root_handle(quint32 root_key) {
    // A predefined root key is a sign-extended 32-bit number in a handle.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root_key)));
}

// The pointer leads into the string's own buffer, so text has to outlive its use. The cast fits
// because wchar_t has 16 bits on Windows.
LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

QString reason(LSTATUS status) {
    return qt_error_string(int(status));
}

}  // namespace

result<> set_registry_string(quint32 root_key, const QString& subkey, const QString& value_name,
                             const QString& data) {
    HKEY key = nullptr;
    // The wide forms, so that a path outside the ANSI code page is kept whole.
    LSTATUS status = RegCreateKeyExW(root_handle(root_key), wide(subkey), 0, nullptr, 0,
                                     KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        return failure{reason(status)};
    }
    // The size counts bytes and includes the terminating zero: "abc" takes (3 + 1) * 2 = 8.
    const DWORD bytes = DWORD((data.size() + 1) * sizeof(wchar_t));
    status = RegSetValueExW(key, wide(value_name), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(data.utf16()), bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        return failure{reason(status)};
    }
    return {};
}

QString registry_string(quint32 root_key, const QString& subkey, const QString& value_name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root_handle(root_key), wide(subkey), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    DWORD type = 0;
    DWORD bytes = 0;
    QString data;
    // The first query fetches only type and size. For "abc" stored with its zero that is 8 bytes,
    // so the buffer gets 8 / 2 + 1 = 5 characters.
    if (RegQueryValueExW(key, wide(value_name), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
        type == REG_SZ && bytes > 0) {
        // Room for a terminating zero the value may lack.
        std::wstring buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, wide(value_name), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &bytes) == ERROR_SUCCESS) {
            // Reading up to the first zero leaves the terminators out of the string.
            data = QString::fromWCharArray(buffer.c_str());
        }
    }
    RegCloseKey(key);
    return data;
}

result<> delete_registry_value(quint32 root_key, const QString& subkey, const QString& value_name) {
    // Both views of the key: a 32-bit program's value lands in the 32-bit one.
    for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY key = nullptr;
        // Write access is asked for only where the value exists, so a key this user may not change
        // causes no failure when there is nothing to delete.
        if (RegOpenKeyExW(root_handle(root_key), wide(subkey), 0, KEY_QUERY_VALUE | view, &key) !=
            ERROR_SUCCESS) {
            continue;
        }
        const bool there = RegQueryValueExW(key, wide(value_name), nullptr, nullptr, nullptr,
                                            nullptr) == ERROR_SUCCESS;
        RegCloseKey(key);
        if (!there) {
            continue;
        }
        LSTATUS status =
            RegOpenKeyExW(root_handle(root_key), wide(subkey), 0, KEY_SET_VALUE | view, &key);
        if (status == ERROR_SUCCESS) {
            status = RegDeleteValueW(key, wide(value_name));
            RegCloseKey(key);
        }
        // A value or key that vanished after the check above counts as deleted.
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
            return failure{reason(status)};
        }
    }
    return {};
}

}  // namespace chimora
