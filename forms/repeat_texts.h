#pragma once

#include <QCoreApplication>
#include <QString>

#include "schedule/repeat_rule.h"

namespace chimora {

// What the user reads of a repeat rule: the add-alert dialog's "Repeat" entries, and the mark a
// repeating alert's line in List1 ends in.
class repeat_texts {
    Q_DECLARE_TR_FUNCTIONS(repeat_texts)
  public:
    // "Never", "Every day", ...
    static QString entry(repeat_rule rule);
    // " (every day)" after the line of an alert that repeats; empty for a word no rule has.
    static QString line_mark(const QString& word);
};

}  // namespace chimora
