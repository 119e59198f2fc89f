#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace chimora {

// One line of the instance channel: a word, then texts, each percent-encoded UTF-8 after one
// blank, then LF. Nothing inside a text can end the line or split it.
struct line_fields {
    QByteArray word;
    QStringList texts;

    QByteArray encode() const;
    // Strict: one LF, at the end only; a word of lower-case letters and dashes; each text in the
    // one spelling encode() gives it, valid UTF-8; the line at most `most_bytes` long.
    static std::optional<line_fields> decode(QByteArrayView line, qsizetype most_bytes);
};

}  // namespace chimora
