#include "store/repeat_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include "store/alert_table.h"
#include "store/line_reader.h"
#include "store/private_file.h"
#include "store/regular_file.h"

namespace chimora {

namespace {

const QByteArray format_name = QByteArrayLiteral("Chimora repeat rules ");
constexpr int format_version = 1;
constexpr int lines_per_entry = 6;

bool is_date_text(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("MM-dd-yyyy")).isValid();
}

void append_line(QByteArray& bytes, const QString& text) {
    bytes += text.toUtf8();
    bytes += "\r\n";
}

// The rules of the table's repeating alerts, slot order, then those of earlier not among them.
QList<repeat_file::entry> entries_of(const alert_table& table,
                                     const QList<repeat_file::entry>& earlier) {
    QList<repeat_file::entry> all;
    for (int k = 0; k < table.alert_count; ++k) {
        if (table.alert_repeats[k].repeats()) {
            all.append({table.alert_repeats[k], table.record(k)});
        }
    }
    for (const repeat_file::entry& e : earlier) {
        if (!all.contains(e)) {
            all.append(e);
        }
    }
    return all;
}

}  // namespace

repeat_file::repeat_file(QString path) : path_(std::move(path)) {}

QString repeat_file::beside(const QString& alert_file_path) {
    return QFileInfo(alert_file_path).dir().filePath(QStringLiteral("chimora.repeat"));
}

repeat_file::parsed repeat_file::parse(const QByteArray& bytes, const QStringList& known) {
    parsed out;
    if (bytes.isEmpty()) {
        return out;
    }
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    line_reader reader(device, line_reader::line_end_of(bytes));
    const std::optional<QByteArray> header = reader.read_line();
    // Another format, or a later version whose rules this one cannot know: nothing is taken.
    if (!header || !header->startsWith(format_name) ||
        header->sliced(format_name.size()) != QByteArray::number(format_version)) {
        out.whole = false;
        return out;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QStringList lines;
    while (const std::optional<QByteArray> line = reader.read_line()) {
        lines.append(utf8(*line));
    }
    out.whole = !utf8.hasError();
    // A rule starts with a known word and a date. A damaged one, or one that is not followed by
    // the start of another rule or the end, is passed over a line at a time: after a lost line
    // the rules that follow are found again.
    const auto starts_rule = [&](qsizetype k) {
        return k + 1 < lines.size() && known.contains(lines[k]) && is_date_text(lines[k + 1]);
    };
    qsizetype at = 0;
    while (at + lines_per_entry <= lines.size()) {
        const QString& word = lines[at];
        const QString& anchor = lines[at + 1];
        const qsizetype next = at + lines_per_entry;
        if (!starts_rule(at) || (next < lines.size() && !starts_rule(next))) {
            out.whole = false;
            ++at;
            continue;
        }
        out.entries.append(
            entry{alert_repeat{word, anchor},
                  alert_record{lines[at + 2], lines[at + 3], lines[at + 4], lines[at + 5]}});
        at += lines_per_entry;
    }
    if (at != lines.size()) {
        out.whole = false;
    }
    return out;
}

QByteArray repeat_file::bytes_of(const alert_table& table, const QList<entry>& earlier) {
    return bytes_of(entries_of(table, earlier));
}

QByteArray repeat_file::bytes_of(const QList<entry>& all) {
    // No repeating alert: no file at all is the same, and costs no write.
    if (all.isEmpty()) {
        return {};
    }
    QByteArray bytes = format_name + QByteArray::number(format_version) + "\r\n";
    for (const entry& e : all) {
        for (const QString* text : {&e.repeat.rule, &e.repeat.anchor, &e.alert.name, &e.alert.date,
                                    &e.alert.time, &e.alert.music}) {
            append_line(bytes, *text);
        }
    }
    return bytes;
}

repeat_file::load_outcome repeat_file::load(const QStringList& known) {
    stale_ = false;
    const file_stamp stamp = private_file::stamp(path_);
    const regular_file::contents file = regular_file::read(path_);
    known_stamp_ = stamp;
    switch (file.result) {
        case regular_file::outcome::refused:
            error_ = file.error;
            saves_blocked_ = true;
            entries_.clear();
            return load_outcome::unreadable;
        case regular_file::outcome::missing:
            saves_blocked_ = false;
            entries_.clear();
            known_bytes_.clear();
            return load_outcome::missing;
        case regular_file::outcome::read:
            break;
    }
    saves_blocked_ = false;
    const parsed got = parse(file.bytes, known);
    entries_ = got.entries;
    known_bytes_ = file.bytes;
    if (!got.whole) {
        // Kept before anything replaces it; a copy that cannot be made blocks the saves, so
        // the file is never lost.
        const result<QString> copy =
            private_file::keep_copy(path_, file.bytes, QStringLiteral("unread"));
        if (!copy) {
            error_ = copy.error();
            saves_blocked_ = true;
            return load_outcome::unreadable;
        }
        kept_copy_ = copy.value();
    }
    return load_outcome::loaded;
}

void repeat_file::attach(alert_table& table, const QList<entry>& entries, bool keep_existing) {
    for (int k = 0; k < table.alert_count && !keep_existing; ++k) {
        table.alert_repeats[k] = {};
    }
    for (const entry& e : entries) {
        for (int k = 0; k < table.alert_count; ++k) {
            if (!table.alert_repeats[k].repeats() && table.record(k) == e.alert) {
                table.alert_repeats[k] = e.repeat;
                break;
            }
        }
    }
}

bool repeat_file::changed_on_disk() const {
    if (!private_file::stamp(path_).same_as(known_stamp_)) {
        return true;
    }
    if (known_stamp_.settled) {
        return false;
    }
    // Too soon after its last change for a stat to tell another one: its bytes tell.
    const regular_file::contents file = regular_file::read(path_);
    return file.result == regular_file::outcome::read && file.bytes != known_bytes_;
}

bool repeat_file::save(const alert_table& table, bool keep_earlier) {
    if (saves_blocked_) {
        return false;
    }
    if (changed_on_disk()) {
        stale_ = true;
        error_ = QCoreApplication::translate("chimora::repeat_file",
                                             "It changed on disk and is read again first.");
        return false;
    }
    const QList<entry> all = entries_of(table, keep_earlier ? entries_ : QList<entry>());
    const QByteArray bytes = bytes_of(all);
    if (bytes != known_bytes_) {
        const result<file_stamp> written = private_file::replace(path_, bytes);
        if (!written) {
            error_ = written.error();
            return false;
        }
        known_bytes_ = bytes;
        known_stamp_ = written.value();
    }
    entries_ = all;
    error_.clear();
    return true;
}

QString repeat_file::take_kept_copy() {
    return std::exchange(kept_copy_, QString());
}

}  // namespace chimora
