/*
 * Carries out one request line on the main window and returns the encoded answer line. answer()
 * decodes the bytes, finishes the verbs that carry no data inside the switch, and lets add leave
 * it for the checks and the append below. The listed and added lines are read back from the
 * window's own table, so they show what it holds at that moment.
 */
#include "app/instance_commands.h"

#include "cli/command_runner.h"
#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "cli/music_file.h"
#include "forms/main.h"

namespace chimora {

namespace {

QByteArray said(instance_answer::word word, const QStringList& texts = {}) {
    return instance_answer{word, texts}.encode();
}

// The repeat rule lies under the same index as the alert's texts, so slot must be below
// alert_count.
QString list_line(const alert_table& table, int slot) {
    return command_runner::list_line(table.make_alert_line(slot), table.alert_repeats[slot].rule);
}

}  // namespace

// Only a reference is kept, so the window must outlive this object.
instance_commands::instance_commands(main& window) : window_(window) {}

QByteArray instance_commands::answer(const QByteArray& request) {
    const std::optional<instance_request> asked = instance_request::decode(request);
    if (!asked) {
        return {};
    }
    switch (asked->what) {
        case instance_request::verb::show:
            window_.bring_back();
            return said(instance_answer::word::shown);
        case instance_request::verb::new_alert:
            window_.show_add_alert();
            return said(instance_answer::word::shown);
        case instance_request::verb::ping:
            return said(instance_answer::word::pong);
        case instance_request::verb::list: {
            QStringList lines;
            for (int k = 0; k < window_.table().alert_count; ++k) {
                lines.append(list_line(window_.table(), k));
            }
            return said(instance_answer::word::listed, lines);
        }
        case instance_request::verb::quit:
            // The file is written before the answer goes; the program ends once it has.
            window_.quit();
            return said(instance_answer::word::ended);
        case instance_request::verb::add:
            break;
    }
    const alert_record& alert = asked->alert;
    // The file may have gone or changed since the command looked at it.
    if (!alert.music.isEmpty()) {
        if (const QString problem = music_file::problem(alert.music); !problem.isEmpty()) {
            return said(instance_answer::word::refused,
                        {QStringLiteral("--music %1: %2").arg(alert.music, problem)});
        }
    }
    // An empty word gives the default alert_repeat; otherwise the rule goes in together with the
    // alert's own date.
    const alert_repeat repeat =
        asked->repeat.isEmpty() ? alert_repeat{} : alert_repeat{asked->repeat, alert.date};
    if (!window_.add_alert(alert.name, alert.date, alert.time, alert.music, repeat)) {
        return said(instance_answer::word::full);
    }
    // The new alert is read from the last slot: with five alerts after the add, that is slot 4.
    return said(instance_answer::word::added,
                {list_line(window_.table(), window_.table().alert_count - 1)});
}

}  // namespace chimora
