#pragma once

#include <QStringList>

#include "schedule/alarm_host.h"

namespace chimora::fuzzing {

// The main window as the alarm scan sees it, writing down what the scan asked of it.
class recording_host : public alarm_host {
  public:
    QString name_alert;
    QString audio_file_name;
    // name, music of every reminder shown, in order.
    QList<std::pair<QString, QString>> reminders;
    // music of every reminder made ready ahead of its second.
    QStringList prepared;
    bool timer_on = true;
    int changes = 0;
    int shows = 0;

    void set_current_alert(const QString& name, const QString& music) override {
        name_alert = name;
        audio_file_name = music;
    }
    void set_current_due(const QString&, const QString&) override {}
    void run_show_command() override { ++shows; }
    void show_reminder() override { reminders.append({name_alert, audio_file_name}); }
    void set_timer_enabled(bool on) override { timer_on = on; }
    void table_changed() override { ++changes; }
    void prepare_reminder(const QString& music) override { prepared.append(music); }
};

}  // namespace chimora::fuzzing
