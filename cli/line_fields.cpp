#include "cli/line_fields.h"

#include <QStringDecoder>

namespace chimora {

QByteArray line_fields::encode() const {
    QByteArray line = word;
    for (const QString& text : texts) {
        line += ' ' + text.toUtf8().toPercentEncoding();
    }
    return line + '\n';
}

std::optional<line_fields> line_fields::decode(QByteArrayView line, qsizetype most_bytes) {
    if (line.size() > most_bytes || !line.endsWith('\n')) {
        return std::nullopt;
    }
    const QList<QByteArray> parts = line.first(line.size() - 1).toByteArray().split(' ');
    line_fields fields;
    fields.word = parts.first();
    if (fields.word.isEmpty()) {
        return std::nullopt;
    }
    for (const char c : fields.word) {
        if (!(c >= 'a' && c <= 'z') && c != '-') {
            return std::nullopt;
        }
    }
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QByteArray bytes = QByteArray::fromPercentEncoding(parts[k]);
        // Anything encode() would not have written (a bare LF, a stray %, a lower-case escape)
        // spells a text in a second way: refused, so that one text has one line.
        if (bytes.toPercentEncoding() != parts[k]) {
            return std::nullopt;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(bytes);
        if (utf8.hasError()) {
            return std::nullopt;
        }
        fields.texts.append(text);
    }
    return fields;
}

}  // namespace chimora
