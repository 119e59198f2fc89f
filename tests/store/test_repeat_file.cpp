#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "store/alert_file.h"
#include "store/alert_table.h"
#include "store/repeat_file.h"
#include "support/fake_alert_list.h"
#include "support/file_bytes.h"

using chimora::alert_file;
using chimora::alert_repeat;
using chimora::alert_table;
using chimora::repeat_file;
using chimora::testing::crlf_lines;
using chimora::testing::fake_alert_list;
using chimora::testing::read_file;
using chimora::testing::write_file;

namespace {

const QStringList known{"daily", "weekdays", "weekly", "monthly", "yearly"};

const QByteArray header = "Chimora repeat rules 1\r\n";
// The pills repeat daily, the meeting weekly; the letter fires once.
const QByteArray rules =
    header + crlf_lines({"daily", "12-21-2026", "Pills", "12-21-2026", "9:00:00 AM", "", "weekly",
                         "12-07-2026", "Meeting", "12-21-2026", "2:00:00 PM", "/music/bell.ogg"});
const QByteArray pills = crlf_lines({"Pills", "12-21-2026", "9:00:00 AM", ""});
const QByteArray meeting = crlf_lines({"Meeting", "12-21-2026", "2:00:00 PM", "/music/bell.ogg"});
const QByteArray letter = crlf_lines({"Letter", "12-22-2026", "5:00:00 PM", ""});

}  // namespace

class test_repeat_file : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString alerts_path() const { return dir_.filePath("chimora.ini"); }
    QString rules_path() const { return dir_.filePath("chimora.repeat"); }

    // The two files read as at a start: the lines of List1, rule words in brackets.
    QStringList start(alert_table& table, repeat_file& rules) {
        fake_alert_list list;
        alert_file(alerts_path()).load_alert_file(table, list);
        rules.load(known);
        repeat_file::attach(table, rules.entries());
        table.refill_alert_list(list);
        return list.lines;
    }

  private slots:
    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    void written_and_read_back() {
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "Letter", "12-22-2026", "5:00:00 PM", "");
        table.append_alert(list, "Pills", "12-21-2026", "9:00:00 AM", "", {"daily", "12-21-2026"});
        table.append_alert(list, "Meeting", "12-21-2026", "2:00:00 PM", "/music/bell.ogg",
                           {"weekly", "12-07-2026"});
        repeat_file out(rules_path());
        QVERIFY(out.save(table));
        QCOMPARE(read_file(rules_path()), rules);
#ifdef Q_OS_UNIX
        QCOMPARE(QFileInfo(rules_path()).permissions() & 0x0077, QFileDevice::Permissions());
