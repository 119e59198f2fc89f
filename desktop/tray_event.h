#pragma once

namespace chimora {

// What the user did on the tray icon, as the tray layer hands it on. The values are the mouse
// messages the shell reports for these actions through the icon's callback, which the first
// version's tray handling compared against (docs/ARCHITECTURE.md, "Glossary"); code compares the
// names.
enum class tray_event {
    click = 513,         // WM_LBUTTONDOWN
    double_click = 515,  // WM_LBUTTONDBLCLK: back from the tray
    menu = 516,          // WM_RBUTTONDOWN: the tray menu
    middle_click = 519,  // WM_MBUTTONDOWN
};

}  // namespace chimora
