// Any bytes as the alert file. The line reader agrees with a plain reading of the line rules
// however the bytes arrive; the loader keeps to the table's 101 slots, fills List1 with exactly
// the table's lines and decodes every line on its own, in the code page or, when the file is not
// valid in it, in Windows-1252; a load that did not use every byte asks for a copy, and the copy
// is the file byte for byte; a save and a reload give the same table, and no temporary file is
// left beside the saved one. The first byte picks the mode: the rest
// either is the file, or is a table of arbitrary UTF-16 texts to save and load back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/check.h"
#include "fuzz/trickle_device.h"
#include "store/alert_file.h"
#include "store/alert_table.h"
#include "store/line_reader.h"
#include "store/windows_1252.h"
#include "support/fake_alert_list.h"

using chimora::alert_capacity;
using chimora::alert_file;
using chimora::alert_table;
using chimora::decode_windows_1252;
using chimora::line_reader;
using chimora::fuzzing::check;
using chimora::fuzzing::trickle_device;
using chimora::testing::fake_alert_list;

namespace {

// The line rules read one byte at a time: a CR ends a line, an LF right after a CR is part of
// that line end, and the end of the data ends a last line that has begun. Data without any CR
// has LF line ends.
QList<QByteArray> plain_lines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    if (!bytes.contains('\r')) {
        lines = bytes.split('\n');
        // Split leaves an empty piece after a last LF, or for no data at all.
        if (lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }
    QByteArray line;
    bool begun = false;
    bool after_cr = false;
    for (const char c : bytes) {
        if (after_cr && c == '\n') {
            after_cr = false;
            continue;
        }
        after_cr = c == '\r';
        if (after_cr) {
            lines.append(line);
            line.clear();
            begun = false;
        } else {
            line.append(c);
            begun = true;
        }
    }
    if (begun) {
        lines.append(line);
    }
    return lines;
}

const QTemporaryDir& work_dir() {
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/chimora-fuzz-XXXXXX"));
    return dir;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "write the input file");
    check(file.write(bytes) == bytes.size(), "write the input file");
}

QStringList slot_texts(const alert_table& table, int slot) {
    return {table.alert_names[slot], table.alert_dates[slot], table.alert_times[slot],
            table.alert_music[slot]};
}

void check_table_and_list(const alert_table& table, const fake_alert_list& list) {
    check(table.alert_count >= 0 && table.alert_count <= alert_capacity, "count within the table");
    check(list.lines.size() == table.alert_count, "List1 has one line per alert");
    for (int k = 0; k < table.alert_count; ++k) {
        check(list.lines[k] == table.make_alert_line(k), "List1 line k is slot k's line");
    }
    for (int k = table.alert_count; k < alert_capacity; ++k) {
        check(slot_texts(table, k) == QStringList(4), "dead slots are empty");
    }
}

// Saves the table, checks that only the file itself is left in its folder, loads it back and
// compares it with what should come back.
void check_save_and_reload(const alert_table& table, const alert_table& expected,
                           const QString& path) {
    // A new file: a save never replaces one it has not read.
    QFile::remove(path);
    alert_file out(path);
    check(out.save_alert_file(table), "save");
    check(QDir(work_dir().path()).entryList(QDir::Files | QDir::Hidden | QDir::System) ==
              QStringList{QStringLiteral("saved.ini")},
          "no temporary file left beside the saved one");
    alert_table again;
    fake_alert_list list;
    check(alert_file(path).load_alert_file(again, list) == alert_file::load_outcome::loaded,
          "reload");
    check_table_and_list(again, list);
    check(again.alert_count == expected.alert_count, "reload keeps the count");
    for (int k = 0; k < expected.alert_count; ++k) {
        check(slot_texts(again, k) == slot_texts(expected, k), "reload keeps every text");
    }
}

