// Any bytes as a line a running Chimora reads from its instance channel, and as an answer a
// command reads back. A request that is taken is the one spelling encode() gives it, and an
// alert in it is one the table and the file can keep: a one-line name with more than blanks, a
// date and time Chimora wrote for a moment that exists, no music or an absolute one-line path,
// no repeat rule or a rule's word.
#include <QDir>
#include <cstdint>

#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "fuzz/check.h"
#include "schedule/alert_moment.h"
#include "schedule/repeat_rule.h"

using chimora::alert_moment;
using chimora::instance_answer;
using chimora::instance_request;
using chimora::fuzzing::check;

namespace {

bool one_line(const QString& text) {
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<instance_request> request = instance_request::decode(line)) {
        check(request->encode() == line, "a request taken is spelled as encode() spells it");
        check(line.size() <= instance_request::most_bytes, "within the request's size");
        if (request->what == instance_request::verb::add) {
            const auto& alert = request->alert;
            check(one_line(alert.name) && !alert.name.trimmed().isEmpty(),
                  "a one-line name with more than blanks");
            const QDateTime moment = alert_moment::read(alert.date, alert.time);
            check(moment.isValid(), "a moment that exists");
            const alert_moment again = alert_moment::marked(moment);
            check(again.date == alert.date && again.time == alert.time,
                  "the texts Chimora writes for it");
            const auto rule = chimora::repeat_rule_from_word(request->repeat);
            check(request->repeat.isEmpty() || (rule && *rule != chimora::repeat_rule::never),
                  "no rule, or a rule's word other than never");
            check(alert.music.isEmpty() ||
                      (one_line(alert.music) && QDir::isAbsolutePath(alert.music)),
                  "no music or an absolute one-line path");
        } else {
            check(request->alert == chimora::alert_record{} && request->repeat.isEmpty(),
                  "no alert beside other verbs");
        }
    }
    if (const std::optional<instance_answer> answer = instance_answer::decode(line)) {
        check(answer->encode() == line, "an answer taken is spelled as encode() spells it");
    }
    return 0;
}
