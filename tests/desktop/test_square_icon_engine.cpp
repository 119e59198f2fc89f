/*
 * Checks that square_icon_engine offers and draws the square pictures of an icon and leaves out a
 * tall one. Each source drawing has its own plain colour, so the colour at the middle of a
 * rendered slot tells which drawing the engine took.
 */
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "desktop/square_icon_engine.h"

using namespace chimora;

namespace {

QPixmap filled(int width, int height, Qt::GlobalColor color) {
    QPixmap image(width, height);
    image.fill(color);
    return image;
}

}  // namespace

class test_square_icon_engine : public QObject {
    Q_OBJECT

    // The program's icon: square drawings at a few sizes and the window's tall picture.
    static QIcon source() {
        QIcon icon;
        icon.addPixmap(filled(16, 16, Qt::red));
        icon.addPixmap(filled(24, 24, Qt::green));
        icon.addPixmap(filled(48, 48, Qt::blue));
        // At 38 by 46 this one lies close to the 40 slot in the rows below; black in a result
        // would give it away.
        icon.addPixmap(filled(38, 46, Qt::black));
        return icon;
    }

  private slots:
    void only_the_square_drawings_are_offered() {
        // QIcon takes ownership of the engine, so nothing here deletes it.
        const QIcon square(new square_icon_engine(source()));
        QCOMPARE(square.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {48, 48}}));
        QVERIFY(QIcon(new square_icon_engine(QIcon())).availableSizes().isEmpty());
    }

    // A slot is drawn from the smallest drawing that covers it, scaled down, never enlarged
    // from a smaller one, and never from the tall picture.
    void a_slot_gets_the_drawing_that_covers_it_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QColor>("color");
        QTest::newRow("below the smallest") << 12 << QSize(12, 12) << QColor(Qt::red);
        QTest::newRow("exact") << 24 << QSize(24, 24) << QColor(Qt::green);
        // 16 is too small for 22 and 24 is the next drawing up, so green comes out shrunk to 22 by
        // 22.
        QTest::newRow("between two") << 22 << QSize(22, 22) << QColor(Qt::green);
        QTest::newRow("near the tall picture") << 40 << QSize(40, 40) << QColor(Qt::blue);
        QTest::newRow("above the largest") << 96 << QSize(48, 48) << QColor(Qt::blue);
    }
    void a_slot_gets_the_drawing_that_covers_it() {
        QFETCH(int, slot);
        QFETCH(QSize, drawn);
        QFETCH(QColor, color);
        const QIcon square(new square_icon_engine(source()));
        // A ratio of 1.0 keeps the slot in plain pixels, whatever the screen's scaling.
        const QImage image = square.pixmap(QSize(slot, slot), 1.0).toImage();
        QCOMPARE(image.size(), drawn);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), color);
    }
};

QTEST_MAIN(test_square_icon_engine)
#include "test_square_icon_engine.moc"
