#include <QRect>
#include <QTest>

#include "forms/controls.h"

using namespace chimora;

// A window placed for a larger screen (a high scale factor, say) moves in only as far as it
// must, and one larger than the screen keeps its top left corner, with its title bar or first
// controls, in sight.
class test_kept_within : public QObject {
    Q_OBJECT
  private slots:
    void moves_in_only_as_far_as_it_must_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRect>("kept");
        // The room is 100,50 to 899,649.
        QTest::newRow("inside stays") << QRect(190, 252, 328, 139) << QRect(190, 252, 328, 139);
        QTest::newRow("past the right and bottom")
            << QRect(800, 600, 328, 139) << QRect(572, 511, 328, 139);
        QTest::newRow("past the left and top")
            << QRect(-20, 0, 328, 139) << QRect(100, 50, 328, 139);
        QTest::newRow("exactly the room") << QRect(100, 50, 800, 600) << QRect(100, 50, 800, 600);
        QTest::newRow("wider and taller: top left in sight")
            << QRect(-300, -100, 1200, 900) << QRect(100, 50, 1200, 900);
        QTest::newRow("wider only, past the bottom")
            << QRect(500, 600, 1000, 100) << QRect(100, 550, 1000, 100);
    }

    void moves_in_only_as_far_as_it_must() {
        QFETCH(QRect, place);
        QFETCH(QRect, kept);
        QCOMPARE(kept_within(place, QRect(100, 50, 800, 600)), kept);
    }
};

QTEST_APPLESS_MAIN(test_kept_within)
#include "test_kept_within.moc"
