#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include "desktop/single_instance.h"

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
};

QTEST_GUILESS_MAIN(test_single_instance)
#include "test_single_instance.moc"
