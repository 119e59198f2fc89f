/*
 * Drives player_pool with real child processes and checks which players it keeps ready, hands
 * over, lets expire and kills. initTestCase() lays out the files and the script that the tests
 * share; each test builds its own pool. A prepared player is the pool's child object, take() makes
 * it the window's, and release() gives it back to the pool until its process has ended. Process
 * starts and ends arrive through the event loop, so the tests wait for those states.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>

#include "sound/music_process.h"
#include "sound/player_pool.h"

using chimora::music_process;
using chimora::player_pool;
using namespace std::chrono_literals;

class test_player_pool : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    // A player deaf to every command: it ends only when killed.
    QString stubborn_;

    QString file(const QString& name) const { return dir_.filePath(name); }

  private slots:
    void initTestCase() {
        for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
            QFile music(file(QString::fromLatin1(name)));
            QVERIFY(music.open(QIODevice::WriteOnly));
            music.write("RIFF");
        }
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.wav")));
        // Opening a pipe that has no writer blocks, so a pool that tried it would hang the test.
        // Like the folder it ends in .wav, so the name alone cannot rule it out.
        QCOMPARE(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.wav"))).constData(), 0600),
                 0);
        stubborn_ = file(QStringLiteral("stubborn"));
        QFile script(stubborn_);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell ignores TERM, and an ignored signal stays ignored across exec, so the sleep
        // that takes over the same process id is deaf to it too. Its input is /dev/null, so
        // closing the command pipe does not reach it either.
        script.write("#!/bin/sh\ntrap '' TERM\nexec sleep 600 </dev/null\n");
        // The text has to be written out and the file closed before it is run: Linux refuses to
        // execute a file still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }

    // What prepare() keeps ready: one player per file however it is spelled, no more than
    // the limit, and none for what cannot be played.
    void prepare_keeps_one_per_file_up_to_the_limit_data() {
        QTest::addColumn<QStringList>("music");
        QTest::addColumn<qsizetype>("prepared");
        const QString a = file(QStringLiteral("a.wav"));
        const QString roundabout = file(QStringLiteral("folder.wav/../a.wav"));
        QTest::newRow("one") << QStringList{a} << qsizetype(1);
        QTest::newRow("the same twice") << QStringList{a, a} << qsizetype(1);
        QTest::newRow("the same by another spelling") << QStringList{a, roundabout} << qsizetype(1);
        // Two files are expected to fill the pool, so this row also fixes the limit at two.
        QTest::newRow("as many as the limit")
            << QStringList{a, file(QStringLiteral("b.wav"))} << player_pool::most_prepared;
        QTest::newRow("more than the limit")
            << QStringList{a, file(QStringLiteral("b.wav")), file(QStringLiteral("c.wav"))}
            << player_pool::most_prepared;
        QTest::newRow("empty") << QStringList{QString()} << qsizetype(0);
        QTest::newRow("missing") << QStringList{file(QStringLiteral("gone.wav"))} << qsizetype(0);
        QTest::newRow("folder") << QStringList{file(QStringLiteral("folder.wav"))} << qsizetype(0);
        QTest::newRow("named pipe")
            << QStringList{file(QStringLiteral("pipe.wav"))} << qsizetype(0);
        QTest::newRow("device") << QStringList{QStringLiteral("/dev/zero")} << qsizetype(0);
    }
    void prepare_keeps_one_per_file_up_to_the_limit() {
        QFETCH(QStringList, music);
        QFETCH(qsizetype, prepared);
        player_pool pool(stubborn_);
        for (const QString& path : music) {
            pool.prepare(path);
        }
        QCOMPARE(pool.prepared(), prepared);
        QTRY_COMPARE(pool.running(), prepared);
        // The count is read right after it with no wait, so end_all() itself has to see the
        // players out, even those that ignore TERM.
        pool.end_all();
        QCOMPARE(pool.running(), qsizetype(0));
    }

    // A player that nobody takes within its life is released; one taken is the window's.
    void an_untaken_player_expires() {
        player_pool pool(QStringLiteral("/bin/cat"), 300ms);
        pool.prepare(file(QStringLiteral("a.wav")));
        pool.prepare(file(QStringLiteral("b.wav")));
        QObject window;
        music_process* taken = pool.take(file(QStringLiteral("b.wav")), &window);
        QVERIFY(taken);
        QCOMPARE(taken->parent(), &window);
        QCOMPARE(pool.prepared(), qsizetype(1));
        QTRY_COMPARE(pool.prepared(), qsizetype(0));
        // The taken one outlives the expiry of the others.
        QTest::qWait(400);
        // Searching the window's children compares addresses and never reads through taken, which
        // would dangle had the expiry deleted it. The wait before it is longer than the pool's 300
        // ms.
        QVERIFY(window.findChild<music_process*>() == taken);
    }

    void take_hands_over_the_prepared_player_or_starts_one() {
        player_pool pool(stubborn_);
        pool.prepare(file(QStringLiteral("a.wav")));
        const QPointer<music_process> ready = pool.findChild<music_process*>();
        QVERIFY(ready);
        QObject window;
        QCOMPARE(pool.take(file(QStringLiteral("a.wav")), &window), ready.data());
        music_process* fresh = pool.take(file(QStringLiteral("b.wav")), &window);
        QVERIFY(fresh && fresh != ready);
        QCOMPARE(fresh->music(), file(QStringLiteral("b.wav")));
        QVERIFY(!pool.take(file(QStringLiteral("pipe.wav")), &window));
        QVERIFY(!pool.take(QString(), &window));
    }

    // A player that was made ready but could not start is replaced when it is taken.
    void a_dead_prepared_player_is_replaced() {
        player_pool pool(file(QStringLiteral("no-such-player")));
        pool.prepare(file(QStringLiteral("a.wav")));
        const QPointer<music_process> dead = pool.findChild<music_process*>();
        // The failed player stays in the pool as an object that does not run; were it deleted at
        // once, the QPointer would be null and the wait would fail.
        QTRY_VERIFY(dead && !dead->is_running());
        pool.set_program(stubborn_);
        QObject window;
        music_process* taken = pool.take(file(QStringLiteral("a.wav")), &window);
        QVERIFY(taken && taken != dead);
        QTRY_VERIFY(taken->is_running());
    }

    // A released player that will not end is still the pool's: it is killed when the pool
    // ends them all, or goes.
    void released_players_are_kept_until_they_have_ended() {
        QObject window;
        auto pool = std::make_unique<player_pool>(stubborn_);
        music_process* player = pool->take(file(QStringLiteral("a.wav")), &window);
        QTRY_VERIFY(player->is_running());
        const QPointer<music_process> watch = player;
        player->release();
        QCOMPARE(player->parent(), pool.get());
        QCOMPARE(pool->running(), qsizetype(1));
        pool->end_all();
        QCOMPARE(pool->running(), qsizetype(0));
        QTRY_VERIFY(!watch);

        player = pool->take(file(QStringLiteral("b.wav")), &window);
        QTRY_VERIFY(player->is_running());
        const qint64 pid = player->process_id();
        player->release();
        // Signal 0 sends nothing and only asks whether the process exists. An ended child that
        // nobody has waited for would still be found, so ESRCH shows that it was reaped as well.
        pool.reset();
        // Killed and reaped as the pool went.
        QVERIFY(::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
    }
};

QTEST_GUILESS_MAIN(test_player_pool)
#include "test_player_pool.moc"
