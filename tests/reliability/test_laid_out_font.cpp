#include <QFontInfo>
#include <QTest>

#include "forms/laid_out_font.h"

using namespace chimora;

// Each laid-out face comes out as itself or one of its stand-ins from the font packages the
// program depends on, never as the desktop's default font: a misspelt family would leave the
// texts in a font their boxes were not drawn for.
class test_laid_out_font : public QObject {
    Q_OBJECT
  private slots:
    void faces_resolve_to_a_font_of_their_metrics_data() {
        QTest::addColumn<font_face>("face");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("dialog sans serif")
            << font_face::ms_sans_serif
            << QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"};
        QTest::newRow("title serif")
            << font_face::times_new_roman << QStringList{"Times New Roman", "Liberation Serif"};
        QTest::newRow("reminder serif")
            << font_face::palatino << QStringList{"Palatino", "P052", "TeX Gyre Pagella"};
        QTest::newRow("script") << font_face::script
                                << QStringList{"Script", "Z003", "URW Chancery", "TeX Gyre Chorus"};
    }
    void faces_resolve_to_a_font_of_their_metrics() {
        QFETCH(font_face, face);
        QFETCH(QStringList, families);
        const QFont font = laid_out_font(face, 12, true);
        const QFontInfo info(font);
        bool known = false;
        for (const QString& family : families) {
            known = known || info.family().startsWith(family);
        }
        QVERIFY2(known, qPrintable(info.family()));
        QVERIFY(info.bold() && info.italic());
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(!QFontInfo(laid_out_font(face, 8)).italic());
    }
};

QTEST_MAIN(test_laid_out_font)
#include "test_laid_out_font.moc"
