#pragma once

#include "store/alert_record.h"
#include "store/alert_repeat.h"

namespace chimora {

// One alert with its repeat rule: what the add-alert dialog edits.
struct alert_entry {
    alert_record alert;
    alert_repeat repeat;
    bool operator==(const alert_entry&) const = default;
};

}  // namespace chimora
