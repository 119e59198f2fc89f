#include "store/private_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/file_system.h"
#include "store/private_folders.h"
#include "store/regular_file.h"

namespace chimora {

file_stamp private_file::stamp(const QString& path) {
    return file_system::stamp(path);
}

result<file_stamp> private_file::replace(const QString& path, const QByteArray& bytes) {
    return replace(path, QList<QByteArrayView>{bytes});
}

result<file_stamp> private_file::replace(const QString& path, const QList<QByteArrayView>& parts) {
    const QFileInfo info(path);
    if (!make_private_folders(info.absolutePath())) {
        return failure{QCoreApplication::translate("chimora::private_file",
                                                   "The folder %1 could not be created.")
                           .arg(info.absolutePath())};
    }
    const bool created = !info.exists();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failure{file.errorString()};
    }
    if (created && !file_system::make_private(file)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failure{why};
    }
    if (const result<> wrote = file_system::write(file, parts); !wrote) {
        file.cancelWriting();
        return failure{wrote.error()};
    }
    // Looked at right after the write, so that a time from a finer clock shows as such.
    const file_stamp written = file_system::stamp(file);
    if (const result<> synced = file_system::sync(file); !synced) {
        file.cancelWriting();
        return failure{synced.error()};
    }
    if (!file.commit()) {
        return failure{file.errorString()};
    }
    // The rename dates it again, maybe by the coarse clock; a file system that dated the write
    // finely dates the next change finely too. Another program's write since ours would pass
    // for ours: the data must be as written.
    file_stamp placed = file_system::stamp(path);
    placed.settled = placed.same_data_as(written) && (placed.settled || written.settled);
    return placed;
}

result<QString> private_file::keep_copy(const QString& path, const QByteArray& bytes,
                                        const QString& reason) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    // One copy of the same bytes is enough: a run that ends before it saves would otherwise add
    // another at every start.
    for (const QFileInfo& earlier :
         folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (earlier.size() != bytes.size()) {
            continue;
        }
        const regular_file::contents copy = regular_file::read(earlier.filePath());
        if (copy.result == regular_file::outcome::read && copy.bytes == bytes) {
            return earlier.filePath();
        }
    }
    const QString stem = prefix + reason + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int k = 1; k < 1000; ++k) {
        const QString name = k == 1 ? stem : stem + QLatin1Char('-') + QString::number(k);
        QFile copy(folder.filePath(name));
        // NewOnly: an earlier copy is never overwritten.
        if (!file_system::open_new_private(copy)) {
            if (copy.exists()) {
                continue;
            }
            return failure{QCoreApplication::translate("chimora::private_file",
                                                       "No copy of it could be kept: %1")
                               .arg(copy.errorString())};
        }
        if (copy.write(bytes) != bytes.size() || !copy.flush() || !file_system::sync(copy)) {
            const QString why = QCoreApplication::translate("chimora::private_file",
                                                            "No copy of it could be kept: %1")
                                    .arg(copy.errorString());
            copy.close();
            copy.remove();
            return failure{why};
        }
        return copy.fileName();
    }
    return failure{QCoreApplication::translate("chimora::private_file",
                                               "No copy of it could be kept: too many copies.")};
}

}  // namespace chimora
