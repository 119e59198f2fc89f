#include <QTest>

#include "forms/alert_lines.h"
#include "support/fake_alert_list.h"

using chimora::alert_lines;

class test_alert_lines : public QObject {
    Q_OBJECT
  private slots:
    // What the table wrote before the list box existed reaches it whole and in order, a clear
    // included; after that every change goes straight to it.
    void held_lines_reach_the_list_box() {
        alert_lines lines;
        lines.add_line("stale", {});
        lines.clear_lines();
        lines.add_line("Call At:9:00:00 AM", {});
        lines.add_line("Tea At:5:00:00 PM", "daily");
        QCOMPARE(lines.selected_index(), -1);

        chimora::testing::fake_alert_list list;
        list.lines << "left by someone else";
        lines.show_in(list);
        QCOMPARE(list.lines, (QStringList{"Call At:9:00:00 AM", "Tea At:5:00:00 PM [daily]"}));
        list.selected = 1;
        QCOMPARE(lines.selected_index(), 1);

        lines.clear_lines();
        lines.add_line("Walk At:7:00:00 AM", "weekly");
        QCOMPARE(list.lines, QStringList{"Walk At:7:00:00 AM [weekly]"});
    }
};

QTEST_GUILESS_MAIN(test_alert_lines)
#include "test_alert_lines.moc"
