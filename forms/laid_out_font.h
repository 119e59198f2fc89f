#pragma once

#include <QFont>

namespace chimora {

// The fonts the windows were laid out in. Where one is missing, fonts of the same metrics from
// Debian's font packages (fonts-liberation, fonts-urw-base35, fonts-texgyre) stand in, so texts
// still fit their laid-out boxes.
enum class font_face {
    ms_sans_serif,    // the dialogs' 8-point text
    times_new_roman,  // the main window's title
    palatino,         // the reminder's text
    script,           // the About window's team name
};

QFont laid_out_font(font_face face, qreal point_size, bool bold_italic = false);

}  // namespace chimora
