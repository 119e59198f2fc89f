#pragma once

#include <QString>

namespace chimora {

// Where this system keeps the user's alert file, and where an earlier version of Chimora kept
// it, to be read in once when the file is not there yet. One source file per system.
struct alert_file_place {
    QString path;
    // Empty where no earlier version kept it elsewhere.
    QString earlier;

    static alert_file_place for_this_system();
};

}  // namespace chimora
