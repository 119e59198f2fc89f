#include "desktop/windows_clock_events.h"

#include <windows.h>

namespace chimora {

namespace {

const wchar_t window_class[] = L"ChimoraClockEvents";

LRESULT CALLBACK clock_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* events =
        reinterpret_cast<windows_clock_events*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (events) {
        const bool resumed = message == WM_POWERBROADCAST &&
                             (wparam == PBT_APMRESUMEAUTOMATIC || wparam == PBT_APMRESUMESUSPEND);
        if (message == WM_TIMECHANGE || resumed) {
            events->tell_changed();
        }
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

windows_clock_events::windows_clock_events(QObject* parent) : clock_events(parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW kind{};
    kind.lpfnWndProc = clock_window_procedure;
    kind.hInstance = instance;
    kind.lpszClassName = window_class;
    // A second registration (another instance of this class) fails harmlessly.
    RegisterClassW(&kind);
    // Top-level and never shown; a message-only window would get no broadcasts.
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, window_class, L"", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, instance, nullptr);
    if (window) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        window_ = window;
    }
}

windows_clock_events::~windows_clock_events() {
    if (window_) {
        DestroyWindow(static_cast<HWND>(window_));
    }
}

std::unique_ptr<clock_events> clock_events::for_this_system() {
    return std::make_unique<windows_clock_events>();
}

}  // namespace chimora
