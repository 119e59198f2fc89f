#pragma once

#include <QString>
#include <QWidget>

#include "desktop/tray_dock.h"
#include "forms/about_frm.h"
#include "forms/alert_dialogs.h"
#include "forms/alert_entry_host.h"
#include "forms/alert_lines.h"
#include "forms/alert_list_view.h"
#include "forms/reminder_windows.h"
#include "forms/window_slot.h"
#include "schedule/aimed_timer.h"
#include "schedule/alarm_host.h"
#include "schedule/alarm_scan.h"
#include "schedule/date_time_tests.h"
#include "store/alert_file_keeper.h"
#include "store/alert_table.h"

class QLabel;
class QMenu;
class QPushButton;

namespace chimora {

class add_alert_frm;
class alert_file;
class autostart_entry;
class clock;
class reminder_notices;
class tray_layer;

// The start-up window and hub: the list of pending alerts, the one-second timer, the tray menu
// and the Close menu. Usually hidden behind its tray icon. Its names (main, List1, mnuPopup,
// on_resize, ...) are the first version's: docs/ARCHITECTURE.md, "Glossary".
class main : public QWidget, public alarm_host, public alert_entry_host {
    Q_OBJECT
  public:
    main(const clock& source, alert_file& file, autostart_entry& autostart,
         QWidget* parent = nullptr);

    // The start-up sequence: autostart entry, tray record, alert file, Timer1 on, then into
    // the tray (or on screen where there is no tray).
    void load();
    // The shut-down steps: tray icon deleted, alert file written, autostart entry written.
    // Runs once, however the program ends.
    void unload();
    // Unload, then end the program at once.
    void quit();

    // The current alert, read by the reminder window when it loads.
    QString name_alert;
    QString audio_file_name;

    // alert_entry_host
    QDateTime now() const override { return tests_.now(); }
    bool has_passed(const QString& date, const QString& test_time) const override {
        return tests_.has_passed(date, test_time);
    }
    bool add_alert(const QString& name, const QString& date, const QString& time,
                   const QString& music, const alert_repeat& repeat = {}) override;
    alert_table::edit_result save_edit(const alert_entry& was, int slot,
                                       const alert_entry* with) override;
    void show_now(const QString& name, const QString& music, const QDateTime& due) override;

    // The `show` command: back from the tray.
    void run_show_command() override;
    // Minimize to Systray.
    void minimize_to_tray();
    // The user's own way back (Show, a double-click on the icon, a second start): the show
    // command, and the keyboard with it.
    void bring_back();

    // Notices that go with each reminder window from now on; null for none.
    void set_reminder_notices(reminder_notices* notices) { reminders_.set_notices(notices); }

    void show_add_alert();
    // The add-alert dialog for the alert of `slot`, to edit it.
    void show_edit_alert(int slot);
    void show_about() {
        about_.show([] { return new about_frm(); });
    }

    // alarm_host
    void set_current_alert(const QString& name, const QString& music) override {
        name_alert = name;
        audio_file_name = music;
    }
    void set_current_due(const QString& date, const QString& time) override {
        current_date_ = date;
        current_time_ = time;
    }
    void show_reminder() override;
    void set_timer_enabled(bool on) override { Timer1.set_enabled(on); }
    void table_changed() override { keeper_.save(); }
    void prepare_reminder(const QString& music) override;

    alert_table& table() { return table_; }
    alarm_scan& scan() { return scan_; }
    tray_layer& tray() { return dock_->tray(); }
    tray_dock& dock() { return *dock_; }
    player_pool& players() { return reminders_.players(); }
    QWidget* reminder_window() const { return reminders_.open(); }
    QWidget* add_alert_window() const { return dialogs_.get(); }
    QWidget* about_window() const { return about_.get(); }
    int pending_reminders() const { return reminders_.queue().waiting_count(); }

    aimed_timer Timer1;
    QMenu* mnuPopup;
    // The window's controls: null until it is first shown, or a reminder is about to bring it
    // back.
    alert_list_view* List1 = nullptr;
    QMenu* Quit_popup_mnu = nullptr;
    QPushButton* about_btn = nullptr;
    QPushButton* quit_btn = nullptr;
    QPushButton* delete_alert_btn = nullptr;
    QPushButton* add_alert_btn = nullptr;
    QLabel* Label1 = nullptr;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void make_controls();
    void delete_selected_alert();
    void on_resize();
    void keep_reminder_above();
    void fit_title();

    // What List1 shows, kept until it exists.
    alert_lines lines_;
    alert_table table_;
    date_time_tests tests_;
    alarm_scan scan_;
    autostart_entry& autostart_;
    tray_dock* dock_;
    bool loaded_ = false;
    bool title_fitted_ = false;
    bool unloaded_ = false;
    // The current alert's date and time texts, taken with it by the next reminder.
    QString current_date_;
    QString current_time_;
    reminder_windows reminders_;
    alert_file_keeper keeper_;
    alert_dialogs dialogs_;
    window_slot<about_frm> about_;
};

}  // namespace chimora
