#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include "cli/instance_request.h"
#include "desktop/instance_channel.h"
#include "desktop/instance_connection.h"
#include "desktop/instance_listener.h"
#include "desktop/private_folder.h"
#include "desktop/single_instance.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <vector>

using namespace chimora;

namespace {

using outcome = single_instance::outcome;

// A later start, in a thread of its own so that this one's event loop can answer it.
class later_start {
  public:
    explicit later_start(const QString& alert_file_path)
        : thread_([this, alert_file_path] {
              single_instance second(alert_file_path);
              result_ = int(second.claim());
          }) {}
    ~later_start() { thread_.join(); }

    // Runs the event loop until the later start has decided.
    bool decided(outcome expected) {
        return QTest::qWaitFor([this] { return result_.load() != -1; }, 15000) &&
               result_.load() == int(expected);
    }

  private:
    std::atomic<int> result_{-1};
    std::thread thread_;
};

#ifdef Q_OS_UNIX
// A uid no one on the machine uses.
constexpr uid_t stranger = 64999;

// A connection made with the plain calls, so that the test controls every byte and descriptor.
// While the server's queue is full it waits, running this thread's events.
int connect_to(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    int fd = -1;
    const bool queued = QTest::qWaitFor(
        [&] {
            fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                return true;
            }
            ::close(fd);
            fd = -1;
            return errno != EAGAIN;
        },
        5000);
    return queued ? fd : -1;
}

// Whether the other end has closed fd, waiting up to ms while this thread's events run.
bool closed_by_peer(int fd, int ms) {
    return QTest::qWaitFor(
        [fd] {
            char byte;
            return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
        },
        ms);
}

#endif

}  // namespace

