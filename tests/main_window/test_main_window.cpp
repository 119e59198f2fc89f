#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "store/alert_file.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"
#include "windows/main.h"
#include "windows/message_box.h"

using namespace chimora;
using chimora::testing::fake_autostart_entry;
using chimora::testing::fake_clock;

namespace {

const QByteArray example =
    "Pay rent\r\n04-01-2027\r\n9:05:07 AM\r\nC:\\Music\\bell.wav\r\n"
    "Call the dentist\r\n04-03-2027\r\n2:30:00 PM\r\n\r\n";

QStringList lines_of(const QListWidget* list) {
    QStringList out;
    for (int k = 0; k < list->count(); ++k) {
        out << list->item(k)->text();
    }
    return out;
}

QStringList entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* action : menu->actions()) {
        out << action->objectName() + "=" + action->text();
    }
    return out;
}

}  // namespace

class test_main_window : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    fake_clock clock_;
    fake_autostart_entry autostart_;
    std::unique_ptr<alert_file> file_;
    std::unique_ptr<chimora::main> window_;
    QStringList messages_;

    QString path() const { return dir_.filePath(QStringLiteral("chimora.ini")); }

    void start_with(const QByteArray& bytes) {
        QFile out(path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        file_ = std::make_unique<alert_file>(path());
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        window_->load();
    }

    QByteArray file_bytes() const {
        QFile in(path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    void verify_list_equals_table() {
        alert_table& table = window_->table();
        QCOMPARE(window_->List1->count(), int(table.alert_count));
        for (int k = 0; k < table.alert_count; ++k) {
            QCOMPARE(window_->List1->item(k)->text(), table.make_alert_line(k));
        }
    }

  private slots:
    void initTestCase() {
        message_box::set_hook([this](QWidget*, const QString& text) { messages_ << text; });
    }
    void init() {
        autostart_.writes = 0;
        messages_.clear();
    }
    void cleanup() {
        window_.reset();
        file_.reset();
        QFile::remove(path());
    }

    void layout() {
        start_with({});
        chimora::main& w = *window_;
        QCOMPARE(w.geometry(), QRect(241, 192, 312, 300));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.windowTitle(), QStringLiteral("Chimora..."));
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
        QVERIFY(w.Label1->geometry().right() < w.width());
        QVERIFY(w.Label1->font().bold() && w.Label1->font().italic());
        QCOMPARE(w.Label1->font().pointSize(), 24);
        QCOMPARE(w.Label1->font().families().first(), QStringLiteral("Times New Roman"));
    }

    void focus_order() {
        start_with({});
        chimora::main& w = *window_;
        const QList<QWidget*> expected = {w.List1, w.add_alert_btn, w.delete_alert_btn, w.quit_btn,
                                          w.about_btn};
        QWidget* at = w.List1;
        for (int k = 1; k < expected.size(); ++k) {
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
        QTRY_COMPARE(w.table().alert_count, qint16(1));
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(w.Quit_popup_mnu->isVisible());
        w.Quit_popup_mnu->close();
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(w.add_alert_window());
        w.add_alert_window()->close();
    }

    void loads_the_file_into_the_list() {
        start_with(example);
        QCOMPARE(lines_of(window_->List1),
                 (QStringList{"Alert about: Pay rent On: 04-01-2027 At:9:05:07 AM",
                              "Alert about: Call the dentist On: 04-03-2027 At:2:30:00 PM"}));
        QVERIFY(window_->Timer1.is_enabled());
        QCOMPARE(autostart_.writes, 1);
        QVERIFY(messages_.isEmpty());
    }

    void delete_alert_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("selected second") << 1 << "Pay rent";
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
        QVERIFY(window_->List1->selectedItems().isEmpty());
        // Saved at once, not only at Quit.
        QVERIFY(file_bytes().startsWith(remaining.toUtf8() + "\r\n"));
        QCOMPARE(file_bytes().count("\r\n"), 4);
    }

    void add_then_quit_saves_and_registers_again() {
        start_with(example);
        QVERIFY(window_->add_alert("Water plants", "05-05-2027", "8:00:00 AM", ""));
        verify_list_equals_table();
        QVERIFY(file_bytes().endsWith("Water plants\r\n05-05-2027\r\n8:00:00 AM\r\n\r\n"));
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        window_->quit();
        QCOMPARE(autostart_.writes, 2);
        QCOMPARE(file_bytes(), example + "Water plants\r\n05-05-2027\r\n8:00:00 AM\r\n\r\n");
        // Unload runs once however the program ends.
        window_->unload();
        QCOMPARE(autostart_.writes, 2);
    }

    void full_table_refuses_append() {
        start_with({});
        for (int k = 0; k < alert_capacity; ++k) {
            QVERIFY(window_->add_alert(QString::number(k), "05-05-2027", "8:00:00 AM", ""));
        }
        QVERIFY(!window_->add_alert("extra", "05-05-2027", "8:00:00 AM", ""));
        QCOMPARE(window_->List1->count(), 101);
    }

    void unreadable_file_is_reported_and_kept() {
        file_ = std::make_unique<alert_file>(dir_.path());
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        window_->load();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains(dir_.path()));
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
        window_->mnuPopup->findChild<QAction*>("abt_mnu")->trigger();
        QCOMPARE(window_->about_window(), first);
        int about_windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            about_windows += top->objectName() == QStringLiteral("about_frm") && top->isVisible();
        }
        QCOMPARE(about_windows, 1);
        first->close();
        QTRY_VERIFY(!window_->about_window());
    }

    void reminders_queue_behind_the_open_one() {
        start_with({});
        window_->set_current_alert("first", "");
        window_->show_reminder();
        window_->set_current_alert("second", "");
        window_->show_reminder();
        QWidget* shown = window_->reminder_window();
        QVERIFY(shown);
        QCOMPARE(shown->findChild<QLabel*>("Label1")->text(), QStringLiteral("first"));
        QCOMPARE(window_->pending_reminders(), 1);
        shown->close();
        // The next one may reuse the address of the one just closed: tell them by their text.
        QTRY_VERIFY(window_->reminder_window() &&
                    window_->reminder_window()->findChild<QLabel*>("Label1")->text() ==
                        QStringLiteral("second"));
        QCOMPARE(window_->pending_reminders(), 0);
        window_->reminder_window()->close();
    }
};

QTEST_MAIN(test_main_window)
#include "test_main_window.moc"
