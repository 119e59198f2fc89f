#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

#include "store/alert_repeat.h"

namespace chimora {

// How an alert comes back after it has fired. Each rule has one word, used wherever a rule is
// written down (the rule file beside the alert file, the command line): never, daily, weekdays
// (Monday to Friday), weekly, monthly, yearly.
enum class repeat_rule { never, daily, weekdays, weekly, monthly, yearly };

// Every rule, in the order the add-alert dialog lists them.
inline constexpr std::array<repeat_rule, 6> repeat_rules{
    repeat_rule::never,  repeat_rule::daily,   repeat_rule::weekdays,
    repeat_rule::weekly, repeat_rule::monthly, repeat_rule::yearly};

// The rule's word, and back; a word is read exactly as written, in lower case.
QString repeat_rule_word(repeat_rule rule);
std::optional<repeat_rule> repeat_rule_from_word(QStringView word);
// The words of the rules that repeat: all but never.
QStringList repeat_words();

// The mark a repeating alert's line ends in, in English: " (every day)", ...; empty for never.
// The main window and --list show it translated, under repeat_mark_context.
const char* repeat_rule_mark(repeat_rule rule);
inline constexpr char repeat_mark_context[] = "repeat_texts";

// The date of the series' first occurrence at `time` that lies strictly after `now`, both read
// as the local calendar and clock show them: the time of day stays what it reads across
// daylight-saving changes. `anchor` is the series' own date: weekly keeps its weekday, monthly
// its day of the month (the last day of a shorter month, its own day again after it), yearly its
// month and day (29 February on 28 February in other years). Invalid for never, and past the
// last year an alert date can name.
QDate next_occurrence(repeat_rule rule, QDate anchor, QTime time, const QDateTime& now);

// The alert date text a repeating alert with the time text time1 takes after `now`; empty when
// it does not repeat, or its rule or texts cannot be read (it then fires once).
QString next_occurrence_date(const alert_repeat& repeat, const QString& time1,
                             const QDateTime& now);

}  // namespace chimora