class test_single_instance : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir runtime_;
    QTemporaryDir dir_;

    QString alert_path(const QString& folder = QStringLiteral("chimora")) const {
        return dir_.filePath(folder + QStringLiteral("/chimora.ini"));
    }

  private slots:
    void initTestCase() {
        qRegisterMetaType<instance_connection*>();
        // The socket belongs in the user's runtime folder; keep it in this test's own.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }

    void a_later_start_makes_the_running_one_show_itself() {
        single_instance first(alert_path());
        QSignalSpy shown(&first, &single_instance::show_requested);
        QCOMPARE(first.claim(), outcome::first);
        QVERIFY(QFile::exists(first.lock_path()));
        {
            later_start second(alert_path());
            QVERIFY(second.decided(outcome::another_running));
        }
        QCOMPARE(shown.count(), 1);
        // The lock stays with the running one.
        later_start third(alert_path());
        QVERIFY(third.decided(outcome::another_running));
        QTRY_COMPARE(shown.count(), 2);
    }

    void each_alert_file_has_its_own_instance() {
        single_instance one(alert_path(QStringLiteral("one")));
        single_instance other(alert_path(QStringLiteral("other")));
        QCOMPARE(one.claim(), outcome::first);
        QCOMPARE(other.claim(), outcome::first);
        QVERIFY(one.server_name() != other.server_name());
    }

    void the_same_file_by_another_spelling_is_the_same_instance() {
        const QString path = alert_path(QStringLiteral("spelling"));
        single_instance first(path);
        QCOMPARE(first.claim(), outcome::first);
        const QString roundabout =
            dir_.filePath(QStringLiteral("spelling/../spelling/chimora.ini"));
        QCOMPARE(single_instance(roundabout).server_name(), first.server_name());
    }

    void an_ended_run_leaves_the_way_free() {
        {
            single_instance first(alert_path(QStringLiteral("ended")));
            QCOMPARE(first.claim(), outcome::first);
        }
        single_instance next(alert_path(QStringLiteral("ended")));
        QCOMPARE(next.claim(), outcome::first);
    }

    // A run killed outright leaves its lock file and its socket behind.
    void a_crashed_run_does_not_block_the_next_data() {
        QTest::addColumn<bool>("cut_short");
        QTest::newRow("killed while running") << false;
        QTest::newRow("killed while writing its lock") << true;
    }
    void a_crashed_run_does_not_block_the_next() {
        QFETCH(bool, cut_short);
        const QString path = alert_path(QString::fromLatin1(QTest::currentDataTag()));
        single_instance probe(path);
        QFile lock(probe.lock_path());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        if (!cut_short) {
            QProcess killed;
#ifdef Q_OS_WIN
            // The command interpreter waits on its open input until it is killed.
            killed.start(QStringLiteral("cmd.exe"), {});
#else
            killed.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
#endif
            QVERIFY(killed.waitForStarted());
            const qint64 pid = killed.processId();
            killed.kill();
            QVERIFY(killed.waitForFinished());
            lock.write(QByteArray::number(pid) + "\nchimora\n" +
                       QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId() +
                       "\n" + QSysInfo::bootUniqueId() + "\n");
        }
        lock.close();
        if (cut_short) {
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
            lock.close();
        }
#ifdef Q_OS_UNIX
        // Windows' named pipes end with their process; a socket file stays.
        QFile socket(probe.server_name());
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
#endif

        single_instance next(path);
        QSignalSpy shown(&next, &single_instance::show_requested);
        QCOMPARE(next.claim(), outcome::first);
        later_start second(path);
        QVERIFY(second.decided(outcome::another_running));
        QCOMPARE(shown.count(), 1);
    }

    // Where no lock file can be made, the socket alone still keeps one running.
    void without_a_lock_the_socket_still_keeps_one() {
        QFile blocker(dir_.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = alert_path(QStringLiteral("blocked"));
        single_instance first(path);
        QSignalSpy shown(&first, &single_instance::show_requested);
        QCOMPARE(first.claim(), outcome::first);
        later_start second(path);
        QVERIFY(second.decided(outcome::another_running));
        QCOMPARE(shown.count(), 1);
    }

    // Something else talking on the socket is turned away without a show.
    // Each connection hands its one request line whole to the handler, up to a request's size;
    // a longer line, or one with more after it, is dropped unanswered, so the asker may send it
    // again.
    void a_request_line_reaches_the_handler_whole() {
        const QString path = alert_path(QStringLiteral("requests"));
        single_instance first(path);
        QByteArrayList heard;
        first.set_handler([&heard](const QByteArray& line) {
            heard.append(line);
            return QByteArray("ok\n");
        });
        QCOMPARE(first.claim(), outcome::first);
        using delivery = single_instance::delivery;
        const QByteArray longest = QByteArray(instance_request::most_bytes - 1, 'a') + '\n';
        const std::pair<QByteArray, delivery> cases[] = {
            {"list\n", delivery::answered},
            {longest, delivery::answered},
            {'a' + longest, delivery::turned_away},
            {"list\nlist\n", delivery::turned_away},
        };
        for (const auto& [request, how] : cases) {
            std::atomic<bool> done = false;
            single_instance::response got;
            std::thread asking([&] {
                got = single_instance(path).ask(request, 5000);
                done = true;
            });
            const bool in_time = QTest::qWaitFor([&] { return done.load(); }, 10000);
            asking.join();
            QVERIFY(in_time);
            QCOMPARE(int(got.how), int(how));
            QCOMPARE(got.answer, how == delivery::answered ? QByteArray("ok\n") : QByteArray());
        }
        QCOMPARE(heard, (QByteArrayList{"list\n", longest}));
    }

    void a_stray_connection_shows_nothing() {
        single_instance first(alert_path(QStringLiteral("stray")));
        QSignalSpy shown(&first, &single_instance::show_requested);
        QCOMPARE(first.claim(), outcome::first);
        QLocalSocket stray;
        stray.connectToServer(first.server_name());
        QVERIFY(stray.waitForConnected(3000));
        stray.write("hello there, this is not a request\n");
        QTRY_COMPARE(stray.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(shown.count(), 0);
    }

    // The socket's folder, descriptors and peer's user are Unix matters: on Windows the
    // instance channel is a named pipe that Qt opens to this user alone.
#ifdef Q_OS_UNIX
    // The socket's folder: the runtime folder only when it is the user's own and closed to
    // others, else a folder of Chimora's own in the temp folder, checked the same way.
    void the_socket_folder_is_private_or_refused_data() {
        QTest::addColumn<QString>("squat");
        QTest::addColumn<bool>("usable");
        QTest::newRow("made by chimora") << QString() << true;
        QTest::newRow("open to everyone") << QStringLiteral("mode 0777") << false;
        QTest::newRow("open to the group") << QStringLiteral("mode 0750") << false;
        QTest::newRow("another user's") << QStringLiteral("owner") << false;
        QTest::newRow("a symbolic link") << QStringLiteral("link") << false;
        QTest::newRow("a plain file") << QStringLiteral("file") << false;
    }
    void the_socket_folder_is_private_or_refused() {
        QFETCH(QString, squat);
        QFETCH(bool, usable);
        QTemporaryDir temp;
        const QByteArray saved_runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray saved_temp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        const QString own = temp.filePath(QStringLiteral("chimora-%1").arg(::geteuid()));
        const QByteArray own_name = QFile::encodeName(own);
        QTemporaryDir elsewhere;
        if (squat.startsWith(QStringLiteral("mode"))) {
            QVERIFY(::mkdir(own_name, 0700) == 0);
            QVERIFY(::chmod(own_name, squat.mid(5).toUInt(nullptr, 8)) == 0);
        } else if (squat == QStringLiteral("owner")) {
            if (::geteuid() != 0) {
                QSKIP("giving a folder to another user takes root");
            }
            QVERIFY(::mkdir(own_name, 0700) == 0);
            QVERIFY(::chown(own_name, stranger, stranger) == 0);
        } else if (squat == QStringLiteral("link")) {
            QVERIFY(::chmod(QFile::encodeName(elsewhere.path()), 0700) == 0);
            QVERIFY(QFile::link(elsewhere.path(), own));
        } else if (squat == QStringLiteral("file")) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const result<QString> found = private_folder::find();
        single_instance instance(alert_path(QStringLiteral("folder")));
        qputenv("XDG_RUNTIME_DIR", saved_runtime);
        qputenv("TMPDIR", saved_temp);
        if (usable) {
            QCOMPARE(found.value(), own);
            QCOMPARE(QFileInfo(instance.server_name()).path(), own);
            QCOMPARE(QFile::permissions(own) & 0x0077, QFileDevice::Permissions());
        } else {
            QVERIFY(!found);
            QVERIFY2(found.error().contains(own), qPrintable(found.error()));
            QVERIFY(instance.server_name().isEmpty());
        }
    }

    void a_runtime_folder_that_is_not_private_is_passed_over_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<int>("mode");
        QTest::newRow("relative") << QStringLiteral("run") << 0700;
        QTest::newRow("open to everyone") << QString() << 0777;
        QTest::newRow("private") << QString() << 0700;
    }
    void a_runtime_folder_that_is_not_private_is_passed_over() {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QTemporaryDir folder;
        QVERIFY(::chmod(QFile::encodeName(folder.path()), mode_t(mode)) == 0);
        const QString given = runtime.isEmpty() ? folder.path() : runtime;
        QCOMPARE(bool(private_folder::is_private(given)), runtime.isEmpty() && mode == 0700);
    }

    // With nowhere private for a socket, the lock still keeps one running, and a later start
    // says so instead of ending without a word.
    void without_a_socket_the_lock_keeps_one_and_a_later_start_is_told() {
        QTemporaryDir temp;
        const QByteArray saved_runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray saved_temp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        QVERIFY(
            ::mkdir(QFile::encodeName(temp.filePath(QStringLiteral("chimora-%1").arg(::geteuid()))),
                    0777) == 0);
        ::chmod(QFile::encodeName(temp.filePath(QStringLiteral("chimora-%1").arg(::geteuid()))),
                0777);
        const QString path = alert_path(QStringLiteral("nosocket"));
        single_instance first(path);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("no instance socket")));
        QCOMPARE(first.claim(), outcome::first);
        QElapsedTimer took;
        took.start();
        QCOMPARE(single_instance(path).claim(), outcome::no_answer);
        QVERIFY(took.elapsed() < 2000);
        qputenv("XDG_RUNTIME_DIR", saved_runtime);
        qputenv("TMPDIR", saved_temp);
    }

    // Whoever holds a connection open without a word is dropped after a second, and no more
    // than a few connections are kept at once; the running one still answers afterwards.
    void idle_and_surplus_connections_are_dropped() {
        single_instance first(alert_path(QStringLiteral("idle")));
        QSignalSpy shown(&first, &single_instance::show_requested);
        QCOMPARE(first.claim(), outcome::first);
        std::vector<int> idle;
        for (int k = 0; k < 3 * instance_listener::most_connections; ++k) {
            const int fd = connect_to(first.server_name());
            QVERIFY(fd >= 0);
            idle.push_back(fd);
        }
        QTRY_COMPARE(first.listener().open_connections(), instance_listener::most_connections);
        QElapsedTimer took;
        took.start();
        for (const int fd : idle) {
            QVERIFY(closed_by_peer(fd, 5 * single_instance::request_ms));
            ::close(fd);
        }
        QVERIFY(took.elapsed() < 3 * single_instance::request_ms);
        QTRY_COMPARE(first.listener().open_connections(), 0);
        later_start second(alert_path(QStringLiteral("idle")));
        QVERIFY(second.decided(outcome::another_running));
        QCOMPARE(shown.count(), 1);
    }

