/*
 * Joins the parent's console and reopens on it whichever of stdout and stderr has no handle yet.
 */
#include "desktop/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace chimora {

namespace {

bool handed_over(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void parent_console::attach() {
    // Both are asked before AttachConsole, which can itself fill in the standard handles.
    const bool out = handed_over(STD_OUTPUT_HANDLE);
    const bool err = handed_over(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!out) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace chimora
