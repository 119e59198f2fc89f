#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace chimora {

// The running Chimora's answer to an instance_request: one line of UTF-8 ended by LF, the word,
// then its texts percent-encoded, each after a blank. "shown" is what every earlier Chimora
// answered to show.
struct instance_answer {
    enum class word {
        // show or new-alert done.
        shown,
        // ping: running and listening.
        pong,
        // add: texts, the new alert's list line.
        added,
        // add: the table has no room.
        full,
        // add: texts, why the alert was refused.
        refused,
        // list: texts, the list lines in list order.
        listed,
        // quit: the unload has run and the file is written; the program is ending.
        ended,
    };

    // More than a full table's lines, each as long as a list shows it, however encoded: an
    // answer is never longer, its LF included.
    static constexpr qsizetype most_bytes = 4 * 1024 * 1024;

    word what = word::shown;
    QStringList texts;

    QByteArray encode() const;
    // Nothing for a line that is no answer.
    static std::optional<instance_answer> decode(QByteArrayView line);

    bool operator==(const instance_answer&) const = default;
};

}  // namespace chimora
