/*
 * Checks what keeps the keyboard where it is under sway, and the socket client that sends
 * commands, with no sway running. The rule, the window search and the stacking commands are tested
 * as plain functions, from input to text or id. The client talks to a small server on a socket in
 * a temporary folder, whose thread takes one request, keeps its payload and sends back prepared
 * bytes. A test runs the client first and asks for the received payload afterwards, because asking
 * ends the listening.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "desktop/sway_focus_keeper.h"
#include "desktop/sway_ipc.h"

using namespace chimora;

namespace {

// A sway of the test's own on a socket: answers one request with the bytes given.
class fake_sway {
  public:
    // Listens before the thread starts, so a client may connect as soon as the constructor
    // returns; the connection waits until accept takes it.
    fake_sway(const QString& path, QByteArray answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(fd_, 1);
        thread_ = std::thread([this] {
            const int peer = ::accept(fd_, nullptr, nullptr);
            char header[14];
            if (peer >= 0 && ::recv(peer, header, sizeof header, MSG_WAITALL) == sizeof header) {
                quint32 length = 0;
                // The header is six bytes of "i3-ipc", four of payload length and four of type, so
                // the length starts at byte 6. The type is not looked at.
                std::memcpy(&length, header + 6, 4);
                received_ = QByteArray(qsizetype(length), '\0');
                ::recv(peer, received_.data(), length, MSG_WAITALL);
                ::send(peer, answer_.constData(), size_t(answer_.size()), MSG_NOSIGNAL);
            }
            // Closing ends the stream, so a client that was sent too few bytes meets its end
            // instead of waiting for the rest.
            if (peer >= 0) {
                ::close(peer);
            }
        });
    }
    // Joins the thread even when a failed check leaves the test early; a std::thread destroyed
    // while still joinable terminates the program.
    ~fake_sway() {
        received();
        ::close(fd_);
    }
    // What it was sent, once it has answered (or, never reached, has stopped listening).
    QByteArray received() {
        ::shutdown(fd_, SHUT_RDWR);
        // The shutdown wakes an accept that no client reached. The destructor comes here again
        // after a test has asked, and a thread can be joined just once.
        if (thread_.joinable()) {
            thread_.join();
        }
        return received_;
    }

  private:
    int fd_;
    QByteArray answer_;
    QByteArray received_;
    std::thread thread_;
};

// Length and type go in as two words in the machine's byte order. The payload [{"success": true}]
// has 19 bytes, so its message has 6 + 8 + 19 = 33.
QByteArray reply(quint32 type, const QByteArray& payload) {
    QByteArray message("i3-ipc");
    const quint32 words[] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char*>(words), sizeof words);
    return message + payload;
}

}  // namespace

class test_sway_focus_keeper : public QObject {
    Q_OBJECT
  private slots:
    void no_focus_rule_matches_only_that_window() {
        // Pid, app id and title stand in one rule, and ^ and $ hold each pattern to the whole
        // text, so a longer title that contains these words does not match.
        QCOMPARE(
            sway_focus_keeper::no_focus_rule(42, false, QStringLiteral("chimora"),
                                             QStringLiteral("Chimora reminder")),
            QByteArray("no_focus [pid=42 app_id=\"^chimora$\" title=\"^Chimora\\ reminder$\"]"));
        // Through XWayland by X class; what a regular expression or the quotes would read is
        // escaped.
        QCOMPARE(
            sway_focus_keeper::no_focus_rule(7, true, QStringLiteral("chimora"),
                                             QStringLiteral("Chimora...\"x")),
            QByteArray("no_focus [pid=7 class=\"^chimora$\" title=\"^Chimora\\.\\.\\.\\\"x$\"]"));
    }

    void find_window_data() {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<quint64>("x11_id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("found");
        // An X id of 0 asks for a native window by pid and title. Window 3 bears the same title
        // and comes earlier in the tree, but its pid is 11, so 5 is the answer.
        QTest::newRow("native, by title")
            << qint64(10) << quint64(0) << QStringLiteral("Chimora reminder") << qint64(5);
        // Window 6 has this pid and title, but its shell is xwayland: a search without an X id
        // must pass it by.
        QTest::newRow("native, the X window of that title is not it")
            << qint64(10) << quint64(0) << QStringLiteral("Chimora...") << qint64(-1);
        // 0x400009 is 4194313, the number in the "window" field of 6.
        QTest::newRow("through XWayland, by window")
            << qint64(10) << quint64(0x400009) << QStringLiteral("Chimora...") << qint64(6);
        QTest::newRow("no window of this program")
            << qint64(12) << quint64(0) << QStringLiteral("Chimora reminder") << qint64(-1);
    }

    void find_window() {
        QFETCH(qint64, pid);
        QFETCH(quint64, x11_id);
        QFETCH(QString, title);
        QFETCH(qint64, found);
        const QJsonDocument tree = QJsonDocument::fromJson(
            "{\"id\": 1, \"nodes\": [\n"
            "            {\"id\": 2, \"nodes\": [{\"id\": 3, \"pid\": 11, \"shell\": "
            "\"xdg_shell\",\n"
            "                                 \"name\": \"Chimora reminder\", \"nodes\": []}],\n"
            "             \"floating_nodes\": [\n"
            "                {\"id\": 5, \"pid\": 10, \"shell\": \"xdg_shell\", \"name\": "
            "\"Chimora reminder\"},\n"
            "                {\"id\": 6, \"pid\": 10, \"shell\": \"xwayland\", \"window\": "
            "4194313,\n"
            "                 \"name\": \"Chimora...\"}]}]}");
        // Text that does not parse gives an empty document, with which the rows expecting -1 could
        // pass for the wrong reason.
        QVERIFY(tree.isObject());
        QCOMPARE(sway_focus_keeper::find_window(tree, pid, x11_id, title), found);
    }

    void stacking_hands_the_keyboard_back() {
        const QJsonDocument typing = QJsonDocument::fromJson(
            "{\"id\": 1, \"nodes\": [{\"id\": 2, \"focused\": true}], "
            "\"floating_nodes\": [{\"id\": 5}, {\"id\": 6}]}");
        // The windows take the focus in the order given, 6 and then 5; window 2, focused in the
        // tree, comes last and so ends up with the keyboard again.
        QCOMPARE(sway_focus_keeper::stacking_commands(typing, {6, 5}),
                 QByteArray("[con_id=6] focus; [con_id=5] focus; [con_id=2] focus"));
        // With no window that has the keyboard, none is focused: it would keep the keyboard.
        const QJsonDocument idle =
            QJsonDocument::fromJson("{\"id\": 1, \"floating_nodes\": [{\"id\": 5}]}");
        QCOMPARE(sway_focus_keeper::stacking_commands(idle, {5}), QByteArray());
    }

    void ipc_runs_commands_on_the_users_own_socket_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("carried_out");
        QTest::addColumn<QString>("why");
        QTest::newRow("done") << reply(0, "[{\"success\": true}]") << true << QString();
        QTest::newRow("refused") << reply(0, "[{\"success\": false, \"error\": \"no such\"}]")
                                 << false << QStringLiteral("no such");
        // Magic and length are right; the type, 4 where the request's answer has 0, is what gives
        // it away.
        QTest::newRow("an answer to another request")
            << reply(4, "[{\"success\": true}]") << false
            << QStringLiteral("sway's answer is not one to this request");
        QTest::newRow("not sway") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << false
                                  << QStringLiteral("sway's answer is not one to this request");
        // Of 33 bytes 20 arrive: the whole header, which promises 19 bytes of payload, and 6 of
        // those.
        QTest::newRow("cut off") << reply(0, "[{\"success\": true}]").left(20) << false
                                 << QStringLiteral("sway's answer was cut off");
    }

    void ipc_runs_commands_on_the_users_own_socket() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, carried_out);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sway-ipc.sock"));
        fake_sway sway(path, answer);
        QString reason;
        QCOMPARE(sway_ipc(path).run("focus", &reason), carried_out);
        QVERIFY2(reason.startsWith(why), qPrintable(reason));
        QCOMPARE(sway.received(), QByteArray("focus"));
    }

    void ipc_refuses_what_is_no_socket_of_the_user() {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("sway-ipc.sock"));
        fake_sway sway(real, reply(0, "[{\"success\": true}]"));
        const QString file = dir.filePath(QStringLiteral("plain"));
        QFile(file).open(QIODevice::WriteOnly);
        const QString link = dir.filePath(QStringLiteral("link.sock"));
        // The link leads to a socket that would answer with success, so a client that followed it
        // would return true and fail the check below.
        QVERIFY(QFile::link(real, link));
        for (const QString& path : {file, link, dir.filePath(QStringLiteral("missing")),
                                    QStringLiteral("relative.sock")}) {
            QString why;
            QVERIFY2(!sway_ipc(path).run("focus", &why), qPrintable(path));
            QVERIFY2(!why.isEmpty(), qPrintable(path));
        }
        // None of them reached the socket behind the link.
        QCOMPARE(sway.received(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(test_sway_focus_keeper)
#include "test_sway_focus_keeper.moc"
