/*
 * Drives command_runner with a scripted running_instance and checks the exit status, the printed
 * output and the error text of a command. A case queues encoded replies in a fake_instance, sends
 * a command through run(), then compares the outcome with what the fake recorded: requests asked,
 * starts and waits. Replies must be queued before run(), because the runner asks during that call.
 * Listing with none running works on real files in a temporary folder, whose path travels in the
 * fake's file field.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "cli/command_runner.h"
#include "cli/instance_answer.h"
#include "cli/instance_request.h"
#include "store/repeat_file.h"

using chimora::command;
using chimora::command_runner;
using chimora::instance_answer;
using chimora::instance_request;
using chimora::running_instance;
namespace exit_status = chimora::exit_status;

namespace {

using reach = running_instance::reach;

// A channel whose running Chimora gives the replies it is handed, one per request; none
// runs until it is started when `none_until_started`.
class fake_instance : public running_instance {
  public:
    // Used up from the front. Once empty, ask() reports none_running, so a fake with nothing
    // queued behaves as if no Chimora ran.
    QList<reply> replies;
    // Filled even when the answer is none_running, so an ask repeated after a start shows as two
    // entries.
    QByteArrayList requests;
    bool none_until_started = false;
    // What start_in_tray() reports; the attempt is counted in started either way.
    bool starts = true;
    int started = 0;
    int waited = 0;
    // The fake itself never opens this; run() passes it to the runner as the alert file's path.
    QString file;

    reply ask(const QByteArray& request) override {
        requests.append(request);
        // The queue is left alone here, so the reply meant for the second ask is still at the
        // front. With {shown} queued, the first ask gives none_running, the start makes started 1,
        // and the next ask gives shown.
        if (none_until_started && started == 0) {
            return {reach::none_running, {}};
        }
        // takeFirst() must not be called on an empty list, hence the test before it.
        return replies.isEmpty() ? reply{reach::none_running, {}} : replies.takeFirst();
    }
    bool start_in_tray() override {
        ++started;
        return starts;
    }
    // Reports success at once; only the count tells a case that the runner waited.
    bool wait_until_ended() override {
        ++waited;
        return true;
    }
};

// Builds the encoded bytes rather than a decoded answer, so the runner's own decoding is part of
// what is tested.
running_instance::reply answer(instance_answer::word word, const QStringList& texts = {}) {
    return {reach::answered, instance_answer{word, texts}.encode()};
}

// The fourth field, the music, stays empty. The call gives equal values each time, so adding() can
// build the expected request from a second one.
command tea_command() {
    command c;
    c.what = command::kind::add;
    c.alert = {
        QStringLiteral("Tea"), QStringLiteral("12-20-2026"), QStringLiteral("10:00:06 AM"), {}};
    return c;
}

command plain(command::kind kind) {
    command c;
    c.what = kind;
    return c;
}

struct outcome {
    int status;
    QString out;
    QString err;
};

// Each call makes a fresh runner, so between two runs on one channel only the fake's queue and
// counters, and the files on disk, carry over.
outcome run(fake_instance& channel, const command& what) {
    QString out;
    QString err;
    QTextStream out_stream(&out);
    QTextStream err_stream(&err);
    const int status =
        command_runner(channel, {channel.file, {}}, out_stream, err_stream).run(what);
    out_stream.flush();
    err_stream.flush();
    return {status, out, err};
}

// Has no line end: the answer carries the bare text, and the expected output adds '\n' where the
// runner must print one.
const QString tea_line = QStringLiteral("Alert about: Tea On: 12-20-2026 At:10:00:06 AM");

}  // namespace

// Lets a reply be stored as a test data column. The macro has to stand at global scope, outside
// the namespace above.
Q_DECLARE_METATYPE(running_instance::reply)

class test_command_runner : public QObject {
    Q_OBJECT
  private slots:
    // The exit statuses of an added alert, by what the running Chimora answered.
    void adding_data() {
        QTest::addColumn<running_instance::reply>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        // A fragment, not the whole text: adding() looks for it inside the error output. An empty
        // one demands that nothing was written there.
        QTest::addColumn<QString>("err");
        QTest::newRow("added: its list line") << answer(instance_answer::word::added, {tea_line})
                                              << exit_status::ok << tea_line + u'\n' << QString();
        QTest::newRow("full table") << answer(instance_answer::word::full) << exit_status::failed
                                    << QString() << "chimora: No More Alerts Can Be Added! ! !\n";
        QTest::newRow("refused on its side")
            << answer(instance_answer::word::refused, {"--music /a.wav: no such file"})
            << exit_status::bad_input << QString() << "chimora: --music /a.wav: no such file\n";
        QTest::newRow("no answer") << running_instance::reply{reach::no_answer, {}}
                                   << exit_status::failed << QString() << "does not answer";
        // A well-formed answer is not enough; its word must also suit the request, and "shown"
        // does not answer an add.
        QTest::newRow("an answer of another kind")
            << answer(instance_answer::word::shown) << exit_status::failed << QString()
            << "does not understand";
        // Fails one step earlier than the row above: "added" without its list line does not decode
        // at all.
        QTest::newRow("not an answer") << running_instance::reply{reach::answered, "added\n"}
                                       << exit_status::failed << QString() << "does not understand";
    }
    void adding() {
        QFETCH(running_instance::reply, reply);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        fake_instance channel;
        channel.replies = {reply};
        const outcome got = run(channel, tea_command());
        QCOMPARE(got.status, status);
        QCOMPARE(got.out, out);
        QVERIFY2(err.isEmpty() ? got.err.isEmpty() : got.err.contains(err), qPrintable(got.err));
        const QByteArray request =
            instance_request{instance_request::verb::add, tea_command().alert, {}}.encode();
        // Exactly one request: neither silence nor an answer that makes no sense leads to a second
        // ask.
        QCOMPARE(channel.requests, QByteArrayList{request});
        // Holds for the no_answer row too, so silence is not taken for absence; only none_running
        // leads to a start.
        QCOMPARE(channel.started, 0);
    }

    // None running: a Chimora is started in the tray and then handed the command.
    void none_running_starts_one() {
        for (command::kind kind :
             {command::kind::add, command::kind::show, command::kind::new_alert}) {
            fake_instance channel;
            channel.none_until_started = true;
            channel.replies = {kind == command::kind::add
                                   ? answer(instance_answer::word::added, {tea_line})
                                   : answer(instance_answer::word::shown)};
            const outcome got =
                run(channel, kind == command::kind::add ? tea_command() : plain(kind));
            QCOMPARE(got.status, exit_status::ok);
            QCOMPARE(channel.started, 1);
            // One ask finds none running and one follows the start; both must carry the same
            // bytes, so the command survives the start unchanged.
            QCOMPARE(channel.requests.size(), 2);
            QCOMPARE(channel.requests[0], channel.requests[1]);
        }
        // Nothing is queued, so the ask reports none_running without none_until_started being set.
        fake_instance failing;
        failing.starts = false;
        const outcome got = run(failing, tea_command());
        QCOMPARE(got.status, exit_status::failed);
        QVERIFY2(got.err.contains(QStringLiteral("could not be started")), qPrintable(got.err));
    }

    void list_from_the_running_one() {
        fake_instance channel;
        // A line break a hand-edited file left in a name shows as a blank: one alert, one line.
        channel.replies = {
            answer(instance_answer::word::listed, {tea_line, "Alert about: a\nb\x1b[2J"})};
        const outcome got = run(channel, plain(command::kind::list));
        QCOMPARE(got.status, exit_status::ok);
        // The escape byte turns into a blank just as the line break does, so "[2J" is printed as
        // plain text and cannot act on the terminal.
        QCOMPARE(got.out, tea_line + QStringLiteral("\nAlert about: a b [2J\n"));
        QCOMPARE(channel.started, 0);
    }

    // None running: the file is read here, and nothing is started or written.
    void list_with_none_running() {
        QTemporaryDir dir;
        fake_instance channel;
        channel.file = dir.filePath(QStringLiteral("chimora.ini"));
        // The file does not exist yet: a missing file lists as empty, unlike the unreadable one at
        // the end of this case.
        QCOMPARE(run(channel, plain(command::kind::list)).out, QString());

        QFile file(channel.file);
        // Four lines make an alert: name, date, time and music, the last blank for "Pay rent". The
        // ninth line starts no complete alert, so it is not listed, yet it must still be in the
        // file afterwards.
        const QByteArray bytes =
            "Pay rent\r\n04-01-2027\r\n9:05:07 AM\r\n\r\nCall\r\n04-03-2027\r\n2:30:00 PM\r\n"
            "/m.wav\r\nleft over\r\n";
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The second alert repeats, by the rule file beside the alert file.
        QFile rules(chimora::repeat_file::beside(channel.file));
        QVERIFY(rules.open(QIODevice::WriteOnly));
        // The entry pairs a rule with the four fields of the alert it belongs to. These equal the
        // second alert's, so that line alone gains "(every week)".
        const QList<chimora::repeat_file::entry> entries{
            {{QStringLiteral("weekly"), QStringLiteral("04-03-2027")},
             {QStringLiteral("Call"), QStringLiteral("04-03-2027"), QStringLiteral("2:30:00 PM"),
              QStringLiteral("/m.wav")}}};
        const QByteArray rule_bytes = chimora::repeat_file::bytes_of(entries);
        rules.write(rule_bytes);
        rules.close();
        const outcome got = run(channel, plain(command::kind::list));
        QCOMPARE(got.status, exit_status::ok);
        QCOMPARE(got.out,
                 QStringLiteral("Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM\n"
                                "Alert about: Call On: 04-03-2027 At:2:30:00 PM (every week)\n"));
        QCOMPARE(channel.started, 0);
        // Compared byte for byte, so rewriting the file with other line ends or without the left
        // over line would show.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(rules.open(QIODevice::ReadOnly));
        QCOMPARE(rules.readAll(), rule_bytes);
        rules.close();
        // Hidden entries are included, so a lock or temporary file left behind under a dotted name
        // would be caught as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 (QStringList{QStringLiteral("chimora.ini"), QStringLiteral("chimora.repeat")}));

        // A file that cannot be read says so.
        file.remove();
        // A folder of the same name exists but cannot be read as a file, which gives a read error
        // rather than the empty list of a missing file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("chimora.ini")));
        const outcome unreadable = run(channel, plain(command::kind::list));
        QCOMPARE(unreadable.status, exit_status::failed);
        QVERIFY2(unreadable.err.contains(QStringLiteral("cannot read")),
                 qPrintable(unreadable.err));
    }

    void quitting() {
        // No replies queued means none running. Quitting then already has its result, so it
        // succeeds and starts nothing.
        fake_instance none;
        const outcome not_running = run(none, plain(command::kind::quit));
        QCOMPARE(not_running.status, exit_status::ok);
        QCOMPARE(not_running.out, QStringLiteral("Chimora is not running.\n"));
        QCOMPARE(none.started, 0);

        fake_instance running;
        running.replies = {answer(instance_answer::word::ended)};
        QCOMPARE(run(running, plain(command::kind::quit)).status, exit_status::ok);
        // The "ended" answer alone is not the end: the runner must also wait for the instance to
        // go.
        QCOMPARE(running.waited, 1);

        fake_instance silent;
        // Something is there but silent, so it cannot be said to have quit, and the command fails.
        silent.replies = {{reach::no_answer, {}}};
        QCOMPARE(run(silent, plain(command::kind::quit)).status, exit_status::failed);
    }

    void help_and_version_print_and_succeed() {
        fake_instance channel;
        const outcome help = run(channel, plain(command::kind::help));
        QCOMPARE(help.status, exit_status::ok);
        QVERIFY(help.out.contains(QStringLiteral("--in <DURATION>")));
        const outcome version = run(channel, plain(command::kind::version));
        QCOMPARE(version.status, exit_status::ok);
        QVERIFY(version.out.startsWith(QStringLiteral("chimora ")));
        // Both are answered without asking the channel, so they work whether or not a Chimora
        // runs.
        QVERIFY(channel.requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(test_command_runner)
#include "test_command_runner.moc"
