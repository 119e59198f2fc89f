/*
 * Checks the one-line text form in which requests and answers travel between a command and the
 * running Chimora. Sound values must come back equal after encode() and decode(), and a few are
 * compared with literal bytes. Malformed lines must decode to nothing; refused_data() supplies
 * them to refused() one row at a time, many built by add_line().
 */
#include <QtTest>

#include "cli/instance_answer.h"
#include "cli/instance_request.h"

using chimora::alert_record;
using chimora::instance_answer;
using chimora::instance_request;
using verb = instance_request::verb;

namespace {

// Holds what the encoding must cope with: blanks, which also separate fields, the percent sign
// that starts an escape, quotes and a dash outside ASCII.
const alert_record tea{QStringLiteral("Tea — 100% \"green\" tea"), QStringLiteral("12-20-2026"),
                       QStringLiteral("10:00:06 AM"), QStringLiteral("/home/a b/bell.wav")};

// Joins the fields as given, without escaping, so a row can plant a wrong escape. Empty music and
// repeat still leave their separators: the line for "Tea" ends in "10:00:06%20AM", two blanks and
// '\n'.
QByteArray add_line(const QByteArray& name, const QByteArray& date, const QByteArray& time,
                    const QByteArray& music, const QByteArray& repeat = {}) {
    return "add " + name + ' ' + date + ' ' + time + ' ' + music + ' ' + repeat + '\n';
}

}  // namespace

class test_instance_request : public QObject {
    Q_OBJECT
  private slots:
    // What every earlier start sent and every earlier Chimora answered stays as it was.
    void show_is_what_it_always_was() {
        // Compared with literal bytes because a round trip would still pass if encode() and
        // decode() changed together.
        QCOMPARE(instance_request{}.encode(), QByteArray("show\n"));
        QCOMPARE(instance_request::decode("show\n")->what, verb::show);
        QCOMPARE(instance_answer{}.encode(), QByteArray("shown\n"));
    }

    void every_request_comes_back() {
        // The add verb is left out here, since it needs an alert to be valid; it follows below.
        for (verb v : {verb::show, verb::new_alert, verb::list, verb::quit, verb::ping}) {
            const instance_request request{v, {}, {}};
            QCOMPARE(instance_request::decode(request.encode()), request);
        }
        const instance_request add{verb::add, tea, QStringLiteral("weekdays")};
        const QByteArray line = add.encode();
        QCOMPARE(line.count('\n'), 1);
        // One separator before each of the five fields. A blank from the name or the music path
        // left unescaped would raise the count.
        QCOMPARE(line.count(' '), 5);
        QCOMPARE(instance_request::decode(line), add);
        // Without music or repeat the last two fields are empty, and must still be read as
        // present.
        const instance_request once{verb::add, {tea.name, tea.date, tea.time, {}}, {}};
        QCOMPARE(instance_request::decode(once.encode()), once);
    }

    void every_answer_comes_back() {
        // The listed answers cover no texts at all and an empty text between two others, which
        // must not be dropped or merged.
        const QList<instance_answer> answers{
            {instance_answer::word::shown, {}},
            {instance_answer::word::pong, {}},
            {instance_answer::word::added,
             {QStringLiteral("Alert about: x On: 12-20-2026 At:9:00:00 PM")}},
            {instance_answer::word::full, {}},
            {instance_answer::word::refused, {QStringLiteral("no such file")}},
            {instance_answer::word::listed, {}},
            {instance_answer::word::listed,
             {QStringLiteral("a\nb"), QString(), QStringLiteral("c d")}},
            {instance_answer::word::ended, {}},
        };
        for (const instance_answer& a : answers) {
            QCOMPARE(instance_answer::decode(a.encode()), a);
        }
        // The number of texts belongs to the word: "added" needs one, "full" takes none. "fine" is
        // no known word.
        QVERIFY(!instance_answer::decode("added\n"));
        QVERIFY(!instance_answer::decode("full x\n"));
        QVERIFY(!instance_answer::decode("fine\n"));
    }

