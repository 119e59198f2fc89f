#pragma once

#include <QString>

namespace chimora {

// As much of a text as a window can ever show. A window shows a few hundred characters of an
// alert at most, and laying out millions of them (an alert file made by hand) would stall the
// program for minutes. A longer text is cut, never inside a surrogate pair, and ends in "…".
constexpr qsizetype shown_text_limit = 2000;
QString shown_text(const QString& text);

}  // namespace chimora
