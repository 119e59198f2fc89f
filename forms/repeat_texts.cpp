/*
 * Turns repeat rules into translated text, directly for a dialog entry and by way of the stored
 * word for a list line.
 */
#include "forms/repeat_texts.h"

namespace chimora {

QString repeat_texts::entry(repeat_rule rule) {
    switch (rule) {
        case repeat_rule::never:
            return tr("Never");
        case repeat_rule::daily:
            return tr("Every day");
        case repeat_rule::weekdays:
            return tr("Every weekday");
        case repeat_rule::weekly:
            return tr("Every week");
        case repeat_rule::monthly:
            return tr("Every month");
        case repeat_rule::yearly:
            return tr("Every year");
    }
    // Reached only by a value outside the listed rules.
    return {};
}

QString repeat_texts::line_mark(const QString& word) {
    const std::optional<repeat_rule> rule = repeat_rule_from_word(word);
    // Looked up under the marks' own translation context, not this class's as tr would.
    return rule ? QCoreApplication::translate(repeat_mark_context, repeat_rule_mark(*rule))
                : QString();
}

}  // namespace chimora