#endif
        // The alert file is what it always was: four lines an alert, no trace of the rules.
        QVERIFY(alert_file(alerts_path()).save_alert_file(table));
        QCOMPARE(read_file(alerts_path()), letter + pills + meeting);

        alert_table again;
        repeat_file in(rules_path());
        QCOMPARE(start(again, in),
                 QStringList({"Alert about: Letter On: 12-22-2026 At:5:00:00 PM",
                              "Alert about: Pills On: 12-21-2026 At:9:00:00 AM [daily]",
                              "Alert about: Meeting On: 12-21-2026 At:2:00:00 PM [weekly]"}));
        QCOMPARE(again.alert_repeats[2], (alert_repeat{"weekly", "12-07-2026"}));
        QVERIFY(in.take_kept_copy().isEmpty());

        // No repeating alert left: the file is emptied, not left to give rules back.
        alert_table none;
        QVERIFY(in.save(none));
        QCOMPARE(read_file(rules_path()), QByteArray());
        // Never one written when no alert has ever repeated.
        QFile::remove(rules_path());
        QVERIFY(repeat_file(rules_path()).save(none));
        QVERIFY(!QFileInfo::exists(rules_path()));
    }

    // A rule goes with its alert's texts, wherever the alert is, and with no other alert.
    void hand_edited_alert_file_data() {
        QTest::addColumn<QByteArray>("alerts");
        QTest::addColumn<QStringList>("repeats");
        QTest::newRow("as written")
            << letter + pills + meeting << QStringList({"", "daily", "weekly"});
        QTest::newRow("reordered")
            << meeting + letter + pills << QStringList({"weekly", "", "daily"});
        QTest::newRow("one deleted") << letter + meeting << QStringList({"", "weekly"});
        QTest::newRow("one changed: it fires once")
            << letter + crlf_lines({"Pills", "12-21-2026", "9:30:00 AM", ""}) + meeting
            << QStringList({"", "", "weekly"});
        // A line lost shifts every later record: none of them matches a rule any more.
        QTest::newRow("a line lost")
            << (letter + pills + meeting).sliced(8) << QStringList({"", ""});
        QTest::newRow("the same alert twice: one rule, the first")
            << pills + letter + pills << QStringList({"daily", "", ""});
        QTest::newRow("emptied") << QByteArray() << QStringList();
    }
    void hand_edited_alert_file() {
        QFETCH(QByteArray, alerts);
        QFETCH(QStringList, repeats);
        write_file(alerts_path(), alerts);
        write_file(rules_path(), rules);
        alert_table table;
        repeat_file in(rules_path());
        start(table, in);
        QStringList got;
        for (int k = 0; k < table.alert_count; ++k) {
            got << table.alert_repeats[k].rule;
        }
        QCOMPARE(got, repeats);
    }

    // Whatever the rule file holds, the alert file is read; what the rule file's reader cannot
    // use is kept aside, byte for byte.
    void damaged_missing_and_foreign_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("repeats");
        QTest::addColumn<bool>("kept");
        QTest::newRow("missing") << QByteArray("<none>") << QStringList({"", "", ""}) << false;
        QTest::newRow("empty") << QByteArray() << QStringList({"", "", ""}) << false;
        QTest::newRow("LF line ends") << QByteArray(rules).replace("\r\n", "\n")
                                      << QStringList({"", "daily", "weekly"}) << false;
        QTest::newRow("another format") << pills << QStringList({"", "", ""}) << true;
        QTest::newRow("a later version")
            << QByteArray(rules).replace(" 1\r\n", " 2\r\n") << QStringList({"", "", ""}) << true;
        QTest::newRow("an unknown rule: the next one is read")
            << QByteArray(rules).replace("daily", "hourly") << QStringList({"", "", "weekly"})
            << true;
        QTest::newRow("not a date")
            << QByteArray(rules).replace("12-21-2026\r\nPills", "soon\r\nPills")
            << QStringList({"", "", "weekly"}) << true;
        QTest::newRow("a line lost in the first rule: the second is found")
            << QByteArray(rules).replace("9:00:00 AM\r\n", "") << QStringList({"", "", "weekly"})
            << true;
        QTest::newRow("cut in the last rule")
            << rules.first(rules.size() - 20) << QStringList({"", "daily", ""}) << true;
        QTest::newRow("not UTF-8") << QByteArray(rules).replace("Pills", "Pi\xffls")
                                   << QStringList({"", "", "weekly"}) << true;
    }
    void damaged_missing_and_foreign() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, repeats);
        QFETCH(bool, kept);
        write_file(alerts_path(), letter + pills + meeting);
        if (bytes != "<none>") {
            write_file(rules_path(), bytes);
        }
        alert_table table;
        repeat_file in(rules_path());
        start(table, in);
        QCOMPARE(table.alert_count, 3);
        QStringList got;
        for (int k = 0; k < table.alert_count; ++k) {
            got << table.alert_repeats[k].rule;
        }
        QCOMPARE(got, repeats);
        const QString copy = in.take_kept_copy();
        QCOMPARE(!copy.isEmpty(), kept);
        QVERIFY(in.take_kept_copy().isEmpty());
        if (kept) {
            QVERIFY(QFileInfo(copy).fileName().startsWith("chimora.repeat.unread-"));
            QCOMPARE(read_file(copy), bytes);
            // Read again, as at the next start: the same copy serves, no second one is made.
            repeat_file later(rules_path());
            later.load(known);
            QCOMPARE(later.take_kept_copy(), copy);
            QCOMPARE(QDir(dir_.path()).entryList({"chimora.repeat.*"}).size(), 1);
        }
        // Then written whole from the table.
        QVERIFY(in.save(table));
        repeat_file after(rules_path());
        after.load(known);
        QVERIFY(after.take_kept_copy().isEmpty() || kept);
        QCOMPARE(after.entries().size(), repeats.size() - repeats.count(""));
    }

    void unreadable_is_never_replaced() {
        // A folder where the file should be: it cannot be read, so it is not written over.
        QVERIFY(QDir().mkpath(rules_path()));
        write_file(alerts_path(), letter + pills);
        alert_table table;
        repeat_file in(rules_path());
        fake_alert_list list;
        QCOMPARE(alert_file(alerts_path()).load_alert_file(table, list),
                 alert_file::load_outcome::loaded);
        QCOMPARE(in.load(known), repeat_file::load_outcome::unreadable);
        QVERIFY(!in.error().isEmpty());
        table.alert_repeats[1] = {"daily", "12-21-2026"};
        QVERIFY(!in.save(table));
        QVERIFY(in.saves_blocked());
        QVERIFY(QFileInfo(rules_path()).isDir());
    }

    void an_edit_on_disk_is_read_first_data() {
        QTest::addColumn<bool>("same_size");
        QTest::newRow("a rule added") << false;
        // Right after the save: where files are dated by a coarse clock, in the same tick.
        QTest::newRow("a rule changed, same size") << true;
    }
    void an_edit_on_disk_is_read_first() {
        QFETCH(bool, same_size);
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "Pills", "12-21-2026", "9:00:00 AM", "", {"daily", "12-21-2026"});
        repeat_file mine(rules_path());
        QVERIFY(mine.save(table));
        QByteArray edited = rules;
        if (same_size) {
            edited = read_file(rules_path());
            edited.replace("daily", "dAily");
        }
        write_file(rules_path(), edited);
        table.alert_repeats[0] = {"weekly", "12-21-2026"};
        QVERIFY(!mine.save(table));
        QVERIFY(mine.stale());
        QCOMPARE(read_file(rules_path()), edited);
        QCOMPARE(mine.load(known), repeat_file::load_outcome::loaded);
        QVERIFY(mine.save(table));
    }

    // Written before the alert file is replaced: whichever of the two alert files is there
    // after a crash between the two writes still finds its rule.
    void earlier_rules_kept_until_the_alert_file_follows() {
        alert_table table;
        fake_alert_list list;
        table.append_alert(list, "Pills", "12-21-2026", "9:00:00 AM", "", {"daily", "12-21-2026"});
        repeat_file out(rules_path());
        QVERIFY(out.save(table));
        table.alert_dates[0] = "12-22-2026";
        QVERIFY(out.save(table, true));
        for (const QByteArray& alerts :
             {pills, crlf_lines({"Pills", "12-22-2026", "9:00:00 AM", ""})}) {
            write_file(alerts_path(), alerts);
            alert_table after;
            repeat_file in(rules_path());
            start(after, in);
            QCOMPARE(after.alert_repeats[0].rule, QString("daily"));
        }
        // Once the alert file is written, the earlier texts go.
        QVERIFY(out.save(table));
        repeat_file in(rules_path());
        in.load(known);
        QCOMPARE(in.entries().size(), 1);
        QCOMPARE(in.entries().first().alert.date, QString("12-22-2026"));
    }
};

QTEST_GUILESS_MAIN(test_repeat_file)
#include "test_repeat_file.moc"
