/*
 * Reads a whole file in chunks through open(), which decides whether the path may be read at all.
 * The size is held against the cap before the first read and again at each chunk, and a failure
 * comes back as a refusal with its reason.
 */
#include "store/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <utility>

namespace chimora {

namespace {

QString too_large(qint64 cap) {
    // A shift by 20 turns bytes into MiB: the default cap, 64 << 20, reads as 64.
    return QCoreApplication::translate("chimora::regular_file", "It is larger than %1 MiB.")
        .arg(cap >> 20);
}

}  // namespace

regular_file::contents regular_file::refused(QString why) {
    return {outcome::refused, {}, std::move(why)};
}

regular_file::contents regular_file::read(const QString& path, qint64 cap) {
    QFile file;
    if (contents opened = open(path, file); opened.result != outcome::read) {
        return opened;
    }
    if (file.size() > cap) {
        return refused(too_large(cap));
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            return refused(file.errorString());
        }
        if (got == 0) {
            break;
        }
        // It may grow while it is read.
        if (bytes.size() + got > cap) {
            return refused(too_large(cap));
        }
        bytes.append(chunk, qsizetype(got));
    }
    return {outcome::read, std::move(bytes), {}};
}

}  // namespace chimora
