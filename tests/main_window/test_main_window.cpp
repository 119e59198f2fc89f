/*
 * Drives a real main window against a hand-set clock, a fake autostart entry and an alert file in
 * a temporary directory, and compares what the user sees with the bytes on disk. A typical test
 * passes the file's starting bytes to start_with, which builds the window and loads it, then acts
 * through clicks, keys or scan().tick(), which looks for due alerts by the fake clock. Windows
 * open and close through the event loop, so results are mostly waited for with the QTRY macros.
 * The fixture is shared by the tests, and cleanup puts windows, files and clock back between them.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "forms/add_alert_frm.h"
#include "forms/main.h"
#include "forms/message_box.h"
#include "forms/remainder_frm.h"
#include "store/alert_file.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"
#include "support/file_bytes.h"

using namespace chimora;
using chimora::testing::fake_autostart_entry;
using chimora::testing::fake_clock;
using chimora::testing::read_file;
using chimora::testing::write_file;

namespace {

// Two records of four CRLF-ended lines: name, month-day-year date, time, and a path that may be
// empty but still keeps its line. Both dates lie months after the fake clock's starting day, so
// neither alert fires while a test runs.
const QByteArray example =
    "Pay rent\r\n04-01-2027\r\n9:05:07 AM\r\nC:\\Music\\bell.wav\r\n"
    "Call the dentist\r\n04-03-2027\r\n2:30:00 PM\r\n\r\n";

// Returns the whole list top to bottom, so one comparison covers texts, order and count.
QStringList lines_of(const QListWidget* list) {
    QStringList out;
    for (int k = 0; k < list->count(); ++k) {
        out << list->item(k)->text();
    }
    return out;
}

// Pairs object name and caption because tests look actions up by name with findChild. A separator
// would come out as a bare "=", so the comparisons also show that the menus have none.
QStringList entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* action : menu->actions()) {
        out << action->objectName() + "=" + action->text();
    }
    return out;
}

}  // namespace

// QTest runs the private slots in the order they are declared, with init before and cleanup after
// each test and each data row.
class test_main_window : public QObject {
    Q_OBJECT
  private:
    // One directory serves the whole run, so whatever a test leaves in it is still there for the
    // next one unless it is removed.
    QTemporaryDir dir_;
    // Time stands still for the window until a test changes clock_.at, which is what makes exact
    // timer waits and due moments comparable.
    fake_clock clock_;
    fake_autostart_entry autostart_;
    // Declared before window_, which is built on it: members are destroyed in reverse order, so
    // the window goes first here as it does in cleanup.
    std::unique_ptr<alert_file> file_;
    std::unique_ptr<chimora::main> window_;
    // Texts given to message_box since init last cleared the list, in the order they came.
    QStringList messages_;

    QString path() const { return dir_.filePath(QStringLiteral("chimora.ini")); }
    // Repeat rules live beside the alert file. start_with does not write them, so a test that
    // wants rules at the start writes this file first.
    QString rules_path() const { return dir_.filePath(QStringLiteral("chimora.repeat")); }

    // Call it once in a test, while window_ is empty: file_ is replaced first, so an earlier
    // window would lose the file it was built on.
    void start_with(const QByteArray& bytes) {
        QFile out(path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closing flushes the bytes, so the load below finds the file complete.
        out.close();
        file_ = std::make_unique<alert_file>(path());
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        // load reads the file, writes the autostart entry and brings the window up with its
        // controls; tests that need the state before that build the window themselves.
        window_->load();
    }

    // A missing file and an empty one both give an empty array, so comparing with QByteArray()
    // accepts either.
    QByteArray file_bytes() const {
        QFile in(path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The count is compared first because a mismatch returns at once, before item(k) could be null
    // for a line the list lacks. The cast is there because QCOMPARE wants the same type on both
    // sides and alert_count is a qint16.
    void verify_list_equals_table() {
        alert_table& table = window_->table();
        QCOMPARE(window_->List1->count(), int(table.alert_count));
        for (int k = 0; k < table.alert_count; ++k) {
            QCOMPARE(window_->List1->item(k)->text(), table.make_alert_line(k));
        }
    }

    // Null when no dialog is open.
    add_alert_frm* dialog() const {
        return qobject_cast<add_alert_frm*>(window_->add_alert_window());
    }
    // In the viewport's coordinates, so events aimed here must go to List1->viewport() and not to
    // List1.
    QPoint line_centre(int line) const {
        return window_->List1->visualItemRect(window_->List1->item(line)).center();
    }

  private slots:
    // The hook is set once for the whole run and writes into this object; init empties what it
    // collected.
    void initTestCase() {
        message_box::set_hook([this](QWidget*, const QString& text) { messages_ << text; });
    }
    // Tests compare absolute counts, such as one autostart write after a load and two after a
    // quit, so both start from nothing.
    void init() {
        autostart_.writes = 0;
        messages_.clear();
    }
    // Also runs after a failed test, so it cannot count on the test having closed its own windows.
    void cleanup() {
        // The windows a test left open go before the main window they call back into.
        if (window_) {
            for (QWidget* open : {window_->reminder_window(), window_->add_alert_window(),
                                  window_->about_window()}) {
                // Each of the three pointers is null while its window is not open.
                if (open) {
                    open->close();
                }
            }
            // A reminder queued behind the open one would come up in its place, and the loop above
            // closes just one. A test with several due alerts therefore has to close them all
            // itself.
            QTRY_VERIFY(!window_->reminder_window() && !window_->add_alert_window() &&
                        !window_->about_window());
        }
        // The window follows changes to the alert file, so it goes before the files are removed.
        window_.reset();
        file_.reset();
        QFile::remove(path());
        QFile::remove(rules_path());
        // Back to the starting moment of a new fake_clock, 10:00:00 AM on 12-20-2026, which the
        // tests that set no time of their own rely on.
        clock_.at = fake_clock().at;
    }

    // A start into the tray makes no controls; they come with the first show, or ahead of a
    // reminder that will bring the window back, with the lines written until then.
    void controls_come_when_first_needed() {
        // Built by hand, since load would already bring the window up and make the controls.
        file_ = std::make_unique<alert_file>(path());
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        QVERIFY(!window_->List1 && !window_->about_btn && !window_->Label1);
        QVERIFY(window_->add_alert("Call", "1/2/2027", "9:00:00 AM", ""));
        // Has to make the controls and leave the window hidden, which the next two checks tell
        // apart.
        window_->prepare_reminder({});
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->List1 && window_->about_btn && window_->Label1);
        // The alert was added while there was no List1 to write to, so a match shows that its line
        // was held and passed on.
        verify_list_equals_table();
        QCOMPARE(window_->List1->count(), 1);
    }

    void layout() {
        start_with({});
        chimora::main& w = *window_;
        QCOMPARE(w.geometry(), QRect(241, 192, 312, 300));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
#ifndef Q_OS_WIN
        // Not a tool window, which KWin hides while another program is active.
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Window);
#endif
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w.windowTitle(), QStringLiteral("Chimora..."));
        // The caption is compared for buttons alone; the cast below yields null for List1, so its
        // empty string is never looked at.
        const QList<std::tuple<QWidget*, QString, QRect>> controls = {
            {w.about_btn, "About", QRect(8, 264, 89, 25)},
            {w.quit_btn, "&Close", QRect(216, 264, 89, 25)},
            {w.List1, "", QRect(24, 96, 265, 82)},
            {w.delete_alert_btn, "&Delete Alert", QRect(164, 208, 89, 25)},
            {w.add_alert_btn, "&Add Alert", QRect(60, 208, 89, 25)},
        };
        for (const auto& [control, caption, place] : controls) {
            QCOMPARE(control->geometry(), place);
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                QCOMPARE(button->text(), caption);
            }
        }
        QCOMPARE(w.Label1->text(), QStringLiteral("Chimora..."));
        // At its place, at least as large as laid out, and wide enough for the whole title.
        QCOMPARE(w.Label1->pos(), QPoint(100, 32));
        QCOMPARE(w.Label1->height(), 33);
        QVERIFY(w.Label1->width() >= 113);
        QVERIFY(w.Label1->width() >= w.Label1->sizeHint().width());
        // QRect::right() is left + width - 1. With the label at 100 in a window 312 wide, a width
        // of 212 ends at 311 and still fits, while 213 would not.
        QVERIFY(w.Label1->geometry().right() < w.width());
        QVERIFY(w.Label1->font().bold() && w.Label1->font().italic());
        QCOMPARE(w.Label1->font().pointSize(), 24);
        // font() gives the family asked for, not the one the system found for it, so this also
        // holds on a machine without that font.
        QCOMPARE(w.Label1->font().families().first(), QStringLiteral("Times New Roman"));
    }

    // Starts at List1 and compares the four stops after it, which is why the loop begins at 1.
    void focus_order() {
        start_with({});
        chimora::main& w = *window_;
        const QList<QWidget*> expected = {w.List1, w.add_alert_btn, w.delete_alert_btn, w.quit_btn,
                                          w.about_btn};
        QWidget* at = w.List1;
        for (int k = 1; k < expected.size(); ++k) {
            // The focus chain links every widget of the window, including those Tab passes over,
            // so the walk goes on until one accepts Tab.
            do {
                at = at->nextInFocusChain();
            } while (!(at->focusPolicy() & Qt::TabFocus));
            QCOMPARE(at, expected[k]);
        }
    }

    void menus() {
        start_with({});
        QCOMPARE(window_->mnuPopup->title(), QStringLiteral("Pop_up_menu"));
        QCOMPARE(entries(window_->mnuPopup), (QStringList{"add_alert_mnu=Add Alert", "show=Show",
                                                          "quit=Quit", "abt_mnu=About"}));
        // The space at the end of this title is part of what is compared.
        QCOMPARE(window_->Quit_popup_mnu->title(), QStringLiteral("Quit Popup Menu "));
        QCOMPARE(entries(window_->Quit_popup_mnu),
                 (QStringList{"about_mnu=About", "minimize_to_tray_mnu=Minimize to Systray",
                              "quit_mnu=Quit"}));
    }

    void access_keys() {
        start_with(example);
        chimora::main& w = *window_;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An access key presses its button with a short animation; the click follows.
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        // Nothing is selected, so the first of the two alerts goes and one is left.
        QTRY_COMPARE(w.table().alert_count, qint16(1));
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(w.Quit_popup_mnu->isVisible());
        // An open popup menu takes the keyboard, so it has to be gone before the next access key.
        w.Quit_popup_mnu->close();
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(w.add_alert_window());
        w.add_alert_window()->close();
    }

    void loads_the_file_into_the_list() {
        start_with(example);
        // A line holds name, date and time; the path in the first record does not show in it.
        QCOMPARE(lines_of(window_->List1),
                 (QStringList{"Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM",
                              "Alert about: Call the dentist On: 04-03-2027 At:2:30:00 PM"}));
        QVERIFY(window_->Timer1.is_enabled());
        QCOMPARE(autostart_.writes, 1);
        QVERIFY(messages_.isEmpty());
    }

    // Without the entry Chimora would not come back after the next logon: the user is told at
    // the start, and the start goes on.
    void a_failed_autostart_entry_is_told_at_the_start() {
        // Set before start_with because the entry is written during the load.
        autostart_.fails_with = QStringLiteral("Access is denied.");
        start_with(example);
        // init resets just the write count, so the failure is switched off here, ahead of the
        // first check that could leave the test early.
        autostart_.fails_with.clear();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QStringLiteral("start when you log on: Access is denied.")),
                 qPrintable(messages_[0]));
        QCOMPARE(window_->table().alert_count, qint16(2));
        QVERIFY(window_->Timer1.is_enabled());
    }

    void delete_alert_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("selected second") << 1 << "Pay rent";
        // -1 stands for no selection: the button then deletes the first alert, which leaves the
        // second.
        QTest::newRow("nothing selected") << -1 << "Call the dentist";
    }
    void delete_alert() {
        QFETCH(int, selected);
        QFETCH(QString, remaining);
        start_with(example);
        if (selected >= 0) {
            window_->List1->setCurrentRow(selected);
        }
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QCOMPARE(window_->table().alert_count, qint16(1));
        QCOMPARE(window_->table().alert_names[0], remaining);
        verify_list_equals_table();
        // The selection must not slide on to a neighbour, or a second click would delete an alert
        // nobody chose.
        QVERIFY(window_->List1->selectedItems().isEmpty());
        // Saved at once, not only at Quit.
        QVERIFY(file_bytes().startsWith(remaining.toUtf8() + "\r\n"));
        // Four line ends are exactly one record, so nothing of the deleted alert is left behind
        // the remaining one.
        QCOMPARE(file_bytes().count("\r\n"), 4);
    }

    void add_then_quit_saves_and_registers_again() {
        start_with(example);
        QVERIFY(window_->add_alert("Water plants", "05-05-2027", "8:00:00 AM", ""));
        verify_list_equals_table();
        // Checked before quit, so this is the save made by add_alert itself.
        QVERIFY(file_bytes().endsWith("Water plants\r\n05-05-2027\r\n8:00:00 AM\r\n\r\n"));
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        window_->quit();
        // One write came from the load and one from the quit.
        QCOMPARE(autostart_.writes, 2);
        // The two loaded records come back byte for byte, the empty path line included.
        QCOMPARE(file_bytes(), example + "Water plants\r\n05-05-2027\r\n8:00:00 AM\r\n\r\n");
        // Unload runs once however the program ends.
        window_->unload();
        QCOMPARE(autostart_.writes, 2);
    }

    // alert_capacity is 101 by the last check: every alert up to it is accepted, and the refused
    // one leaves no line in the list.
    void full_table_refuses_append() {
        start_with({});
        for (int k = 0; k < alert_capacity; ++k) {
            QVERIFY(window_->add_alert(QString::number(k), "05-05-2027", "8:00:00 AM", ""));
        }
        QVERIFY(!window_->add_alert("extra", "05-05-2027", "8:00:00 AM", ""));
        QCOMPARE(window_->List1->count(), 101);
    }

    void unreadable_file_is_reported_and_kept() {
        // A directory in the file's place exists but cannot be read as a file, which makes the
        // load fail on any platform.
        file_ = std::make_unique<alert_file>(dir_.path());
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        window_->load();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains(QDir::toNativeSeparators(dir_.path())));
        // The result is not looked at. What counts is that neither this change nor unload replaces
        // what could not be read, and that the user is not told a second time.
        window_->add_alert("a", "05-05-2027", "8:00:00 AM", "");
        window_->unload();
        QVERIFY(QFileInfo(dir_.path()).isDir());
        QCOMPARE(messages_.size(), 1);
    }

    void one_about_window() {
        start_with({});
        window_->show_about();
        QWidget* first = window_->about_window();
        QVERIFY(first);
        window_->show_about();
        QTest::mouseClick(window_->about_btn, Qt::LeftButton);
        // The tray menu's entry is found by its object name, the same one the menus test pins.
        window_->mnuPopup->findChild<QAction*>("abt_mnu")->trigger();
        QCOMPARE(window_->about_window(), first);
        int about_windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Adds 1 for each visible window of that name. Comparing about_window() alone would
            // miss a second window that the main window does not keep track of.
            about_windows += top->objectName() == QStringLiteral("about_frm") && top->isVisible();
        }
        QCOMPARE(about_windows, 1);
        first->close();
        QTRY_VERIFY(!window_->about_window());
    }

    // Post and Tea are due exactly at the time of the tick, yet count as late: lateness is judged
    // when the reminder opens, here two and four minutes on.
    void late_reminders_say_when_they_were_due() {
        clock_.at = QDateTime(QDate(2026, 12, 20), QTime(10, 0, 0));
        // The first time has no AM or PM and is shown as AM below.
        start_with(
            "Renew the passport\r\n12-19-2026\r\n8:00:00 \r\n\r\n"
            "Tea\r\n12-20-2026\r\n10:00:00 AM\r\n\r\n"
            "Post\r\n12-20-2026\r\n10:00:00 AM\r\n\r\n");
        window_->scan().tick();
        QVector<QString> lines;
        for (int k = 0; k < 3; ++k) {
            QTRY_VERIFY(window_->reminder_window());
            auto* open = static_cast<remainder_frm*>(window_->reminder_window());
            lines << open->Label1->text() + ": " + open->due_label->text();
            // The user reads each for two minutes before closing it.
            clock_.at = clock_.at.addSecs(120);
            // The next reminder may take this one's place at once, so the test watches this very
            // window go instead of waiting for reminder_window() to be null.
            QPointer<QWidget> watch = open;
            open->close();
            QTRY_VERIFY(!watch);
        }
        // Tea moved into the fired alert's slot and was found a tick later, behind Post.
        QCOMPARE(lines, (QVector<QString>{"Renew the passport: Due 12-19-2026 at 8:00:00 AM",
                                          "Post: Due 12-20-2026 at 10:00:00 AM",
                                          "Tea: Due 12-20-2026 at 10:00:00 AM"}));
        // On time, it says nothing of it.
        window_->add_alert("Call", "12-20-2026", "10:06:00 AM", "");
        // Three reminders of two minutes each have already brought the clock from 10:00:00 to
        // 10:06:00. Setting it outright keeps this part independent of the loop.
        clock_.at = QDateTime(QDate(2026, 12, 20), QTime(10, 6, 0));
        window_->scan().tick();
        QTRY_VERIFY(window_->reminder_window());
        auto* open = static_cast<remainder_frm*>(window_->reminder_window());
        QCOMPARE(open->Label1->text(), QStringLiteral("Call"));
        QVERIFY(open->due_label->isHidden());
        open->close();
    }

    // Snoozing adds ten minutes: 11:55:00 PM on the 20th becomes 12:05:00 AM on the 21st, so the
    // date has to move along with the time.
    void snoozed_alert_is_saved_and_fires_again() {
        clock_.at = QDateTime(QDate(2026, 12, 20), QTime(23, 55, 0));
        start_with("Tea\r\n12-20-2026\r\n11:55:00 PM\r\n/music/bell.ogg\r\n");
        window_->scan().tick();
        QTRY_VERIFY(window_->reminder_window());
        // An alert without a repeat rule leaves the file once its reminder is open.
        QCOMPARE(file_bytes(), QByteArray());
        auto* open = static_cast<remainder_frm*>(window_->reminder_window());
        QTest::mouseClick(open->snooze_btn, Qt::LeftButton);
        QTRY_VERIFY(!window_->reminder_window());
        // Saved at once, listed, and the timer runs for it.
        const QByteArray again = "Tea\r\n12-21-2026\r\n12:05:00 AM\r\n/music/bell.ogg\r\n";
        QCOMPARE(file_bytes(), again);
        QCOMPARE(lines_of(window_->List1),
                 QStringList{"Alert about: Tea On: 12-21-2026 At:12:05:00 AM"});
        QVERIFY(window_->Timer1.is_enabled());
        // One second short of the new time nothing may open; the second added below makes it due.
        clock_.at = QDateTime(QDate(2026, 12, 21), QTime(0, 4, 59));
        window_->scan().tick();
        QVERIFY(!window_->reminder_window());
        clock_.at = clock_.at.addSecs(1);
        window_->scan().tick();
        QTRY_VERIFY(window_->reminder_window());
        open = static_cast<remainder_frm*>(window_->reminder_window());
        QCOMPARE(open->Label1->text(), QStringLiteral("Tea"));
        QCOMPARE(file_bytes(), QByteArray());
        open->close();
    }

    void open_dialog_comes_back_however_it_was_hidden_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("behind another window") << "behind";
    }

    void open_dialog_comes_back_however_it_was_hidden() {
        QFETCH(QString, how);
        start_with({});
        window_->show_add_alert();
        auto* dialog = qobject_cast<add_alert_frm*>(window_->add_alert_window());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Typed text tells the same dialog brought back from a new, empty one.
        dialog->alert_name_text->setText(QStringLiteral("Water the plants"));
        // Declared out here so that it stays open in front of the dialog for the rest of the test.
        QWidget other;
        if (how == QLatin1String("minimised")) {
            dialog->showMinimized();
            // The window system reports the new state later, so it is waited for.
            QTRY_VERIFY(dialog->windowState() & Qt::WindowMinimized);
        } else if (how == QLatin1String("hidden")) {
            dialog->hide();
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // From the tray menu and from the main window's button alike.
        for (int round = 0; round < 2; ++round) {
            if (round == 0) {
                window_->mnuPopup->findChild<QAction*>("add_alert_mnu")->trigger();
            } else {
                QTest::mouseClick(window_->add_alert_btn, Qt::LeftButton);
            }
            QCOMPARE(window_->add_alert_window(), dialog);
            QVERIFY(dialog->isVisible());
            QVERIFY(!(dialog->windowState() & Qt::WindowMinimized));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(dialog->alert_name_text->text(), QStringLiteral("Water the plants"));
            // Gives the second round something to bring back, whichever way the dialog was hidden
            // at first.
            dialog->showMinimized();
        }
        dialog->close();
    }

    void a_reminder_asked_for_at_the_dialog_takes_the_keyboard() {
        start_with({});
        window_->run_show_command();
        window_->show_add_alert();
        auto* dialog = qobject_cast<add_alert_frm*>(window_->add_alert_window());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->alert_name_text->setText(QStringLiteral("Renew the passport"));
        // The day before the fake clock's, so the alert is overdue as soon as it is added and the
        // running timer opens its reminder without a tick from the test.
        dialog->Calendar1->setSelectedDate(QDate(2026, 12, 19));
        dialog->hrs_combo->setEditText(QStringLiteral("8"));
        QTest::mouseClick(dialog->add, Qt::LeftButton);
        QTRY_VERIFY(window_->reminder_window());
        auto* reminder = static_cast<remainder_frm*>(window_->reminder_window());
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        QCOMPARE(QApplication::focusWidget(), reminder->Command1);
        // Alt+S snoozes the alert, which puts it back in the table ten minutes on. The clock
        // stands still, so it does not fire again.
        QTest::keyClick(reminder->Command1, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(window_->table().alert_count, qint16(1));
        QCOMPARE(window_->table().alert_names[0], QStringLiteral("Renew the passport"));
    }

    void keyboard_goes_back_to_the_main_window_when_the_dialog_closes() {
        start_with({});
        window_->run_show_command();
        window_->show_add_alert();
        auto* dialog = qobject_cast<add_alert_frm*>(window_->add_alert_window());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // This button of the dialog closes it without adding an alert.
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        QTRY_VERIFY(!window_->add_alert_window());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // A reminder waiting behind the open one has not reached the user: its alert stays in the
    // file (first, so that it is due first at the next start) until its own reminder opens.
    void waiting_reminders_stay_in_the_file() {
        const QByteArray a = "a\r\n12-19-2026\r\n9:00:00 AM\r\n\r\n";
        const QByteArray b = "b\r\n12-19-2026\r\n9:00:00 AM\r\nb.wav\r\n";
        const QByteArray c = "c\r\n12-20-2026\r\n9:59:59 AM\r\n\r\n";
        const QByteArray later = "later\r\n12-21-2026\r\n9:00:00 AM\r\n\r\n";
        // Later sits between the due alerts, so the waiting ones have to be moved ahead of it when
        // the file is saved.
        start_with(a + later + b + c);
        window_->scan().tick();
        // Each step: the reminder on screen, then the file.
        const QList<std::pair<QString, QByteArray>> steps = {
            {"a", b + c + later}, {"b", c + later}, {"c", later}};
        for (const auto& [shown, file] : steps) {
            // Between two reminders there may be no window at all, so the null check comes first
            // on each try.
            QTRY_VERIFY(window_->reminder_window() &&
                        window_->reminder_window()->findChild<QLabel*>("Label1")->text() == shown);
            // Removing an alert moves the following ones down a slot. When a leaves slot 0, b
            // lands in slot 1 and is looked at next; when b leaves, c drops into slot 1 behind the
            // scan and is found by a later tick of the timer.
            QTRY_COMPARE(file_bytes(), file);
            QCOMPARE(lines_of(window_->List1),
                     QStringList{"Alert about: later On: 12-21-2026 At:9:00:00 AM"});
            window_->reminder_window()->close();
        }
        QTRY_VERIFY(!window_->reminder_window());
        QCOMPARE(file_bytes(), later);
    }

    // An alert added to the file by hand while reminders wait: the list takes the new one, the
    // waiting ones stay waiting (in the file, not in the list), and none is shown twice.
    void an_edit_leaves_the_waiting_reminders_waiting() {
        const QByteArray a = "a\r\n12-19-2026\r\n9:00:00 AM\r\n\r\n";
        const QByteArray b = "b\r\n12-19-2026\r\n9:00:00 AM\r\n\r\n";
        const QByteArray later = "later\r\n12-21-2026\r\n9:00:00 AM\r\n\r\n";
        const QByteArray added = "added\r\n12-22-2026\r\n9:00:00 AM\r\n\r\n";
        start_with(a + b + later);
        // b moves into a's slot when a fires, and is looked at in the next tick.
        window_->scan().tick();
        window_->scan().tick();
        // The open reminder for a is not counted, so the one pending is b.
        QCOMPARE(window_->pending_reminders(), 1);
        QTRY_COMPARE(file_bytes(), b + later);
        QWidget* open = window_->reminder_window();
        QVERIFY(open);
        QFile out(path());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // b is in the new bytes because it is still waiting. The reload has to recognise it and
        // not put it in the table again.
        out.write(b + later + added);
        out.close();
        QTRY_COMPARE_WITH_TIMEOUT(lines_of(window_->List1),
                                  (QStringList{"Alert about: later On: 12-21-2026 At:9:00:00 AM",
                                               "Alert about: added On: 12-22-2026 At:9:00:00 AM"}),
                                  1000);
        QCOMPARE(window_->reminder_window(), open);
        QCOMPARE(window_->pending_reminders(), 1);
        // If the reload had put b back in the table, this tick would find it due and the count
        // would rise to 2.
        window_->scan().tick();
        QCOMPARE(window_->pending_reminders(), 1);
        open->close();
        QTRY_VERIFY(window_->reminder_window() &&
                    window_->reminder_window()->findChild<QLabel*>("Label1")->text() == "b");
        QTRY_COMPARE(file_bytes(), later + added);
        window_->reminder_window()->close();
        QTRY_VERIFY(!window_->reminder_window());
    }

    void the_list_follows_an_edit_of_the_file_data() {
        QTest::addColumn<bool>("by_rename");
        QTest::newRow("written in place") << false;
#ifdef Q_OS_UNIX
        // On Unix a rename replaces an existing target in one step. It also puts a different file
        // under the old name, so a watch on the old file alone would not see later edits.
        QTest::newRow("replaced by a rename, as editors and sync tools do") << true;
#endif
    }
    void the_list_follows_an_edit_of_the_file() {
        QFETCH(bool, by_rename);
        start_with(example);
        // Opened first, to show that a reload leaves a dialog in use alone.
        window_->show_add_alert();
        QWidget* dialog = window_->add_alert_window();
        QVERIFY(dialog);
        // Drops the first alert, keeps the second and adds one with a bare line feed in its name.
        // Only CRLF ends a line of a record, so that name stays whole.
        const QByteArray edited =
            "Call the dentist\r\n04-03-2027\r\n2:30:00 "
            "PM\r\n\r\nNew\nline\r\n04-05-2027\r\n1:00:00 "
            "PM\r\n\r\n";
        QFile out(path() + (by_rename ? ".new" : ""));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(edited);
        out.close();
        if (by_rename) {
            QVERIFY(::rename(QFile::encodeName(path() + ".new").constData(),
                             QFile::encodeName(path()).constData()) == 0);
        }
        const QStringList expected = {"Alert about: Call the dentist On: 04-03-2027 At:2:30:00 PM",
                                      "Alert about: New\nline On: 04-05-2027 At:1:00:00 PM"};
        QTRY_COMPARE_WITH_TIMEOUT(lines_of(window_->List1), expected, 1000);
        QCOMPARE(window_->table().alert_count, qint16(2));
        // Read, not written: the file is as the other program left it, the dialog still open.
        QCOMPARE(file_bytes(), edited);
        QCOMPARE(window_->add_alert_window(), dialog);
        QVERIFY(messages_.isEmpty());
        // The next change starts from the edit.
        window_->List1->setCurrentRow(0);
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QCOMPARE(file_bytes(), edited.mid(edited.indexOf("New")));
        dialog->close();
    }

    // Whatever moves the next moment aims the timer again at once: an alert added or deleted,
    // the file edited on disk, an alert fired.
    void each_change_aims_the_timer_again() {
        const QByteArray later = "Later\r\n12-20-2026\r\n10:30:00 AM\r\n\r\n";
        start_with(later);
        // The clock stands at 10:00:00 and the alert is half an hour off, so the wait is the full
        // minute plus 2 ms.
        QCOMPARE(window_->Timer1.wait_ms(), 60002);  // the minute's catch-all
        // Due in 10 seconds, less the 2 seconds of lead, plus the same 2 ms: 8002.
        QVERIFY(window_->add_alert("Soon", "12-20-2026", "10:00:10 AM", QString()));
        QCOMPARE(window_->Timer1.wait_ms(), 8002);  // made ready two seconds ahead
        window_->List1->setCurrentRow(1);
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QCOMPARE(window_->Timer1.wait_ms(), 60002);

        QFile out(path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(later + "Edited\r\n12-20-2026\r\n10:00:20 AM\r\n\r\n");
        out.close();
        // 20 seconds less 2, plus 2 ms. The value changes only once the edit has been noticed and
        // read.
        QTRY_COMPARE(window_->Timer1.wait_ms(), 18002);

        // Exactly the edited alert's moment. go_off_now stands in for the real wait, and the alert
        // left over is 29 minutes 40 seconds away, so the wait is a full minute again.
        clock_.at = clock_.at.addSecs(20);
        window_->Timer1.go_off_now();
        QTRY_COMPARE(window_->table().alert_count, qint16(1));
        QCOMPARE(window_->Timer1.wait_ms(), 60002);
    }

    void a_kept_copy_is_told_at_start() {
        // One line where a record needs four.
        const QByteArray messy = example + "half a record\r\n";
        start_with(messy);
        QCOMPARE(messages_.size(), 1);
        const QStringList copies =
            QDir(dir_.path()).entryList({QStringLiteral("chimora.ini.unread-*")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(messages_.first().contains(copies.first()), qPrintable(messages_.first()));
        QFile copy(dir_.filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy holds the whole file as it was, not just the part that could not be read.
        QCOMPARE(copy.readAll(), messy);
        // cleanup removes the alert file and the rules but no copies, and the directory is shared
        // with the tests that follow.
        QVERIFY(copy.remove());
        // The first save then drops the half record, and says nothing more.
        window_->List1->setCurrentRow(1);
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QCOMPARE(file_bytes(), example.left(example.indexOf("Call")));
        QCOMPARE(messages_.size(), 1);
    }

    // Editing from the list, and repeating alerts in the running window.
    void edit_from_the_list_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Return") << "Return";
        QTest::newRow("context menu") << "context menu";
    }
    void edit_from_the_list() {
        QFETCH(QString, how);
        start_with(example);
        chimora::main& w = *window_;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (how == "double-click") {
            // A list takes its mouse events on the viewport, while the Return key below goes to
            // the list itself.
            QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, line_centre(1));
        } else if (how == "Return") {
            w.List1->setCurrentRow(1);
            QTest::keyClick(w.List1, Qt::Key_Return);
        } else {
            // The event carries the place twice, within the viewport and on the screen.
            QContextMenuEvent event(QContextMenuEvent::Mouse, line_centre(1),
                                    w.List1->viewport()->mapToGlobal(line_centre(1)));
            QApplication::sendEvent(w.List1->viewport(), &event);
            QTRY_VERIFY(w.List1->List1_mnu->isVisible());
            QCOMPARE(entries(w.List1->List1_mnu), QStringList{"edit_alert_mnu=Edit Alert..."});
            w.List1->List1_mnu->actions().first()->trigger();
            // Triggering an action from code does not close its menu, so it is hidden by hand.
            w.List1->List1_mnu->hide();
        }
        add_alert_frm* edit = dialog();
        QVERIFY(edit);
        QVERIFY(edit->is_editing());
        QCOMPARE(edit->alert_name_text->text(), QStringLiteral("Call the dentist"));
        edit->alert_name_text->setText("Call the dentist again");
        // Entry 1 is the daily rule: "(every day)" in the list, "daily" in the rules file.
        edit->repeat_combo->setCurrentIndex(1);
        QTest::mouseClick(edit->add, Qt::LeftButton);
        QTRY_VERIFY(!window_->add_alert_window());
        // In its own place in the list and in the file; the rule beside it.
        QCOMPARE(lines_of(w.List1),
                 QStringList({"Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM",
                              "Alert about: Call the dentist again On: 04-03-2027 At:2:30:00 PM "
                              "(every day)"}));
        const QByteArray again = QByteArray(example).replace("dentist", "dentist again");
        QCOMPARE(file_bytes(), again);
        // After its heading the rules file holds the rule, its first day and then the alert's full
        // record, which ties the rule to its alert. The alert file itself keeps its plain
        // four-line records.
        QCOMPARE(read_file(rules_path()), "Chimora repeat rules 1\r\ndaily\r\n04-03-2027\r\n" +
                                              again.mid(again.indexOf("Call")));
        QVERIFY(messages_.isEmpty());
    }

    void one_dialog_at_a_time() {
        start_with(example);
        window_->show_add_alert();
        add_alert_frm* adding = dialog();
        // While a dialog is open, a request for another neither replaces it nor changes what it is
        // doing; the second half checks the same for an open edit.
        window_->show_edit_alert(0);
        QCOMPARE(dialog(), adding);
        QVERIFY(!adding->is_editing());
        adding->close();
        QTRY_VERIFY(!window_->add_alert_window());
        window_->show_edit_alert(0);
        add_alert_frm* editing = dialog();
        window_->show_edit_alert(1);
        window_->show_add_alert();
        QCOMPARE(dialog(), editing);
        QCOMPARE(editing->alert_name_text->text(), QStringLiteral("Pay rent"));
        editing->close();
        QTRY_VERIFY(!window_->add_alert_window());
    }

    void delete_during_an_edit() {
        start_with(example);
        window_->show_edit_alert(0);
        // Becomes null when the dialog is destroyed, so the waits below need no pointer that may
        // dangle.
        QPointer<add_alert_frm> editing = dialog();
        // Another alert deleted: the edit goes on.
        window_->List1->setCurrentRow(1);
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QVERIFY(editing && editing->isVisible());
        // The one being edited: the dialog closes, nothing is saved of it.
        window_->List1->setCurrentRow(0);
        QTest::mouseClick(window_->delete_alert_btn, Qt::LeftButton);
        QTRY_VERIFY(!editing);
        QCOMPARE(file_bytes(), QByteArray());
    }

    void a_repeating_alert_fires_and_is_in_the_file_for_the_next_day() {
        const QByteArray pills = "Pills\r\n12-20-2026\r\n9:00:00 AM\r\n\r\n";
        // The rule's first day, 12-01, differs from the alert's current date on purpose: it has to
        // stay the same while the date moves on.
        const QByteArray rules = "Chimora repeat rules 1\r\ndaily\r\n12-01-2026\r\n" + pills;
        clock_.at = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
        // Written before start_with, so that the rule is there when the alerts are loaded.
        write_file(rules_path(), rules);
        start_with(pills);
        QCOMPARE(lines_of(window_->List1),
                 QStringList{"Alert about: Pills On: 12-20-2026 At:9:00:00 AM (every day)"});
        window_->scan().tick();
        QTRY_VERIFY(window_->reminder_window());
        // The alert moves on by one day when it fires, not when its reminder is closed, so the
        // file already names the 21st while the reminder for the 20th is open.
        const QByteArray next = QByteArray(pills).replace("12-20", "12-21");
        QCOMPARE(file_bytes(), next);
        // Replacing 12-20 changes the record's date and leaves the first day, 12-01, untouched.
        QCOMPARE(read_file(rules_path()), QByteArray(rules).replace("12-20", "12-21"));
        QCOMPARE(lines_of(window_->List1),
                 QStringList{"Alert about: Pills On: 12-21-2026 At:9:00:00 AM (every day)"});
        // The next day's reminder, once the first is closed.
        window_->reminder_window()->close();
        QTRY_VERIFY(!window_->reminder_window());
        clock_.at = QDateTime(QDate(2026, 12, 21), QTime(9, 0));
        window_->scan().tick();
        QTRY_VERIFY(window_->reminder_window());
        QCOMPARE(file_bytes(), QByteArray(pills).replace("12-20", "12-22"));
        window_->reminder_window()->close();
        QTRY_VERIFY(!window_->reminder_window());
    }
};

// Supplies the QApplication that widgets need, which the guiless variant would not.
QTEST_MAIN(test_main_window)
#include "test_main_window.moc"
