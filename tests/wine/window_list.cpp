// Lists the visible top-level windows of the Wine desktop it runs in, one a line:
//   TITLE<TAB>CLASS<TAB>LEFT TOP WIDTH HEIGHT<TAB>CLIENT_LEFT CLIENT_TOP CLIENT_WIDTH CLIENT_HEIGHT
// in desktop pixels, titles in UTF-8. Wine draws its windows inside its own desktop window, where
// X tools see none of them.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK print_window(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t title[512] = {};
    wchar_t type[256] = {};
    GetWindowTextW(window, title, 512);
    GetClassNameW(window, type, 256);
    RECT frame = {};
    RECT client = {};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    std::printf("%s\t%s\t%ld %ld %ld %ld\t%ld %ld %ld %ld\n", utf8(title).c_str(),
                utf8(type).c_str(), frame.left, frame.top, frame.right - frame.left,
                frame.bottom - frame.top, origin.x, origin.y, client.right, client.bottom);
    return TRUE;
}

}  // namespace

int main() {
    EnumWindows(print_window, 0);
    return 0;
}
