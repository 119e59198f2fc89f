#pragma once

#include "store/alert_record.h"

namespace chimora {

// What one start of chimora was asked to do.
struct command {
    enum class kind {
        // No command: Chimora starts as it always has.
        start,
        // Started by a command that found no Chimora running: into the tray, quietly ending
        // when another one runs by now.
        background,
        help,
        version,
        add,
        list,
        show,
        new_alert,
        quit,
    };

    kind what = kind::start;
    // For add: the alert's four texts as the alert file keeps them, and the word of its repeat
    // rule (empty for an alert that fires once).
    alert_record alert;
    QString repeat;
};

// The exit statuses of a command.
namespace exit_status {
constexpr int ok = 0;
// Chimora could not do it: the table is full, the running Chimora does not answer, the alert
// file cannot be read.
constexpr int failed = 1;
// The command line was wrong; nothing was changed.
constexpr int bad_input = 2;
}  // namespace exit_status

}  // namespace chimora