#endif

    // Two users of one machine get channels of their own (Windows pipes share one namespace),
    // and a running Chimora hands on connections from its own user alone.
    void the_channel_is_the_users_own() {
        const QString path = alert_path(QStringLiteral("users"));
        QVERIFY(instance_channel::pipe_name(QStringLiteral("S-1-5-21-7-8-9-1001"), path) !=
                instance_channel::pipe_name(QStringLiteral("S-1-5-21-7-8-9-1002"), path));
        const QString user = instance_channel::this_user();
        QVERIFY(!user.isEmpty());
        const result<QString> named = instance_channel::name(path);
        QVERIFY2(named, qPrintable(named.error()));
        const QString name = named.value();
#ifdef Q_OS_WIN
        QCOMPARE(name, instance_channel::pipe_name(user, path));
#endif
        for (const QString& admitted : {QStringLiteral("S-1-5-21-7-8-9-1002"), user}) {
            instance_listener listener(admitted);
            QSignalSpy connected(&listener, &instance_listener::connected);
            const result<> listening = listener.listen(name);
            QVERIFY2(listening, qPrintable(listening.error()));
            QLocalSocket client;
            client.connectToServer(name);
            QVERIFY(client.waitForConnected(3000));
            QCOMPARE(instance_channel::peer_user(client.socketDescriptor()), user);
            client.write("show\n");
            if (admitted == user) {
                QTRY_COMPARE(connected.count(), 1);
            } else {
                QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
                QCOMPARE(connected.count(), 0);
            }
        }
    }

    // A server that pours out bytes gets no more than an answer's worth read from it.
    void a_later_start_reads_a_bounded_answer() {
        const QString path = alert_path(QStringLiteral("flood"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QLockFile held(path + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        QLocalServer flood;
        const QString name = single_instance(path).server_name();
        QVERIFY(flood.listen(name));
        const QByteArray junk(64 << 20, 'x');
        QPointer<QLocalSocket> peer;
        qint64 poured = 0;
        connect(&flood, &QLocalServer::newConnection, this, [&] {
            peer = flood.nextPendingConnection();
            connect(peer, &QLocalSocket::bytesWritten, this,
                    [&](qint64 bytes) { poured += bytes; });
            peer->write(junk);
            flood.close();
        });
        later_start second(path);
        QTRY_VERIFY_WITH_TIMEOUT(peer && peer->state() == QLocalSocket::UnconnectedState, 10000);
#ifdef Q_OS_UNIX
        // The kernel's buffers hold a little; the rest was never taken. A Windows pipe (Wine's
        // at least) takes all of it from the writer, read or not.
        QVERIFY2(poured < (8 << 20), qPrintable(QString::number(poured)));
#endif
        QVERIFY(second.decided(outcome::no_answer));
    }

#ifdef Q_OS_UNIX
    // Out of descriptors, a failed accept pauses the server; it serves again once some are free.
    void the_server_listens_on_after_a_failed_accept() {
        if (qEnvironmentVariableIsSet("CHIMORA_SANITIZED")) {
            // UBSan's type checks probe memory through a pipe of their own, and report every
            // call as a fault while no descriptor is left.
            QSKIP("the sanitizers need descriptors of their own");
        }
        single_instance first(alert_path(QStringLiteral("emfile")));
        QSignalSpy shown(&first, &single_instance::show_requested);
        QCOMPARE(first.claim(), outcome::first);
        const int client = connect_to(first.server_name());
        QVERIFY(client >= 0);
        std::vector<int> fillers;
        for (int fd;
             (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0 && fillers.size() < 100000;) {
            fillers.push_back(fd);
        }
        QCOMPARE(errno, EMFILE);
        QVERIFY(::send(client, "show\n", 5, 0) == 5);
        // Some turns of the event loop while the accept cannot succeed.
        QTest::qWait(300);
        QCOMPARE(shown.count(), 0);
        for (const int fd : fillers) {
            ::close(fd);
        }
        QTRY_COMPARE(shown.count(), 1);
        char answer[16] = {};
        QVERIFY(QTest::qWaitFor(
            [&] { return ::recv(client, answer, sizeof answer - 1, MSG_DONTWAIT) > 0; }, 5000));
        QCOMPARE(QByteArray(answer), QByteArray("shown\n"));
        ::close(client);
    }

    // A connection from another user is closed unread, even on a socket others could reach.
    void another_users_connection_is_refused() {
        if (::geteuid() != 0) {
            QSKIP("a connection as another user takes root");
        }
        QTemporaryDir open_folder;
        QVERIFY(::chmod(QFile::encodeName(open_folder.path()), 0777) == 0);
        const QString name = open_folder.filePath(QStringLiteral("socket"));
        instance_listener listener;
        QSignalSpy connected(&listener, &instance_listener::connected);
        const result<> listening = listener.listen(name);
        QVERIFY2(listening, qPrintable(listening.error()));
        QVERIFY(::chmod(QFile::encodeName(name), 0777) == 0);
        const QByteArray path = QFile::encodeName(name);
        const pid_t child = ::fork();
        if (child == 0) {
            // Only plain calls in the child: it is a copy of a threaded process.
            if (::setgid(stranger) != 0 || ::setuid(stranger) != 0) {
                ::_exit(3);
            }
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), path.size());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::_exit(4);
            }
            ::write(fd, "show\n", 5);
            char byte;
            // Closed unread: an end of file, or a reset for the request left unread.
            ::_exit(::read(fd, &byte, 1) <= 0 ? 0 : 5);
        }
        QVERIFY(child > 0);
        int status = -1;
        QVERIFY(
            QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(connected.count(), 0);
        // The same socket serves this user.
        const int own = connect_to(name);
        QVERIFY(own >= 0);
        QTRY_COMPARE(connected.count(), 1);
        ::close(own);
    }
#endif
};

QTEST_GUILESS_MAIN(test_single_instance)
#include "test_single_instance.moc"
