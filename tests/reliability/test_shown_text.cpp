#include <QListWidget>
#include <QTest>

#include "forms/alert_line_delegate.h"
#include "store/shown_text.h"

using chimora::shown_text;
using chimora::shown_text_limit;

namespace {

const QString ellipsis = QString(QChar(0x2026));
// U+1F514 BELL, two UTF-16 code units.
const QString bell = QString::fromUtf16(u"\U0001F514");

}  // namespace

class test_shown_text : public QObject {
    Q_OBJECT
  private slots:
    void cut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString at_limit(shown_text_limit, u'a');
        QTest::newRow("at the limit: whole") << at_limit << at_limit;
        QTest::newRow("one past: cut, marked") << at_limit + u'b' << at_limit + ellipsis;
        // The pair would be split at the limit: it goes whole.
        const QString before_pair(shown_text_limit - 1, u'a');
        QTest::newRow("surrogate pair across the limit")
            << before_pair + bell + u'c' << before_pair + ellipsis;
        QTest::newRow("50 million characters")
            << QString(50'000'000, u'x') << QString(shown_text_limit, u'x') + ellipsis;
    }
    void cut() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(shown_text(text), shown);
    }

    // The list keeps each line whole; only what is measured and painted is cut, so a line of
    // millions of characters is as wide as a line of the limit.
    void list_lines_stay_whole_and_are_measured_from_their_start() {
        QListWidget list;
        list.setItemDelegate(new chimora::alert_line_delegate(&list));
        const QString huge(5'000'000, u'x');
        list.addItem(huge);
        list.addItem(QString(shown_text_limit, u'x') + ellipsis);
        QCOMPARE(list.item(0)->text(), huge);
        QCOMPARE(list.visualItemRect(list.item(0)).width(),
                 list.visualItemRect(list.item(1)).width());
    }
};

QTEST_MAIN(test_shown_text)
#include "test_shown_text.moc"
