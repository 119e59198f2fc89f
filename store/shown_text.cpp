/*
 * Cuts a text longer than the limit and marks the cut with an ellipsis.
 */
#include "store/shown_text.h"

namespace chimora {

QString shown_text(const QString& text) {
    if (text.size() <= shown_text_limit) {
        return text;
    }
    qsizetype end = shown_text_limit;
    // Unit 2000 is the first half of a pair: 1999 units are kept instead.
    if (text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.first(end) + QChar(0x2026);
}

}  // namespace chimora
