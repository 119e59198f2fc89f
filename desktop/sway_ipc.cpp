#include "desktop/sway_ipc.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace chimora {

namespace {

constexpr char magic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr int header_size = sizeof(magic) + 8;
constexpr quint32 run_command = 0;
constexpr quint32 get_tree = 4;
// A tree of some thousand windows stays far below this; a larger length is not sway speaking.
constexpr quint32 largest_reply = 16 * 1024 * 1024;

QString system_error(const char* what) {
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}

class descriptor {
  public:
    explicit descriptor(int fd) : fd_(fd) {}
    ~descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool write_all(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

bool read_all(int fd, char* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::recv(fd, into + done, size - done, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Connected to the socket at path once it and its peer are the user's own; -1 otherwise.
int connect_checked(const QString& path, QString* why) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (!path.startsWith(u'/') || size_t(name.size()) >= sizeof(address.sun_path)) {
        *why = QStringLiteral("SWAYSOCK is not an absolute socket path: ") + path;
        return -1;
    }
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        *why = system_error("SWAYSOCK");
        return -1;
    }
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
        *why = path + QStringLiteral(" is not a socket of this user");
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = system_error("socket");
        return -1;
    }
    descriptor held(fd);
    const timeval patience{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        *why = system_error("connect to sway");
        return -1;
    }
    // The file may have been replaced since it was looked at: the peer itself must be ours.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::geteuid()) {
        *why = path + QStringLiteral(" is served by another user");
        return -1;
    }
    return held.release();
}

}  // namespace

sway_ipc::sway_ipc(QString path)
    : path_(path.isEmpty() ? qEnvironmentVariable("SWAYSOCK") : std::move(path)) {}

bool sway_ipc::in_session() {
    return !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

QJsonDocument sway_ipc::request(quint32 type, const QByteArray& payload, QString* why) {
    QString ignored;
    why = why ? why : &ignored;
    const descriptor fd(connect_checked(path_, why));
    if (fd.get() < 0) {
        return {};
    }
    QByteArray message(magic, sizeof magic);
    const quint32 words[] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char*>(words), sizeof words);
    message.append(payload);
    char header[header_size];
    if (!write_all(fd.get(), message) || !read_all(fd.get(), header, sizeof header)) {
        *why = system_error("sway did not answer");
        return {};
    }
    quint32 answer[2];
    std::memcpy(answer, header + sizeof magic, sizeof answer);
    if (std::memcmp(header, magic, sizeof magic) != 0 || answer[1] != type ||
        answer[0] > largest_reply) {
        *why = QStringLiteral("sway's answer is not one to this request");
        return {};
    }
    QByteArray body(qsizetype(answer[0]), Qt::Uninitialized);
    if (!read_all(fd.get(), body.data(), size_t(body.size()))) {
        *why = system_error("sway's answer was cut off");
        return {};
    }
    QJsonParseError error{};
    QJsonDocument reply = QJsonDocument::fromJson(body, &error);
    if (reply.isNull()) {
        *why = QStringLiteral("sway's answer is not JSON: ") + error.errorString();
    }
    return reply;
}

bool sway_ipc::run(const QByteArray& commands, QString* why) {
    const QJsonDocument reply = request(run_command, commands, why);
    if (!reply.isArray()) {
        return false;
    }
    for (const QJsonValue& outcome : reply.array()) {
        if (!outcome.toObject().value(QLatin1String("success")).toBool()) {
            if (why) {
                *why = outcome.toObject().value(QLatin1String("error")).toString();
            }
            return false;
        }
    }
    return !reply.array().isEmpty();
}

QJsonDocument sway_ipc::tree(QString* why) {
    return request(get_tree, {}, why);
}

}  // namespace chimora
