/*
 * Tests the in-memory alert table together with the list that displays it, without any file. The
 * central check compares the two: the list must hold one line per used slot, in slot order, with
 * the text the table makes for that slot. Appending and deleting the selected alert take the list
 * and keep it in step themselves, while removing by slot works on the table alone and leaves the
 * list to the caller. Fixed cases come first, then a long pseudo-random run mixes the operations.
 */
#include <QRandomGenerator>
#include <QTest>

#include "store/alert_table.h"
#include "support/fake_alert_list.h"

using chimora::alert_capacity;
using chimora::alert_table;
using chimora::testing::fake_alert_list;

namespace {

struct alert {
    QString name, date, time, music;
};

// The list is filled as a side effect, one line per append, so it must come in empty to match the
// returned table.
alert_table table_of(const QList<alert>& alerts, fake_alert_list& list) {
    alert_table table;
    for (const alert& a : alerts) {
        table.append_alert(list, a.name, a.date, a.time, a.music);
    }
    return table;
}

QStringList names(const alert_table& table) {
    QStringList out;
    for (int k = 0; k < table.alert_count; ++k) {
        out << table.alert_names[k];
    }
    return out;
}

// List1 holds exactly one line per live slot, in slot order.
void verify_list_matches(const alert_table& table, const fake_alert_list& list) {
    // A failed check returns from this helper, which keeps the loop below from indexing past a
    // list that is too short.
    QCOMPARE(list.lines.size(), qsizetype(table.alert_count));
    for (int k = 0; k < table.alert_count; ++k) {
        QCOMPARE(list.lines[k], table.make_alert_line(k));
    }
}

// The names are single letters in order from A, so that a test can find an alert's original from
// its letter. C has no AM or PM and no music, which moves incomplete texts around too.
const QList<alert> abc = {{"A", "01-01-2027", "1:00:00 AM", "a.wav"},
                          {"B", "02-02-2027", "2:00:00 PM", "b.wav"},
                          {"C", "03-03-2027", "3:00:00 ", ""}};

}  // namespace

class test_alert_table : public QObject {
    Q_OBJECT
  private slots:
    void alert_line_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("line");
        QTest::newRow("example") << "Pay rent"
                                 << "04-01-2027"
                                 << "9:05:07 AM"
                                 << "Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM";
        // Nothing is trimmed or left out: an empty name leaves two spaces in a row, and a time
        // without a marker leaves one at the end of the line.
        QTest::newRow("empty name") << ""
                                    << "04-01-2027"
                                    << "9:05:07 AM"
                                    << "Alert about:  On: 04-01-2027 At:9:05:07 AM";
        QTest::newRow("no marker") << "x"
                                   << "04-01-2027"
                                   << "9:05:07 "
                                   << "Alert about: x On: 04-01-2027 At:9:05:07 ";
    }
    void alert_line() {
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, line);
        fake_alert_list list;
        alert_table table;
        table.append_alert(list, name, date, time, QStringLiteral("music.wav"));
        QCOMPARE(table.make_alert_line(0), line);
        QCOMPARE(list.lines, QStringList{line});
    }

    void delete_selected_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("middle") << 1 << QStringList{"A", "C"};
        QTest::newRow("none selected takes the first") << -1 << QStringList{"B", "C"};
        QTest::newRow("last") << 2 << QStringList{"A", "B"};
    }
    void delete_selected() {
        QFETCH(int, selected);
        QFETCH(QStringList, remaining);
        fake_alert_list list;
        alert_table table = table_of(abc, list);
        list.selected = selected;
        table.delete_selected_alert(list);
        QCOMPARE(names(table), remaining);
        verify_list_matches(table, list);
        // The selection is cleared after a deletion, so a stale index cannot point at the alert
        // that moved into the freed slot.
        QCOMPARE(list.selected, -1);
        // Each survivor keeps its own texts.
        for (int k = 0; k < table.alert_count; ++k) {
            // The letter gives the index, as 'C' - 'A' = 2. Comparing the other columns shows that
            // all four texts of an alert moved together and not just the name.
            const alert& original = abc[table.alert_names[k].at(0).unicode() - u'A'];
            QCOMPARE(table.alert_dates[k], original.date);
            QCOMPARE(table.alert_times[k], original.time);
            QCOMPARE(table.alert_music[k], original.music);
        }
    }

    void delete_on_empty_table_changes_nothing() {
        fake_alert_list list;
        alert_table table;
        table.delete_selected_alert(list);
        QCOMPARE(table.alert_count, qint16(0));
        QVERIFY(list.lines.isEmpty());
    }

    void full_table() {
        fake_alert_list list;
        alert_table table;
        for (int k = 0; k < alert_capacity; ++k) {
            QVERIFY(table.append_alert(list, QString::number(k), "01-01-2027", "1:00:00 AM", ""));
        }
        QCOMPARE(table.alert_count, qint16(101));
        QCOMPARE(list.lines.size(), 101);
        QVERIFY(table.is_full());
        // The refused append returns false and must leave both the count and the list as they
        // were.
        QVERIFY(!table.append_alert(list, "one too many", "01-01-2027", "1:00:00 AM", ""));
        QCOMPARE(table.alert_count, qint16(101));
        verify_list_matches(table, list);

        // The copy lets both ends of a full table be tried. The two tables share one list, so
        // deleting from the copy puts the list out of step with the original; the last check
        // passes only if the next deletion rebuilds the list from its table instead of dropping
        // one line.
        alert_table last_selected = table;
        list.selected = 100;
        last_selected.delete_selected_alert(list);
        QCOMPARE(last_selected.alert_count, qint16(100));
        // No alert lies behind slot 100, so nothing moves and slot 99 still holds "99".
        QCOMPARE(last_selected.alert_names[99], QStringLiteral("99"));

        list.selected = -1;
        table.delete_selected_alert(list);
        QCOMPARE(table.alert_count, qint16(100));
        // Removing slot 0 moves each later alert down by one: "1" lands in slot 0 and "100" in
        // slot 99.
        QCOMPARE(table.alert_names[0], QStringLiteral("1"));
        QCOMPARE(table.alert_names[99], QStringLiteral("100"));
        verify_list_matches(table, list);
    }

    void list_follows_table_through_any_sequence() {
        // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
        QRandomGenerator random(20261220);
        fake_alert_list list;
        alert_table table;
        int next = 0;
        for (int step = 0; step < 2000; ++step) {
            switch (random.bounded(3)) {
                case 0:
                    table.append_alert(list, QString::number(next++), "01-01-2027", "1:00:00 AM",
                                       "");
                    break;
                case 1:
                    // With 3 alerts this picks from -1 to 2, so having nothing selected is tried
                    // as well as each slot.
                    list.selected =
                        table.alert_count ? int(random.bounded(table.alert_count + 1)) - 1 : -1;
                    table.delete_selected_alert(list);
                    break;
                default:
                    // What the scan does when it fires slot s.
                    if (table.alert_count) {
                        // The slot removal does not get the list, so the list is cleared before it
                        // and filled again from the shortened table after it. The check for an
                        // empty table keeps the random slot within range.
                        list.clear_lines();
                        table.remove_alert(int(random.bounded(table.alert_count)));
                        table.refill_alert_list(list);
                    }
            }
            QVERIFY(table.alert_count >= 0 && table.alert_count <= alert_capacity);
            verify_list_matches(table, list);
        }
    }
};

QTEST_APPLESS_MAIN(test_alert_table)
#include "test_alert_table.moc"
