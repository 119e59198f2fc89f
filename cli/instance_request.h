#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "store/alert_record.h"

namespace chimora {

// A request to the running Chimora over its instance channel: one line of UTF-8 ended by LF.
// The verb alone (show, new-alert, list, quit, ping) or, for add, the verb, the alert's four
// texts and its repeat rule's word, each percent-encoded, separated by blanks. "show" is what
// every earlier start sent.
struct instance_request {
    enum class verb { show, new_alert, list, quit, ping, add };

    // A request line is never longer, its LF included; a longer one is no request.
    static constexpr qsizetype most_bytes = 64 * 1024;

    verb what = verb::show;
    alert_record alert;
    // A repeat rule's word other than never; empty for an alert that fires once.
    QString repeat;

    QByteArray encode() const;
    // The line of a request that carries no alert.
    static QByteArray line(verb what) { return instance_request{what, {}, {}}.encode(); }
    // The request a line holds, read strictly: nothing for anything but what encode() writes for
    // a sound request. An alert's name must be one line of text with more than blanks in it,
    // its date and time the texts Chimora writes for a moment (03-05-2027, 9:05:07 PM), its
    // music empty or an absolute path on one line, its repeat rule empty or a rule's word.
    static std::optional<instance_request> decode(QByteArrayView line);

    bool operator==(const instance_request&) const = default;
};

}  // namespace chimora
