#include "store/alert_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>
#include <vector>

#include "store/alert_list.h"
#include "store/alert_table.h"
#include "store/line_reader.h"
#include "store/private_file.h"
#include "store/regular_file.h"
#include "store/windows_1252.h"

namespace chimora {

namespace {

// Enough to tell one version of the file from another written over it; a cryptographic hash
// would cost more than reading and writing the file together. By line, so that a save hashes
// only the texts it encodes anew.
constexpr size_t line_seed = 0x43686d72;

quint64 line_hash(QByteArrayView line) {
    return qHashBits(line.data(), size_t(line.size()), line_seed);
}

quint64 folded(quint64 hash, quint64 line) {
    return (hash ^ line) * 0x9e3779b97f4a7c15;
}

// Where the first CR LF whose CR is at `from` or later begins, or -1.
qsizetype line_end(QByteArrayView bytes, qsizetype from) {
    for (qsizetype at = bytes.indexOf('\n', from + 1); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (bytes[at - 1] == '\r') {
            return at - 1;
        }
    }
    return -1;
}

alert_file::fingerprint fingerprint_of(QByteArrayView bytes) {
    quint64 hash = 0;
    qsizetype start = 0;
    for (qsizetype end = line_end(bytes, 0); end >= 0; end = line_end(bytes, start)) {
        hash = folded(hash, line_hash(bytes.sliced(start, end - start)));
        start = end + 2;
    }
    return {bytes.size(), folded(hash, line_hash(bytes.sliced(start)))};
}

struct parsed_file {
    QList<alert_record> records;
    // Bytes after the last record taken, line ends aside, or text re-read in another code
    // page: a save would not give them back.
    bool all_used = true;
    bool recoded = false;
};

bool only_line_ends(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

// Reads the records in the code page or, recoded, as Windows-1252; `valid` tells whether all of
// the file is in the code page.
parsed_file parse_as(const QByteArray& bytes, QList<alert_record> waiting, bool recoded,
                     bool& valid) {
    parsed_file out;
    out.recoded = recoded;
    // Stateless: each line is decoded on its own, so a character cut at the end of one line
    // cannot swallow the first bytes of the next.
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    const auto decode = [&](const QByteArray& line) {
        return recoded ? decode_windows_1252(line) : QString(system(line));
    };
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    line_reader reader(device, line_reader::line_end_of(bytes));
    qint64 used = 0;
    for (;;) {
        QByteArray fields[4];
        bool complete = true;
        for (QByteArray& field : fields) {
            std::optional<QByteArray> line = reader.read_line();
            if (!line) {
                complete = false;
                break;
            }
            field = std::move(*line);
        }
        if (!complete) {
            break;
        }
        alert_record record{decode(fields[0]), decode(fields[1]), decode(fields[2]),
                            decode(fields[3])};
        // A reminder waiting to be shown is in the file, but not in the table.
        if (const qsizetype waits = waiting.indexOf(record); waits >= 0) {
            waiting.removeAt(waits);
        } else if (out.records.size() < alert_capacity) {
            out.records.append(std::move(record));
        } else {
            break;
        }
        used = reader.consumed();
        if (out.records.size() == alert_capacity && waiting.isEmpty()) {
            break;
        }
    }
    const QByteArrayView rest = QByteArrayView(bytes).sliced(used);
    out.all_used = only_line_ends(rest);
    // The lines taken were decoded above, line ends being plain ASCII; the rest is looked at
    // here, so that the whole file is decoded once.
    // Stateless, as the lines above: a character cut by the file's end is broken, not waiting
    // for bytes to come.
    QStringDecoder check(QStringConverter::System, QStringConverter::Flag::Stateless);
    // Only whether every byte decodes matters: the text goes to a scratch buffer.
    std::vector<QChar> scratch(check.requiredSpace(rest.size()));
    check.appendToBuffer(scratch.data(), rest);
    valid = !system.hasError() && !check.hasError();
    return out;
}

parsed_file parse(const QByteArray& bytes, const QList<alert_record>& waiting) {
    // A file in the code page is read in it. One that is not is taken to come from Windows in
    // its Western code page, so that its text shows as written instead of as broken characters.
    bool valid = true;
    parsed_file out = parse_as(bytes, waiting, false, valid);
    return valid ? out : parse_as(bytes, waiting, true, valid);
}

// The file's lines, each an encoded text, in their order in it.
QList<QByteArray> file_lines(const alert_table& table, const QList<alert_record>& waiting,
                             alert_file::encoded_texts& known, alert_file::fingerprint& print) {
    // Stateless for the same reason: a broken character at the end of one value stays in it.
    QStringEncoder encode(QStringConverter::System, QStringConverter::Flag::Stateless);
    QList<const QString*> values;
    values.reserve(4 * (waiting.size() + table.alert_count));
    for (const alert_record& record : waiting) {
        values.append({&record.name, &record.date, &record.time, &record.music});
    }
    for (int k = 0; k < table.alert_count; ++k) {
        values.append({&table.alert_names[k], &table.alert_dates[k], &table.alert_times[k],
                       &table.alert_music[k]});
    }
    // A text the last save encoded is taken as it was encoded: its characters are the same
    // while they are shared with the copy kept, since a change of a shared text copies it first.
    // Encoding is most of a save's work otherwise, and one change leaves the rest as they were.
    QList<QByteArray> lines;
    lines.reserve(values.size());
    qsizetype size = 0;
    quint64 hash = 0;
    bool by_line = true;
    for (const QString* value : values) {
        auto found = known.find(value->constData());
        if (found == known.end() || found->text.size() != value->size()) {
            QByteArray bytes = encode(*value);
            const quint64 own = line_hash(bytes);
            const bool one_line = line_end(bytes, 0) < 0;
            found = known.insert(value->constData(), {*value, std::move(bytes), own, one_line});
        }
        found->used = true;
        size += found->bytes.size() + 2;
        hash = folded(hash, found->hash);
        by_line = by_line && found->one_line;
        lines.append(found->bytes);
    }
    // Texts no longer in the table would only hold its old memory.
    known.removeIf(
        [](alert_file::encoded_texts::iterator text) { return !std::exchange(text->used, false); });
    // A text holding a line end of its own splits into other lines than its value.
    print = by_line ? alert_file::fingerprint{size, folded(hash, line_hash({}))}
                    : fingerprint_of(lines.join("\r\n") + (lines.isEmpty() ? "" : "\r\n"));
    return lines;
}

}  // namespace

alert_file::alert_file(QString path, QString earlier)
    : path_(std::move(path)), earlier_(std::move(earlier)) {}

alert_file::read_in_outcome alert_file::read_in_earlier() {
    // Anything at path, even a file that cannot be read, is the user's file from now on.
    if (earlier_.isEmpty() || QFileInfo(path_).exists() || QFileInfo(path_).isSymLink()) {
        return read_in_outcome::nothing;
    }
    const regular_file::contents earlier = regular_file::read(earlier_);
    switch (earlier.result) {
        case regular_file::outcome::missing:
            return read_in_outcome::nothing;
        case regular_file::outcome::refused:
            error_ = earlier.error;
            return read_in_outcome::refused;
        case regular_file::outcome::read:
            break;
    }
    // An empty one holds no alert to bring over.
    if (earlier.bytes.isEmpty()) {
        return read_in_outcome::nothing;
    }
    if (const result<file_stamp> written = private_file::replace(path_, earlier.bytes); !written) {
        error_ = written.error();
        return read_in_outcome::failed;
    }
    error_.clear();
    return read_in_outcome::read_in;
}

alert_file::load_outcome alert_file::load_alert_file(alert_table& table, alert_list& list) {
    return read_into(table, list, {});
}

alert_file::load_outcome alert_file::reload(alert_table& table, alert_list& list,
                                            const QList<alert_record>& waiting) {
    return read_into(table, list, waiting);
}

alert_file::load_outcome alert_file::read_into(alert_table& table, alert_list& list,
                                               const QList<alert_record>& waiting) {
    stale_ = false;
    // The table gets texts of its own from the file: the kept ones would only hold the old
    // table's memory.
    encoded_.clear();
    // Alerts entered while the file could not be read were never saved: they go on after what
    // it holds once it can be read again.
    const alert_table entered = known_ == state::unreadable ? table : alert_table();
    const file_stamp stamp = private_file::stamp(path_);
    regular_file::contents file = regular_file::read(path_);
    if (file.result == regular_file::outcome::refused) {
        error_ = file.error;
        saves_blocked_ = true;
        known_ = state::unreadable;
        known_stamp_ = stamp;
        return load_outcome::unreadable;
    }
    saves_blocked_ = false;
    error_.clear();
    if (file.result == regular_file::outcome::missing) {
        // A file gone while Chimora runs (removed by mistake, or between a sync tool's two
        // steps) is not taken for an edit that deletes every alert: the table stays, and the
        // next save writes it again.
        original_.clear();
        known_ = state::missing;
        known_print_ = {};
        known_stamp_ = {};
        return load_outcome::missing;
    }
    const parsed_file got = parse(file.bytes, waiting);
    table = alert_table();
    list.clear_lines();
    for (const alert_record& record : got.records) {
        table.put_record(record.name, record.date, record.time, record.music);
        list.add_line(table.make_alert_line(table.alert_count - 1), {});
    }
    QList<alert_record> read = got.records;
    for (int k = 0; k < entered.alert_count; ++k) {
        const alert_record alert = entered.record(k);
        if (const qsizetype found = read.indexOf(alert); found >= 0) {
            read.removeAt(found);
        } else {
            table.append_alert(list, alert.name, alert.date, alert.time, alert.music);
        }
    }
    if (got.all_used && !got.recoded) {
        original_.clear();
    } else {
        original_ = file.bytes;
        copy_reason_ = got.all_used ? QStringLiteral("windows-1252") : QStringLiteral("unread");
    }
    remember(state::content, fingerprint_of(file.bytes));
    known_stamp_ = stamp;
    return load_outcome::loaded;
}

void alert_file::remember(state what, fingerprint print) {
    known_ = what;
    known_print_ = print;
}

bool alert_file::changed_on_disk(bool quick) {
    const file_stamp stamp = private_file::stamp(path_);
    if (stamp.same_as(known_stamp_) && (quick || known_stamp_.settled)) {
        return false;
    }
    const regular_file::contents file = regular_file::read(path_);
    bool changed = false;
    switch (file.result) {
        case regular_file::outcome::missing:
            changed = known_ != state::missing;
            break;
        case regular_file::outcome::refused:
            changed = known_ != state::unreadable;
            break;
        case regular_file::outcome::read:
            changed = known_ != state::content || fingerprint_of(file.bytes) != known_print_;
            break;
    }
    if (!changed) {
        // Touched but the same: the next quick look need not read it again.
        known_stamp_ = stamp;
    }
    return changed;
}

bool alert_file::keep_original() {
    if (original_.isEmpty()) {
        return true;
    }
    const result<QString> copy = private_file::keep_copy(path_, original_, copy_reason_);
    if (!copy) {
        error_ = copy.error();
        return false;
    }
    kept_copy_ = copy.value();
    original_.clear();
    return true;
}

QString alert_file::take_kept_copy() {
    return std::exchange(kept_copy_, QString());
}

bool alert_file::save_alert_file(const alert_table& table, const QList<alert_record>& waiting) {
    if (saves_blocked_) {
        return false;
    }
    // Looked at before it is replaced: an edit made meanwhile is read, never overwritten.
    if (changed_on_disk()) {
        stale_ = true;
        error_ = QCoreApplication::translate("chimora::alert_file",
                                             "It changed on disk and is read again first.");
        return false;
    }
    fingerprint print;
    const QList<QByteArray> lines = file_lines(table, waiting, encoded_, print);
    if (known_ == state::content && print == known_print_) {
        return true;
    }
    if (!keep_original()) {
        return false;
    }
    // Handed to the system line by line: the 2 MB of a full table are not copied into one
    // buffer first.
    QList<QByteArrayView> parts;
    parts.reserve(2 * lines.size());
    for (const QByteArray& line : lines) {
        parts.append(line);
        parts.append("\r\n");
    }
    const result<file_stamp> written = private_file::replace(path_, parts);
    if (!written) {
        error_ = written.error();
        return false;
    }
    remember(state::content, print);
    known_stamp_ = written.value();
    error_.clear();
    return true;
}

}  // namespace chimora
