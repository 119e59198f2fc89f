/*
 * Turns an answer into its channel line and back through one table, which pairs each word with its
 * spelling and the number of texts it takes; line_fields does the percent-encoding.
 */
#include "cli/instance_answer.h"

#include "cli/line_fields.h"

namespace chimora {

namespace {

struct spelling {
    instance_answer::word what;
    QByteArray word;
    // How many texts go with it; -1 for any number.
    int texts;
};

const spelling words[] = {
    {instance_answer::word::shown, "shown", 0},     {instance_answer::word::pong, "pong", 0},
    {instance_answer::word::added, "added", 1},     {instance_answer::word::full, "full", 0},
    {instance_answer::word::refused, "refused", 1}, {instance_answer::word::listed, "listed", -1},
    {instance_answer::word::ended, "ended", 0},
};

}  // namespace

QByteArray instance_answer::encode() const {
    line_fields fields;
    for (const spelling& s : words) {
        if (s.what == what) {
            fields.word = s.word;
        }
    }
    fields.texts = texts;
    return fields.encode();
}

std::optional<instance_answer> instance_answer::decode(QByteArrayView line) {
    const std::optional<line_fields> fields = line_fields::decode(line, most_bytes);
    if (!fields) {
        return std::nullopt;
    }
    for (const spelling& s : words) {
        // A known word with the wrong number of texts is no answer either, so a reader of added or
        // refused may take the first text without a check; listed may come with none.
        if (s.word == fields->word && (s.texts < 0 || s.texts == fields->texts.size())) {
            return instance_answer{s.what, fields->texts};
        }
    }
    return std::nullopt;
}

}  // namespace chimora
