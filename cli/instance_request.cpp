/*
 * Writes a request as one channel line and reads it back, both through one table of verbs, with
 * line_fields doing the encoding. Encoding checks nothing; decoding judges the line's form, the
 * verb, the number of texts and then, for add, the values of the fields.
 */
#include "cli/instance_request.h"

#include <QDir>

#include "cli/line_fields.h"
#include "schedule/alert_moment.h"
#include "schedule/repeat_rule.h"

namespace chimora {

namespace {

const std::pair<instance_request::verb, QByteArray> verbs[] = {
    {instance_request::verb::show, "show"}, {instance_request::verb::new_alert, "new-alert"},
    {instance_request::verb::list, "list"}, {instance_request::verb::quit, "quit"},
    {instance_request::verb::ping, "ping"}, {instance_request::verb::add, "add"},
};

bool one_line(const QString& text) {
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

// The texts Chimora writes for a moment, and only those: a date and time read back and written
// again come out the same.
bool written_moment(const QString& date, const QString& time) {
    const QDateTime moment = alert_moment::read(date, time);
    if (!moment.isValid()) {
        return false;
    }
    // A text that reads as a moment but is spelled otherwise is refused here: 3-5-2027 cannot
    // equal the 03-05-2027 that is written.
    const alert_moment again = alert_moment::marked(moment);
    return again.date == date && again.time == time;
}

}  // namespace

QByteArray instance_request::encode() const {
    line_fields fields;
    for (const auto& [v, word] : verbs) {
        if (v == what) {
            fields.word = word;
        }
    }
    if (what == verb::add) {
        // decode() takes these by position, so the order here and its indices must change
        // together.
        fields.texts = {alert.name, alert.date, alert.time, alert.music, repeat};
    }
    return fields.encode();
}

std::optional<instance_request> instance_request::decode(QByteArrayView line) {
    const std::optional<line_fields> fields = line_fields::decode(line, most_bytes);
    if (!fields) {
        return std::nullopt;
    }
    instance_request request;
    // Needed because what starts as show: without it, an unknown word with no texts would pass as
    // a show request.
    bool known = false;
    for (const auto& [v, word] : verbs) {
        if (word == fields->word) {
            request.what = v;
            known = true;
        }
    }
    if (!known || fields->texts.size() != (request.what == verb::add ? 5 : 0)) {
        return std::nullopt;
    }
    if (request.what != verb::add) {
        return request;
    }
    request.alert = {fields->texts[0], fields->texts[1], fields->texts[2], fields->texts[3]};
    request.repeat = fields->texts[4];
    const alert_record& a = request.alert;
    const std::optional<repeat_rule> rule = repeat_rule_from_word(request.repeat);
    // An alert that fires once has one spelling, the empty repeat; the word for never is refused.
    if (a.name.trimmed().isEmpty() || !one_line(a.name) || !written_moment(a.date, a.time) ||
        (!a.music.isEmpty() && (!one_line(a.music) || !QDir::isAbsolutePath(a.music))) ||
        (!request.repeat.isEmpty() && (!rule || *rule == repeat_rule::never))) {
        return std::nullopt;
    }
    return request;
}

}  // namespace chimora
