#pragma once

#include <QString>

namespace chimora {

// What the alarm scan needs of the main window.
class alarm_host {
  public:
    virtual ~alarm_host() = default;
    // name_alert and audio_file_name.
    virtual void set_current_alert(const QString& name, const QString& music) = 0;
    // The current alert's date and time texts: a reminder shown late says when it was due.
    virtual void set_current_due(const QString& date, const QString& time) = 0;
    // Brings the main window back from the tray.
    virtual void run_show_command() = 0;
    // Shows the reminder window for the current alert; returns at once.
    virtual void show_reminder() = 0;
    virtual void set_timer_enabled(bool on) = 0;
    // The table changed and must reach the alert file.
    virtual void table_changed() = 0;
    // An alert comes due within seconds: what showing it takes (the reminder's fonts, a player
    // for its music, empty for none) may be made ready now.
    virtual void prepare_reminder(const QString& music) = 0;
};

}  // namespace chimora
