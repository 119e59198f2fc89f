/*
 * Derives channel names from a hash of the alert file's path, so the same path text always gives
 * the same name.
 */
#include "desktop/instance_channel.h"

#include <QCryptographicHash>

namespace chimora {

QString instance_channel::pipe_name(const QString& sid, const QString& alert_file_path) {
    return QStringLiteral("chimora-") + sid + u'-' + file_key(alert_file_path);
}

QString instance_channel::file_key(const QString& alert_file_path) {
    const QByteArray key =
        QCryptographicHash::hash(alert_file_path.toUtf8(), QCryptographicHash::Sha256).toHex();
    // 24 of SHA-256's 64 hex digits, or 96 bits.
    return QString::fromLatin1(key.left(24));
}

}  // namespace chimora
