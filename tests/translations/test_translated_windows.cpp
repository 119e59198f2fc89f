/*
 * Opens the program's windows in each language and measures their texts against the room the
 * controls have. Global data rows name the languages, and init() installs the row's language
 * before each test function, so windows must be built inside the functions to be made in it. The
 * helpers return lists of offending texts, and an empty list passes, so a failure names the
 * control or the pair at fault. The last test turns the question round: what goes to disk must not
 * follow the language.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "forms/about_frm.h"
#include "forms/add_alert_frm.h"
#include "forms/main.h"
#include "forms/remainder_frm.h"
#include "schedule/alert_moment.h"
#include "schedule/date_time_tests.h"
#include "store/alert_file.h"
#include "store/alert_table.h"
#include "support/fake_alert_entry_host.h"
#include "support/fake_alert_list.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"
#include "translations/ui_language.h"

using namespace chimora;
using chimora::testing::fake_alert_entry_host;
using chimora::testing::fake_alert_list;
using chimora::testing::fake_autostart_entry;
using chimora::testing::fake_clock;

namespace {

// What of a control's text cannot be seen at its size, empty when all of it can.
QString cut_text(const QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return {};
        }
        const QRect room = label->contentsRect();
        // A wrapping label is judged by height, since its text can always take more lines; any
        // other label by width alone. A label that wraps to 45 pixels in a room 30 high is cut,
        // however wide it is.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height()
                              : metrics.horizontalAdvance(label->text()) <= room.width();
        return fits ? QString() : label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // The frame and its padding take a few pixels on each side.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        // The ampersand marking the access key is not drawn, so it is taken out before measuring.
        // With the 8 pixels for the frame, a text 60 wide needs a button of at least 68.
        return text.isEmpty() || metrics.horizontalAdvance(text) + 8 <= button->width() ? QString()
                                                                                        : text;
    }
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The style is asked for the edit field because the arrow and frame take part of the box,
        // by an amount that differs between styles.
        const int room =
            box->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                .width();
        // The entry shown reads whole in the closed box, and every entry in the list that opens.
        if (metrics.horizontalAdvance(box->currentText()) > room) {
            return box->currentText();
        }
        // The opened list may be wider than the box when its view has a minimum width: a box of 80
        // with a view of at least 120 leaves 112 for each entry.
        const int list_room = std::max(box->width(), box->view()->minimumWidth()) - 8;
        QStringList cut;
        for (int k = 0; k < box->count(); ++k) {
            if (metrics.horizontalAdvance(box->itemText(k)) > list_room) {
                cut << box->itemText(k);
            }
        }
        return cut.join(QStringLiteral(" | "));
    }
    // A control of any other kind counts as uncut, so a new kind of control with text needs a
    // branch of its own above.
    return {};
}

// The window's own controls whose text is cut at their laid-out size.
QStringList cut_texts(const QWidget& window) {
    QStringList cut;
    // Direct children only: the parts inside a compound control, such as the calendar's own
    // buttons, are not judged here. Hidden controls are included.
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString text = cut_text(control);
        if (!text.isEmpty()) {
            cut << control->objectName() + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

// The lower-cased letter after the first single ampersand, or a null character when there is none.
// A doubled ampersand is a literal one and is stepped over: in "A && &B" the search finds position
// 2, goes on from 4, finds 5 and gives "b". An ampersand at the very end marks nothing.
QChar access_key(const QString& text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2)) {
        if (text[at + 1] != QLatin1Char('&')) {
            return text[at + 1].toLower();
        }
    }
    return {};
}

// Access keys that two controls of one window, or two entries of one menu, share.
QStringList shared_keys(const QStringList& texts) {
    QStringList shared;
    QHash<QChar, QString> owner;
    for (const QString& text : texts) {
        const QChar key = access_key(text);
        // Texts without a key, such as those of menu separators, would otherwise all clash with
        // one another.
        if (key.isNull()) {
            continue;
        }
        if (owner.contains(key)) {
            shared << owner[key] + QStringLiteral(" / ") + text;
        }
        // The latest text becomes the owner, so three texts on one key are reported as two pairs:
        // first / second, then second / third.
        owner.insert(key, text);
    }
    return shared;
}

QStringList button_texts(const QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* button :
         window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        texts << button->text();
    }
    return texts;
}

// Entries of this menu alone; those of a submenu are not followed, as keys need to differ only
// within one open menu.
QStringList entry_texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
    }
    return texts;
}

}  // namespace

// Fails with the texts in the list.
#define QVERIFY_NONE(list)                                                       \
    do {                                                                         \
        const QStringList found = list;                                          \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; ")))); \
    } while (false)

// Every window in every language: nothing cut, no access key twice, and the texts that are stored
// the same as in English.
class test_translated_windows : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        QFETCH_GLOBAL(QString, language);
        ui_language::install(ui_language::pick({language}));
    }
    void cleanupTestCase() { ui_language::install(std::nullopt); }

    // Rows added here are global: Qt Test runs every test function once for each of them. English
    // comes first, then the languages the build defines.
    void initTestCase_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en_US");
        for (const char* language : {CHIMORA_LANGUAGES}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void speaks_the_language() {
        QFETCH_GLOBAL(QString, language);
        const std::optional<ui_language> picked = ui_language::pick({language});
        QVERIFY(picked);
        // Only the language code is compared, "en" of "en_US", so the region of the installed
        // locale may differ.
        QCOMPARE(QLocale().name().left(2), language.left(2));
        fake_alert_entry_host host;
        // The comparison below works both ways: English must show the source text, and a language
        // with a translation fails if the button still shows it.
        const add_alert_frm dialog(host);
        // English is the source; every other language has a word of its own for the button.
        QCOMPARE(dialog.add->text() == QStringLiteral("&Add Alert"),
                 picked->translation().isEmpty());
    }

    void main_window_fits() {
        // The folder, clock, autostart entry and file are declared before the window so that they
        // are destroyed after it.
        QTemporaryDir dir;
        fake_clock clock;
        fake_autostart_entry autostart;
        alert_file file(dir.filePath(QStringLiteral("chimora.ini")));
        chimora::main window(clock, file, autostart);
        window.show();
        // Sizes are final only once the window has been shown and laid out; measured earlier, the
        // controls would not have the size the user sees.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY_NONE(cut_texts(window));
        QVERIFY_NONE(shared_keys(button_texts(window)));
        // Each menu is checked by itself, since the two may use the same key without a clash.
        for (const QMenu* menu : {window.mnuPopup, window.Quit_popup_mnu}) {
            QVERIFY_NONE(shared_keys(entry_texts(*menu)));
        }
    }

    void add_alert_dialog_fits() {
        fake_alert_entry_host host;
        add_alert_frm dialog(host);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY_NONE(cut_texts(dialog));
        QVERIFY_NONE(shared_keys(button_texts(dialog)));
        // The calendar names its week days in the same language.
        const QLocale locale;
        QCOMPARE(dialog.Calendar1->locale(), locale);
        // The table inside Qt's calendar is the only way to the names it really draws. Its cell 0,
        // 0 is a day name as long as the calendar shows its heading row and no week numbers.
        const auto* days = dialog.Calendar1->findChild<QTableView*>();
        QVERIFY(days);
        // The first column is not the same day everywhere, Sunday in the United States and Monday
        // in much of Europe, so the expected name starts from the calendar's own first day.
        const Qt::DayOfWeek first = dialog.Calendar1->firstDayOfWeek();
        QCOMPARE(days->model()->data(days->model()->index(0, 0)).toString(),
                 locale.dayName(first, QLocale::ShortFormat));

        // The same window editing an alert: Save in place of Add Alert.
        alert_entry entry;
        entry.alert = {QStringLiteral("Pay rent"), QStringLiteral("03-05-2027"),
                       QStringLiteral("9:05:07 PM"), QString()};
        // Editing changes the texts of a window already checked, so both checks are made again.
        dialog.edit(0, entry);
        QVERIFY_NONE(cut_texts(dialog));
        QVERIFY_NONE(shared_keys(button_texts(dialog)));
    }

    void reminder_fits() {
        fake_alert_entry_host host;
        // Opened well after its moment, with the widest date and time, and others waiting.
        host.at = QDateTime(QDate(2026, 12, 31), QTime(13, 0, 0));
        // Due 24 hours, 1 minute and 2 seconds before the host's clock, so the reminder has a
        // missed moment to show.
        remainder_frm reminder(host, QStringLiteral("Call the bank"), QString(),
                               QDateTime(QDate(2026, 12, 30), QTime(12, 58, 58)));
        reminder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reminder));
        // cut_text() measures hidden labels too, so the fit alone would not prove that the due
        // line is shown.
        QVERIFY(reminder.due_label->isVisible());
        // The counts reach different plural forms, each a separate translated text: in Russian 1
        // and 101 share one, 2 and 22 another, and 5 takes a third. 101 is also the widest number.
        for (int waiting : {1, 2, 5, 22, 101}) {
            reminder.set_waiting(waiting);
            QVERIFY_NONE(cut_texts(reminder));
            QVERIFY(reminder.waiting_label->text().contains(QString::number(waiting)));
        }
        QVERIFY_NONE(shared_keys(button_texts(reminder)));
        // The due line shows the moment as the alert file holds it.
        QVERIFY2(reminder.due_label->text().contains(QStringLiteral("12-30-2026")) &&
                     reminder.due_label->text().contains(QStringLiteral("12:58:58 PM")),
                 qPrintable(reminder.due_label->text()));
    }

    void about_fits() {
        about_frm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY_NONE(cut_texts(about));
    }

    void stored_texts_do_not_change() {
        // The entries carry a leading space, as the dialog's lists do. It must go, and minutes and
        // seconds gain a zero while the hour does not: " 9", " 5", " 7" become 9:05:07.
        const alert_moment entered = alert_moment::from_entries(
            QDate(2027, 3, 5), QStringLiteral(" 9"), QStringLiteral(" 5"), QStringLiteral(" 7"),
            QStringLiteral("PM"));
        QCOMPARE(entered.date, QStringLiteral("03-05-2027"));
        QCOMPARE(entered.time, QStringLiteral("9:05:07 PM"));
        // Five past midnight is the edge of the 12-hour clock: hour 0 is written as 12 AM.
        const alert_moment snoozed = alert_moment::at(QDateTime(QDate(2027, 12, 24), QTime(0, 5)));
        QCOMPARE(snoozed.date, QStringLiteral("12-24-2027"));
        QCOMPARE(snoozed.time, QStringLiteral("12:05:00 AM"));
        // A day and month that are both valid either way round, so a locale's day-first order
        // would show as 02-01-2027.
        QCOMPARE(date_time_tests::date_text(QDate(2027, 1, 2)), QStringLiteral("01-02-2027"));
        fake_alert_entry_host host;
        const add_alert_frm dialog(host);
        QCOMPARE(dialog.am_pm_combo->itemText(0), QStringLiteral("AM"));
        // Hours start at 1, so index 11 holds 12, and it has the leading space although it already
        // has two digits.
        QCOMPARE(dialog.hrs_combo->itemText(11), QStringLiteral(" 12"));

        // Written in this language and read back, byte for byte.
        const QByteArray bytes = "Pay rent\r\n03-05-2027\r\n9:05:07 PM\r\n/music/bell.wav\r\n";
        QTemporaryDir dir;
        alert_table table;
        fake_alert_list list;
        QVERIFY(table.append_alert(list, QStringLiteral("Pay rent"), entered.date, entered.time,
                                   QStringLiteral("/music/bell.wav")));
        alert_file written(dir.filePath(QStringLiteral("chimora.ini")));
        QVERIFY(written.save_alert_file(table));
        QFile saved(written.path());
        // Opened without text mode, so that CR LF reaches the comparison unchanged on Windows as
        // well.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        alert_table read;
        fake_alert_list read_list;
        alert_file(written.path()).load_alert_file(read, read_list);
        QCOMPARE(read.alert_count, 1);
        QCOMPARE(read.alert_times[0], entered.time);
        // Only the date is looked for, because the words around it in the list may be translated.
        QVERIFY(read_list.lines[0].contains(QStringLiteral(" 03-05-2027 ")));
    }
};

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(test_translated_windows)
#include "test_translated_windows.moc"
