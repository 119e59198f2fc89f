#include "store/alert_file.h"

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include "store/alert_list.h"
#include "store/alert_table.h"
#include "store/line_reader.h"

namespace chimora {

alert_file::alert_file(QString path) : path_(std::move(path)) {}

QString alert_file::default_path() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/chimora.ini");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/chimora/chimora.ini");
#endif
}

alert_file::load_outcome alert_file::load_alert_file(alert_table& table, alert_list& list) {
    QFile file(path_);
    if (!file.exists()) {
        return load_outcome::missing;
    }
    if (QFileInfo(path_).isDir() || !file.open(QIODevice::ReadOnly)) {
        error_ = QFileInfo(path_).isDir() ? QStringLiteral("It is a folder, not a file.")
                                          : file.errorString();
        saves_blocked_ = true;
        return load_outcome::unreadable;
    }
    // Stateless: each line is decoded on its own, so a character cut at the end of one line
    // cannot swallow the first bytes of the next.
    QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless);
    line_reader reader(file);
    while (!table.is_full()) {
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
        table.put_record(decode(fields[0]), decode(fields[1]), decode(fields[2]),
                         decode(fields[3]));
        list.add_line(table.make_alert_line(table.alert_count - 1));
    }
    if (reader.failed()) {
        // Part of the file could not be read: what was read is kept, but saving over the
        // rest would lose it.
        error_ = file.errorString();
        saves_blocked_ = true;
        return load_outcome::unreadable;
    }
    return load_outcome::loaded;
}

bool alert_file::save_alert_file(const alert_table& table) {
    if (saves_blocked_) {
        return false;
    }
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        error_ = QStringLiteral("The folder %1 could not be created.").arg(info.absolutePath());
        return false;
    }
    // Stateless for the same reason: a broken character at the end of one value stays in it.
    QStringEncoder encode(QStringConverter::System, QStringConverter::Flag::Stateless);
    // Sized once for the longest the text can encode to, and encoded in place: appending value
    // by value regrows the buffer and copies the file over and over.
    qsizetype most = 0;
    for (int k = 0; k < table.alert_count; ++k) {
        for (const QString* value : {&table.alert_names[k], &table.alert_dates[k],
                                     &table.alert_times[k], &table.alert_music[k]}) {
            most += encode.requiredSpace(value->size()) + 2;
        }
    }
    QByteArray bytes(most, Qt::Uninitialized);
    char* end = bytes.data();
    for (int k = 0; k < table.alert_count; ++k) {
        for (const QString* value : {&table.alert_names[k], &table.alert_dates[k],
                                     &table.alert_times[k], &table.alert_music[k]}) {
            end = encode.appendToBuffer(end, *value);
            *end++ = '\r';
            *end++ = '\n';
        }
    }
    bytes.truncate(end - bytes.data());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error_ = file.errorString();
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    // QSaveFile renames the new file into place without syncing it; after a power cut some file
    // systems would then show the name with no data. A full disk may also show only here.
    if (::fsync(file.handle()) != 0) {
        error_ = qt_error_string(errno);
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        error_ = file.errorString();
        return false;
    }
    error_.clear();
    return true;
}

}  // namespace chimora