    // Anything but what a sound command writes is no request, and never reaches the table.
    void refused_data() {
        QTest::addColumn<QByteArray>("line");
        // Date and time are valid as they stand, so a row that uses them fails for its own flaw
        // only.
        const QByteArray date = "12-20-2026";
        const QByteArray time = "10:00:06%20AM";
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("no line end") << QByteArray("show");
        QTest::newRow("CR LF") << QByteArray("show\r\n");
        QTest::newRow("two lines") << QByteArray("show\nshow\n");
        QTest::newRow("upper case") << QByteArray("SHOW\n");
        QTest::newRow("unknown verb") << QByteArray("delete\n");
        QTest::newRow("show with a text") << QByteArray("show x\n");
        QTest::newRow("add without texts") << QByteArray("add\n");
        // Tea, the date, the time and the music make four texts; the repeat field may be empty,
        // but its separator may not be missing.
        QTest::newRow("add with four") << "add Tea " + date + ' ' + time + " %2Fa\n";
        // The blank inside " x" acts as one more separator, which leaves the repeat empty and
        // makes "x" a sixth text.
        QTest::newRow("add with six") << add_line("Tea", date, time, "", " x");
        QTest::newRow("empty name") << add_line("", date, time, "");
        QTest::newRow("blank name") << add_line("%20%20", date, time, "");
        QTest::newRow("LF in the name") << add_line("a%0Ab", date, time, "");
        QTest::newRow("CR in the name") << add_line("a%0Db", date, time, "");
        QTest::newRow("NUL in the name") << add_line("a%00b", date, time, "");
        QTest::newRow("not UTF-8") << add_line("%FF", date, time, "");
        // The bytes C3 A9 are valid UTF-8, so only the case of the hex digits is at fault.
        QTest::newRow("lower-case escape") << add_line("%c3%a9", date, time, "");
        // %41 is a plain "A". Refusing it leaves a text only one accepted spelling.
        QTest::newRow("an escape not needed") << add_line("%41", date, time, "");
        QTest::newRow("a raw blank-like byte") << add_line("a\tb", date, time, "");
        QTest::newRow("stray percent") << add_line("100%", date, time, "");
        // February 2027 has 28 days, so the form is right but the day does not exist.
        QTest::newRow("no such date") << add_line("Tea", "02-30-2027", time, "");
        QTest::newRow("date not as written") << add_line("Tea", "2-3-2027", time, "");
        QTest::newRow("no marker") << add_line("Tea", date, "10:00:06%20", "");
        QTest::newRow("24-hour time") << add_line("Tea", date, "22:00:06%20PM", "");
        QTest::newRow("leading zero") << add_line("Tea", date, "09:00:06%20AM", "");
        QTest::newRow("no such time") << add_line("Tea", date, "13:00:00%20PM", "");
        QTest::newRow("relative music") << add_line("Tea", date, time, "bell.wav");
        QTest::newRow("LF in the music") << add_line("Tea", date, time, "%2Fa%0Ab");
        QTest::newRow("unknown rule") << add_line("Tea", date, time, "", "hourly");
        QTest::newRow("rule in capitals") << add_line("Tea", date, time, "", "DAILY");
        // No repeat is written as an empty field, so the word is not accepted as a second way to
        // say it.
        QTest::newRow("never written out") << add_line("Tea", date, time, "", "never");
        // The name alone is most_bytes long, so the verb and the other fields push the line over
        // the limit.
        QTest::newRow("too long") << add_line(QByteArray(instance_request::most_bytes, 'a'), date,
                                              time, "");
    }
    void refused() {
        QFETCH(QByteArray, line);
        QVERIFY(!instance_request::decode(line));
    }
};

QTEST_GUILESS_MAIN(test_instance_request)
#include "test_instance_request.moc"
