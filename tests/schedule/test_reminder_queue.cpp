/*
 * Checks that reminder_queue shows one reminder at a time and keeps the others in order of
 * arrival. The queue opens a reminder through a callback, which here creates a plain QObject as
 * the window and hands back its pointer. Destroying that object is how a case closes the reminder;
 * the queue then opens the next one from the event loop, so a case must let events run before it
 * looks at the result.
 */
#include <QSignalSpy>
#include <QTest>

#include "schedule/reminder_queue.h"

using chimora::alert_record;
using chimora::reminder_queue;

namespace {

// Date and time are the same for each alert made here, so the expected order can only come from
// the order of the pushes.
alert_record alert(const QString& name) {
    return {name, QStringLiteral("12-19-2026"), QStringLiteral("9:00:00 AM"), name + ".wav"};
}

QStringList names(const QList<alert_record>& alerts) {
    QStringList out;
    for (const alert_record& a : alerts) {
        out << a.name;
    }
    return out;
}

}  // namespace

class test_reminder_queue : public QObject {
    Q_OBJECT
  private slots:
    // Steps: "+x" an alert x comes due, "close" the user closes the open reminder. After each
    // step: what is on screen and what waits (and so stays in the alert file).
    void order_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("on_screen");
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("one alone opens at once")
            << QStringList{"+a"} << QStringList{"a"} << QStringList{""} << QList<int>{};
        QTest::newRow("three together: one shown, two wait in order")
            << QStringList{"+a", "+b", "+c"} << QStringList{"a", "a", "a"}
            << QStringList{"", "b", "b c"} << QList<int>{1, 2};
        // The count rises to 2 and falls again as waiting alerts open. The third close finds
        // nothing waiting, so no further signal follows the 0.
        QTest::newRow("each close brings the next, in the order they came")
            << QStringList{"+a", "+b", "+c", "close", "close", "close"}
            << QStringList{"a", "a", "a", "b", "c", "-"} << QStringList{"", "b", "b c", "c", "", ""}
            << QList<int>{1, 2, 1, 0};
        // A close step lets the event loop run, so b is already on screen when c arrives, and c
        // has to wait for the second close.
        QTest::newRow("one coming while the next waits to open goes behind it")
            << QStringList{"+a", "+b", "close", "+c", "close"}
            << QStringList{"a", "a", "b", "b", "c"} << QStringList{"", "b", "", "c", ""}
            << QList<int>{1, 0, 1, 0};
        QTest::newRow("after the last is closed a new one opens at once")
            << QStringList{"+a", "close", "+b"} << QStringList{"a", "-", "b"}
            << QStringList{"", "", ""} << QList<int>{};
    }
    void order() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, on_screen);
        QFETCH(QStringList, waiting);
        QFETCH(QList<int>, counts);
        QStringList opened;
        // The window belongs to the test, not to the queue. It is declared before the queue, as is
        // opened, so that both outlive the callback that refers to them.
        std::unique_ptr<QObject> window;
        reminder_queue queue([&](const alert_record& a) {
            opened << a.name;
            window = std::make_unique<QObject>();
            window->setObjectName(a.name);
            return window.get();
        });
        // Must be attached before the first push, or early changes of the count would be missed.
        QSignalSpy changes(&queue, &reminder_queue::waiting_changed);
        for (qsizetype k = 0; k < steps.size(); ++k) {
            if (steps[k] == u"close") {
                window.reset();
                // The next one opens once the closed one is gone, from the event loop.
                QTest::qWait(0);
                // A second pass, for events that were posted while the first one ran.
                QCoreApplication::processEvents();
            } else {
                queue.push(alert(steps[k].mid(1)));
            }
            // A dash in the table stands for no window at all.
            QCOMPARE(window ? window->objectName() : QStringLiteral("-"), on_screen[k]);
            QCOMPARE(names(queue.waiting()).join(u' '), waiting[k]);
            QCOMPARE(queue.waiting_count(), queue.waiting().size());
            // Holds after a close too, because events have run by then and any waiting alert has
            // its window.
            QCOMPARE(queue.is_open(), window != nullptr);
        }
        QList<int> emitted;
        for (const QList<QVariant>& change : changes) {
            emitted << change.at(0).toInt();
        }
        QCOMPARE(emitted, counts);
        // Each alert reached the screen once, whole.
        QCOMPARE(opened.size(), QSet<QString>(opened.begin(), opened.end()).size());
    }

    // The order rows look at names only. Here the second alert differs from the first in all its
    // texts, so a field lost or mixed up while waiting shows up in the comparison of whole
    // records.
    void a_waiting_alert_keeps_all_four_texts() {
        std::unique_ptr<QObject> window;
        alert_record shown;
        reminder_queue queue([&](const alert_record& a) {
            shown = a;
            window = std::make_unique<QObject>();
            return window.get();
        });
        const alert_record second{"b", "12-18-2026", "11:00:00 PM", "/music/b.ogg"};
        queue.push(alert("a"));
        queue.push(second);
        QCOMPARE(queue.waiting(), QList<alert_record>{second});
        window.reset();
        // Retries while events run, since the second alert isn't opened inside reset() itself.
        QTRY_COMPARE(shown, second);
        QVERIFY(queue.waiting().isEmpty());
    }
};

// Provides a QCoreApplication, whose event loop the queue needs to open the next reminder; no GUI
// is needed as the windows are plain objects.
QTEST_GUILESS_MAIN(test_reminder_queue)
#include "test_reminder_queue.moc"