void fuzz_file_bytes(const QByteArray& bytes) {
    const QList<QByteArray> lines = plain_lines(bytes);

    // Read sizes from the first bytes, 1 to 64; the reader must not care where reads end.
    QList<qint64> sizes;
    for (qsizetype k = 0; k < std::min<qsizetype>(bytes.size(), 4); ++k) {
        sizes.append(1 + (static_cast<unsigned char>(bytes[k]) & 63));
    }
    trickle_device device(bytes, sizes);
    line_reader reader(device, line_reader::line_end_of(bytes));
    for (const QByteArray& expected : lines) {
        const std::optional<QByteArray> got = reader.read_line();
        check(got && *got == expected, "line reader gives the plain reading's lines");
    }
    check(!reader.read_line() && !reader.read_line(), "no line after the last");
    check(!reader.failed(), "no read error");

    const QString in_path = work_dir().filePath(QStringLiteral("input.ini"));
    write_file(in_path, bytes);
    alert_file file(in_path);
    alert_table table;
    fake_alert_list list;
    check(file.load_alert_file(table, list) == alert_file::load_outcome::loaded, "load");
    check_table_and_list(table, list);
    const qsizetype records = std::min<qsizetype>(lines.size() / 4, alert_capacity);
    check(table.alert_count == records, "every complete record up to the capacity");
    // Stateless: a character cut by the end of the file counts as broken, as it does for the
    // loader, instead of waiting in the decoder for bytes that never come.
    QStringDecoder whole(QStringConverter::System, QStringConverter::Flag::Stateless);
    const QString all = whole(bytes);
    const bool recoded = whole.hasError();
    for (int k = 0; k < table.alert_count; ++k) {
        for (int field = 0; field < 4; ++field) {
            const QByteArray& line = lines[4 * k + field];
            QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless);
            check(slot_texts(table, k)[field] ==
                      (recoded ? decode_windows_1252(line) : QString(decode(line))),
                  "each text is its own line, decoded");
        }
    }
    // Lines the table did not take, other than ones of nothing but line ends, or text read in
    // another code page, would be lost by a save.
    bool unused = false;
    for (qsizetype k = 4 * records; k < lines.size(); ++k) {
        unused = unused || lines[k].count('\n') != lines[k].size();
    }
    check(file.needs_copy() == (unused || recoded),
          "a copy is asked for exactly when a save would lose bytes");
    if (file.needs_copy()) {
        check(file.keep_original(), "the copy is kept");
        const QString copy = file.take_kept_copy();
        check(QFileInfo(copy).fileName().startsWith(QStringLiteral("input.ini.")),
              "the copy is named after the file");
        QFile kept(copy);
        check(kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes,
              "the copy is the file, byte for byte");
        kept.remove();
    }
    QFile::remove(in_path);
    check_save_and_reload(table, table, work_dir().filePath(QStringLiteral("saved.ini")));
}

// The rest as UTF-16 texts separated by U+000D (which a value cannot hold), four per alert.
void fuzz_table_texts(const QByteArray& bytes) {
    const QString all =
        QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QStringList texts = all.split(QChar(u'\r'));
    alert_table table;
    fake_alert_list list;
    for (qsizetype k = 0; k + 3 < texts.size(); k += 4) {
        if (!table.append_alert(list, texts[k], texts[k + 1], texts[k + 2], texts[k + 3])) {
            break;
        }
    }
    check_table_and_list(table, list);
    // Only well-formed text survives the code page unchanged; each text comes back as it
    // converts on its own, so nothing of one reaches the next.
    alert_table expected;
    for (int k = 0; k < table.alert_count; ++k) {
        QStringList fields = slot_texts(table, k);
        for (QString& field : fields) {
            QStringEncoder encode(QStringConverter::System, QStringConverter::Flag::Stateless);
            QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless);
            field = decode(encode(field));
        }
        expected.put_record(fields[0], fields[1], fields[2], fields[3]);
    }
    check_save_and_reload(table, expected, work_dir().filePath(QStringLiteral("saved.ini")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        fuzz_table_texts(rest);
    } else {
        fuzz_file_bytes(rest);
    }
    return 0;
}
