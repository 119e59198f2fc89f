/*
 * Drives the alert dialog as a user does, with clicks, keys and typed texts, and checks what
 * reaches a fake host: its alert table, the lines of its list and the reminders shown at once. The
 * dialog takes the time from the host, so a test sets the clock by writing host_->at, before
 * opening the dialog when the defaults matter. Message boxes are caught by a hook and collected as
 * texts. One suite covers adding a new alert, the other the Repeat list and editing; each builds a
 * fresh host before a test or data row and deletes the dialog before that host afterwards. main()
 * runs both in one process.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "forms/add_alert_frm.h"
#include "forms/file_chooser.h"
#include "forms/message_box.h"
#include "forms/window_slot.h"
#include "schedule/date_time_tests.h"
#include "schedule/repeat_rule.h"
#include "support/fake_alert_entry_host.h"

using namespace chimora;
using chimora::testing::fake_alert_entry_host;

namespace {

// The exact texts expected from the message box and the file chooser; a change of wording in the
// dialog has to be made here too.
const QString time_message = QStringLiteral("Please Check The Time! ! !");
const QString full_message = QStringLiteral("No More Alerts Can Be Added! ! !");
const QString music_title = QStringLiteral("Select The Music File to Play");
// The present moment in every test that does not set another: a Sunday, so the 21 December used by
// the edit tests is a Monday. The past and future dates in the data rows are chosen around it.
const QDateTime ten_am(QDate(2026, 12, 20), QTime(10, 0, 0));

// The visible state of the boxes, to see that a refused Add Alert changed nothing.
QStringList entries_of(const add_alert_frm* dialog) {
    // The order is name, date, hour, minute, second, marker, music tick, music path.
    // closing_stores_nothing() compares the result with a list written out in this order, so a new
    // item has to be added there as well.
    return {dialog->alert_name_text->text(),
            dialog->Calendar1->selectedDate().toString(Qt::ISODate),
            dialog->hrs_combo->currentText(),
            dialog->mins_combo->currentText(),
            dialog->secs_combo->currentText(),
            dialog->am_pm_combo->currentText(),
            dialog->music->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear"),
            dialog->music_path()};
}

QStringList items_of(const QComboBox* box) {
    QStringList out;
    for (int k = 0; k < box->count(); ++k) {
        out << box->itemText(k);
    }
    return out;
}

// The texts a time box lists, each with a blank in front: numbers(1, 12) gives " 1" to " 12". This
// is why the tests write " 9" for an entry of the list and "9" or "09" for something typed.
QStringList numbers(int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n) {
        out << QStringLiteral(" %1").arg(n);
    }
    return out;
}

// "AM" or "PM" picks the entry; anything else is typed into the edit field.
void set_marker(QComboBox* box, const QString& marker) {
    // The case has to match, so "pm" and " Am " find no entry and go in as typed texts, which is
    // what the rows with odd markers are meant to try.
    const int entry = box->findText(marker, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        box->setCurrentIndex(entry);
    } else {
        // The entry is let go first, so that the text belongs to none. An empty marker comes
        // through here too and leaves the box empty with index -1, the state of a time without AM
        // or PM.
        box->setCurrentIndex(-1);
        box->setEditText(marker);
    }
}

}  // namespace

// The dialog opened for a new alert: its layout, its defaults, what Add Alert stores, shows or
// refuses, and the ways to leave it without storing anything.
class test_add_alert_frm : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<fake_alert_entry_host> host_;
    window_slot<add_alert_frm> slot_;
    QStringList messages_;
    QStringList chooser_titles_;
    // The file chooser's answers in turn; an empty text is a cancel.
    QStringList chooser_answers_;

    // The slot calls the function only when no dialog is open; otherwise it gives back the open
    // one, as second_opening_brings_the_open_one_forward() checks. A test that wants a new dialog
    // must have seen dialog_closed() first.
    add_alert_frm* open() {
        return slot_.show([this] { return new add_alert_frm(*host_); });
    }

    // For tests that send keys or look at the focus: a widget has the keyboard focus only while
    // its window is the active one. Gives null when the window does not become active in time,
    // which the caller has to check before using it.
    add_alert_frm* open_active() {
        add_alert_frm* dialog = open();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            return nullptr;
        }
        return dialog;
    }

    // A widget closed with deleteLater() lives on until its event is delivered, so the pending
    // deletions are delivered here and the slot then tells whether the dialog is gone. Once this
    // is true, a pointer taken from open() dangles and must not be used again.
    bool dialog_closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return slot_.get() == nullptr;
    }

    // Fills in all that a time needs, with the name always "Pay rent". Hour, minute and second are
    // typed, not picked, so a text that is no entry, such as "007", goes in just as it stands.
    // Music and Repeat keep what they had.
    void fill_in(add_alert_frm* dialog, QDate day, const QString& hour, const QString& minute,
                 const QString& second, const QString& marker) {
        dialog->alert_name_text->setText(QStringLiteral("Pay rent"));
        dialog->Calendar1->setSelectedDate(day);
        dialog->hrs_combo->setEditText(hour);
        dialog->mins_combo->setEditText(minute);
        dialog->secs_combo->setEditText(second);
        set_marker(dialog->am_pm_combo, marker);
    }

  private slots:
    // QTest calls this before each test function, and before each data row of one, so no row sees
    // the alerts, messages or answers of another.
    void init() {
        host_ = std::make_unique<fake_alert_entry_host>();
        host_->at = ten_am;
        messages_.clear();
        chooser_titles_.clear();
        chooser_answers_.clear();
        message_box::set_hook([this](QWidget*, const QString& text) { messages_ << text; });
        // Records the title and answers in place of a real chooser, which would wait for a user.
        // When the prepared answers have run out it gives an empty path, so a click without an
        // answer counts as a cancel.
        file_chooser::set_hook([this](QWidget*, const QString& title) {
            chooser_titles_ << title;
            return chooser_answers_.isEmpty() ? QString() : chooser_answers_.takeFirst();
        });
    }

    void cleanup() {
        // The dialog works on the host it was given, so it goes before the host does. When the
        // test has closed it already, get() is null and the delete does nothing.
        delete slot_.get();
        host_.reset();
        // The hooks hold this object's pointer; they are taken away so that none outlives the test
        // that set it.
        message_box::set_hook({});
        file_chooser::set_hook({});
    }

    void window_and_layout() {
        add_alert_frm* dialog = open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Alert..."));
        QCOMPARE(dialog->size(), QSize(294, 393));
        // Equal limits mean that the window cannot be resized, which the fixed places checked
        // below rely on.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->parentWidget() == nullptr);
        const Qt::WindowFlags flags = dialog->windowFlags();
        // In sight while another program is active: not a tool window, which KWin hides then.
#ifndef Q_OS_WIN
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
#endif
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The platform may place the frame or the client area at the point asked for.
        const QPoint off_centre =
            dialog->geometry().center() - dialog->screen()->availableGeometry().center();
        QVERIFY2(qAbs(off_centre.x()) <= 3 && qAbs(off_centre.y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2").arg(off_centre.x()).arg(off_centre.y())));

        // name is the object name by which findChild() finds the control. text is compared for
        // labels and buttons only; for the edit field, the calendar and the combo boxes it stays
        // empty and is not looked at.
        struct control {
            const char* name;
            QRect place;
            QString text;
            QString accessible_name;
        };
        const control controls[] = {
            {"Label1", QRect(56, 32, 57, 17), "Alert About:", "Alert About:"},
            {"alert_name_text", QRect(56, 48, 193, 25), "", "Alert About"},
            {"Calendar1", QRect(19, 96, 257, 153), "", "Alert date"},
            {"Label5", QRect(15, 264, 89, 17), "Time (HH:MM:SS):", "Time (HH:MM:SS):"},
            {"hrs_combo", QRect(103, 264, 41, 21), "", "Hours"},
            {"mins_combo", QRect(143, 264, 41, 21), "", "Minutes"},
            {"secs_combo", QRect(183, 264, 41, 21), "", "Seconds"},
            {"am_pm_combo", QRect(223, 264, 41, 21), "", "AM/PM"},
            {"music", QRect(100, 312, 17, 17), "", "Play music"},
            {"Label2", QRect(124, 312, 73, 17), "Play music...", "Play music..."},
            {"add", QRect(48, 352, 81, 33), "&Add Alert", "Add Alert"},
            {"Command1", QRect(144, 352, 81, 33), "&Cancel", "Cancel"},
        };
        for (const control& c : controls) {
            const auto* widget = dialog->findChild<QWidget*>(QLatin1String(c.name));
            QVERIFY2(widget, c.name);
            // A direct child of the dialog has its geometry in the dialog's own coordinates, so it
            // can be compared with the places above as they are.
            QCOMPARE(widget->parentWidget(), dialog);
            if (widget == dialog->Label5) {
                // Grown to the left as far as its text needs, which ends before the hours.
                QVERIFY(widget->geometry().right() <= c.place.right());
                // The width of the text depends on the font, so it is measured. The hours box
                // begins at x = 103, and the caption may reach from x = 2 at the furthest left up
                // to there.
                QVERIFY(widget->x() + widget->fontMetrics().horizontalAdvance(c.text) <
                        dialog->hrs_combo->x());
                QCOMPARE(widget->y(), c.place.y());
                QCOMPARE(widget->height(), c.place.height());
                QVERIFY(widget->x() <= c.place.x() && widget->x() >= 2);
            } else {
                QCOMPARE(widget->geometry(), c.place);
            }
            // What a screen reader says. The boxes have no caption of their own and need a name
            // here, and the two push buttons give theirs without the ampersand of the access key.
            QCOMPARE(widget->accessibleName(), c.accessible_name);
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                QCOMPARE(label->text(), c.text);
                // Every caption reads whole in the font it is drawn with.
                QVERIFY2(label->fontMetrics().horizontalAdvance(c.text) <= label->width(), c.name);
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                // The music tick box is a button too and comes through here with an empty text:
                // its caption is Label2, a label beside it.
                QCOMPARE(button->text(), c.text);
            }
        }
        for (QComboBox* box :
             {dialog->hrs_combo, dialog->mins_combo, dialog->secs_combo, dialog->am_pm_combo}) {
            QVERIFY(box->isEditable());
        }
        // Hours run from 1 to 12, minutes and seconds from 0 to 59. Hours such as 0 or 23 are
        // still accepted when typed, see texts_stored_data().
        QCOMPARE(items_of(dialog->hrs_combo), numbers(1, 12));
        QCOMPARE(items_of(dialog->mins_combo), numbers(0, 59));
        QCOMPARE(items_of(dialog->secs_combo), numbers(0, 59));
        QCOMPARE(items_of(dialog->am_pm_combo), QStringList({"AM", "PM"}));
        // The chosen file's name goes under "Play music...", clear of the buttons; nothing is
        // shown before a file is chosen.
        QCOMPARE(dialog->music_file_label->geometry(), QRect(124, 331, 165, 17));
        // The label starts at y = 331 and is 17 high, so its last row is 347, above the buttons at
        // 352.
        QVERIFY(dialog->music_file_label->geometry().bottom() < dialog->add->y());
        QVERIFY(dialog->rect().contains(dialog->music_file_label->geometry()));
        QVERIFY(dialog->music_file_label->isHidden());
        for (const QPushButton* button : {dialog->add, dialog->Command1}) {
            // A default button would be pressed by Enter from any field, which
            // enter_and_escape_do_nothing() rules out.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void focus_and_tab_order() {
        add_alert_frm* dialog = open_active();
        QVERIFY(dialog);
        QCOMPARE(QApplication::focusWidget(), dialog->alert_name_text);
        // The order as Tab walks it from the name field, where the focus starts. The name field
        // stands last, so the final step also shows that the walk closes into a ring and misses
        // nothing on the way.
        const QList<QWidget*> order = {
            dialog->music,       dialog->repeat_combo,   dialog->add,        dialog->Command1,
            dialog->Calendar1,   dialog->hrs_combo,      dialog->mins_combo, dialog->secs_combo,
            dialog->am_pm_combo, dialog->alert_name_text};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The focus may sit on a part inside the expected widget, as in the calendar, whose
            // inner view takes the keys, so a descendant counts as well.
            QVERIFY2(focus == expected || expected->isAncestorOf(focus),
                     qPrintable(QStringLiteral("expected %1, focus on %2")
                                    .arg(expected->objectName(),
                                         focus ? focus->metaObject()->className() : "nothing")));
        }
    }

    // How the clock becomes the texts of the boxes. An hour after 12 loses 12 and gets PM: 14
    // gives " 2" and PM, 23 gives " 11" and PM. The hours 9 and 12 stand as they are with no
    // marker. marker_entry is the index in the AM/PM box: 0, 1, or -1 when none is picked.
    void defaults_at_load_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("marker_entry");
        QTest::addColumn<QString>("marker");

        QTest::newRow("14:35:20 is 2 PM")
            << QDateTime(QDate(2027, 3, 26), QTime(14, 35, 20)) << " 2"
            << " 35"
            << " 20" << 1 << "PM";
        QTest::newRow("09:05:07 has no marker")
            << QDateTime(QDate(2027, 3, 26), QTime(9, 5, 7)) << " 9"
            << " 5"
            << " 7" << -1 << "";
        QTest::newRow("noon is 12 without marker")
            << QDateTime(QDate(2027, 3, 26), QTime(12, 10, 0)) << " 12"
            << " 10"
            << " 0" << -1 << "";
        // Mended: an empty hour box would make an alert the scan cannot read.
        QTest::newRow("00:10:00 is 12 AM")
            << QDateTime(QDate(2027, 3, 26), QTime(0, 10, 0)) << " 12"
            << " 10"
            << " 0" << 0 << "AM";
        QTest::newRow("23:59:59 is 11 PM")
            << QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59)) << " 11"
            << " 59"
            << " 59" << 1 << "PM";
    }

    void defaults_at_load() {
        QFETCH(QDateTime, at);
        // Set before the dialog is opened, since the defaults are taken then and do not follow the
        // clock afterwards.
        host_->at = at;
        add_alert_frm* dialog = open();
        QCOMPARE(dialog->Calendar1->selectedDate(), at.date());
        QTEST(dialog->hrs_combo->currentText(), "hour");
        QTEST(dialog->mins_combo->currentText(), "minute");
        QTEST(dialog->secs_combo->currentText(), "second");
        QTEST(dialog->am_pm_combo->currentIndex(), "marker_entry");
        QTEST(dialog->am_pm_combo->currentText(), "marker");
        QCOMPARE(dialog->alert_name_text->text(), QString());
        QVERIFY(!dialog->music->isChecked());
        QCOMPARE(dialog->music_path(), QString());
        // Opening the dialog must not ask for a music file by itself.
        QVERIFY(chooser_titles_.isEmpty());
    }

    // What is typed against what is stored. Blanks around a number go, a single digit of minutes
    // or seconds gains a zero, the hour keeps the digits typed, and a marker is written in
    // capitals. Other digits are kept even when they look odd, so that an alert reads the way the
    // user wrote it.
    void texts_stored_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("stored_name");
        QTest::addColumn<QString>("time");

        const QString pay = QStringLiteral("Pay rent");
        QTest::newRow("entries with PM") << pay << " 9"
                                         << " 5"
                                         << " 7"
                                         << "PM" << pay << "9:05:07 PM";
        // The blank that would part the time from the marker stays: the stored text is "9:05:07 "
        // with eight characters, and whoever compares it must not trim it.
        QTest::newRow("no marker ends in a blank") << pay << " 9"
                                                   << " 5"
                                                   << " 7"
                                                   << "" << pay << "9:05:07 ";
        QTest::newRow("typed hour 09 keeps its zero") << pay << "09"
                                                      << " 5"
                                                      << " 7"
                                                      << "PM" << pay << "09:05:07 PM";
        QTest::newRow("typed minute 7 gains a zero") << pay << " 9"
                                                     << "7"
                                                     << " 7"
                                                     << "PM" << pay << "9:07:07 PM";
        // Only a single digit is filled up. "007" still counts as 7, is within range and stays as
        // typed, while "7" in the row before becomes "07".
        QTest::newRow("typed minute 007 stays") << pay << " 9"
                                                << "007"
                                                << " 7"
                                                << "PM" << pay << "9:007:07 PM";
        QTest::newRow("blanks round a typed second") << pay << "  9 "
                                                     << " 5"
                                                     << "  7  "
                                                     << "AM" << pay << "9:05:07 AM";
        QTest::newRow("typed pm counts as PM") << pay << " 9"
                                               << " 5"
                                               << " 7"
                                               << "pm" << pay << "9:05:07 PM";
        QTest::newRow("typed ' Am ' counts as AM") << pay << " 9"
                                                   << " 5"
                                                   << " 7"
                                                   << " Am " << pay << "9:05:07 AM";
        // Without a marker the hour is one of a 24-hour clock, so 0 is good here and 23 in the
        // next row. With AM or PM the same 0 is refused, see refusals_data().
        QTest::newRow("hour 0 without marker") << pay << "0"
                                               << " 0"
                                               << " 0"
                                               << "" << pay << "0:00:00 ";
        QTest::newRow("hour 23 without marker") << pay << "23"
                                                << " 59"
                                                << " 59"
                                                << "" << pay << "23:59:59 ";
        QTest::newRow("12 AM") << pay << " 12"
                               << " 0"
                               << " 0"
                               << "AM" << pay << "12:00:00 AM";
        // A name is no number: its blanks belong to the text, at the ends as well as doubled
        // inside, and none is taken away.
        QTest::newRow("name kept as typed") << "  two  blanks "
                                            << " 9"
                                            << " 5"
                                            << " 7"
                                            << "PM"
                                            << "  two  blanks "
                                            << "9:05:07 PM";
        // An alert without a name is allowed; only the time can make Add Alert complain about an
        // entry.
        QTest::newRow("empty name") << ""
                                    << " 9"
                                    << " 5"
                                    << " 7"
                                    << "PM"
                                    << ""
                                    << "9:05:07 PM";
        // Each of the two characters becomes a blank by itself, so CR LF gives two: "Pay\r\nrent"
        // is stored as "Pay  rent". A CR left in the name would end its line in the alert file.
        QTest::newRow("CR and LF in the name become blanks") << "Pay\r\nrent\rnow\nplease"
                                                             << " 9"
                                                             << " 5"
                                                             << " 7"
                                                             << "PM"
                                                             << "Pay  rent now please"
                                                             << "9:05:07 PM";
    }

    void texts_stored() {
        QFETCH(QString, name);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, second);
        QFETCH(QString, marker);
        QFETCH(QString, stored_name);
        QFETCH(QString, time);

        add_alert_frm* dialog = open();
        fill_in(dialog, QDate(2027, 3, 5), hour, minute, second, marker);
        // Replaces the name that fill_in() has just put in, so this has to come after it.
        dialog->alert_name_text->setText(name);
        QTest::mouseClick(dialog->add, Qt::LeftButton);

        QCOMPARE(messages_, QStringList());
        QVERIFY(dialog_closed());
        const alert_table& table = host_->table;
        QCOMPARE(table.alert_count, 1);
        QCOMPARE(table.alert_names[0], stored_name);
        // The month comes first in a stored date: 5 March 2027 is 03-05-2027, with both numbers
        // filled up to two digits.
        QCOMPARE(table.alert_dates[0], QStringLiteral("03-05-2027"));
        QCOMPARE(table.alert_times[0], time);
        QCOMPARE(table.alert_music[0], QString());
        QCOMPARE(host_->list.lines,
                 QStringList{"Alert about: " + stored_name + " On: 03-05-2027 At:" + time});
        // The day lies after the present one of the host, so the alert goes to the table and no
        // reminder is shown.
        QVERIFY(host_->shown.isEmpty());
    }

    // When Add Alert shows a reminder at once instead of storing it. Both must hold: the day is
    // before today, and the time, read without its marker, is before the present time of day. 19
    // December at 8:00:00 meets both; at 11:00:00 PM it fails the second, since 11 is not before
    // 10. due_hour is -1 where nothing is shown, and is not read then.
    void past_or_stored_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("shown");
        // The moment a reminder shown at once was due, as its stored texts would read.
        QTest::addColumn<int>("due_hour");

        // Now is 10:00:00 on 20 December 2026.
        const QDate yesterday(2026, 12, 19);
        QTest::newRow("yesterday 8:00:00 shown at once") << yesterday << "8"
                                                         << "" << true << 8;
        QTest::newRow("yesterday 11:00:00 PM stored") << yesterday << "11"
                                                      << "PM" << false << -1;
        // The test time has no marker: 9 PM is judged as 09:00:00, and was due at 21:00.
        QTest::newRow("yesterday 9:00:00 PM shown at once") << yesterday << "9"
                                                            << "PM" << true << 21;
        // Equal is not earlier: 10:00:00 against a present time of 10:00:00 is stored.
        QTest::newRow("yesterday at the present second stored") << yesterday << "10"
                                                                << "" << false << -1;
        // The year has to count first: by month and day alone 12-21 would come after today's 12-20
        // and the alert would be stored, though its day is 364 days back.
        QTest::newRow("last year just before now shown at once") << QDate(2025, 12, 21) << "9"
                                                                 << "" << true << 9;
        // Its time has passed but its day has not, so it is stored.
        QTest::newRow("today earlier stored") << QDate(2026, 12, 20) << "8"
                                              << "" << false << -1;
        QTest::newRow("tomorrow earlier stored") << QDate(2026, 12, 21) << "1"
                                                 << "AM" << false << -1;
        // The counterpart of the row from last year: 01-01 comes before 12-20 in the calendar, and
        // 1:00:00 before 10:00:00, so only the year 2027 keeps this one from being shown at once.
        QTest::newRow("a later year stored") << QDate(2027, 1, 1) << "1"
                                             << "" << false << -1;
    }

    void past_or_stored() {
        QFETCH(QDate, day);
        QFETCH(QString, hour);
        QFETCH(QString, marker);
        QFETCH(bool, shown);

        add_alert_frm* dialog = open();
        fill_in(dialog, day, hour, "00", "00", marker);
        // Music is chosen in each row, to see that the path goes along both ways, with the
        // reminder shown and with the alert stored. The answer must be there before the click that
        // asks for it.
        chooser_answers_ << QStringLiteral("/music/bell.ogg");
        QTest::mouseClick(dialog->music, Qt::LeftButton);
        QTest::mouseClick(dialog->add, Qt::LeftButton);

        QVERIFY(dialog_closed());
        QCOMPARE(messages_, QStringList());
        if (shown) {
            QCOMPARE(host_->shown.size(), 1);
            QCOMPARE(host_->shown[0].name, QStringLiteral("Pay rent"));
            QCOMPARE(host_->shown[0].music, QStringLiteral("/music/bell.ogg"));
            // Its moment goes with it, so that the reminder can say when it was due.
            QFETCH(int, due_hour);
            QCOMPARE(host_->shown[0].due, QDateTime(day, QTime(due_hour, 0, 0)));
            // Shown or stored, never both: a reminder already on the screen must not also wait in
            // the table.
            QCOMPARE(host_->table.alert_count, 0);
            QVERIFY(host_->list.lines.isEmpty());
        } else {
            QVERIFY(host_->shown.isEmpty());
            QCOMPARE(host_->table.alert_count, 1);
            QCOMPARE(host_->table.alert_music[0], QStringLiteral("/music/bell.ogg"));
            QCOMPARE(host_->list.lines.size(), 1);
        }
    }

    void unchanged_defaults_fire_at_next_tick() {
        add_alert_frm* dialog = open();
        dialog->alert_name_text->setText(QStringLiteral("Tea"));
        // Five seconds pass between the opening and the click, as when a user types a name. The
        // boxes still say 10:00:00, which is then already past, but the day is today and so the
        // alert is stored.
        host_->at = ten_am.addSecs(5);
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_count, 1);
        QCOMPARE(host_->table.alert_dates[0], QStringLiteral("12-20-2026"));
        QCOMPARE(host_->table.alert_times[0], QStringLiteral("10:00:00 "));
        // Stored, not shown: the scan finds it due at its next tick.
        QVERIFY(host_->shown.isEmpty());
        QVERIFY(date_time_tests::is_due(host_->table.alert_dates[0], host_->table.alert_times[0],
                                        host_->at));
    }

    // Each answer stands for one click on the tick box. A click turns the tick over and opens the
    // chooser whichever way it turned, and a cancel keeps the path chosen before. So the tick
    // tells only whether the clicks were odd or even: two clicks leave it clear while a path may
    // still be stored.
    void music_choices_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("messages");
        // What the dialog shows of the choice: the file's name, empty for none.
        QTest::addColumn<QString>("shown");

        QTest::newRow("no click, no music") << QStringList() << false << "" << QStringList() << "";
        QTest::newRow("check and cancel: tick shown, no music")
            << QStringList{""} << true << "" << QStringList() << "";
        QTest::newRow("choose A, clear and cancel keeps A")
            << QStringList{"/music/a.ogg", ""} << false << "/music/a.ogg" << QStringList()
            << "a.ogg";
        QTest::newRow("choose A, clear choosing B gives B")
            << QStringList{"/music/a.ogg", "/music/b.ogg"} << false << "/music/b.ogg"
            << QStringList() << "b.ogg";
        QTest::newRow("choose A, clear, check and cancel keeps A")
            << QStringList{"/music/a.ogg", "", ""} << true << "/music/a.ogg" << QStringList()
            << "a.ogg";
        // A CR ends a line in the alert file, so a path holding one could not be read back whole.
        // The path chosen before stays; the tick has turned over all the same.
        QTest::newRow("a path with CR is refused, A kept")
            << QStringList{"/music/a.ogg", "/music/b\r.ogg"} << false << "/music/a.ogg"
            << QStringList{"This Music File Cannot Be Used: Its Name Holds A Line Break! ! !"}
            << "a.ogg";
        // Where lines end at CR, a LF is part of the value, so this path can be stored as it is.
        // Only the label puts a blank in its place, to stay on one line.
        QTest::newRow("a path with LF is taken, shown on one line")
            << QStringList{"/music/b\n.ogg"} << true << "/music/b\n.ogg" << QStringList()
            << "b .ogg";
        // "cut" is not the text expected but a sign to music_choices() to check the beginning, the
        // end and the ellipsis: how many letters remain depends on the font.
        QTest::newRow("a long name is cut in its middle, whole in the tooltip")
            << QStringList{"/music/" + QString(60, u'x') + ".ogg"} << true
            << "/music/" + QString(60, u'x') + ".ogg" << QStringList() << "cut";
    }

    void music_choices() {
        QFETCH(QStringList, answers);
        QFETCH(bool, checked);
        QFETCH(QString, stored);
        QFETCH(QStringList, messages);

        add_alert_frm* dialog = open();
        fill_in(dialog, QDate(2027, 3, 5), " 9", " 5", " 7", "PM");
        chooser_answers_ = answers;
        for (qsizetype k = 0; k < answers.size(); ++k) {
            QTest::mouseClick(dialog->music, Qt::LeftButton);
        }
        // The chooser was opened once for each click and under the same title, whether the click
        // set the tick or cleared it.
        QCOMPARE(chooser_titles_, QStringList(answers.size(), music_title));
        QCOMPARE(dialog->music->isChecked(), checked);
        QCOMPARE(messages_, messages);
        QFETCH(QString, shown);
        const QLabel* label = dialog->music_file_label;
        // Asked relative to the dialog, so the answer tells whether the label itself was hidden,
        // whatever the state of the window on the screen.
        QCOMPARE(label->isVisibleTo(dialog), !shown.isEmpty());
        if (shown == QLatin1String("cut")) {
            QVERIFY(label->text().startsWith(QLatin1String("xxx")));
            QVERIFY(label->text().endsWith(QLatin1String("x.ogg")));
            QVERIFY(label->text().contains(QChar(0x2026)));
        } else {
            QCOMPARE(label->text(), shown);
        }
        // Holds for each row: the label is 165 wide, and a name that needs more must have been
        // shortened to fit.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        // The whole path as the system writes it.
        QCOMPARE(label->toolTip(), shown.isEmpty() ? QString() : QDir::toNativeSeparators(stored));

        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_count, 1);
        // What counts is the path last taken, not the tick: after two clicks with a cancel the box
        // is clear and "/music/a.ogg" is stored nevertheless.
        QCOMPARE(host_->table.alert_music[0], stored);
    }

    void closing_stores_nothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("close box") << "close box";
    }

    void closing_stores_nothing() {
        QFETCH(QString, how);
        // The window has to be active for the access key of the Alt+C row.
        add_alert_frm* dialog = open_active();
        QVERIFY(dialog);
        fill_in(dialog, QDate(2027, 3, 5), " 9", " 5", " 7", "PM");
        // With music chosen as well, there is something in each part of the dialog that the next
        // opening could wrongly bring back.
        chooser_answers_ << QStringLiteral("/music/a.ogg");
        QTest::mouseClick(dialog->music, Qt::LeftButton);
        if (how == QLatin1String("Cancel")) {
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        } else if (how == QLatin1String("Alt+C")) {
            QTest::keyClick(dialog->alert_name_text, Qt::Key_C, Qt::AltModifier);
        } else {
            dialog->close();
        }
        // Tried repeatedly, because the access key lets go of the button a little later than the
        // key is pressed; the other two ways pass at the first try.
        QTRY_VERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_count, 0);
        QVERIFY(host_->list.lines.isEmpty());
        QVERIFY(host_->shown.isEmpty());

        // The next opening starts again from the clock, with no music chosen.
        host_->at = QDateTime(QDate(2027, 1, 2), QTime(15, 4, 3));
        dialog = open();
        // 15:04:03 gives " 3", " 4", " 3" and PM; the empty name, the clear tick and the empty
        // path show that nothing of the closed dialog is left.
        QCOMPARE(entries_of(dialog),
                 QStringList({"", "2027-01-02", " 3", " 4", " 3", "PM", "clear", ""}));
        // Adding it as well shows that the old music path is gone from what is stored, not only
        // from what is displayed.
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_music[0], QString());
    }

    // Each row spoils one box of an otherwise good time, 9:05:07, so that a refusal can only come
    // from that box. All of them lead to the same message.
    void refusals_data() {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("marker");

        QTest::newRow("empty hour") << ""
                                    << " 5"
                                    << " 7"
                                    << "PM";
        QTest::newRow("blank hour") << "   "
                                    << " 5"
                                    << " 7"
                                    << "";
        QTest::newRow("hour not a number") << "nine"
                                           << " 5"
                                           << " 7"
                                           << "PM";
        // Blanks around a number are dropped, but one between its digits is not: "1 2" must not
        // turn into 12.
        QTest::newRow("hour with a blank inside") << "1 2"
                                                  << " 5"
                                                  << " 7"
                                                  << "";
        // With a marker the hour goes from 1 to 12, so 13 is refused here and 0 in the next row.
        // Without one it goes from 0 to 23, and 24 is the first too large.
        QTest::newRow("hour 13 with PM") << "13"
                                         << " 5"
                                         << " 7"
                                         << "PM";
        QTest::newRow("hour 0 with AM") << "0"
                                        << " 5"
                                        << " 7"
                                        << "AM";
        QTest::newRow("hour 24 without marker") << "24"
                                                << " 5"
                                                << " 7"
                                                << "";
        // QString::toInt() would read "+9" as 9, so digits have to be asked for, not just
        // something that converts.
        QTest::newRow("signed hour") << "+9"
                                     << " 5"
                                     << " 7"
                                     << "";
        QTest::newRow("empty minute") << " 9"
                                      << ""
                                      << " 7"
                                      << "PM";
        QTest::newRow("minute 60") << " 9"
                                   << "60"
                                   << " 7"
                                   << "PM";
        QTest::newRow("minute -1") << " 9"
                                   << "-1"
                                   << " 7"
                                   << "PM";
        QTest::newRow("second 60") << " 9"
                                   << " 5"
                                   << "60"
                                   << "PM";
        // A colon parts the fields of the stored time: let through, this would give "9:05:0:7"
        // with four of them.
        QTest::newRow("second with a colon") << " 9"
                                             << " 5"
                                             << "0:7"
                                             << "";
        // Typed markers are taken in any case and with blanks around them, as "pm" and " Am "
        // show, but must otherwise be AM or PM. An unknown one is refused, not treated as no
        // marker.
        QTest::newRow("marker typed as xm") << " 9"
                                            << " 5"
                                            << " 7"
                                            << "xm";
        QTest::newRow("marker typed as P.M.") << " 9"
                                              << " 5"
                                              << " 7"
                                              << "P.M.";
    }

    void refusals() {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, second);
        QFETCH(QString, marker);

        add_alert_frm* dialog = open();
        // Yesterday: a time the scan could not read must not be shown or stored either.
        fill_in(dialog, QDate(2026, 12, 19), hour, minute, second, marker);
        const QStringList before = entries_of(dialog);
        QTest::mouseClick(dialog->add, Qt::LeftButton);

        QCOMPARE(messages_, QStringList{time_message});
        // The dialog stays open with the entries as typed, so that the user can mend the one that
        // is wrong.
        QVERIFY(!dialog_closed());
        QVERIFY(dialog->isVisible());
        QCOMPARE(entries_of(dialog), before);
        // Neither stored nor shown: the time is checked before it is decided which of the two
        // would happen.
        QCOMPARE(host_->table.alert_count, 0);
        QVERIFY(host_->shown.isEmpty());
    }

    void full_table_refuses_to_store() {
        // Fills each slot through the host, without the dialog. The dates lie in 2030, well after
        // the present day of the host.
        for (int k = 0; k < alert_capacity; ++k) {
            QVERIFY(host_->add_alert(QStringLiteral("a%1").arg(k), QStringLiteral("01-01-2030"),
                                     QStringLiteral("1:00:00 AM"), QString()));
        }
        add_alert_frm* dialog = open();
        fill_in(dialog, QDate(2027, 3, 5), " 9", " 5", " 7", "PM");
        const QStringList before = entries_of(dialog);
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        // The time was good, so the message is the one about room. The dialog stays open and
        // nothing typed is lost: the user can try again once a slot is free.
        QCOMPARE(messages_, QStringList{full_message});
        QVERIFY(!dialog_closed());
        QCOMPARE(entries_of(dialog), before);
        QCOMPARE(host_->table.alert_count, alert_capacity);
        QCOMPARE(host_->list.lines.size(), alert_capacity);

        // A moment already past needs no slot: it is still shown at once.
        fill_in(dialog, QDate(2026, 12, 19), "8", "00", "00", "");
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        // Still the one message from the first try: the second click has brought no other.
        QCOMPARE(messages_.size(), 1);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->shown.size(), 1);
        QCOMPARE(host_->table.alert_count, alert_capacity);
    }

    void enter_and_escape_do_nothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // Each place the focus can be in is tried with both Enter keys and Escape. Push buttons,
        // the calendar and editable boxes each handle these keys in their own way, so one place
        // says little about another.
        for (const char* focus : {"alert_name_text", "add", "Command1", "Calendar1", "hrs_combo",
                                  "mins_combo", "secs_combo", "am_pm_combo", "music"}) {
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
                QTest::addRow("%s %s", qPrintable(QKeySequence(key).toString()), focus)
                    << QString::fromLatin1(focus) << key;
            }
        }
    }

    void enter_and_escape_do_nothing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        add_alert_frm* dialog = open_active();
        QVERIFY(dialog);
        // Typed texts that are no entries: Enter must not add them to the lists.
        fill_in(dialog, QDate(2027, 3, 5), "09", "7", "007", "PM");
        auto* target = dialog->findChild<QWidget*>(focus);
        target->setFocus();
        const QStringList before = entries_of(dialog);
        // Sent to the widget that really has the focus, which can be a part inside target. The
        // next line sends the key to the dialog itself too, where a window would act on Enter or
        // Escape that no child has taken.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTest::keyClick(dialog, Qt::Key(key));

        QVERIFY(!dialog_closed());
        QVERIFY(dialog->isVisible());
        QCOMPARE(entries_of(dialog), before);
        // An editable QComboBox by default adds a typed text to its list when Enter is pressed.
        // "09", "7" and "007" are no entries, so one of them would show up here.
        QCOMPARE(items_of(dialog->hrs_combo), numbers(1, 12));
        QCOMPARE(items_of(dialog->mins_combo), numbers(0, 59));
        QCOMPARE(items_of(dialog->secs_combo), numbers(0, 59));
        QCOMPARE(items_of(dialog->am_pm_combo), QStringList({"AM", "PM"}));
        QCOMPARE(host_->table.alert_count, 0);
        // Enter on the music box must not open the chooser either.
        QVERIFY(chooser_titles_.isEmpty());
        QVERIFY(messages_.isEmpty());
    }

    void alt_a_adds() {
        add_alert_frm* dialog = open_active();
        QVERIFY(dialog);
        fill_in(dialog, QDate(2027, 3, 5), " 9", " 5", " 7", "PM");
        // The key goes to the name field, where a user would be typing: with Alt it has to reach
        // the button, not the text.
        QTest::keyClick(dialog->alert_name_text, Qt::Key_A, Qt::AltModifier);
        // An access key presses the button the way a click does, released a moment later.
        QTRY_VERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_count, 1);
    }

    void second_opening_brings_the_open_one_forward() {
        add_alert_frm* dialog = open();
        fill_in(dialog, QDate(2027, 3, 5), "11", "007", " 7", "pm");
        chooser_answers_ << QStringLiteral("/music/a.ogg");
        QTest::mouseClick(dialog->music, Qt::LeftButton);
        const QStringList before = entries_of(dialog);
        // An hour later, a dialog filled in afresh would show 11:00:00 without a marker. The typed
        // "007" and "pm" still being there proves that the open one was only brought forward.
        host_->at = ten_am.addSecs(3600);
        QCOMPARE(open(), dialog);
        QCOMPARE(entries_of(dialog), before);
        QCOMPARE(items_of(dialog->hrs_combo), numbers(1, 12));
    }
};

// The Repeat list, and the dialog opened to edit an alert.
class test_add_alert_frm_edit : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<fake_alert_entry_host> host_;
    window_slot<add_alert_frm> slot_;
    QStringList messages_;

    add_alert_frm* open() {
        return slot_.show([this] { return new add_alert_frm(*host_); });
    }
    // Opens the dialog and hands it the alert as it reads at this moment. Save goes by these texts
    // as well as by the slot, so what a test changes in the table afterwards is noticed, see
    // changes_while_open().
    add_alert_frm* open_edit(int slot) {
        add_alert_frm* dialog = open();
        dialog->edit(slot, host_->table.entry(slot));
        return dialog;
    }
    bool dialog_closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return slot_.get() == nullptr;
    }
    // Writes straight to the table and its list, past the dialog and its checks, so that a test
    // can set up hand-written times and series that began earlier.
    void add(const QString& name, const QString& date, const QString& time,
             const QString& music = {}, const alert_repeat& repeat = {}) {
        host_->table.append_alert(host_->list, name, date, time, music, repeat);
    }
    QStringList names() const {
        QStringList out;
        for (int k = 0; k < host_->table.alert_count; ++k) {
            out << host_->table.alert_names[k];
        }
        return out;
    }

  private slots:
    // Like init() of the first suite, but without a hook for the file chooser, as no test here
    // clicks the music box. One that does has to set the hook first.
    void init() {
        host_ = std::make_unique<fake_alert_entry_host>();
        host_->at = ten_am;
        messages_.clear();
        message_box::set_hook([this](QWidget*, const QString& text) { messages_ << text; });
    }
    void cleanup() {
        delete slot_.get();
        host_.reset();
        message_box::set_hook({});
    }

    // Run at scale 1 and again with QT_SCALE_FACTOR=2.
    void repeat_in_its_room() {
        add_alert_frm* dialog = open();
        QComboBox* box = dialog->repeat_combo;
        // The room is tight: the box runs from x = 201 to 285 in a dialog 294 wide, right of "Play
        // music...", which ends at 196. Its last row is y = 330, and the label with the music
        // file's name begins at 331.
        QCOMPARE(box->geometry(), QRect(201, 310, 85, 21));
        QCOMPARE(box->accessibleName(), QStringLiteral("Repeat"));
        QVERIFY(!box->isEditable());
        // The order matters beyond the display: repeat_stored_with_a_new_alert() and
        // save_replaces_in_its_slot() pick a rule by its index in this list.
        QCOMPARE(items_of(box), QStringList({"Never", "Every day", "Every weekday", "Every week",
                                             "Every month", "Every year"}));
        QCOMPARE(box->currentText(), QStringLiteral("Never"));
        // Inside the dialog, level with "Play music...", over no other control.
        QVERIFY(dialog->rect().contains(box->geometry()));
        QCOMPARE(dialog->size(), QSize(294, 393));
        QVERIFY(box->geometry().left() > dialog->Label2->geometry().right());
        QVERIFY(box->geometry().top() <= dialog->Label2->geometry().top());
        QVERIFY(box->geometry().bottom() >= dialog->Label2->geometry().bottom());
        // Hidden children are looked at too, so the music file's label counts although it appears
        // only once a file is chosen.
        for (const QWidget* other : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != box && other->objectName() != "qt_calendar") {
                QVERIFY2(!other->geometry().intersects(box->geometry()),
                         qPrintable(other->objectName()));
            }
        }
        // Every entry reads whole in the list that opens; the closed box cuts one too long
        // with an ellipsis, and its tooltip has it whole.
        box->showPopup();
        for (const QString& entry : items_of(box)) {
            QVERIFY2(box->view()->fontMetrics().horizontalAdvance(entry) <
                         box->view()->viewport()->width(),
                     qPrintable(entry));
        }
        box->hidePopup();
        for (int k = 0; k < box->count(); ++k) {
            box->setCurrentIndex(k);
            const QString shown = dialog->repeat_combo->shown_text();
            // Which entries have to be cut depends on the font and the scale, so either form is
            // accepted for each of them.
            QVERIFY2(shown == box->currentText() ||
                         (shown.endsWith(QChar(0x2026)) && box->toolTip() == box->currentText()),
                     qPrintable(shown));
        }
    }

    // entry is the index in the Repeat list, rule the word stored for it, and line what the list
    // shows after the time. Never stores an empty rule and adds nothing to the line.
    void repeat_stored_with_a_new_alert_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("line");
        QTest::newRow("Never") << 0 << ""
                               << "";
        QTest::newRow("Every day") << 1 << "daily"
                                   << " [daily]";
        QTest::newRow("Every weekday") << 2 << "weekdays"
                                       << " [weekdays]";
        QTest::newRow("Every year") << 5 << "yearly"
                                    << " [yearly]";
    }
    void repeat_stored_with_a_new_alert() {
        QFETCH(int, entry);
        QFETCH(QString, rule);
        QFETCH(QString, line);
        add_alert_frm* dialog = open();
        dialog->alert_name_text->setText("Pills");
        // A Sunday. Even with Every weekday the date picked is stored as it stands, both as the
        // date of the alert and as that of the series.
        dialog->Calendar1->setSelectedDate(QDate(2027, 1, 31));
        dialog->repeat_combo->setCurrentIndex(entry);
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        // A series starts at the date picked. Without a rule there is no such date either, so that
        // the pair equals an empty alert_repeat.
        const QString anchor = rule.isEmpty() ? QString() : QStringLiteral("01-31-2027");
        QCOMPARE(host_->table.alert_repeats[0], (alert_repeat{rule, anchor}));
        // The time without a marker ends in a blank and the rule brings one of its own, so two
        // blanks stand before "[daily]".
        QCOMPARE(host_->list.lines,
                 QStringList{"Alert about: Pills On: 01-31-2027 At:10:00:00 " + line});
    }

    // Keyboard only: Tab from the music box to Repeat, and the arrow keys pick an entry.
    void repeat_by_keyboard() {
        add_alert_frm* dialog = open();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->music->setFocus();
        QTest::keyClick(dialog->music, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->repeat_combo);
        // From Never the first Down reaches Every day, the second Every weekday.
        QTest::keyClick(dialog->repeat_combo, Qt::Key_Down);
        QTest::keyClick(dialog->repeat_combo, Qt::Key_Down);
        QCOMPARE(dialog->repeat_combo->currentText(), QStringLiteral("Every weekday"));
    }

    // How a stored time is spread over the boxes and what an unchanged Save makes of it. A part
    // that matches an entry is shown as that entry, so "9" becomes " 9"; one that matches none is
    // shown as written.
    void edit_mode_shows_the_alert_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("saved");
        QTest::newRow("PM") << "9:05:07 PM" << QStringList({" 9", " 5", " 7", "PM"})
                            << "9:05:07 PM";
        QTest::newRow("12 AM") << "12:00:00 AM" << QStringList({" 12", " 0", " 0", "AM"})
                               << "12:00:00 AM";
        // The list of hours ends at 12, so 21 is put in as a typed text, without the blank in
        // front. The blank at the end of the time survives the round trip.
        QTest::newRow("no marker, 24-hour")
            << "21:05:07 " << QStringList({"21", " 5", " 7", ""}) << "21:05:07 ";
        QTest::newRow("typed 09 and 007 stay")
            << "09:007:07 PM" << QStringList({"09", "007", " 7", "PM"}) << "09:007:07 PM";
        // The alert file may be written by hand. Save brings "9:5:7 pm" into the form the dialog
        // writes, "9:05:07 PM".
        QTest::newRow("hand-written, lower case")
            << "9:5:7 pm" << QStringList({" 9", " 5", " 7", "PM"}) << "9:05:07 PM";
    }
    void edit_mode_shows_the_alert() {
        QFETCH(QString, time);
        QFETCH(QStringList, boxes);
        QFETCH(QString, saved);
        add("Letter", "12-22-2026", "5:00:00 PM");
        // The middle one of three, so that a wrong slot shows in either neighbour. Its weekly
        // series began on 7 December, two weeks before the date it now stands at, and Save must
        // keep that beginning.
        add("Meeting", "12-21-2026", time, "/music/bell.ogg", {"weekly", "12-07-2026"});
        add("Rent", "12-23-2026", "8:00:00 AM");
        add_alert_frm* dialog = open_edit(1);
        QVERIFY(dialog->is_editing());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Alert..."));
        QCOMPARE(dialog->add->text(), QStringLiteral("&Save"));
        QCOMPARE(dialog->add->geometry(), QRect(48, 352, 81, 33));
        QCOMPARE(dialog->alert_name_text->text(), QStringLiteral("Meeting"));
        QCOMPARE(dialog->Calendar1->selectedDate(), QDate(2026, 12, 21));
        QCOMPARE(
            QStringList({dialog->hrs_combo->currentText(), dialog->mins_combo->currentText(),
                         dialog->secs_combo->currentText(), dialog->am_pm_combo->currentText()}),
            boxes);
        // The tick is set because the alert has music, without a click and so without the chooser.
        QVERIFY(dialog->music->isChecked());
        QVERIFY(!dialog->music_file_label->isHidden());
        QCOMPARE(dialog->music_file_label->text(), QStringLiteral("bell.ogg"));
        QCOMPARE(dialog->repeat_combo->currentText(), QStringLiteral("Every week"));

        // Saved unchanged: the same alert in the same slot, its texts written as the dialog
        // writes them.
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(messages_, QStringList());
        QCOMPARE(names(), QStringList({"Letter", "Meeting", "Rent"}));
        QCOMPARE(host_->table.entry(1),
                 (alert_entry{{"Meeting", "12-21-2026", saved, "/music/bell.ogg"},
                              {"weekly", "12-07-2026"}}));
    }

    void save_replaces_in_its_slot() {
        add("Letter", "12-22-2026", "5:00:00 PM");
        add("Meeting", "12-21-2026", "2:00:00 PM");
        add("Rent", "12-23-2026", "8:00:00 AM");
        add_alert_frm* dialog = open_edit(1);
        dialog->alert_name_text->setText("Team meeting");
        // The hours begin at 1, so index 2 is " 3". With the PM already there the time becomes
        // 3:00:00 PM.
        dialog->hrs_combo->setCurrentIndex(2);
        // The value of the rule serves as the index in the Repeat list, so the two have to keep
        // the same order.
        dialog->repeat_combo->setCurrentIndex(int(repeat_rule::weekdays));
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(messages_, QStringList());
        QCOMPARE(host_->list.lines,
                 QStringList({"Alert about: Letter On: 12-22-2026 At:5:00:00 PM",
                              "Alert about: Team meeting On: 12-21-2026 At:3:00:00 PM [weekdays]",
                              "Alert about: Rent On: 12-23-2026 At:8:00:00 AM"}));
        // The alert did not repeat before, so its own date becomes the one the series counts from.
        QCOMPARE(host_->table.alert_repeats[1], (alert_repeat{"weekdays", "12-21-2026"}));
    }

    void cancel_and_close_box_change_nothing() {
        add("Meeting", "12-21-2026", "2:00:00 PM");
        // The second round opens the dialog anew on the same alert, which also shows that
        // "changed" from the first round has gone nowhere.
        for (bool cancel : {true, false}) {
            add_alert_frm* dialog = open_edit(0);
            dialog->alert_name_text->setText("changed");
            if (cancel) {
                QTest::mouseClick(dialog->Command1, Qt::LeftButton);
            } else {
                dialog->close();
            }
            QVERIFY(dialog_closed());
            QCOMPARE(host_->table.entry(0),
                     (alert_entry{{"Meeting", "12-21-2026", "2:00:00 PM", ""}, {}}));
        }
    }

    // The monthly series on the 31st, now at its 28 February: an edit of its text keeps its day.
    void an_edit_keeps_the_series_own_day() {
        // The series counts from 31 January and February 2027 ends on the 28th, so the two dates
        // differ. If Save took the 28th as the new beginning, the series would lose its 31st in
        // the months that have one.
        add("Rent", "02-28-2027", "9:00:00 AM", "", {"monthly", "01-31-2027"});
        add_alert_frm* dialog = open_edit(0);
        dialog->alert_name_text->setText("Pay rent");
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_repeats[0], (alert_repeat{"monthly", "01-31-2027"}));
        // A new date is the series' new day.
        dialog = open_edit(0);
        // Here the user has picked another day, so the old beginning no longer applies and both
        // dates become 15 March.
        dialog->Calendar1->setSelectedDate(QDate(2027, 3, 15));
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        QCOMPARE(host_->table.alert_repeats[0], (alert_repeat{"monthly", "03-15-2027"}));
    }

    // What changed under the open dialog, and where Save puts the edit.
    void changes_while_open_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing") << "" << QStringList({"Letter", "Edited", "Rent"})
                                 << QStringList({"12-22-2026", "12-21-2026", "12-23-2026"})
                                 << false;
        QTest::newRow("moved in the file: found where it is")
            << "move" << QStringList({"Edited", "Letter", "Rent"})
            << QStringList({"12-21-2026", "12-22-2026", "12-23-2026"}) << false;
        QTest::newRow("fired: added anew")
            << "fire" << QStringList({"Letter", "Rent", "Edited"})
            << QStringList({"12-22-2026", "12-23-2026", "12-21-2026"}) << true;
        // Slot 1 now holds other texts than those opened. Writing the edit there would wipe out
        // somebody's change, so it goes to the end as an alert of its own.
        QTest::newRow("changed elsewhere: the other alert stays, the edit is added")
            << "change" << QStringList({"Letter", "Other", "Rent", "Edited"})
            << QStringList({"12-22-2026", "12-21-2026", "12-23-2026", "12-21-2026"}) << true;
        // The alert still stands in its slot, a week further on. The edit takes the new date, 28
        // December, and not the 21 December that the dialog still shows, which would bring back a
        // date already done.
        QTest::newRow("repeating, fired: its series takes the edit at its next date")
            << "series" << QStringList({"Letter", "Edited", "Rent"})
            << QStringList({"12-22-2026", "12-28-2026", "12-23-2026"}) << true;
    }
    void changes_while_open() {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        QFETCH(QStringList, dates);
        QFETCH(bool, told);
        const alert_repeat weekly =
            change == "series" ? alert_repeat{"weekly", "12-21-2026"} : alert_repeat{};
        add("Letter", "12-22-2026", "5:00:00 PM");
        add("Meeting", "12-21-2026", "2:00:00 PM", "", weekly);
        add("Rent", "12-23-2026", "8:00:00 AM");
        add_alert_frm* dialog = open_edit(1);
        dialog->alert_name_text->setText("Edited");
        alert_table& table = host_->table;
        // Moves Meeting from slot 1 to slot 0 with its texts unchanged. Taken out and appended, it
        // gives Letter, Rent, Meeting; slot 0 removed twice leaves Meeting alone; the other two
        // are then added behind it.
        if (change == "move") {
            const alert_entry meeting = table.entry(1);
            table.remove_alert(1);
            table.append_alert(host_->list, meeting.alert.name, meeting.alert.date,
                               meeting.alert.time, meeting.alert.music);
            table.remove_alert(0);
            table.remove_alert(0);
            add("Letter", "12-22-2026", "5:00:00 PM");
            add("Rent", "12-23-2026", "8:00:00 AM");
        } else if (change == "fire") {
            // An alert that does not repeat leaves the table when it fires.
            table.remove_alert(1);
        } else if (change == "change") {
            // Only the name differs: one changed text is enough for the alert to count as another.
            table.alert_names[1] = "Other";
        } else if (change == "series") {
            // A repeating alert that fires stays and moves to its next date: a week after the 21st
            // is the 28th. The beginning of its series stays the 21st.
            table.alert_dates[1] = "12-28-2026";
        }
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QVERIFY(dialog_closed());
        // this-> is needed, as the fetched column of the same name hides the function.
        QCOMPARE(this->names(), names);
        QStringList got;
        for (int k = 0; k < table.alert_count; ++k) {
            got << table.alert_dates[k];
        }
        QCOMPARE(got, dates);
        QCOMPARE(messages_.size(), told ? 1 : 0);
    }

    void passed_moment_on_save() {
        // Yesterday at 8:00, now 10:00: shown at once. The one-shot alert is gone; the daily one
        // goes on from tomorrow.
        add("Once", "12-21-2026", "2:00:00 PM");
        add("Daily", "12-21-2026", "2:00:00 PM", "", {"daily", "12-21-2026"});
        // From the back: saving Once empties slot 0, and Daily would move down into it before its
        // turn.
        for (int slot : {1, 0}) {
            add_alert_frm* dialog = open_edit(slot);
            dialog->Calendar1->setSelectedDate(QDate(2026, 12, 19));
            // Index 7 is " 8" in a list that begins at 1, and index 0 in the next line is AM:
            // 8:00:00 AM.
            dialog->hrs_combo->setCurrentIndex(7);
            dialog->am_pm_combo->setCurrentIndex(0);
            QTest::mouseClick(dialog->add, Qt::LeftButton);
            QVERIFY(dialog_closed());
        }
        QCOMPARE(host_->shown.size(), 2);
        QCOMPARE(names(), QStringList{"Daily"});
        // The series now begins at the day picked, the 19th. Its 8:00 on the 20th has passed as
        // well, the host's clock being at 10:00, so the 21st is the next one to come.
        QCOMPARE(host_->table.entry(0),
                 (alert_entry{{"Daily", "12-21-2026", "8:00:00 AM", ""}, {"daily", "12-19-2026"}}));
        QCOMPARE(messages_, QStringList());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test_add_alert_frm add;
    test_add_alert_frm_edit edit;
    // The run at scale 2 (tests/add_alert/CMakeLists.txt) names a function of the second suite.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return QTest::qExec(&edit, argc, argv);
    }
    // A single | and not ||, so that both suites run even when one of them fails. Each gives 0
    // when all has passed, and the result is 0 only if both do.
    return QTest::qExec(&add, argc, argv) | QTest::qExec(&edit, argc, argv);
}
#include "test_add_alert_frm.moc"
