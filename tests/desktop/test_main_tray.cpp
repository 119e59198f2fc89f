#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/tray_dock.h"
#include "desktop/tray_layer.h"
#include "forms/main.h"
#include "store/alert_file.h"
#include "support/fake_autostart_entry.h"
#include "support/fake_clock.h"

using namespace chimora;

// The main window's tray handling where no tray is available (offscreen), as on a desktop
// without a notification area. The tray hosts themselves are driven in the end-to-end tests.
class test_main_tray : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    testing::fake_clock clock_;
    testing::fake_autostart_entry autostart_;
    std::unique_ptr<alert_file> file_;
    std::unique_ptr<chimora::main> window_;

  private slots:
    void init() {
        QVERIFY(!tray_layer::is_available());
        file_ = std::make_unique<alert_file>(dir_.filePath(QStringLiteral("chimora.ini")));
        window_ = std::make_unique<chimora::main>(clock_, *file_, autostart_);
        window_->load();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    // Without a tray the window is the only way in, so it stays on screen; the icon is added
    // all the same, to dock should a tray appear later.
    void without_a_tray_the_window_stays_on_screen() {
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->isMinimized());
        QVERIFY(window_->tray().has_icon());
        window_->minimize_to_tray();
        QTest::qWait(50);
        QVERIFY(window_->isVisible());
        window_->close();
        QVERIFY(window_->isVisible());
    }

    void tray_events_data() {
        QTest::addColumn<tray_event>("event");
        QTest::addColumn<bool>("menu_opens");
        QTest::newRow("left click") << tray_event::click << false;
        QTest::newRow("double-click") << tray_event::double_click << false;
        QTest::newRow("right button") << tray_event::menu << true;
        QTest::newRow("middle button") << tray_event::middle_click << false;
    }
    // On screen, a double-click runs the show command again: the window stays, no icon.
    void tray_events() {
        QFETCH(tray_event, event);
        QFETCH(bool, menu_opens);
        window_->run_show_command();
        QVERIFY(!window_->tray().has_icon());
        window_->dock().tray_mouse(event);
        QCOMPARE(window_->mnuPopup->isVisible(), menu_opens);
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->tray().has_icon());
        window_->mnuPopup->hide();
    }

    void unload_deletes_the_icon_and_writes_the_entry() {
        const int writes = autostart_.writes;
        window_->unload();
        QVERIFY(!window_->tray().has_icon());
        QCOMPARE(autostart_.writes, writes + 1);
    }
};

QTEST_MAIN(test_main_tray)
#include "test_main_tray.moc"
