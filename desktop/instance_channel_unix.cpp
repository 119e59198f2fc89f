/*
 * Places the channel's socket in the user's private folder and identifies users by effective uid,
 * written as decimal text by both this_user and peer_user so that the two can be compared
 * directly.
 */
#include "desktop/instance_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include "desktop/private_folder.h"

namespace chimora {

result<QString> instance_channel::name(const QString& alert_file_path) {
    // A socket in a folder others may write to could be put there by them first.
    const result<QString> folder = private_folder::find();
    if (!folder) {
        return failure{folder.error()};
    }
    return folder.value() + QStringLiteral("/chimora-") + file_key(alert_file_path);
}

QString instance_channel::this_user() {
    return QString::number(::geteuid());
}

QString instance_channel::peer_user(qintptr descriptor) {
#ifdef Q_OS_LINUX
    struct ucred peer {};
    socklen_t size = sizeof peer;
    // The kernel recorded these credentials when the connection was made; the peer does not send
    // them itself.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        return {};
    }
    return QString::number(peer.uid);
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(descriptor), &uid, &gid) == 0 ? QString::number(uid) : QString();
#endif
}

}  // namespace chimora
