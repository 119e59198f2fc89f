#include "desktop/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <memory>

#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "desktop/instance_channel.h"
#include "desktop/instance_connection.h"
#include "store/private_folders.h"

namespace chimora {

namespace {

// Long enough for a running Chimora that is busy; a lock holder that never answers is still
// alive, so no second scan starts.
constexpr int give_up_ms = 10000;
constexpr int answer_ms = 3000;
constexpr int retry_ms = 100;

QString absolute_file_path(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

// Reads one answer line, LF included, until the deadline; never more than an answer's worth.
single_instance::response read_answer(instance_connection& connection,
                                      const QDeadlineTimer& deadline) {
    QByteArray got;
    while (got.size() < instance_answer::most_bytes) {
        if (connection.bytes_available() == 0 &&
            !connection.wait_for_ready_read(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            const bool closed = !connection.is_open();
            return {closed && got.isEmpty() ? single_instance::delivery::turned_away
                                            : single_instance::delivery::no_answer,
                    {}};
        }
        got += connection.read(instance_answer::most_bytes - got.size());
        const qsizetype end = got.indexOf('\n');
        if (end >= 0) {
            return {single_instance::delivery::answered, got.first(end + 1)};
        }
    }
    return {single_instance::delivery::no_answer, {}};
}

}  // namespace

single_instance::single_instance(const QString& alert_file_path, QObject* parent)
    : QObject(parent), lock_path_(alert_file_path + QStringLiteral(".lock")), lock_(lock_path_) {
    // The folder first, so that the key is the same however the path was spelled. It is the
    // alert file's, private like the file.
    make_private_folders(QFileInfo(lock_path_).absolutePath());
    if (const result<QString> name = instance_channel::name(absolute_file_path(alert_file_path))) {
        server_name_ = name.value();
    } else {
        socket_problem_ = name.error();
    }
    // A lock is taken over only when no process holds it: at once when its process has gone,
    // and once it is a few seconds old when it cannot be read (cut short by a crash while it was
    // written). A running holder keeps its lock however old it is.
    lock_.setStaleLockTime(std::chrono::seconds(5));
    connect(&listener_, &instance_listener::connected, this, &single_instance::serve);
    handler_ = [this](const QByteArray& request) {
        if (request != show_request()) {
            return QByteArray();
        }
        emit show_requested();
        return instance_answer{}.encode();
    };
}

QByteArray single_instance::show_request() {
    return instance_request::line(instance_request::verb::show);
}

single_instance::outcome single_instance::claim(const QByteArray& request) {
    const auto answered = [&] { return ask(request, answer_ms).how == delivery::answered; };
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return outcome::first;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            // No lock can be made there (an unwritable folder): the socket alone has to do.
            if (answered()) {
                return outcome::another_running;
            }
            listen();
            return outcome::first;
        }
        if (answered()) {
            return outcome::another_running;
        }
        // The holder may still be starting, or be ending and about to free the lock; without
        // a socket there is nobody to ask.
        if (server_name_.isEmpty() || waited.elapsed() > give_up_ms) {
            return outcome::no_answer;
        }
        QThread::msleep(retry_ms);
    }
}

void single_instance::listen() {
    if (!server_name_.isEmpty()) {
        const result<> listening = listener_.listen(server_name_);
        if (listening) {
            return;
        }
        socket_problem_ = listening.error();
    }
    qWarning(
        "chimora: no instance socket (%s); a later start cannot bring this one to the "
        "screen",
        qUtf8Printable(socket_problem_));
}

single_instance::response single_instance::ask(const QByteArray& request, int answer_ms) const {
    const QDeadlineTimer deadline(answer_ms);
    instance_connection connection;
    if (!connect_to_running(connection, answer_ms)) {
        return {};
    }
    connection.write(request);
    return read_answer(connection, deadline);
}

bool single_instance::listened_to(int connect_ms) const {
    instance_connection connection;
    const bool listened = connect_to_running(connection, connect_ms);
    connection.abort();
    return listened;
}

bool single_instance::connect_to_running(instance_connection& connection, int connect_ms) const {
    // Whoever else might hold the name is not told anything, nor believed.
    return !server_name_.isEmpty() && connection.connect_to(server_name_, connect_ms) &&
           instance_channel::peer_user(connection.descriptor()) == instance_channel::this_user();
}

void single_instance::serve(instance_connection* connection) {
    // A connection that says nothing is not kept waiting for.
    auto* idle = new QTimer(connection);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, connection, [connection] {
        connection->abort();
        connection->deleteLater();
    });
    idle->start(request_ms);
    auto got = std::make_shared<QByteArray>();
    auto read = [this, connection, got] {
        // Nothing beyond one request line is ever taken in.
        const qsizetype had = got->size();
        *got += connection->read(instance_request::most_bytes - had);
        const qsizetype end = got->indexOf('\n', had);
        if (end < 0 && got->size() < instance_request::most_bytes) {
            return;
        }
        disconnect(connection, &instance_connection::ready_read, this, nullptr);
        // A line and nothing after it; the handler judges the line.
        const QByteArray answer = end == got->size() - 1 && connection->bytes_available() == 0
                                      ? handler_(*got)
                                      : QByteArray();
        if (answer.isEmpty()) {
            connection->abort();
            connection->deleteLater();
            return;
        }
        connection->write(answer);
        // Out before whatever the request set going (a quit) can end the program.
        connection->flush();
        connection->close();
    };
    connect(connection, &instance_connection::ready_read, this, read);
    read();
}

}  // namespace chimora
