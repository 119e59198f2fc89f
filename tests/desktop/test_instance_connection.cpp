#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "desktop/instance_connection.h"
#include "desktop/instance_listener.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

using namespace chimora;

namespace {

// The running end: a listener of this user's, keeping what it is handed.
struct served_channel {
    served_channel() {
#ifdef Q_OS_WIN
        name = QStringLiteral("chimora-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
        name = folder.filePath(QStringLiteral("socket"));
#endif
        QObject::connect(&listener, &instance_listener::connected, &listener,
                         [this](instance_connection* connection) { served.append(connection); });
    }
    QTemporaryDir folder;
    QString name;
    instance_listener listener;
    QList<QPointer<instance_connection>> served;
};

// The later start's end, without an event loop, in a thread of its own so that this one's loop
// serves it. done() turns this thread's loop until it has finished.
class other_end {
  public:
    explicit other_end(std::function<void()> work)
        : thread_([this, work = std::move(work)] {
              work();
              finished_ = true;
          }) {}
    ~other_end() { thread_.join(); }
    bool done() {
        return QTest::qWaitFor([this] { return finished_.load(); }, 20000);
    }

  private:
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

#ifdef Q_OS_UNIX
sockaddr_un address_of(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}
#endif

}  // namespace

class test_instance_connection : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qRegisterMetaType<instance_connection*>(); }

    // An answer far larger than the system's buffers, to a peer that starts reading late and
    // takes little at a time, arrives whole and in order, and the close waits for it.
    void a_large_answer_reaches_a_slow_reader_whole() {
        served_channel channel;
        QVERIFY(channel.listener.listen(channel.name));
        QByteArray answer(4 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype k = 0; k < answer.size(); ++k) {
            answer[k] = char('a' + k % 23);
        }
        answer.back() = '\n';
        std::atomic<bool> may_read = false;
        QByteArray got;
        bool connected = false;
        bool ended = false;
        other_end reader([&] {
            instance_connection connection;
            connected = connection.connect_to(channel.name, 5000);
            may_read.wait(false);
            while (connection.wait_for_ready_read(5000)) {
                got += connection.read(4096);
            }
            ended = !connection.is_open();
        });
        QTRY_COMPARE(channel.served.size(), 1);
        QPointer<instance_connection> served = channel.served.front();
        served->write(answer);
        served->flush();
        served->close();
        // Nothing blocks on the peer; most of the answer waits here for it.
        QVERIFY(served && served->is_open());
        may_read = true;
        may_read.notify_all();
        QVERIFY(reader.done());
        QVERIFY(connected);
        QCOMPARE(got.size(), answer.size());
        QVERIFY(got == answer);
        QVERIFY(ended);
        QTRY_VERIFY(served.isNull());
    }

    // A peer that goes mid-exchange ends the connection here, whatever was under way: a line
    // being read, or an answer being sent (without the signal such a write raises on Unix).
    void a_peer_that_goes_ends_the_connection_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("answered");
        QTest::newRow("in the middle of its line") << QByteArray("sho") << false;
        QTest::newRow("before its answer") << QByteArray("show\n") << true;
    }
    void a_peer_that_goes_ends_the_connection() {
        QFETCH(QByteArray, sent);
        QFETCH(bool, answered);
        served_channel channel;
        QVERIFY(channel.listener.listen(channel.name));
        QByteArray heard;
        int signalled = 0;
        connect(&channel.listener, &instance_listener::connected, this,
                [&, answered](instance_connection* connection) {
                    connect(connection, &instance_connection::ready_read, connection,
                            [&heard, &signalled, answered, connection] {
                                ++signalled;
                                // Left unread, the peer's end is not seen before the
                                // answer goes out.
                                if (!answered) {
                                    heard += connection->read(1024);
                                }
                            });
                });
        std::atomic<bool> may_go = false;
        other_end peer([&] {
            instance_connection connection;
            if (connection.connect_to(channel.name, 5000)) {
                connection.write(sent);
                connection.flush();
                may_go.wait(false);
            }
        });
        QTRY_VERIFY(signalled > 0);
        may_go = true;
        may_go.notify_all();
        QVERIFY(peer.done());
        QCOMPARE(channel.served.size(), 1);
        QPointer<instance_connection> served = channel.served.front();
        if (answered) {
            QVERIFY(served);
            served->write(QByteArray(1024 * 1024, 'x'));
            served->flush();
        } else {
            QTRY_COMPARE(heard, sent);
        }
        QTRY_VERIFY(served.isNull());
        QCOMPARE(channel.listener.open_connections(), 0);
    }

#ifdef Q_OS_UNIX
    // A listener whose queue is full is waited for until the deadline, and joined once it
    // takes a connection off the queue.
    void a_full_queue_is_waited_for() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("socket"));
        const sockaddr_un address = address_of(path);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        QVERIFY(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                0);
        QVERIFY(::listen(listening, 0) == 0);
        std::vector<int> queued;
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                QCOMPARE(errno, EAGAIN);
                ::close(fd);
                break;
            }
            queued.push_back(fd);
            QVERIFY(queued.size() < 100);
        }
        QElapsedTimer took;
        took.start();
        QVERIFY(!instance_connection().connect_to(path, 300));
        QVERIFY2(took.elapsed() >= 250, qPrintable(QString::number(took.elapsed())));

        bool joined = false;
        other_end waiting([&] { joined = instance_connection().connect_to(path, 10000); });
        const int accepted = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        QVERIFY(accepted >= 0);
        QVERIFY(waiting.done());
        QVERIFY(joined);
        for (const int fd : queued) {
            ::close(fd);
        }
        ::close(accepted);
        ::close(listening);
    }

    // Where nobody listens there is nothing to wait for.
    void a_connection_where_nobody_listens_fails_at_once_data() {
        QTest::addColumn<QString>("left_there");
        QTest::newRow("nothing") << QString();
        QTest::newRow("the socket of a run that ended") << QStringLiteral("socket");
        QTest::newRow("a plain file") << QStringLiteral("file");
        QTest::newRow("too long a path") << QStringLiteral("long");
    }
    void a_connection_where_nobody_listens_fails_at_once() {
        QFETCH(QString, left_there);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("socket"));
        if (left_there == QStringLiteral("socket")) {
            const sockaddr_un address = address_of(path);
            const int ended = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(::bind(ended, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                    0);
            QVERIFY(::listen(ended, 1) == 0);
            ::close(ended);
        } else if (left_there == QStringLiteral("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (left_there == QStringLiteral("long")) {
            path = folder.filePath(QString(200, u'x'));
        }
        instance_connection connection;
        QElapsedTimer took;
        took.start();
        QVERIFY(!connection.connect_to(path, 5000));
        QVERIFY(took.elapsed() < 1000);
        QVERIFY(!connection.is_open());
        QCOMPARE(connection.descriptor(), qintptr(-1));
    }
#endif
};

QTEST_GUILESS_MAIN(test_instance_connection)
#include "test_instance_connection.moc"
