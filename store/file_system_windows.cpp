#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/file_system.h"

namespace chimora {

QByteArray file_system::stamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    return QByteArray::number(info.size()) + ' ' +
           QByteArray::number(info.lastModified().toMSecsSinceEpoch());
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

result<> file_system::sync(QFileDevice&) {
    return {};
}

QString file_system::account_home() {
    return {};
}

}  // namespace chimora
