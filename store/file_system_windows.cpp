#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/file_system.h"

namespace chimora {

// Never settled: NTFS dates a write by a clock that moves in steps of up to 16 ms, and the time
// is read here to the millisecond only.
file_stamp file_system::stamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    file_stamp stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified_ns = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    return stamp;
}

file_stamp file_system::stamp(const QFileDevice&) {
    return {};
}

bool file_system::make_private_folder(const QString& path) {
    return QDir().mkdir(path) || QFileInfo(path).isDir();
}

bool file_system::make_private(QFileDevice&) {
    // A new file takes the access rights of its folder.
    return true;
}

bool file_system::open_new_private(QFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

result<> file_system::write(QFileDevice& file, const QList<QByteArrayView>& parts) {
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            return failure{file.errorString()};
        }
    }
    if (!file.flush()) {
        return failure{file.errorString()};
    }
    return {};
}

result<> file_system::sync(QFileDevice&) {
    return {};
}

QString file_system::account_home() {
    return {};
}

}  // namespace chimora
