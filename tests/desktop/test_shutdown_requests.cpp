#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#endif

#include "desktop/shutdown_requests.h"

using namespace chimora;

#ifdef Q_OS_UNIX
namespace {

void (*disposition(int number))(int) {
    struct sigaction now = {};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
}

}  // namespace
#endif

class test_shutdown_requests : public QObject {
    Q_OBJECT
  private slots:
    // The termination signals are Unix's; on Windows the end of the session arrives as the Quit
    // below.
#ifdef Q_OS_UNIX
    void a_signal_asks_for_the_unload_once_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void a_signal_asks_for_the_unload_once() {
        QFETCH(int, number);
        // However this test was started, the program is started with the default action.
        std::signal(number, SIG_DFL);
        {
            shutdown_requests requests;
            QSignalSpy requested(&requests, &shutdown_requests::requested);
            QVERIFY(disposition(number) != SIG_DFL);
            std::raise(number);
            QTRY_COMPARE(requested.count(), 1);
            // A second one, should the unload hang, ends the program the default way.
            QVERIFY(disposition(number) == SIG_DFL);
        }
        QVERIFY(disposition(number) == SIG_DFL);
    }

    // Started by nohup or as a background job: the ignored signal stays ignored.
    void an_ignored_signal_stays_ignored() {
        std::signal(SIGHUP, SIG_IGN);
        {
            shutdown_requests requests;
            QSignalSpy requested(&requests, &shutdown_requests::requested);
            QVERIFY(disposition(SIGHUP) == SIG_IGN);
            std::raise(SIGHUP);
            QTest::qWait(100);
            QCOMPARE(requested.count(), 0);
        }
        QVERIFY(disposition(SIGHUP) == SIG_IGN);
        std::signal(SIGHUP, SIG_DFL);
    }

    void signals_are_given_back_when_it_goes() {
        std::signal(SIGTERM, SIG_DFL);
        { shutdown_requests requests; }
        QVERIFY(disposition(SIGTERM) == SIG_DFL);
        // A second one can take over.
        shutdown_requests again;
        QSignalSpy requested(&again, &shutdown_requests::requested);
        std::raise(SIGTERM);
        QTRY_COMPARE(requested.count(), 1);
    }
#endif

    // The session manager's "die" and the platform's end of session arrive as a Quit sent to
    // the application; it becomes the unload instead of Qt closing the windows one by one.
    void the_application_quit_asks_for_the_unload() {
        shutdown_requests requests;
        QSignalSpy requested(&requests, &shutdown_requests::requested);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(requested.count(), 1);
    }
};

QTEST_GUILESS_MAIN(test_shutdown_requests)
#include "test_shutdown_requests.moc"
